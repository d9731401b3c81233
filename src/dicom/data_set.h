#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "dicom/elements/element.h"
#include "dicom/elements/element_factory.h"

namespace odentra {

class CDicomTypeFile;

/// One entry of a data set. It owns its element, which is never null.
struct CDicomListNode {
    std::unique_ptr<CElementDICOM> element;
    bool mark = false;  ///< A marked node is not written, and `RemoveMarked` removes it.
};

/// A DICOM data set: in tag order when built with `InsertSorted`, in file order when read. A node
/// stays at its address until it is removed or replaced.
class CInfosDicomList {
public:
    /// Values of `Read`'s byte length.
    static constexpr int64_t kToTheEnd = 0;
    static constexpr int64_t kSingleElement = -1;

    CInfosDicomList() = default;
    explicit CInfosDicomList(Encoding encoding) : encoding_(encoding) {}
    CInfosDicomList(const CInfosDicomList& other);
    CInfosDicomList(CInfosDicomList&&) noexcept = default;
    CInfosDicomList& operator=(const CInfosDicomList& other);
    CInfosDicomList& operator=(CInfosDicomList&&) noexcept = default;
    virtual ~CInfosDicomList() = default;

    const std::list<CDicomListNode>& GetNodes() const { return nodes_; }
    size_t GetCount() const { return nodes_.size(); }
    Encoding GetEncoding() const { return encoding_; }

    /// The file the set was read from; empty for a set built in memory.
    std::filesystem::path GetSourcePath() const { return sourcePath_; }

    /// The bytes that `Read` parsed without, and the bytes of, the delimiters of this level.
    uint64_t GetTotalLength() const { return totalLength_; }
    uint64_t GetDelimiterBytes() const { return delimiterBytes_; }

    /// Adds a copy of `element` in tag order and in the set's byte order (group 0002 stays little
    /// endian). It replaces an element of the same tag. A new (0008,0005) declares the program's
    /// own set, so the texts read in another are then written in the code page.
    CDicomListNode& InsertSorted(const CElementDICOM& element);

    /// The node of `tag`, which receives `mark`; null when there is none. Like every look-up, it
    /// gives up at the first greater tag.
    CDicomListNode* Find(Tag tag, bool mark = false);

    /// The element of `tag`, whatever its class, or null. Leaves the mark alone.
    const CElementDICOM* FindElement(Tag tag) const;

    /// A copy of the element of `tag` as the class `Element`; see `ElementAs`.
    template <class Element>
    std::optional<Element> FindAs(Tag tag) const {
        return ElementAs<Element>(FindElement(tag));
    }

    /// The same, and the node receives `mark`.
    template <class Element>
    std::optional<Element> FindAs(Tag tag, bool mark) {
        const CDicomListNode* node = Find(tag, mark);
        return ElementAs<Element>(node ? node->element.get() : nullptr);
    }

    void RemoveMarked();

    /// Writes every text as its value says, no longer as it was stored: here and in the items
    /// that declare no set of their own. Texts are read into the code page, and written back as
    /// they were stored while the declaration read with them stands.
    void ForgetStoredTexts();

    /// The first block of `group` that is free or already ours, or `kNoPrivateBlock`. The caller
    /// adds the creator element.
    uint16_t ReservePrivateBlock(uint16_t group);

    /// The first block of `group` that is ours, or `kNoPrivateBlock`.
    uint16_t FindPrivateBlock(uint16_t group);

    /// Loads every deferred value of this level from `file`, the open source file.
    void LoadDeferredValues(File& file);

    /// Sets the byte order in which the set is written, at every depth and group 0002 excepted.
    void SetByteOrder(bool littleEndian);

    /// Calls `SwapBytes` of every big-endian element.
    virtual void SwapBytes();

    /// Parses `byteLength` bytes from `startOffset` (0: from the first element) into this empty
    /// set. Gives `Ok`, `NoDicomMark`, `Unsupported`, `NoTransferSyntax` or `ReadError`; after a
    /// failure the set holds the elements before it.
    DicomStatus Read(CDicomTypeFile& file, bool withPreamble = true, uint64_t startOffset = 0,
                     int64_t byteLength = kToTheEnd, LoadMode mode = LoadMode::Everything,
                     bool insideItem = false);

    /// Writes the unmarked elements at the file's position and flushes it. Every length is that of
    /// the bytes written, and group lengths other than (0002,0000) are left out.
    /// `exclusions` are marked first; the element number 0 stands for a whole group. `mask` names
    /// the creator (gggg,00bb) of a private block, which is marked with all elements of its block.
    bool Write(File& file, bool withPreamble = true, std::span<const Tag> exclusions = {},
               std::optional<Tag> mask = std::nullopt);

    /// The number of bytes that `Write` gives without the preamble.
    uint64_t GetWrittenSize() const;

protected:
    /// Appends the elements from `start` up to `end` or a delimiter. Gives the position after them.
    std::optional<uint64_t> ParseElements(File& file, uint64_t start, uint64_t end,
                                          const ParseScope& scope);

    /// Puts the nodes in tag order; of two with the same tag the later stays.
    void Sort();

    bool WriteElements(File& file);

private:
    /// Parses one element; a declaration of the character set changes how `scope` reads texts.
    std::optional<uint64_t> ParseElement(File& file, const ElementHeader& header,
                                         ParseScope& scope);
    void MarkExcluded(std::span<const Tag> exclusions, std::optional<Tag> mask);
    bool ReloadDeferredValues(const std::string& outerSourcePath);
    void UpdateFileMetaLength();

    std::list<CDicomListNode> nodes_;
    std::string sourcePath_;
    Encoding encoding_;
    uint64_t totalLength_ = 0;
    uint64_t delimiterBytes_ = 0;
};

}  // namespace odentra
