// The converter's construction and its fills by modality.

#include "dicomfiles/converters/converter.h"

#include "dicomfiles/converters/stored_values.h"
#include "header/codes/unit_programs.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace odentra {
namespace {

// Both casts must succeed before anything is copied, so a false result leaves the target as it
// was. An object of a class derived from Class passes as well, and then just its Class part takes
// part in the copy.
template <class Class>
bool AssignAs(CHeader& target, const CHeader& source) {
    auto* to = dynamic_cast<Class*>(&target);
    const auto* from = dynamic_cast<const Class*>(&source);
    if (to == nullptr || from == nullptr) return false;
    *to = *from;
    return true;
}

// Early software stored a pair that does not describe these two sensors. Only the digits next to
// the first dot are compared, so 6.13 counts as early too: such images keep the look they had.
bool HasOldSensorBounds(const CEquipment& equipment) {
    const std::string& version = equipment.softwareVersion;
    const size_t dot = version.find('.');
    // A missing dot, or one in first place, leaves no digit before it, and with dot at 0 the start
    // dot - 1 would wrap round. A dot in last place is harmless, as substr then yields an empty
    // string.
    if (dot == std::string::npos || dot == 0) return false;
    // For "6.13" this reads '6' and the next line reads '1', so the test becomes 6 <= 6 and 1 < 5
    // and holds. For "6.5" the second digit is 5 and the test fails.
    const int major = ParseLeadingInt(version.substr(dot - 1, 1));
    const int minor = ParseLeadingInt(version.substr(dot + 1, 1));
    const std::string& software = equipment.softwareName;
    return (equipment.modelName == "Quenz NSQ 5827" || equipment.modelName == "Quenz NSQ 4683") &&
           (Contains(software, "QZ") || Contains(software, "qz")) && major <= 6 && minor < 5;
}

// The two outputs differ when the file lacks the elements: the site kind stays as it was, while
// the colours are replaced by whatever the reader returns.
void TakeSiteAndColours(const Attributes& module, CAnatRegion& region, SColorAdjustment& colours) {
    if (const auto site = module.Integer(PrivateElement::SiteKind)) {
        region.siteKind = static_cast<SiteKind>(*site);
    }
    colours = ReadColorAdjustment(module);
}

}  // namespace

bool AssignHeader(CHeader& target, const CHeader& source, ImageType type) {
    using enum ImageType;
    switch (type) {
        case Sensor: return AssignAs<CHeaderNsq>(target, source);
        case Camera: return AssignAs<CHeaderKmv>(target, source);
        case Panoramic: return AssignAs<CHeaderPano>(target, source);
        // The three scanned types share one header class, so a template of one can serve another.
        case Scanned4:
        case Scanned5:
        case Scanned: return AssignAs<CHeaderSC>(target, source);
        case Cephalometric: return AssignAs<CHeaderCeph>(target, source);
        case ExtraOral: return AssignAs<CHeaderDX>(target, source);
        case IntraOral: return AssignAs<CHeaderIO>(target, source);
        case VisibleLight: return AssignAs<CHeaderVL>(target, source);
        case CR: return AssignAs<CHeaderCR>(target, source);
        case CRIntraOral: return AssignAs<CHeaderCRIO>(target, source);
        case CRPanoramic: return AssignAs<CHeaderCRPano>(target, source);
        case CRCephalometric: return AssignAs<CHeaderCRCeph>(target, source);
        default: return false;
    }
}

// Leaves the header null and the success flag false. Virtual calls made while a base is under
// construction do not reach the derived class, so this constructor must not convert.
CFichierDicomToHeader::CFichierDicomToHeader(const CDicomIOD& image, Monochrome1 monochrome1)
    : file_{image}, pixels_{monochrome1} {}

// Convert runs here with this class's own fills, since virtual calls in a constructor stop at the
// class being built. A derived class must therefore use the other constructor.
CFichierDicomToHeader::CFichierDicomToHeader(const CDicomIOD& image, const CHeader& templateHeader)
    : CFichierDicomToHeader{image, Monochrome1::InvertPixels} {
    // For a CR image the header stays null and Succeeded stays false.
    if (!IsCR(file_.type)) Convert(templateHeader);
}

