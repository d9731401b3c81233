/*
 * Fills the header from standard DICOM modules and private elements, and adds the CR image types
 * that the base converter leaves out. The constructor starts the conversion; the base then runs
 * its sequence of fills, and virtual calls lead back to the versions here. Several of these call
 * the base fill first, or fall back to it when a sequence is absent. The fills share the header
 * and the file's modules, and the padding value and the gray LUT both rely on one description of
 * how stored values are turned into pixel values.
 */
#include "dicomfiles/converters/converter_v1.h"

#include "dicomfiles/converters/stored_values.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

// "U" means that the file states the side as unknown, whereas an empty or unfamiliar text gives
// None.
Laterality LateralityOf(std::string_view letter) {
    if (letter == "R") return Laterality::Right;
    if (letter == "L") return Laterality::Left;
    if (letter == "B") return Laterality::Both;
    return letter == "U" ? Laterality::Unknown : Laterality::None;
}

// Puts a multi-valued element back into one text with the DICOM separator: the values "A" and "F"
// become "A\F". A single value comes back without a separator.
std::string JoinedText(const Attributes& module, Tag tag) {
    std::string joined = module.Text(tag);
    for (size_t i = 1; i < module.Count(tag); ++i) joined += '\\' + module.Text(tag, i);
    return joined;
}

// The keys are parameters because plate images and other radiographs keep the same four facts
// under different elements. A fact without a value leaves the detector's field alone.
void ReadDetector(const Attributes& module, AttributeKey manufacturer, AttributeKey model,
                  AttributeKey serialNumber, AttributeKey type, CDetector& detector) {
    module.Take(manufacturer, detector.manufacturer);
    module.Take(model, detector.modelName);
    module.Take(serialNumber, detector.deviceSerialNumber);
    if (module.HasValue(type)) detector.type = GetDetectorTypeOfText(module.Text(type));
}

}  // namespace

CFichierDicomToHeaderV1::CFichierDicomToHeaderV1(const CDicomIOD& image,
                                                 const CHeader& templateHeader,
                                                 Monochrome1 monochrome1)
    : CFichierDicomToHeader{image, monochrome1} {
    // Called in this body, when the object already counts as a V1 converter, so that the virtual
    // fills reach the overrides below.
    Convert(templateHeader);
}

void CFichierDicomToHeaderV1::FillModality() {
    switch (File().type) {
        case ImageType::CR: return FillCR();
        case ImageType::CRIntraOral: return FillCRIntraOral();
        case ImageType::CRPanoramic: return FillCRPano();
        case ImageType::CRCephalometric: return FillCRCeph();
        default: return CFichierDicomToHeader::FillModality();
    }
}

void CFichierDicomToHeaderV1::FillCommon() {
    CFichierDicomToHeader::FillCommon();
    FillCorners();
}

// The base fills for panoramic, cephalometric and intra-oral images call this virtual method, so
// they gain the intensity and detector data without overrides of their own.
void CFichierDicomToHeaderV1::FillDX() {
    CFichierDicomToHeader::FillDX();
    FillIntensityRelationship();
    FillDetector();
}

void CFichierDicomToHeaderV1::FillCR() {
    FillDX();
    // A plate image of the general CR type does not tell its site, so a non-empty tooth sequence
    // marks it as intra-oral. This replaces the extra-oral value set by the base fill.
    const bool namesTeeth = !File().crImage.Items(tags::kPrimaryAnatomicStructureSequence).empty();
    Header().region.siteKind = namesTeeth ? SiteKind::IntraOral : SiteKind::ExtraOral;
    FillBodyPart();
    FillCRExtra();
}

void CFichierDicomToHeaderV1::FillCRIntraOral() {
    FillCR();
    // Here the image type settles the site, whatever FillCR concluded from the tooth sequence.
    Header().region.siteKind = SiteKind::IntraOral;
    // No replacement range is passed, so the correction for early sensor software does not apply
    // to plates.
    ReadSensorState(File().crImage, std::nullopt, Header<CHeaderCRIO>().sensor);
}

