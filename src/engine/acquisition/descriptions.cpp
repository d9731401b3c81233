/*
 * Turns a driver's description, a block of bytes with fixed offsets for each form, into the fields
 * of an image record. FillFromDescription picks the form and checks the size once; the fill
 * functions then read through Fields without checking it again. Their order matters: general names
 * and regions are set first and replaced by more exact ones later. The values of an intra-oral
 * sensor go in last, through a sensor record that is loaded from the image record and saved back
 * to it.
 */
#include "engine/acquisition/descriptions.h"

#include <algorithm>

#include "engine/acquisition/driver_libraries.h"
#include "engine/unit_codes.h"
#include "header/codes/sensor_models.h"
#include "header/codes/unit_programs.h"
#include "header/metadata/equipment.h"
#include "header/metadata/sensor.h"
#include "platform/numbers.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

// The offsets and the least size of each form.

namespace sensor {
// Byte offsets. The distance to the next field is also a text's room: the date has 50 - 40 = 10
// bytes. The size ends just after the last flag, at 192 + 1 = 193.
constexpr size_t kCode = 0;
constexpr size_t kPixelSize = 8;
constexpr size_t kSerialNumber = 24;
constexpr size_t kDate = 40;
constexpr size_t kPair = 50;
constexpr size_t kCorners = 56;
constexpr size_t kAngle = 88;
constexpr size_t kParameters = 92;
constexpr size_t kTeeth = 116;
constexpr size_t kHasSettings = 156;
constexpr size_t kFilterKind = 160;
constexpr size_t kLut = 168;
constexpr size_t kNegative = 180;
constexpr size_t kMode = 188;
constexpr size_t kMirrored = 192;
constexpr size_t kSize = 193;
}  // namespace sensor

namespace panoramic {
// The fields are packed, many at odd offsets, so they are read one by one. The unit is the last,
// four bytes from 211, which gives the size of 215.
constexpr size_t kProgram = 0;
constexpr size_t kRegion = 2;
constexpr size_t kExposure = 33;
constexpr size_t kPairCount = 49;
constexpr size_t kPairs = 51;
constexpr size_t kDoses = 91;
constexpr size_t kPixelSize = 103;
constexpr size_t kMeasurePixelSize = 119;
constexpr size_t kSerialNumber = 135;
constexpr size_t kDate = 200;
constexpr size_t kUnit = 211;
constexpr size_t kSize = 215;
}  // namespace panoramic

namespace ceph {
// The flag at 288 also marks the end of the date, which has 288 - 277 = 11 bytes. The unit's four
// bytes end at 293.
constexpr size_t kProgram = 0;
constexpr size_t kExposure = 32;
constexpr size_t kPrimaryAngle = 48;
constexpr size_t kDoses = 50;
constexpr size_t kLens = 62;
constexpr size_t kSide = 194;
constexpr size_t kSerialNumber = 212;
constexpr size_t kDate = 277;
constexpr size_t kRulerFlag = 288;
constexpr size_t kUnit = 289;
constexpr size_t kSize = 293;
}  // namespace ceph

namespace plate {
// The five texts from 90 take 5 * 64 = 320 bytes and end at 410, ahead of the angle at 412. The
// last field is an address of 8 bytes, from 488 to 496, so this form fits a 64-bit process.
constexpr size_t kType = 4;
constexpr size_t kPixelSize = 8;
constexpr size_t kScannerText = 24;
constexpr size_t kScannerValue = 88;
constexpr size_t kTexts = 90;
constexpr size_t kAngle = 412;
constexpr size_t kMode = 416;
constexpr size_t kMirrored = 420;
constexpr size_t kLut = 424;
constexpr size_t kNegative = 436;
constexpr size_t kInversion = 444;
constexpr size_t kTeeth = 448;
constexpr size_t kExposure = 468;
constexpr size_t kDose = 480;
constexpr size_t kForPresentation = 484;
constexpr size_t kComment = 488;
constexpr size_t kSize = 496;
constexpr size_t kTextRoom = 64;
}  // namespace plate

// Its accessors are for a description whose size has been checked.
class Fields {
public:
    explicit Fields(ByteSpan bytes) : bytes_{bytes} {}

    // Gives a new reader on each call, so reads at different offsets do not disturb each other. To
    // read neighbouring fields, keep one reader and go on with it.
    ByteReader From(size_t offset) const {
        ByteReader in{bytes_};
        in.Seek(offset);
        return in;
    }

    template <typename T = int32_t>
    T At(size_t offset) const {
        return From(offset).Read<T>();
    }