// Runs in three steps: copy the template into a new header, let the fills overwrite what the file
// supplies, then set up the pixels.
void CFichierDicomToHeader::Convert(const CHeader& templateHeader) {
    auto header = CreateHeader(file_.type);
    if (!header || !AssignHeader(*header, templateHeader, file_.type)) return;
    // The header is stored once the copy has worked, so a mismatched template leaves GetHeader
    // null. It must be in place before the fills, because Header() dereferences it.
    header_ = std::move(header);
    FillModality();
    // The pixel source comes last, so that it receives the header with the fills already applied.
    succeeded_ = pixels_.SetupPixelSource(file_, *header_);
}

void CFichierDicomToHeader::FillModality() {
    switch (file_.type) {
        case ImageType::Sensor: return FillSensor();
        case ImageType::Camera: return FillCamera();
        case ImageType::Panoramic: return FillPano();
        case ImageType::Cephalometric: return FillCeph();
        case ImageType::ExtraOral: return FillDX();
        case ImageType::IntraOral: return FillIntraOral();
        case ImageType::VisibleLight: return FillVL();
        default:
            if (IsScanned(file_.type)) FillSC();
    }
}

// Many of these steps are virtual, so a derived converter changes them without repeating the list.
// The modality fills call this first and set the site kind afterwards, so their choice wins over
// whatever a step here stored.
void CFichierDicomToHeader::FillCommon() {
    FillPatient();
    FillUIDs();
    FillEquipment();
    FillImageComments();
    FillRequestAttributes();
    FillAnatomicRegion();
    FillToothNumbers();
    if (!file_.foreign) FillOrientation();
    FillFilter();
    FillDrawingStoreVersion();
    FillDrawingStore();
    FillPixelChecksum();
}

void CFichierDicomToHeader::FillDX() {
    FillCommon();
    auto& header = Header<CHeaderDX>();
    // Set after the common fills so that it has the last word; FillIntraOral replaces it again
    // once this fill is done.
    header.region.siteKind = SiteKind::ExtraOral;
    FillExposure();
    FillDisplay();
    FillPixelSpacing();
    FillGrayLUT();
    FillDXPrivateValue();
    // Cleared after the other fills, so neither the template's indicators nor any read earlier
    // remain.
    header.exposureIndicator1 = 0;
    header.exposureIndicator2 = 0;
}

void CFichierDicomToHeader::FillIntraOral() {
    FillDX();
    Header().region.siteKind = SiteKind::IntraOral;
}

// The shared intra-oral fill must come first: the check for old bounds reads the equipment record,
// which is filled on that path.
void CFichierDicomToHeader::FillSensor() {
    FillIntraOral();
    auto& header = Header<CHeaderNsq>();
    const Attributes& module = file_.intraOralImage;
    // Stays empty for other software or models. When it is set, it runs from 0 to the highest
    // level: a level count of 4096 gives 0 and 4095, and 65536 gives 65535, which still fits
    // uint16_t.
    std::optional<SensorPair> wholeRange;
    if (HasOldSensorBounds(header.equipment)) {
        wholeRange = SensorPair{0, static_cast<uint16_t>(LevelCount(header.bitsPerSample) - 1)};
    }
    ReadSensorState(module, wholeRange, header.sensor);

    // Without the element the template's parameters stay. With it the whole set is replaced, and
    // positions that the file does not fill become 0.
    if (!module.Has(PrivateElement::SensorParameters)) return;
    SensorParameters parameters{};
    for (size_t i = 0; i < parameters.size(); ++i) {
        parameters[i] = module.Integer(PrivateElement::SensorParameters, i).value_or(0);
    }
    header.sensor.SetSensorParameters(parameters);
}

