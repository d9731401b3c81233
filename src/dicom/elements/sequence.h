#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dicom/data_set.h"
#include "dicom/elements/element.h"

namespace odentra {

/// One item of a sequence: a data set, always in tag order, with an item tag and a status. The
/// item builders derive from it and add only a constructor, so a sequence holds them by value.
class CElementSequence : public CInfosDicomList {
public:
    CElementSequence() = default;
    explicit CElementSequence(Encoding encoding) : CInfosDicomList(encoding) {}

    /// Reads the item or delimiter at `position`, its texts in the set of the top level unless it
    /// declares its own. The status is `Ok` or `ReadError`.
    CElementSequence(CDicomTypeFile& file, uint64_t position, LoadMode mode);

    /// (FFFE,E000), unless the constructor above met a delimiter.
    Tag GetItemTag() const { return itemTag_; }
    DicomStatus GetStatus() const { return status_; }

    /// The bytes of the item's elements as they are written.
    uint64_t GetItemLength() const { return GetWrittenSize(); }

    /// Reads the contents of `item` into this empty item. Gives its end, delimiter included.
    std::optional<uint64_t> ReadAt(File& file, const ElementHeader& item, const ParseScope& scope);

    /// Writes the item tag as held, a defined length and the elements.
    bool WriteItem(File& file);

    /// Swaps the item tag only: the elements are swapped as they are written.
    void SwapBytes() override;

protected:
    void SetStatus(DicomStatus status) { status_ = status; }

private:
    Tag itemTag_ = tags::kItem;
    DicomStatus status_ = DicomStatus::Ok;
};

/// A sequence of items. It holds no delimiters, and is always written with defined lengths. One
/// read with the length 0 has the status `EmptySequence` and is not written again.
class CElementSQ : public CElementDICOM {
public:
    CElementSQ() : CElementDICOM(Vr::SQ) {}
    CElementSQ(AttributeType type, Tag tag, Encoding encoding);
    CElementSQ(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start,
               LoadMode mode = LoadMode::Everything);

    std::unique_ptr<CElementDICOM> Clone() const override;

    size_t GetItemCount() const { return items_.size(); }
    std::span<const CElementSequence> GetItems() const { return items_; }
    std::span<CElementSequence> GetItems() { return items_; }

    /// Null for an index out of range.
    const CElementSequence* GetItem(size_t index = 0) const;

    /// Replace the items, or append one. Items take the sequence's byte order.
    void SetValue(std::vector<CElementSequence> items);
    void AddItem(CElementSequence item);

    void SetByteOrder(bool littleEndian) override;

    /// Only in the items that declare no set of their own.
    void ForgetStoredText() override;

    /// Swaps the tags of the items.
    void SwapValue() override;

private:
    std::optional<uint64_t> ReadValue(File& file, const ElementHeader& header,
                                      const ParseScope& scope) override;
    void ReadUnknownValue(const CElementUN& unknown, const CharacterSet& characterSet) override;
    DicomStatus GetStatusWhenEmpty() const override { return DicomStatus::EmptySequence; }
    uint64_t GetWrittenValueSize() const override;
    bool WriteValue(File& file) override;

    std::vector<CElementSequence> items_;
};

}  // namespace odentra
