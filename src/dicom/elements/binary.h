#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "dicom/elements/element.h"
#include "platform/global_block.h"

// The elements whose value is a run of bytes or words: pixel data, tables, blobs, unknown values.

namespace odentra {

/// What OB, OW and UN share. Copies share their bytes until one of them changes, so an image passes
/// through data sets and modules without being copied. A value that finds no memory leaves the
/// element empty with the status `ReadError`.
class BinaryElement : public CElementDICOM {
public:
    /// The value without a pad byte; empty while it is deferred or not set.
    std::span<const uint8_t> GetBytes() const;

    /// Makes the whole of `block` the value, without copying it.
    void SetValue(GlobalBlock block);

    /// Steps over the value of the element at `position` and gives that element's size with its
    /// header. A failure gives 0 and the status `ReadError`.
    uint64_t SkipValue(File& file, uint64_t position);

    /// `ReadAt` without the value: the element stays empty.
    std::optional<uint64_t> SkipAt(File& file, const ElementHeader& header,
                                   const ParseScope& scope);

    /// Drops the value and notes where its `length` bytes stand in the source file.
    void DeferValue(uint64_t offset, uint32_t length);
    uint64_t GetDeferredOffset() const override { return deferredOffset_; }
    void LoadDeferredValue(File& file) override;

protected:
    using CElementDICOM::CElementDICOM;

    void CopyValue(std::span<const uint8_t> bytes);

    /// Makes `length` new zero bytes the value.
    bool Allocate(uint64_t length);

    /// Reads `length` bytes from `position` into the value just allocated, at `offset`.
    bool Fill(File& file, uint64_t position, uint64_t offset, uint64_t length);

    /// Makes the `length` bytes at `position` the value, in the host's byte order.
    bool ReadBytes(File& file, uint64_t position, uint64_t length);
    void SwapWords();

    /// The value with its pad byte.
    uint64_t GetPaddedSize() const;
    bool WritePadded(File& file) const;

    void SetDelimited(bool delimited) { delimited_ = delimited; }
    bool IsDelimited() const override { return delimited_; }

    std::optional<uint64_t> ReadValue(File& file, const ElementHeader& header,
                                      const ParseScope& scope) override;
    void ReadUnknownValue(const CElementUN& unknown, const CharacterSet& characterSet) override;

private:
    uint64_t GetWrittenValueSize() const override { return GetPaddedSize(); }
    bool WriteValue(File& file) override { return WritePadded(file); }

    void Discard();

    std::shared_ptr<GlobalBlock> block_;
    uint64_t deferredOffset_ = 0;
    bool delimited_ = false;
};

/// A string of bytes, or encapsulated (compressed) pixel data with all its fragments joined.
class CElementOB : public BinaryElement {
public:
    CElementOB() : BinaryElement(Vr::OB) {}
    CElementOB(AttributeType type, Tag tag, Encoding encoding);
    /// Holds `byteCount` zeros. `SetValue` brings its own length, so it does not need this form.
    CElementOB(AttributeType type, Tag tag, size_t byteCount, Encoding encoding);
    CElementOB(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start);
    explicit CElementOB(const CElementUN& unknown);

    std::unique_ptr<CElementDICOM> Clone() const override;

    using BinaryElement::SetValue;
    void SetValue(std::span<const uint8_t> bytes) { CopyValue(bytes); }

    /// An encapsulated value is written as an empty offset table, one fragment and a delimiter.
    bool IsEncapsulated() const { return IsDelimited(); }
    void SetEncapsulated(bool encapsulated) { SetDelimited(encapsulated); }

    /// The bytes read around the fragments: item headers, offset table and delimiter.
    uint64_t GetEncapsulationBytes() const { return encapsulationBytes_; }

private:
    std::optional<uint64_t> ReadValue(File& file, const ElementHeader& header,
                                      const ParseScope& scope) override;
    uint64_t GetWrittenValueSize() const override;
    bool WriteValue(File& file) override;

    uint64_t encapsulationBytes_ = 0;
};

/// A string of 16-bit words.
class CElementOW : public BinaryElement {
public:
    CElementOW() : BinaryElement(Vr::OW) {}
    CElementOW(AttributeType type, Tag tag, Encoding encoding);
    /// Holds `wordCount` zeros. `SetValue` brings its own length, so it does not need this form.
    CElementOW(AttributeType type, Tag tag, size_t wordCount, Encoding encoding);
    CElementOW(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start);
    explicit CElementOW(const CElementUN& unknown);

    std::unique_ptr<CElementDICOM> Clone() const override;

    std::span<const uint16_t> GetWords() const;

    using BinaryElement::SetValue;
    void SetValue(std::span<const uint16_t> words);

    /// Packs two bytes into each word; an odd count is filled up with a zero.
    void SetBytes(std::span<const uint8_t> bytes) { CopyValue(bytes); }

    void SwapValue() override { SwapWords(); }
};

/// An element whose VR is not known: its bytes are kept and written back as they were read. One of
/// undefined length is a sequence, and holds its items without the closing delimiter.
class CElementUN : public BinaryElement {
public:
    /// A value is always required, whatever `type` says: an empty element is not written back.
    CElementUN(AttributeType type, Tag tag, Encoding encoding);
    CElementUN(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start);

    std::unique_ptr<CElementDICOM> Clone() const override;

    using BinaryElement::SetValue;
    void SetValue(std::span<const uint8_t> bytes) { CopyValue(bytes); }

    /// This element in the class that the dictionary gives its tag, a text read in `characterSet`;
    /// null when the dictionary knows no better, and for a sequence.
    std::unique_ptr<CElementDICOM> ConvertToKnownVR(const CharacterSet& characterSet = {}) const;

private:
    std::optional<uint64_t> ReadValue(File& file, const ElementHeader& header,
                                      const ParseScope& scope) override;
    uint64_t GetWrittenValueSize() const override;
    bool WriteValue(File& file) override;
};

}  // namespace odentra