    // Reads a single byte; any nonzero value counts as true.
    bool Flag(size_t offset) const { return At<uint8_t>(offset) != 0; }

    // A text may fill all the room up to the next field.
    std::string Text(size_t offset, size_t next) const {
        return From(offset).ReadText(next - offset);
    }

private:
    ByteSpan bytes_;
};

// The fold reads from left to right, and each field's own type decides how many bytes are taken.
// Changing the type of a record field, or the order of the arguments, therefore shifts what the
// following fields receive.
template <typename... T>
void ReadInto(ByteReader& in, T&... fields) {
    ((fields = in.Read<T>()), ...);
}

template <typename... T>
void ReadInto(ByteReader&& in, T&... fields) {
    // `in` has a name and so is an lvalue here, which selects the overload above and not this one
    // again.
    ReadInto(in, fields...);
}

// Moves the caller's reader on, so that a second array can be read right after the first.
template <typename T, size_t kCount>
void ReadAll(ByteReader& in, std::array<T, kCount>& values) {
    for (T& value : values) value = in.Read<T>();
}

// kV, mA and seconds.
void ReadExposure(ByteReader in, SMOXImage& record) {
    // Stored in hundredths, and the time in milliseconds: 70 kV becomes 7000 and 0.32 s becomes
    // 320. Sixteen bits reach up to 655.35 kV or mA and 65.535 s.
    record.kV100 = RoundHalfUp<uint16_t>(100.0 * in.Read<float>());
    record.mA100 = RoundHalfUp<uint16_t>(100.0 * in.Read<float>());
    record.exposureTimeMs = RoundHalfUp<uint16_t>(1000.0 * in.Read<float>());
}

// The record's three fields must together match the 12 bytes that both unit forms have here: 103 -
// 91 and 62 - 50.
void ReadDoses(ByteReader in, SMOXImage& record) {
    ReadInto(in, record.exposureDose, record.exposureValue1, record.exposureValue2);
}

void ReadLutParameters(ByteReader in, SLutBlock& lut) {
    ReadInto(in, lut.brightness, lut.contrast, lut.gamma);
    lut.lutParametric = true;
}

void ReadTeeth(ByteReader in, SMOXImage& record) {
    constexpr size_t kRoom = 3;
    // Empty slots are skipped and the rest closed up: "11", "", "12" fill the first two entries.
    // Entries beyond the last tooth found are not touched.
    auto* next = record.toothNumbers.begin();
    for (size_t i = 0; i < kMaxRecordTeeth; ++i) {
        if (const std::string tooth = in.ReadText(kRoom); !tooth.empty()) *next++ = tooth;
    }
}

// For devices that state no separate measuring size. Call it after the pixel size has been read.
void MeasureByPixelSize(SMOXImage& record) {
    record.measurePixelSizeX = record.pixelSizeX;
    record.measurePixelSizeY = record.pixelSizeY;
}

void SetKind(SMOXImage& record, ImageType type, SiteKind site, DetectorType detector) {
    record.imageType = type;
    record.regionSiteKind = static_cast<int32_t>(site);
    record.detectorType = static_cast<int32_t>(detector);
}

void SetRegion(SMOXImage& record, RegionKind kind) {
    record.regionKind = static_cast<int32_t>(kind);
}

void SetSerialNumber(SMOXImage& record, std::string_view text) {
    record.deviceSerialNumber = text;
    record.detectorSerialNumber = text;
}

// Through the sensor record, which knows the stored form of the pair.
void SetSensorValues(SMOXImage& record, SensorPair pair, const SensorParameters& parameters) {
    CInfosNsq sensor;
    // Loaded first so that the save below starts from what the record already holds and changes
    // the pair and parameters.
    sensor.LoadFromStructure(record);
    sensor.SetSensorPair(pair.first, pair.second);
    sensor.SetSensorParameters(parameters);
    sensor.SaveToStructure(record);
}

// `program` decides the makers and the product line, `modelProgram` the model name and the region.
// They differ only for a simulated panoramic unit.
void NameUnit(SMOXImage& record, int program, int modelProgram, int unit) {
    record.manufacturer = GetUnitProgramManufacturer(program);
    record.modelName = GetUnitProgramModel(modelProgram, unit);
    record.detectorManufacturer = GetUnitManufacturer(program);
    record.detectorModel = GetUnitProgramProductLine(program, unit);
    SetRegion(record, GetUnitProgramRegionKind(modelProgram));
}

// Intra-oral sensor