void CFichierDicomToHeader::FillPano() {
    FillDX();
    auto& header = Header<CHeaderPano>();
    const Attributes& module = file_.dxImage;
    module.Take(PrivateElement::UnitProgram, header.pano.programNumber);

    // The smaller of the stated count and the complete pairs wins: a stated 5 with 7 values gives
    // 7 / 2 = 3 pairs, and the seventh value is ignored. A negative count turns into a huge
    // size_t, so the number of stored pairs decides.
    const size_t count = std::min<size_t>(module.Integer(PrivateElement::PanoPairCount).value_or(0),
                                          module.Count(PrivateElement::PanoPairs) / 2);
    std::vector<SPanoPair> pairs(count);
    // The pairs lie flat, first and second by turns: pair 2 comes from values 4 and 5.
    for (size_t i = 0; i < count; ++i) {
        module.Take(PrivateElement::PanoPairs, pairs[i].first, 2 * i);
        module.Take(PrivateElement::PanoPairs, pairs[i].second, 2 * i + 1);
    }
    header.pano.SetValuePairs(pairs);

    if (const auto mode = module.Integer(PrivateElement::PanoProcessingMode)) {
        header.panoProcess.ChangeProcessingMode(*mode);
    }
}

void CFichierDicomToHeader::FillCeph() {
    FillDX();
    CInfosCeph& ceph = Header<CHeaderCeph>().GetInfosCeph();
    file_.positioning.Take(tags::kPositionerPrimaryAngle, ceph.primaryAngle);

    const Attributes& module = file_.dxImage;
    // The side follows from the program code, so it changes just when the file supplies one;
    // otherwise code and side both stay the template's and still agree.
    if (module.Take(PrivateElement::UnitProgram, ceph.unitProgramCode)) {
        ceph.leftSide = GetUnitProgramSide(ceph.unitProgramCode) == 'L';
    }
    // An absent element keeps the old values, while a present but short one fills the rest with 0,
    // so old and new values never mix.
    const auto takeValues = [&module](PrivateElement key, CInfosCeph::Values& values) {
        if (!module.Has(key)) return;
        for (size_t i = 0; i < values.size(); ++i) values[i] = module.Number(key, i).value_or(0);
    };
    takeValues(PrivateElement::CephFirstValues, ceph.firstValues);
    takeValues(PrivateElement::CephSecondValues, ceph.secondValues);
    module.Take(PrivateElement::CephCentre, ceph.centreX, 0);
    module.Take(PrivateElement::CephCentre, ceph.centreY, 1);
    // The second flag records that the file stated the kind, which tells a stored "off" from no
    // statement at all.
    if (module.HasValue(PrivateElement::CephBrightAreaFirstKind)) {
        ceph.brightAreaFirstKind = module.IsOn(PrivateElement::CephBrightAreaFirstKind);
        ceph.brightAreaModeSet = true;
    }
    if (module.HasValue(PrivateElement::CephRulerFlag)) {
        ceph.rulerFlag = module.IsOn(PrivateElement::CephRulerFlag);
    }
    module.Take(PrivateElement::CephLensSide, ceph.lensSide);
}

void CFichierDicomToHeader::FillVL() {
    FillCommon();
    auto& header = Header<CHeaderVL>();
    if (!file_.foreign) {
        return TakeSiteAndColours(file_.vlImage, header.region, header.colorAdjustment);
    }
    // Files of other makers have their site judged by modality: "ES", endoscopy, counts as
    // intra-oral, and anything else, such as "XC", as extra-oral. Their colour adjustment stays
    // the template's.
    const bool endoscopic = file_.series.Text(tags::kModality) == "ES";
    header.region.siteKind = endoscopic ? SiteKind::IntraOral : SiteKind::ExtraOral;
}

void CFichierDicomToHeader::FillSC() {
    FillCommon();
    auto& header = Header<CHeaderSC>();
    // For a foreign file both the site kind and the colours keep what the template and the common
    // fills gave.
    if (!file_.foreign) TakeSiteAndColours(file_.scImage, header.region, header.colorAdjustment);
    FillDisplay();
    FillGrayLUT();
}

}  // namespace odentra