void CFichierDicomToHeaderV1::FillCRPano() {
    FillCR();
    Header().region.siteKind = SiteKind::ExtraOral;
    // The same private element as for other panoramic images, but read from the CR module.
    if (const auto mode = File().crImage.Integer(PrivateElement::PanoProcessingMode)) {
        Header<CHeaderCRPano>().panoProcess.ChangeProcessingMode(*mode);
    }
}

void CFichierDicomToHeaderV1::FillCRCeph() {
    FillCR();
    Header().region.siteKind = SiteKind::ExtraOral;
}

void CFichierDicomToHeaderV1::FillEquipment() {
    CFichierDicomToHeader::FillEquipment();
    CEquipment& equipment = Header().equipment;
    File().equipment.Take(tags::kInstitutionalDepartmentName, equipment.departmentName);
    // The padding value is written in terms of stored values. When pixels are shifted or inverted
    // on the way out, it must go through the same change, or it would no longer match the padded
    // pixels.
    const StoredSense sense = GetStoredSense();
    if (sense.offset == 0 && !sense.inverted) {
        File().equipment.Take(tags::kPixelPaddingValue, equipment.pixelPaddingValue);
    } else if (const auto padding = File().equipment.Number(tags::kPixelPaddingValue)) {
        // The number is limited to the range of int64_t before the conversion, so an extreme value
        // cannot overflow the cast.
        equipment.pixelPaddingValue = ReadStoredValue(Saturate<int64_t>(*padding), sense);
    }
}

void CFichierDicomToHeaderV1::FillImageComments() {
    TakeCommentAndDate();
    const Attributes& module = File().image;
    CInfosImage& info = Header().imageInfo;
    // Indexes count from 0, so 2 and 3 are the third and fourth values of Image Type.
    module.Take(tags::kImageType, info.imageTypeValue3, 2);
    module.Take(tags::kImageType, info.imageTypeValue4, 3);

    // A preview is recorded as uncompressed and without a lossy ratio, whatever the file says
    // about its full image.
    const bool isIcon = Header().state == ImageState::Preview;
    info.SetCompression(isIcon ? CompressionMode::None : File().compression, {});
    const auto ratio = isIcon ? std::nullopt : ReadLossyRatio(module);
    // Both fields are written in either case, so a file without a ratio clears what the template
    // held.
    info.earlierLossy = ratio.has_value();
    info.earlierLossyRatio = ratio ? FormatRatio(*ratio) : std::string{};

    info.content.Parse(module.Text(tags::kContentDate), module.Text(tags::kContentTime));
}

void CFichierDicomToHeaderV1::FillAnatomicRegion() {
    const ImageAttributes& file = File();
    // The first module present is used, in the order anatomy, CR, visible light. If the chosen one
    // lacks the region sequence, the base class's way of finding the region takes over.
    const Attributes& module = file.anatomy   ? file.anatomy
                               : file.crImage ? file.crImage
                                              : file.vlImage;
    if (module.Has(tags::kAnatomicRegionSequence)) {
        TakeRegionKind(module.Items(tags::kAnatomicRegionSequence));
    } else {
        CFichierDicomToHeader::FillAnatomicRegion();
    }

    CAnatRegion& region = Header().region;
    // The side comes from the image when there is an anatomy module and from the series otherwise.
    // It is assigned in any case, so a missing letter resets the template's side to None.
    region.laterality = LateralityOf(file.anatomy ? file.anatomy.Text(tags::kImageLaterality)
                                                  : file.series.Text(tags::kLaterality));
    region.SetRegionCode(JoinedText(file.image, tags::kPatientOrientation));
}

