/*
 * Holds a data set as a list of nodes that own their elements, and covers copying, look-up,
 * insertion, removal and the changes that go through every node. Insertion and look-up share one
 * walk, which stops at the first tag that is not smaller, so they count on tag order. The set's
 * encoding decides the byte order that an inserted element takes on.
 */
#include "dicom/data_set.h"

#include <algorithm>

#include "dicom/elements/text_list.h"

namespace odentra {
namespace {

Tag TagOf(const CDicomListNode& node) { return node.element->GetTag(); }

// The first node whose tag is not smaller. A set in file order need not be sorted, so this walks.
template <class Nodes>
auto FindPlace(Nodes& nodes, Tag tag) {
    return std::ranges::find_if(nodes, [tag](const auto& node) { return TagOf(node) >= tag; });
}

// In the order (0008,0005), (0020,000D), (0010,0010), a search for (0010,0010) stops at
// (0020,000D) and gives null.
template <class Nodes>
auto* FindNode(Nodes& nodes, Tag tag) {
    const auto place = FindPlace(nodes, tag);
    return place != nodes.end() && TagOf(*place) == tag ? &*place : nullptr;
}

void AlignByteOrder(CElementDICOM& element, bool littleEndian) {
    if (element.GetTag().group != kFileMetaGroup) element.SetByteOrder(littleEndian);
}

bool IsOurCreator(const CDicomListNode* node) {
    if (!node) return false;
    const auto creator = ElementAs<CElementLOMultiple>(node->element.get());
    return creator && creator->GetText() == kPrivateCreator;
}

}  // namespace

CInfosDicomList::CInfosDicomList(const CInfosDicomList& other)
    : sourcePath_{other.sourcePath_},
      encoding_{other.encoding_},
      totalLength_{other.totalLength_},
      delimiterBytes_{other.delimiterBytes_} {
    // Only the element is cloned: `mark` takes its default, so the copy starts unmarked.
    for (const CDicomListNode& node : other.nodes_) nodes_.push_back({node.element->Clone()});
}

// The copy is finished before this set changes, so a clone that throws leaves the set as it was.
CInfosDicomList& CInfosDicomList::operator=(const CInfosDicomList& other) {
    return *this = CInfosDicomList{other};
}

CDicomListNode& CInfosDicomList::InsertSorted(const CElementDICOM& element) {
    if (element.GetTag() == tags::kSpecificCharacterSet) ForgetStoredTexts();
    CDicomListNode node{element.Clone()};
    AlignByteOrder(*node.element, encoding_.littleEndian);
    // The clone already exists here, because `element` may belong to the very node that is erased.
    // `erase` gives the next node, before which the new one keeps the order.
    auto place = FindPlace(nodes_, TagOf(node));
    if (place != nodes_.end() && TagOf(*place) == TagOf(node)) place = nodes_.erase(place);
    return *nodes_.insert(place, std::move(node));
}

CDicomListNode* CInfosDicomList::Find(Tag tag, bool mark) {
    CDicomListNode* node = FindNode(nodes_, tag);
    // A call that leaves `mark` out clears an earlier mark.
    if (node) node->mark = mark;
    return node;
}

const CElementDICOM* CInfosDicomList::FindElement(Tag tag) const {
    const CDicomListNode* node = FindNode(nodes_, tag);
    return node ? node->element.get() : nullptr;
}

void CInfosDicomList::RemoveMarked() {
    nodes_.remove_if([](const CDicomListNode& node) { return node.mark; });
}

void CInfosDicomList::ForgetStoredTexts() {
    for (CDicomListNode& node : nodes_) node.element->ForgetStoredText();
}

uint16_t CInfosDicomList::ReservePrivateBlock(uint16_t group) {
    for (uint16_t block = kFirstPrivateBlock; block <= kLastPrivateBlock; ++block) {
        const CDicomListNode* creator = Find({group, block});
        if (!creator || IsOurCreator(creator)) return block;
    }
    return kNoPrivateBlock;
}

uint16_t CInfosDicomList::FindPrivateBlock(uint16_t group) {
    for (uint16_t block = kFirstPrivateBlock; block <= kLastPrivateBlock; ++block) {
        if (IsOurCreator(Find({group, block}))) return block;
    }
    return kNoPrivateBlock;
}

void CInfosDicomList::LoadDeferredValues(File& file) {
    for (CDicomListNode& node : nodes_) node.element->LoadDeferredValue(file);
}

void CInfosDicomList::SetByteOrder(bool littleEndian) {
    encoding_.littleEndian = littleEndian;
    for (CDicomListNode& node : nodes_) AlignByteOrder(*node.element, littleEndian);
}

void CInfosDicomList::SwapBytes() {
    for (CDicomListNode& node : nodes_) {
        if (!node.element->GetEncoding().littleEndian) node.element->SwapBytes();
    }
}

void CInfosDicomList::Sort() {
    // The sort is stable and `unique` keeps the first, so in reverse it is the later that stays.
    nodes_.reverse();
    // For example A(0010), B(0008), C(0010) are reversed to C, B, A and sorted to B, C, A;
    // `unique` then drops A.
    nodes_.sort([](const auto& a, const auto& b) { return TagOf(a) < TagOf(b); });
    nodes_.unique([](const auto& a, const auto& b) { return TagOf(a) == TagOf(b); });
}

}  // namespace odentra
