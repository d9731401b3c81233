/*
 * Flattens the nested, partly absent modules of an image object into views that can be queried
 * without null checks. Item reads sequence items and Attributes reads modules; the lookups of each
 * go through its own Find, where an absent module or a hidden private element becomes nothing. The
 * ImageAttributes constructor first wraps the modules, then derives compression, stored depth,
 * signed offset, VOI table and rescale, partly from the views it has just made. The views hold
 * plain pointers into the object's modules.
 */
#include "dicomfiles/converters/image_attributes.h"

#include "platform/numbers.h"

namespace odentra {
namespace {

// The cast of a null pointer, or of an element that is no sequence, gives null, so both cases end
// as an empty span.
std::span<const CElementSequence> ItemsOf(const CElementDICOM* element) {
    const auto* sequence = dynamic_cast<const CElementSQ*>(element);
    return sequence ? sequence->GetItems() : std::span<const CElementSequence>{};
}

// A syntax not named here counts as None, and so does the empty text of a file without meta
// information.
CompressionMode CompressionOf(std::string_view syntax) {
    using enum CompressionMode;
    if (syntax == kJpegBaseline || syntax == kJpegExtended) return JpegLossy;
    if (syntax == kJpegLossless || syntax == kJpegLosslessFirstOrder) return JpegLossless;
    if (syntax == kJpeg2000) return Jpeg2000Lossy;
    return syntax == kJpeg2000Lossless ? Jpeg2000Lossless : None;
}

}  // namespace

// The element may be one of two unrelated kinds: a list of texts, or a CElementST with a single
// value. Any other kind, or a missing element, reads as an empty string.
std::string Item::Text(Tag tag) const {
    const CElementDICOM* element = Find(tag);
    if (const auto* list = dynamic_cast<const TextElement*>(element)) {
        return std::string{list->GetText()};
    }
    const auto text = ElementAs<CElementST>(element);
    return text ? std::string{text->GetValue()} : std::string{};
}

std::span<const CElementSequence> Item::Items(Tag tag) const { return ItemsOf(Find(tag)); }

void Item::Take(Tag tag, std::string& target) const {
    if (std::string text = Text(tag); !text.empty()) target = std::move(text);
}

// Other methods touch module_ only after Has or HasValue, which come through here. That keeps them
// from a null module and applies the hiding of private elements to them all.
const CElementDICOM* Attributes::Find(AttributeKey key) const {
    return module_ && !(hidePrivate_ && key.IsPrivate()) ? module_->Find(key) : nullptr;
}

// The index is not used for a person's name, which gives its first group whatever index is asked
// for.
std::string Attributes::Text(AttributeKey key, size_t index) const {
    if (const CElementPN* name = Name(key)) return name->GetFirstGroup().GetWrittenName();
    return Has(key) ? std::string{module_->GetText(key, index)} : std::string{};
}

const CElementPN* Attributes::Name(AttributeKey key) const {
    return HasValue(key) ? module_->GetName(key) : nullptr;
}

// The integer reading is tried first, and the decimal one only when that gives nothing. Whole
// numbers pass through double, which is exact up to 2^53.
std::optional<double> Attributes::Number(AttributeKey key, size_t index) const {
    if (!HasValue(key)) return std::nullopt;
    if (const auto whole = module_->GetInteger(key, index)) return static_cast<double>(*whole);
    return module_->GetDouble(key, index);
}

std::optional<int64_t> Attributes::WideInteger(AttributeKey key, size_t index) const {
    const auto number = Number(key, index);
    return number ? std::optional{Saturate<int64_t>(*number)} : std::nullopt;
}

std::optional<int> Attributes::Integer(AttributeKey key, size_t index) const {
    const auto number = Number(key, index);
    return number ? std::optional{Saturate<int>(*number)} : std::nullopt;
}

std::span<const CElementSequence> Attributes::Items(AttributeKey key) const {
    return ItemsOf(Find(key));
}

Item Attributes::FirstItem(AttributeKey key) const {
    const auto items = Items(key);
    return items.empty() ? Item{} : Item{items.front()};
}

bool Attributes::Take(AttributeKey key, std::string& target, size_t index) const {
    std::string text = Text(key, index);
    if (text.empty()) return false;
    target = std::move(text);
    return true;
}

bool Attributes::Take(AttributeKey key, CPixelSize& target) const {
    if (!HasValue(key)) return false;
    // DICOM puts the row spacing, which is vertical, first. A value of 0.1\0.2 is therefore set as
    // 0.2 across and 0.1 down. A number that is missing or unreadable becomes 0, and the result is
    // still true.
    target.Set(Number(key, 1).value_or(0), Number(key, 0).value_or(0));
    return true;
}

ImageAttributes::ImageAttributes(const CDicomIOD& object)
    : type{object.imageType}, foreign{object.presentationOrForeign}, path{object.sourcePath} {
    // A failed object keeps its type, origin and path, while the views stay empty and the derived
    // values keep their defaults. The pointers followed below are not checked one by one, so this
    // test has to come first.
    if (!object.IsOk()) return;
    const auto view = [this](const auto& module) { return Attributes{module.get(), foreign}; };
    meta = view(object.fileMeta);
    sopCommon = view(object.sopCommon);
    patient = view(object.patient->patient);
    study = view(object.study->generalStudy);
    series = view(object.series->generalSeries);
    crSeries = view(object.series->crSeries);
    equipment = view(object.equipment->generalEquipment);
    scEquipment = view(object.equipment->scEquipment);

    const CImageIE& entity = *object.image;
    image = view(entity.generalImage);
    pixel = view(entity.imagePixel);
    anatomy = view(entity.dxAnatomy);
    detector = view(entity.dxDetector);
    positioning = view(entity.dxPositioning);
    dose = view(entity.dose);
    dxImage = view(entity.dxImage);
    crImage = view(entity.crImage);
    intraOralImage = view(entity.intraOralImage);
    vlImage = view(entity.vlImage);
    scImage = view(entity.scImage);

    // These values are read through the views, so meta and pixel must be set by now, and
    // bitsStored before signedOffset, which uses it.
    compression = CompressionOf(meta.Text(tags::kTransferSyntaxUid));
    bitsStored = pixel.Integer(tags::kBitsStored).value_or(0);
    signedOffset = SignedOffset(GetPhotometricOfText(pixel.Text(tags::kPhotometricInterpretation)),
                                pixel.Integer(tags::kPixelRepresentation).value_or(0), bitsStored);
    pixelModule = entity.imagePixel.get();
    if (entity.dxImage) voiTable = entity.dxImage->GetVoiTable();
    // A CR module replaces the table of a DX one, the same preference as in RadiographModule. The
    // rescale comes from CR alone and otherwise keeps its default.
    if (entity.crImage) {
        voiTable = entity.crImage->GetVoiTable();
        rescale = entity.crImage->GetRescale();
    }
}

}  // namespace odentra