void CFichierDicomToHeaderV1::FillToothNumbers() {
    const Attributes& module = File().crImage ? File().crImage : File().vlImage;
    // The test is for the sequence's presence, not its content: an empty sequence still goes to
    // TakeTeeth and does not fall back to the base.
    if (module.Has(tags::kPrimaryAnatomicStructureSequence)) {
        TakeTeeth(module.Items(tags::kPrimaryAnatomicStructureSequence));
    } else {
        CFichierDicomToHeader::FillToothNumbers();
    }
}

void CFichierDicomToHeaderV1::FillOrientation() {
    CFichierDicomToHeader::FillOrientation();
    // Applied after the base orientation. The value is optional, so TakeRotation also gets called
    // when the CR module states no rotation.
    TakeRotation(File().crImage.Number(PrivateElement::Rotation));
}

void CFichierDicomToHeaderV1::FillFilter() {
    const ImageType type = File().type;
    const bool isPicture = IsVisibleLight(type) || type == ImageType::Scanned;
    TakeFilter(isPicture ? File().PictureModule() : File().RadiographModule());
}

void CFichierDicomToHeaderV1::FillCorners() {
    const Attributes& module = File().RadiographModule();
    if (!module.HasValue(PrivateElement::Corners)) return;
    // Starts at zero, so coordinates missing from a short list become 0. Without any value the
    // early return keeps the template's corners.
    std::array<int32_t, 8> coordinates{};
    for (size_t i = 0; i < coordinates.size(); ++i) {
        module.Take(PrivateElement::Corners, coordinates[i], i);
    }
    Header().corners.LoadFromStructure(coordinates);
}

void CFichierDicomToHeaderV1::FillDisplay() {
    // The header class differs: a scanned image has a CHeaderSC, and the cast to CHeaderDX below
    // is valid for radiographs alone, hence the check for a radiograph module.
    if (File().type == ImageType::Scanned) {
        File().scImage.Take(PrivateElement::ColourLut, Header<CHeaderSC>().display.colorLUT);
    } else if (const Attributes& module = File().RadiographModule()) {
        module.Take(PrivateElement::ColourLut, Header<CHeaderDX>().display.colorLUT);
    }
}

void CFichierDicomToHeaderV1::FillPixelSpacing() {
    auto& header = Header<CHeaderDX>();
    // Plates take a path of their own and skip the base fill. The second size repeats the imager
    // spacing, so the two agree.
    if (const Attributes& plate = File().crImage) {
        plate.Take(tags::kImagerPixelSpacing, header.pixelSize);
        plate.Take(PrivateElement::MeasurePixelSize, header.measurePixelSize);
        header.secondPixelSize = header.pixelSize;
        return;
    }
    CFichierDicomToHeader::FillPixelSpacing();
    // A zero on either axis makes the measuring size unusable, so the whole pair is replaced by
    // the pixel size.
    if (header.measurePixelSize.x == 0 || header.measurePixelSize.y == 0) {
        header.measurePixelSize = header.pixelSize;
    }
    if (!File().pixel.Take(tags::kPixelSpacing, header.secondPixelSize)) {
        // The order matters: the old pixel size must be saved before it is overwritten. With a
        // pixel size of 0.10, a measuring size of 0.09 and no Pixel Spacing, the second size
        // becomes 0.10 and the pixel size 0.09.
        header.secondPixelSize = header.pixelSize;
        header.pixelSize = header.measurePixelSize;
    }
}

// The single account of how stored values change when read: bit depth, offset for signed data, and
// inversion. Inversion needs both a "MONOCHROME1" image and a converter set to invert it.
StoredSense CFichierDicomToHeaderV1::GetStoredSense() const {
    const ImageAttributes& file = File();
    const bool monochrome1 = file.pixel.Text(tags::kPhotometricInterpretation) == "MONOCHROME1";
    return {file.bitsStored, file.signedOffset, monochrome1 && InvertsMonochrome1()};
}

