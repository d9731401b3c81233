/*
 * Keeps an opened image alive by counting references, and passes property reads and writes through
 * Property, which tells the listeners after a set. The typed getters are thin layers over it that
 * turn a refusal into an empty value. ImageLink ties a reference to a listener's registration.
 */
#include "viewer/image/wrapper_image.h"

#include <algorithm>
#include <utility>

#include "viewer/image/entry_table.h"
#include "viewer/image/property_table.h"

namespace odentra {

void WrapperReleaser::operator()(CMOXWrapperImage* wrapper) const { wrapper->Release(); }

CMOXWrapperImage::CMOXWrapperImage(ImageRecords records) {
    // Read before the move, which leaves `records` empty.
    state_.familyMask = FamilyMask(records[0].imageType);
    state_.records = std::move(records);
}

CMOXWrapperImage::~CMOXWrapperImage() { g_MOXEntryTable.freeImage(state_.records, 1); }

WrapperRef CMOXWrapperImage::AddRef() {
    ++referenceCount_;
    return WrapperRef{this};
}

// The object may be gone on return, so a caller must not touch it without another reference.
void CMOXWrapperImage::Release() {
    if (--referenceCount_ == 0) delete this;
}

void CMOXWrapperImage::AddListener(IListener& listener) { listeners_.push_back(&listener); }

// Takes out every entry of a listener that was added more than once.
void CMOXWrapperImage::RemoveListener(IListener& listener) { std::erase(listeners_, &listener); }

void CMOXWrapperImage::NotifyListeners(int hint) {
    // A listener may set a property in its turn, or take another listener off the list.
    const std::vector<IListener*> listeners = listeners_;
    for (IListener* listener : listeners) {
        // Compares pointers only, so a listener that was removed during this round is not called,
        // even if it no longer exists.
        if (std::ranges::count(listeners_, listener) > 0) listener->OnImageChanged(*this, hint);
    }
}

bool CMOXWrapperImage::Property(PropertyId id, PropertyValue& value, Access access) {
    // A value that holds no number counts as 0 in a set.
    const int32_t* number = std::get_if<int32_t>(&value);
    const auto answer = AccessProperty(state_, id, access, number ? *number : 0);
    if (answer) value = *answer;
    if (access == Access::Set) NotifyListeners(0);
    return answer.has_value();
}

bool CMOXWrapperImage::Set(PropertyId id, int32_t number) {
    PropertyValue value = number;
    return Property(id, value, Access::Set);
}

bool CMOXWrapperImage::IsAvailable(PropertyId id) {
    PropertyValue value;
    return Property(id, value, Access::Get);
}

template <class Value>
std::optional<Value> CMOXWrapperImage::Get(PropertyId id) {
    PropertyValue value;
    // A property of another type gives nothing here, where std::get would throw.
    if (!Property(id, value, Access::Get) || !std::holds_alternative<Value>(value)) return {};
    return std::get<Value>(value);
}

std::optional<int32_t> CMOXWrapperImage::GetNumber(PropertyId id) { return Get<int32_t>(id); }

std::string_view CMOXWrapperImage::GetText(PropertyId id) {
    return Get<std::string_view>(id).value_or("");
}

ToothFields CMOXWrapperImage::GetToothNumbers() {
    return Get<ToothFields>(PropertyId::ToothNumbers).value_or(ToothFields{});
}

Size CMOXWrapperImage::GetSize() {
    return {GetNumber(PropertyId::Width).value_or(0), GetNumber(PropertyId::Height).value_or(0)};
}

bool CMOXWrapperImage::IsCephFilterable() { return IsAvailable(PropertyId::CephBoneFilter); }

WrapperRef CreateMOXWrapperImage(ImageRecords records) {
    return WrapperRef{records ? new CMOXWrapperImage{std::move(records)} : nullptr};
}

WrapperRef OpenWrapperImage(const Path& path, ImageState mode) {
    OpenedImages opened = g_MOXEntryTable.openImage(path, mode);
    if (opened.status == OpenStatus::Ok && opened.count == 1) {
        return CreateMOXWrapperImage(std::move(opened.records));
    }
    // Records that are not handed to a wrapper have no owner to free them, for instance when a
    // file holds two images.
    if (opened.records) g_MOXEntryTable.freeImage(opened.records, opened.count);
    return nullptr;
}

void ImageLink::Reset(WrapperRef image) {
    // Unregister first, since the assignment may drop the last reference and delete the old image.
    if (image_) image_->RemoveListener(listener_);
    image_ = std::move(image);
    if (image_) image_->AddListener(listener_);
}

}  // namespace odentra