// Tells a model from its variant of the same name.
int32_t SubTypeOf(SensorType type) {
    using enum SensorType;
    // The ranges rest on the order of the enumerators, so a new model must be placed with care.
    // Nsq4271 is named on its own, and its variant returns its own code. A type that is not
    // covered gives 0.
    if ((type >= Nsq1 && type <= Nsq4683) || type == Nsq4271) return 1;
    if (type >= Nsq1Variant && type <= Nsq4683Variant) return 2;
    return type == Nsq4271Variant ? static_cast<int32_t>(type) : 0;
}

void FillSensorSettings(const Fields& fields, SMOXImage& record) {
    using namespace sensor;
    record.orientation.orientationAngle = fields.At(kAngle);
    record.orientation.mirrored = fields.Flag(kMirrored);
    record.filterKind = fields.At(kFilterKind);
    // Kind 0 means that no filter is on.
    record.filterEnabled = record.filterKind != 0;
    ReadLutParameters(fields.From(kLut), record.lut);
    record.lut.negative = fields.Flag(kNegative);
    record.sensorMode = fields.At(kMode);
}

void FillSensor(const Fields& fields, SMOXImage& record) {
    using namespace sensor;
    const SensorType type{fields.At(kCode)};
    SetKind(record, ImageType::Sensor, SiteKind::IntraOral, DetectorType::Scintillator);
    record.modelName = record.detectorModel = GetSensorModelName(type);
    record.detectorManufacturer = "Belvix";
    record.deviceSubType = SubTypeOf(type);
    ReadInto(fields.From(kPixelSize), record.pixelSizeX, record.pixelSizeY);
    MeasureByPixelSize(record);
    SetSerialNumber(record, fields.Text(kSerialNumber, kDate));
    record.calibrationDate = fields.Text(kDate, kPair);
    ReadTeeth(fields.From(kTeeth), record);
    // Without this flag the orientation, filter, LUT and mode keep the values that the record came
    // with.
    if (fields.Flag(kHasSettings)) FillSensorSettings(fields, record);

    // The driver starts at the bottom-right corner.
    auto& corners = record.corners;
    // Eight values are read as four pairs, and the pairs are stored in reverse: the driver's first
    // goes to corners 6 and 7, its last to 0 and 1. Within a pair the order stays.
    ReadInto(fields.From(kCorners), corners[6], corners[7], corners[4], corners[5], corners[2],
             corners[3], corners[0], corners[1]);

    SensorPair pair;
    SensorParameters parameters{};
    // Models outside this range go on with the default pair, whatever the bytes at that offset
    // hold.
    if (type >= SensorType::Nsq9HS && type <= SensorType::Nsq4271Variant) {
        ReadInto(fields.From(kPair), pair.first, pair.second);
    }
    // Only these two models have their parameters read; for the others the value-initialized ones
    // are passed on.
    if (ByteReader in = fields.From(kParameters);
        type == SensorType::Nsq4271 || type == SensorType::Nsq4271Variant) {
        ReadAll(in, parameters);
    }
    SetSensorValues(record, pair, parameters);
}

// Panoramic unit

void ReadPanoPairs(const Fields& fields, SMOXImage& record) {
    using namespace panoramic;
    constexpr int kRoom = (kDoses - kPairs) / sizeof(SPanoPair);
    // The count comes from the driver and is held between 0 and what fits into the 91 - 51 = 40
    // bytes. A negative count gives no pairs, and one too large cannot make the loop run on into
    // the doses.
    record.panoPairs.resize(std::clamp<int>(fields.At<int16_t>(kPairCount), 0, kRoom));
    ByteReader in = fields.From(kPairs);
    for (SPanoPair& pair : record.panoPairs) ReadInto(in, pair.first, pair.second);
}

void FillPanoramic(const Fields& fields, SMOXImage& record) {
    using namespace panoramic;
    constexpr int kSimulatedProgram = 1000;
    constexpr int kPlainUnitGamma = 48;
    // A nonzero registry value makes any unit pass for the Plus model, in its subtype and its
    // model name.
    const bool simulated = ReadRegistryDword("BELVIX\\PANO", "EnableSimuBPPLUS", 0).value != 0;

    SetKind(record, ImageType::Panoramic, SiteKind::ExtraOral, DetectorType::Scintillator);
    record.panoProgram = fields.At<uint16_t>(kProgram);
    record.deviceSubType =
        simulated ? static_cast<int32_t>(EnhancedPanoUnit::Plus) : fields.At(kUnit);
    NameUnit(record, record.panoProgram, simulated ? kSimulatedProgram : record.panoProgram,
             record.deviceSubType);
    // Must follow NameUnit, which has set a region from the program. The enhanced units state
    // theirs as text, and that one replaces it.
    if (IsEnhancedPanoUnit(record.deviceSubType)) {
        SetRegion(record, GetAnatomicRegionKind(fields.Text(kRegion, kExposure)));
    }
    // Asks the unit in the description, not the simulated one. A plain unit under simulation thus
    // has the subtype Plus but still gets a gamma of 48.
    record.lut.gamma = IsEnhancedPanoUnit(fields.At(kUnit)) ? 0 : kPlainUnitGamma;

    ReadExposure(fields.From(kExposure), record);
    ReadPanoPairs(fields, record);
    ReadDoses(fields.From(kDoses), record);
    ReadInto(fields.From(kPixelSize), record.pixelSizeX, record.pixelSizeY);
    ReadInto(fields.From(kMeasurePixelSize), record.measurePixelSizeX, record.measurePixelSizeY);
    SetSerialNumber(record, fields.Text(kSerialNumber, kDate));
    record.calibrationDate = fields.Text(kDate, kUnit);
}