void CFichierDicomToHeaderV1::FillGrayLUT() {
    const ImageAttributes& file = File();
    const bool monochrome1 = file.pixel.Text(tags::kPhotometricInterpretation) == "MONOCHROME1";
    // "MONOCHROME1" is shown through the LUT unless its values are inverted where they are taken
    // out; a window or a table, given for the stored values, then follows them.
    const StoredSense sense = GetStoredSense();
    const bool invertedValues = sense.inverted;
    // For "MONOCHROME1" exactly one of the two flags is true, and for other images neither is. The
    // reversal thus happens once, in the values or in the LUT, and never in both.
    const bool inverted = monochrome1 && !invertedValues;
    if (IsScanned(file.type)) {
        CInfosLUTGray& lut = Header<CHeaderSC>().lut;
        // Foreign scans get a LUT built without a table. Of the family's own scans, those of type
        // Scanned have their parameters read, and the others keep the template's LUT.
        if (file.foreign) {
            lut = MakeTableLut({}, inverted);
        } else if (file.type == ImageType::Scanned) {
            lut = ReadLutParameters(file.scImage);
        }
    } else if (const Attributes& module = file.RadiographModule()) {
        CInfosLUTGray& lut = Header<CHeaderDX>().lut;
        if (!file.foreign) {
            lut = ReadLutParameters(module);
            // A file "FOR PROCESSING" without private elements comes this way too.
            if (!module.Has(PrivateElement::Inverted)) lut.SetInverted(inverted);
        } else if (const auto window = ReadWindow(module, sense, inverted, file.rescale)) {
            // A window is preferred; the VOI table is used when ReadWindow yields none.
            lut = *window;
        } else if (invertedValues) {
            // The pixel values are already inverted, so the table is mirrored to fit them and the
            // LUT itself must not invert again.
            lut = MakeTableLut(MirrorTable(file.voiTable, file.bitsStored), false);
        } else {
            lut = MakeTableLut(file.voiTable, inverted);
        }
    }
}

void CFichierDicomToHeaderV1::FillDXPrivateValue() { TakePrivateValue(File().RadiographModule()); }

void CFichierDicomToHeaderV1::FillIntensityRelationship() {
    const Attributes& module = File().dxImage;
    auto& header = Header<CHeaderDX>();
    // Relationship and sign are taken separately, so a file may supply one while the other stays
    // the template's.
    if (module.HasValue(tags::kPixelIntensityRelationship)) {
        header.SetPixelIntensityRelationship(module.Text(tags::kPixelIntensityRelationship));
    }
    module.Take(tags::kPixelIntensityRelationshipSign, header.pixelIntensitySign);
}

void CFichierDicomToHeaderV1::FillDetector() {
    CDetector& detector = Header<CHeaderDX>().detector;
    // Plate images carry these facts in private elements of the CR module, other radiographs in
    // the standard detector module.
    if (File().crImage) {
        ReadDetector(File().crImage, PrivateElement::DetectorManufacturer,
                     PrivateElement::DetectorModel, PrivateElement::DetectorSerialNumber,
                     PrivateElement::DetectorType, detector);
    } else {
        ReadDetector(File().detector, tags::kDetectorManufacturerName,
                     tags::kDetectorManufacturerModelName, tags::kDetectorId, tags::kDetectorType,
                     detector);
    }
}

// Reached through FillCR alone, so the header is of a CR class and the cast holds. An element that
// is present but empty is still looked up, with an empty text, while an absent one leaves the
// setting unchanged.
void CFichierDicomToHeaderV1::FillBodyPart() {
    const Attributes& module = File().crSeries;
    SProcessingSettings& settings = Header<CHeaderCR>().crProcessing;
    if (module.Has(tags::kBodyPartExamined)) {
        settings.first = GetBodyPartCode(module.Text(tags::kBodyPartExamined));
    }
    if (module.Has(tags::kViewPosition)) {
        settings.second = GetViewPositionCode(module.Text(tags::kViewPosition));
    }
}

}  // namespace odentra
