// The writer: from a data set to the bytes of a file.

#include <algorithm>
#include <array>

#include "dicom/data_set.h"
#include "dicom/dicom_file.h"
#include "dicom/elements/numbers.h"
#include "dicom/elements/sequence.h"
#include "platform/message.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

// Sizes, reloading and writing all ask this one question; if they differed, the stated lengths
// would not match the bytes.
bool IsWritten(const CDicomListNode& node) {
    const Tag tag = node.element->GetTag();
    return !node.mark && (tag.element != kGroupLengthElement || tag.group == kFileMetaGroup);
}

bool IsExcluded(Tag tag, Tag exclusion) {
    return tag == exclusion || (exclusion.element == 0 && tag.group == exclusion.group);
}

// For the creator (0009,0010) the block is 0x10: (0009,1001) belongs to it, since 0x1001 >> 8 is
// 0x10, and (0009,1101) does not. A creator whose number is `kNoPrivateBlock` matches no tag.
bool IsInPrivateBlock(Tag tag, Tag creator) {
    const auto block = static_cast<uint8_t>(creator.element);
    return block != kNoPrivateBlock && tag.group == creator.group &&
           (tag == creator || tag.element >> 8 == block);
}

bool WritePreamble(File& file) {
    constexpr std::array<uint8_t, kPreambleSize> kZeros{};
    return file.Write(kZeros) && file.Write(AsBytes(kDicomMark));
}

bool WriteElement(CElementDICOM& element, File& file) {
    // A value was lost, as for want of memory: the file must not pass as whole without it.
    if (element.GetStatus() == DicomStatus::ReadError) return false;
    const bool bigEndian = !element.GetEncoding().littleEndian;
    // The value is swapped for the writing only. It is swapped back even after a failed write, so
    // the set can still be used or written again.
    if (bigEndian) element.SwapBytes();
    element.Write(file);
    if (bigEndian) element.SwapBytes();
    return element.GetStatus() != DicomStatus::WriteError;
}

// Opens the source anew for each value, and `Open` may wait while another process holds it. The
// loading itself returns nothing, so its outcome is taken from the element's status.
bool ReloadValue(CElementDICOM& element, const std::string& sourcePath) {
    CDicomTypeFile source;
    if (!source.Open(sourcePath)) {
        ShowMessage("Erreur à l'ouverture du fichier référençant un éléméent " +
                        GetVrLetters(element.GetVr()),
                    "Error");
        return false;
    }
    element.LoadDeferredValue(source);
    return element.GetStatus() != DicomStatus::ReadError;
}

}  // namespace

// The order matters: marks decide what is reloaded and counted, and the group length needs the
// final sizes. Nothing reaches the file until every value is there, so a missing source leaves it
// untouched. The marks stay on the nodes after the call.
bool CInfosDicomList::Write(File& file, bool withPreamble, std::span<const Tag> exclusions,
                            std::optional<Tag> mask) {
    MarkExcluded(exclusions, mask);
    if (!ReloadDeferredValues(sourcePath_)) return false;
    UpdateFileMetaLength();
    if (withPreamble && !WritePreamble(file)) return false;
    return WriteElements(file) && file.Flush();
}

uint64_t CInfosDicomList::GetWrittenSize() const {
    uint64_t size = 0;
    for (const CDicomListNode& node : nodes_) {
        if (IsWritten(node)) size += node.element->GetWrittenSize();
    }
    return size;
}

// Stops at the first element that fails, and what was written before it remains in the file.
bool CInfosDicomList::WriteElements(File& file) {
    return std::ranges::all_of(nodes_, [&file](CDicomListNode& node) {
        return !IsWritten(node) || WriteElement(*node.element, file);
    });
}

void CInfosDicomList::MarkExcluded(std::span<const Tag> exclusions, std::optional<Tag> mask) {
    for (CDicomListNode& node : nodes_) {
        const Tag tag = node.element->GetTag();
        const auto excludes = [tag](Tag exclusion) { return IsExcluded(tag, exclusion); };
        if (std::ranges::any_of(exclusions, excludes) || (mask && IsInPrivateBlock(tag, *mask))) {
            node.mark = true;
        }
    }
}

// Goes to every depth before anything is written, since the lengths of items depend on it.
bool CInfosDicomList::ReloadDeferredValues(const std::string& outerSourcePath) {
    // An item without a path of its own, as one built in memory, takes that of the set around it.
    const std::string& sourcePath = sourcePath_.empty() ? outerSourcePath : sourcePath_;
    for (CDicomListNode& node : nodes_) {
        // The source of an element that is left out need not exist any more.
        if (!IsWritten(node)) continue;
        CElementDICOM& element = *node.element;
        if (element.GetDeferredOffset() != 0 && !ReloadValue(element, sourcePath)) return false;
        if (auto* sequence = dynamic_cast<CElementSQ*>(&element)) {
            for (CInfosDicomList& item : sequence->GetItems()) {
                if (!item.ReloadDeferredValues(sourcePath)) return false;
            }
        }
    }
    return true;
}

// Adds up the written elements of group 0002 except the length element itself, so two of 28 and 30
// bytes give 58. The walk ends at the first written element of another group, which requires group
// 0002 to lead the list. A set without (0002,0000) is not given one.
void CInfosDicomList::UpdateFileMetaLength() {
    CElementULMultiple* groupLength = nullptr;
    uint64_t size = 0;
    for (CDicomListNode& node : nodes_) {
        if (!IsWritten(node)) continue;
        const Tag tag = node.element->GetTag();
        if (tag.group != kFileMetaGroup) break;
        if (tag == tags::kFileMetaInformationGroupLength) {
            groupLength = dynamic_cast<CElementULMultiple*>(node.element.get());
        } else {
            size += node.element->GetWrittenSize();
        }
    }
    if (groupLength) groupLength->SetValue(Saturate<uint32_t>(size));
}

}  // namespace odentra
