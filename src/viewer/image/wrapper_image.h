#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/entry_points.h"
#include "viewer/image/image_family.h"
#include "viewer/image/image_property.h"

namespace odentra {

class CMOXWrapperImage;

struct WrapperReleaser {
    void operator()(CMOXWrapperImage* wrapper) const;
};

/// One reference to a wrapper.
using WrapperRef = std::unique_ptr<CMOXWrapperImage, WrapperReleaser>;

/// An open image: its record, its display bitmap and those who want to hear of its changes.
class CMOXWrapperImage {
public:
    class IListener {
    public:
        virtual void OnImageChanged(CMOXWrapperImage& image, int hint) = 0;

    protected:
        ~IListener() = default;
    };

    /// What a property can reach.
    struct State {
        /// Exactly one.
        ImageRecords records;
        /// Null until the first paint, and again after the pixels have changed.
        UniqueDib dib;
        uint32_t familyMask = 0;
        bool annotationsShown = false;
        bool logoShown = false;

        bool IsIn(ImageType family) const { return (familyMask & FamilyBit(family)) != 0; }
    };

    CMOXWrapperImage(const CMOXWrapperImage&) = delete;
    CMOXWrapperImage& operator=(const CMOXWrapperImage&) = delete;

    WrapperRef AddRef();
    void Release();

    void AddListener(IListener& listener);
    void RemoveListener(IListener& listener);
    void NotifyListeners(int hint);

    /// False, with `value` untouched, when this image does not have the property. Every set
    /// notifies the listeners, also a refused one.
    bool Property(PropertyId id, PropertyValue& value, Access access);

    bool Set(PropertyId id, int32_t number);
    bool IsAvailable(PropertyId id);
    std::optional<int32_t> GetNumber(PropertyId id);
    std::string_view GetText(PropertyId id);
    ToothFields GetToothNumbers();
    Size GetSize();

    ImageType GetType() const { return state_.records[0].imageType; }
    bool IsIn(ImageType family) const { return state_.IsIn(family); }
    /// Whether the image offers the bone and edges filters.
    bool IsCephFilterable();
    bool HasDib() const { return state_.dib != nullptr; }

private:
    friend WrapperRef CreateMOXWrapperImage(ImageRecords records);
    friend bool PaintMOXImage(const Rect& target, CMOXWrapperImage& image, DeviceContext& dc);

    explicit CMOXWrapperImage(ImageRecords records);
    ~CMOXWrapperImage();

    template <class Value>
    std::optional<Value> Get(PropertyId id);

    State state_;
    std::vector<IListener*> listeners_;
    uint16_t referenceCount_ = 1;
};

/// Null without a record.
WrapperRef CreateMOXWrapperImage(ImageRecords records);

/// Null unless the file opens as exactly one image.
WrapperRef OpenWrapperImage(const Path& path, ImageState mode);

/// Holds a reference to an image, and keeps a listener registered with it for just as long.
class ImageLink {
public:
    explicit ImageLink(CMOXWrapperImage::IListener& listener) : listener_{listener} {}
    ImageLink(const ImageLink&) = delete;
    ImageLink& operator=(const ImageLink&) = delete;
    ~ImageLink() { Reset(); }

    void Reset(WrapperRef image = {});

    CMOXWrapperImage* Get() const { return image_.get(); }
    CMOXWrapperImage* operator->() const { return Get(); }
    CMOXWrapperImage& operator*() const { return *image_; }
    explicit operator bool() const { return image_ != nullptr; }

private:
    CMOXWrapperImage::IListener& listener_;
    WrapperRef image_;
};

}  // namespace odentra