// Cephalometric unit

// The newer units go by these names, whatever their program. An empty one replaces nothing.
void RenameCephUnit(SMOXImage& record) {
    struct Names {
        int32_t unit;
        std::string_view manufacturer, model, detectorManufacturer, detectorModel;
    };
    constexpr std::array kNames{
        Names{4, "", "Quenz 6481 Ceph", "", "Quenz 6481 Ceph"},
        Names{5, "", "Ceph_V3", "Ceph_V3", "Ceph_V3"},
        Names{6, "", "Ceph_V3", "Ceph_V3", "Ceph_V3"},
        Names{7, "Zentrovale", "ZT 5748 Ceph", "Zentrovale", "ZT 5748 Ceph"},
        Names{8, "Zentrovale", "ZT 5748 Select", "Zentrovale", "CEPH_V3"},
    };
    // Looks the unit up by the subtype, which must be set already. Unit 4 keeps both manufacturers
    // that NameUnit gave, unit 5 only the first, and unit 7 replaces all four names. Any other
    // unit is left as it is.
    const auto* names = std::ranges::find(kNames, record.deviceSubType, &Names::unit);
    if (names == kNames.end()) return;
    if (!names->manufacturer.empty()) record.manufacturer = names->manufacturer;
    if (!names->detectorManufacturer.empty()) {
        record.detectorManufacturer = names->detectorManufacturer;
    }
    // No row leaves the two model names empty, so these are assigned without a check. A new row
    // must give both.
    record.modelName = names->model;
    record.detectorModel = names->detectorModel;
}

void FillCephalometric(const Fields& fields, SMOXImage& record) {
    using namespace ceph;
    // The detector's own. The size at the patient is left to the ruler in the picture.
    constexpr double kDetectorPixelSize = 0.0195;

    SetKind(record, ImageType::Cephalometric, SiteKind::ExtraOral, DetectorType::Scintillator);
    record.cephUnitCode = fields.At<uint16_t>(kProgram);
    record.deviceSubType = fields.At(kUnit);
    NameUnit(record, record.cephUnitCode, record.cephUnitCode, 0);
    // After NameUnit, which would otherwise write its general names over these.
    RenameCephUnit(record);
    record.moduleVersions = GetAcquisitionModuleVersions(kUnitDriverName).value_or("");
    record.pixelSizeX = record.pixelSizeY = kDetectorPixelSize;
    // 'L' gives 1, any other side 0.
    record.cephShort3 = GetUnitProgramSide(record.cephUnitCode) == 'L' ? 1 : 0;

    ReadExposure(fields.From(kExposure), record);
    ReadDoses(fields.From(kDoses), record);
    // One reader runs through these two fields and then both arrays, so the four reads must stay
    // in this order.
    ByteReader lens = fields.From(kLens);
    ReadInto(lens, record.cephShort1, record.cephShort2);
    ReadAll(lens, record.cephValues1);
    ReadAll(lens, record.cephValues2);
    record.cephShort4 = fields.At<int16_t>(kPrimaryAngle);
    record.cephSide = fields.At<int16_t>(kSide);
    record.cephByte = fields.At<uint8_t>(kRulerFlag);
    SetSerialNumber(record, fields.Text(kSerialNumber, kDate));
    record.calibrationDate = fields.Text(kDate, kRulerFlag);
}

// Plate scanner

