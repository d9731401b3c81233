/*
 * Holds the contents of a group: its values, its icon and the items it owns, with their XML form.
 * Reading and writing handle the item base first, then the group's own fields through one shared
 * table, then the items in index order. Items enter through AddItem, which makes this group their
 * parent, and class IDs decide which type is created from a file or cloned. A single cursor in the
 * group serves the walk over its items.
 */
#include "header/xml/group_data.h"

#include <algorithm>
#include <map>

#include "header/xml/image_data.h"
#include "header/xml/series_data.h"

namespace odentra {
namespace {

constexpr std::string_view kItemElement = "ItemData";
constexpr std::string_view kIndexAttribute = "Index";

std::unique_ptr<CCoreItemData> CreateItem(GroupClassID classID) {
    switch (classID) {
        case GroupClassID::Series: return std::make_unique<CFmsData>();
        case GroupClassID::SeriesImage: return std::make_unique<CFmsImageData>();
        case GroupClassID::ContextImage: return std::make_unique<CCqzImageData>();
        // An ID that is not listed gives null, and ReadItems passes over that element.
        default: return nullptr;
    }
}

template <typename Item>
std::unique_ptr<CCoreItemData> Copy(const CCoreItemData& item) {
    // The cast is unchecked; it holds because CloneItem picks Item by the class ID that the object
    // itself reports.
    return std::make_unique<Item>(static_cast<const Item&>(item));
}

XmlFields IconFields(SImage& icon) {
    return {{"Width", &icon.width},
            {"Height", &icon.height},
            {"SamplesPerPixel", &icon.samples},
            {"BitsPerSample", &icon.bits}};
}

// Samples are stored in as few whole bytes as hold them. 0 for a size that makes no sense.
size_t StoredByteCount(const SImage& icon) {
    if (icon.bits <= 0) return 0;
    // 12 bits take (12 - 1) / 8 + 1 = 2 bytes, so 2 by 2 pixels with one sample each need 8. A
    // product that cannot be formed counts as 0.
    return CheckedProduct({icon.width, icon.height, icon.samples, (icon.bits - 1) / 8 + 1})
        .value_or(0);
}

}  // namespace

CCoreGroupData::CCoreGroupData(const CCoreGroupData& other) : CCoreItemData{other} {
    CopyContents(other);
}

CCoreGroupData& CCoreGroupData::operator=(const CCoreGroupData& other) {
    if (this != &other) {
        CCoreItemData::operator=(other);
        CopyContents(other);
    }
    return *this;
}

void CCoreGroupData::ReadXml(const CXmlNode& node) {
    CCoreItemData::ReadXml(node);
    std::string date = GetCreationDate().FormatDate();
    ReadFields(node, Fields(date));
    // The field table is bound to the local text, so the date reaches the group only through this
    // call after ReadFields.
    SetCreationDateText(date);
    ReadItems(node);
}

void CCoreGroupData::WriteXml(CXmlNode& node) {
    CCoreItemData::WriteXml(node);
    // Set before the fields are written, so a group loaded with an older version is stored with
    // the current one.
    SetVersion(kCurrentVersion);
    std::string date = GetCreationDate().FormatDate();
    WriteFields(node, Fields(date));
    for (int i = 0; i < GetItemCount(); ++i) {
        auto element = node.AddElement(kItemElement);
        if (!element) continue;
        // Must start at 1 like the loop in ReadItems, which finds the items by this number.
        element->SetIntAttribute(kIndexAttribute, i + 1);
        items_[i]->WriteXml(*element);
        element->AddIndent(false);
    }
}

// Drops the icon and the items but keeps the values, such as name and date; Reset renews those as
// well.
void CCoreGroupData::Clear(bool /*withBase*/) {
    icon_.reset();
    RemoveAllItems();
}

void CCoreGroupData::Reset(bool withBase) {
    if (withBase) CCoreItemData::Reset(true);
    // Fresh values take the present time as creation date and forget the loaded path.
    values_ = {};
    // The qualified name matters: a virtual call on a context would reach CCqzData::Clear, which
    // does nothing for false, and the items and icon would stay.
    CCoreGroupData::Clear(false);
}

CCoreItemData* CCoreGroupData::GetItemAt(int index) const {
    return index >= 0 && index < GetItemCount() ? items_[index].get() : nullptr;
}

CCoreItemData* CCoreGroupData::GetFirstItem() {
    // The position belongs to the group, so a second walk started inside a first one moves that
    // one too.
    cursor_ = 0;
    return GetNextItem();
}

CCoreItemData* CCoreGroupData::GetNextItem() {
    return cursor_ < GetItemCount() ? GetItemAt(cursor_++) : nullptr;
}

void CCoreGroupData::AddItem(std::unique_ptr<CCoreItemData> item) {
    if (!item) return;
    item->SetParent(this);
    items_.push_back(std::move(item));
}

template <typename Item>
Item* CCoreGroupData::AddNew() {
    AddItem(std::make_unique<Item>());
    // The new item is never null, so AddItem has certainly appended it and the last entry has this
    // type.
    return static_cast<Item*>(items_.back().get());
}

CFmsImageData* CCoreGroupData::AddFmsImage() { return AddNew<CFmsImageData>(); }

CCqzImageData* CCoreGroupData::AddContextImage() { return AddNew<CCqzImageData>(); }

CFmsData* CCoreGroupData::AddFmsGroup() { return AddNew<CFmsData>(); }

void CCoreGroupData::SetSingleItem(std::unique_ptr<CCoreItemData> item) {
    // The old items go first, so passing null leaves the group empty.
    RemoveAllItems();
    AddItem(std::move(item));
}

void CCoreGroupData::RemoveAllItems() {
    items_.clear();
    cursor_ = 0;
}

CCoreGroupData::Removal CCoreGroupData::RemoveItem(const CCoreItemData* item) {
    Removal removal;
    const auto listed =
        std::ranges::find_if(items_, [item](const auto& owner) { return owner.get() == item; });
    if (listed != items_.end()) {
        // Ownership moves out before the erase, which would otherwise destroy the item. Clearing
        // the parent then ends its tie to this group.
        removal.item = std::move(*listed);
        removal.item->SetParent(nullptr);
        items_.erase(listed);
    }
    // This also restarts the walk: the following GetNextItem gives the second of the remaining
    // items.
    removal.first = GetFirstItem();
    return removal;
}

std::unique_ptr<CCoreItemData> CCoreGroupData::CloneItem(const CCoreItemData* item) {
    if (item == nullptr) return nullptr;
    switch (item->GetClassID()) {
        case GroupClassID::Series: return Copy<CFmsData>(*item);
        case GroupClassID::SeriesImage: return Copy<CFmsImageData>(*item);
        case GroupClassID::ContextImage: return Copy<CCqzImageData>(*item);
        default: return nullptr;
    }
}

std::unique_ptr<SImage> CCoreGroupData::GetIcon(bool detach) {
    // Without an icon the move just passes on null, which keeps the duplicate from dereferencing
    // it.
    return detach || !icon_ ? std::move(icon_) : SImageDuplicate(*icon_);
}

void CCoreGroupData::ReadIcon(const CXmlNode& node) {
    // The old icon goes even when the node has none or its data is rejected.
    icon_.reset();
    const auto element = node.SelectNode("IconImage");
    if (!element) return;
    SImage shape;
    ReadFields(*element, IconFields(shape));
    const Bytes data = ReadBinaryField(*element, "Data");
    // The copy below has no limit of its own, so the data must have exactly the length that the
    // shape calls for.
    if (data.empty() || data.size() != StoredByteCount(shape)) return;
    icon_ = SImageCreate(shape.width, shape.height, shape.samples, shape.bits);
    if (icon_) std::ranges::copy(data, icon_->pixels.data());
}

void CCoreGroupData::WriteIcon(CXmlNode& node) const {
    if (!icon_ || !icon_->HasPixels() || StoredByteCount(*icon_) == 0) return;
    WriteBlock(node, "IconImage", IconFields(*icon_),
               icon_->pixels.As().first(StoredByteCount(*icon_)));
}

void CCoreGroupData::CopyContents(const CCoreGroupData& other) {
    values_ = other.values_;
    icon_ = other.icon_ ? SImageDuplicate(*other.icon_) : nullptr;
    // Clones get this group as their parent. Null, which CloneItem gives for other classes, is
    // ignored by AddItem.
    for (const auto& item : other.items_) AddItem(CloneItem(item.get()));
}

XmlFields CCoreGroupData::Fields(std::string& date) {
    // The entries point into this object and at the caller's text, so the table must not outlive
    // either.
    return {{"Version", &values_.version},
            {"CreationDate", &date},
            {"Name", &values_.name},
            {"Comments", &values_.comments},
            {"ScreenSize/Dx", &values_.screenSize.width},
            {"ScreenSize/Dy", &values_.screenSize.height},
            {"PixelSize", &values_.pixelSize}};
}

// The items count from 1, wherever they stand, and the first gap ends the list.
void CCoreGroupData::ReadItems(const CXmlNode& node) {
    std::map<std::string, CXmlNode> elements;
    for (const auto& element : node.SelectNodes(kItemElement)) {
        // Of several elements with the same index, the first one is kept.
        if (element) elements.try_emplace(element->GetAttribute(kIndexAttribute), *element);
    }
    // Indexes 1, 2 and 4 load two items, since 3 is missing. An unknown class does not end the
    // list; the loop goes on with the next index.
    for (int32_t index = 1; elements.contains(IntToText(index)); ++index) {
        const CXmlNode& element = elements.at(IntToText(index));
        int32_t classID = 0;
        ReadField(element, {"ClassID", &classID});
        if (auto item = CreateItem(GroupClassID{classID})) {
            // A series reads its own items here in turn. The parent is not set until AddItem, so
            // it is not available during this read.
            item->ReadXml(element);
            AddItem(std::move(item));
        }
    }
}

}  // namespace odentra
