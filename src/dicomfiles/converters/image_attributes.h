#pragma once

// An image object as the converters see it: any module, item or value may be absent, and asking an
// absent one gives nothing.

#include <concepts>
#include <optional>
#include <span>
#include <string>

#include "dicom/elements.h"
#include "dicomfiles/modules/dicom_iod.h"
#include "dicomfiles/modules/voi_module.h"
#include "header/metadata/pixel_size.h"

namespace odentra {

/// The texts and nested sequences of a sequence item.
class Item {
public:
    Item() = default;
    Item(const CElementSequence& item) : item_{&item} {}

    std::string Text(Tag tag) const;
    std::span<const CElementSequence> Items(Tag tag) const;
    /// Leaves `target` alone unless there is a text.
    void Take(Tag tag, std::string& target) const;

private:
    const CElementDICOM* Find(Tag tag) const { return item_ ? item_->FindElement(tag) : nullptr; }

    const CElementSequence* item_ = nullptr;
};

/// The values of a module.
class Attributes {
public:
    Attributes() = default;
    Attributes(const DicomModule* module, bool hidePrivate)
        : module_{module}, hidePrivate_{hidePrivate} {}

    /// Whether the image has this module.
    explicit operator bool() const { return module_ != nullptr; }

    const CElementDICOM* Find(AttributeKey key) const;
    bool Has(AttributeKey key) const { return Find(key) != nullptr; }
    bool HasValue(AttributeKey key) const { return Has(key) && module_->HasValue(key); }
    size_t Count(AttributeKey key) const { return Has(key) ? module_->GetValueCount(key) : 0; }
    /// Whether the text is "01".
    bool IsOn(AttributeKey key) const { return Has(key) && module_->GetFlag(key); }

    /// A person's name comes as its first group (see `CElementPN::GetFirstGroup`), with its
    /// carets.
    std::string Text(AttributeKey key, size_t index = 0) const;
    const CElementPN* Name(AttributeKey key) const;
    std::optional<double> Number(AttributeKey key, size_t index = 0) const;
    /// Truncated, and limited to the range of `int`.
    std::optional<int> Integer(AttributeKey key, size_t index = 0) const;
    std::span<const CElementSequence> Items(AttributeKey key) const;
    Item FirstItem(AttributeKey key) const;

    // These set `target` and give true only when there is a value.
    bool Take(AttributeKey key, std::string& target, size_t index = 0) const;
    /// From row spacing and column spacing.
    bool Take(AttributeKey key, CPixelSize& target) const;
    /// Keeps the low bits: files and headers do not always agree on the sign of a number.
    template <std::integral T>
    bool Take(AttributeKey key, T& target, size_t index = 0) const {
        const auto value = WideInteger(key, index);
        if (value) target = static_cast<T>(*value);
        return value.has_value();
    }

private:
    std::optional<int64_t> WideInteger(AttributeKey key, size_t index) const;

    const DicomModule* module_ = nullptr;
    bool hidePrivate_ = false;
};

constexpr bool IsLossy(CompressionMode mode) {
    return mode == CompressionMode::JpegLossy || mode == CompressionMode::Jpeg2000Lossy;
}

/// All modules of an image object, which must outlive this view.
struct ImageAttributes {
    explicit ImageAttributes(const CDicomIOD& object);

    /// The one of the two image modules that the type has, if any.
    const Attributes& RadiographModule() const { return crImage ? crImage : dxImage; }
    const Attributes& PictureModule() const { return scImage ? scImage : vlImage; }

    ImageType type;
    /// Processed for presentation, or not ours. Such a file shows no private element.
    bool foreign;
    Path path;
    CompressionMode compression = CompressionMode::None;  ///< By the transfer syntax.
    int bitsStored = 0;  ///< Of the main image, to which window and VOI LUT refer.
    /// What the main image's values, and the values that refer to them, move by into the unsigned
    /// sense (see `SignedOffset`).
    int signedOffset = 0;
    std::span<const uint16_t> voiTable;  ///< Indexed by the stored values.
    Rescale rescale;                     ///< For whose output the window is given.
    const CImagePixelModule* pixelModule = nullptr;

    Attributes meta, sopCommon, patient, study, series, crSeries, equipment, scEquipment;
    Attributes image, pixel, anatomy, detector, positioning, dose;
    Attributes dxImage, crImage, intraOralImage, vlImage, scImage;
};

}  // namespace odentra