void SetPlateKind(SMOXImage& record, ImageType type) {
    struct Kind {
        ImageType type;
        SiteKind site;
        RegionKind region;
        int32_t processing;
    };
    constexpr std::array kKinds{
        Kind{ImageType::CRIntraOral, SiteKind::IntraOral, RegionKind::Jaw, 3},
        Kind{ImageType::CRPanoramic, SiteKind::ExtraOral, RegionKind::Jaw, 3},
        Kind{ImageType::CRCephalometric, SiteKind::ExtraOral, RegionKind::Skull, 1},
    };
    const auto* found = std::ranges::find(kKinds, type, &Kind::type);
    // A type that is not in the table gets a value-initialized kind, with zero for site, region
    // and processing. The type itself is still recorded as it was given.
    const Kind kind = found == kKinds.end() ? Kind{} : *found;
    SetKind(record, type, kind.site, DetectorType::Storage);
    SetRegion(record, kind.region);
    record.crProcessing.first = kind.processing;
}

void ReadPlateTexts(const Fields& fields, SMOXImage& record) {
    using namespace plate;
    // The five texts lie end to end, so the order of the reads decides which field gets which
    // text.
    ByteReader in = fields.From(kTexts);
    record.patientGivenName = in.ReadText(kTextRoom);
    record.patientFamilyName = in.ReadText(kTextRoom);
    record.patientID = in.ReadText(kTextRoom);
    record.manufacturer = record.detectorManufacturer = in.ReadText(kTextRoom);
    record.modelName = record.detectorModel = in.ReadText(kTextRoom);
    record.crScannerText = fields.Text(kScannerText, kScannerValue);

    // The description holds not the comment but the address of its block. The block is adopted
    // here, so do not count on reading the same description a second time.
    const GlobalBlock comment =
        GlobalBlock::Adopt(std::bit_cast<void*>(fields.At<uintptr_t>(kComment)));
    record.comment = AsText(comment.As());
}

void FillPlate(const Fields& fields, SMOXImage& record) {
    using namespace plate;
    SetPlateKind(record, ImageType{fields.At(kType)});
    ReadPlateTexts(fields, record);
    record.moduleVersions = GetAcquisitionModuleVersions(kPlateDriverName).value_or("");
    ReadInto(fields.From(kPixelSize), record.pixelSizeX, record.pixelSizeY);
    // A cephalometric plate keeps the measuring size that the record came with, as its pixel size
    // is not taken over for measuring.
    if (record.imageType != ImageType::CRCephalometric) MeasureByPixelSize(record);
    record.crScannerValue = fields.At<int16_t>(kScannerValue);
    record.orientation.orientationAngle = fields.At(kAngle);
    record.orientation.mirrored = fields.Flag(kMirrored);
    record.crSensorMode = fields.At(kMode);
    ReadLutParameters(fields.From(kLut), record.lut);
    // Four bytes wide here, while the sensor form keeps the same setting in one.
    record.lut.negative = fields.At(kNegative) != 0;
    record.headerVariant = fields.At(kInversion);
    ReadTeeth(fields.From(kTeeth), record);

    // Depends on the model name, so the texts must have been read. For other scanners these
    // exposure fields are not read, and the record keeps what it had.
    if (GetCRScannerKind(record.modelName) == CRScannerKind::ZT2893) {
        ReadExposure(fields.From(kExposure), record);
        record.exposureDose = fields.At<float>(kDose);
        record.filterForPresentation = fields.Flag(kForPresentation);
    }
    // An intra-oral plate goes through the sensor record too, with a default pair and default
    // parameters.
    if (record.imageType == ImageType::CRIntraOral) SetSensorValues(record, {}, {});
}

}  // namespace

bool FillFromDescription(DescriptionForm form, ByteSpan description, SMOXImage& record) {
    const auto fill = [&](size_t leastSize, void (*fillForm)(const Fields&, SMOXImage&)) {
        // Refused before anything is written to the record: a sensor description of 192 bytes
        // fails and one of 193 passes. A longer one is accepted, and the surplus is ignored.
        if (description.size() < leastSize) return false;
        fillForm(Fields{description}, record);
        return true;
    };
    switch (form) {
        case DescriptionForm::Sensor: return fill(sensor::kSize, FillSensor);
        case DescriptionForm::Panoramic: return fill(panoramic::kSize, FillPanoramic);
        case DescriptionForm::Cephalometric: return fill(ceph::kSize, FillCephalometric);
        case DescriptionForm::Plate: return fill(plate::kSize, FillPlate);
    }
    // Reached when the form's value matches none of the enumerators above.
    return false;
}

// Checks no size, unlike FillFromDescription: the caller must pass a sensor description of at
// least 88 + 4 = 92 bytes.
int SensorAngleOf(ByteSpan description) { return Fields{description}.At(sensor::kAngle); }

}  // namespace odentra
