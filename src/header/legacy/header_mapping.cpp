/*
 * Fills the header of a modality from the record of a version-5 file. The fill functions replace
 * the equipment first and then share small steps for image infos, teeth, orientation, filter, LUT,
 * exposure and pixel size, each taking those that its header has. Most parts are reset or
 * overwritten, but teeth and exposure keep what the header held when the record has none.
 */
#include "header/legacy/header_mapping.h"

#include <array>

#include "header/codes/sensor_models.h"
#include "header/codes/unit_programs.h"
#include "platform/text.h"

namespace odentra {
namespace {

constexpr int kReplacementFilter = 3;

// The pixel widths, in millimetres, above which a record is taken for these sensors.
constexpr double kNsq2Pitch = 0.04;
constexpr double kNsq9HSPitch = 0.03;
constexpr double kNsq9HRPitch = 0.019;

struct SensorFormat {
    Size upright;
    CPixelSize pixel;
};

constexpr std::array kSensorFormats{
    SensorFormat{{380, 480}, {0.04884, 0.05828}}, SensorFormat{{512, 768}, {0.039, 0.039}},
    SensorFormat{{680, 920}, {0.039, 0.039}}, SensorFormat{{1024, 1536}, {0.0195, 0.0195}},
    SensorFormat{{1360, 1840}, {0.0195, 0.0195}}};

// Goes from the widest pitch down, since each threshold lies just under the pitch it stands for. A
// pixel of 0.04884 by 0.05828 is not square and gives Nsq2; a square 0.039 gives Nsq9HS if either
// sensor value is set; a square 0.0195 gives Nsq9HR. Whatever fits none of these, a width of 0
// included, falls back to Nsq8.
SensorType SensorOf(const SLegacyImageRecord& record) {
    const double width = record.pixelWidth;
    if (width != double{record.pixelHeight}) {
        return width > kNsq2Pitch ? SensorType::Nsq2 : SensorType::Nsq8;
    }
    if (width > kNsq9HSPitch) {
        const bool hasLevels = record.sensorValues[0] != 0 || record.sensorValues[1] != 0;
        return hasLevels ? SensorType::Nsq9HS : SensorType::Nsq8;
    }
    return width > kNsq9HRPitch ? SensorType::Nsq9HR : SensorType::Nsq8;
}

// "05" and " 5" are tooth 5, and "00" is none; 10, 20 and 30 keep their zero.
std::string_view WithoutPadding(std::string_view tooth) {
    // The trailing blank goes first, so that "0 " is reduced to nothing just as " 0" is. The
    // result is a view into the caller's string and must not outlive it.
    if (tooth.size() == 2 && tooth.back() == ' ') tooth.remove_suffix(1);
    if (tooth.starts_with(' ') || tooth.starts_with('0')) {
        tooth.remove_prefix(1);
        if (tooth == "0") return {};
    }
    return tooth;
}

// Three filters of the old software have one successor.
int CurrentFilterKind(int kind) {
    return kind == 1 || kind == 4 || kind == 5 ? kReplacementFilter : kind;
}

bool MapTeeth(const LegacyDescription& record, CHeader& header) {
    const CAnatTeethList teeth = LegacyTeeth(record);
    // A record without teeth leaves the header's own list alone; the answer tells the caller
    // whether it was replaced.
    if (!teeth.empty()) header.teeth = teeth;
    return !teeth.empty();
}

void MapOrientation(const LegacyDescription& record, bool flipped, CHeader& header) {
    header.orientation.Reset();
    header.orientation.mirrored = record.mirrored != 0;
    header.orientation.flipped = flipped;
}

void MapRecord(const LegacyGreyImage& image, CHeader& header) {
    const SLegacyImageRecord& record = image.record;
    header.imageInfo = LegacyImageInfos(record, image.compressed);
    MapTeeth(record, header);
    MapOrientation(record, true, header);
    header.filter.Reset();
    header.filter.SetFilter(CurrentFilterKind(record.filterKind), record.filterParameter);
}

void MapLuts(const SLegacyImageRecord& record, CInfosLUTGray& lut, CInfosDisplay& display) {
    lut.SetContrast(record.contrast);
    lut.SetBrightness(record.brightness);
    lut.SetGamma(record.gamma);
    lut.SetInverted(record.negative);
    display.SetColorLUT(record.colourLut);
}

void SetPixelSize(CPixelSize size, CHeaderDX& header) {
    header.pixelSize = header.measurePixelSize = size;
}

void MapDisplay(const SLegacyImageRecord& record, CHeaderDX& header) {
    MapLuts(record, header.lut, header.display);
    // Without exposure data the header keeps the exposure it had.
    if (record.hasExposure) {
        header.exposure = {static_cast<uint16_t>(record.kilovoltsX100), record.milliampsX100,
                           record.milliseconds};
    }
    SetPixelSize({record.pixelWidth, record.pixelHeight}, header);
}

}  // namespace

std::string_view LegacyModelNameFromPixelSize(const SLegacyImageRecord& record) {
    return GetSensorModelName(SensorOf(record));
}

void SetLegacyEquipment(CHeader& header, std::string_view model) {
    header.equipment.Reset();
    header.equipment.SetModelName(model);
    header.equipment.SetSoftwareName("BELVIX WINDOWS 5");
}

CInfosImage LegacyImageInfos(const LegacyDescription& record, bool compressed) {
    CInfosImage info;
    info.acquisition.ParseDate(record.date);
    info.SetComment(Trim(record.comment));
    // Callers know uncompressed files as lossless ones.
    info.SetCompression(compressed ? CompressionMode::JpegLossy : CompressionMode::JpegLossless,
                        {});
    return info;
}

CAnatTeethList LegacyTeeth(const LegacyDescription& record) {
    CAnatTeethList teeth;
    for (const std::string& text : record.teeth) {
        CAnatToothNumber tooth;
        tooth.FromDisplayNotation(WithoutPadding(text));
        teeth.AddNumber(tooth);
    }
    return teeth;
}

void FillSensorHeader(const LegacyGreyImage& image, CHeaderNsq& header) {
    const SLegacyImageRecord& record = image.record;
    SetLegacyEquipment(header, LegacyModelNameFromPixelSize(record));
    MapRecord(image, header);
    MapDisplay(record, header);
    // Built afresh and then assigned whole, so that no sensor value from an earlier use of the
    // header remains.
    CInfosNsq sensor;
    sensor.SetSensorPair(record.sensorValues[0], record.sensorValues[1]);
    sensor.SetSensorMode(record.sensorMode);
    header.sensor = sensor;
}

// Teeth, filter, LUT, exposure and pixel size are not touched here.
void FillSeriesPreviewHeader(const LegacyGreyImage& image, CHeaderNsq& header) {
    SetLegacyEquipment(header, {});
    header.imageInfo = LegacyImageInfos(image.record, image.compressed);
    MapOrientation(image.record, true, header);
}

void FillPanoramicHeader(const LegacyGreyImage& image, CHeaderPano& header) {
    const SLegacyImageRecord& record = image.record;
    SetLegacyEquipment(header, GetUnitProgramModel(record.panoramicProgram, 0));
    MapRecord(image, header);
    MapDisplay(record, header);
    header.pano.Reset();
    header.pano.programNumber = record.panoramicProgram;
    header.pano.SetValuePairs(record.panoramicPairs);
}

void FillGreyHeader(const LegacyGreyImage& image, CHeaderSC& header) {
    SetLegacyEquipment(header, {});
    MapRecord(image, header);
    MapLuts(image.record, header.lut, header.display);
}

void FillColourHeader(const LegacyColorImage& image, CHeader& header) {
    header.equipment.Reset();
    header.equipment.SetModelName("Frame Grabber");
    header.imageInfo = LegacyImageInfos(image.record, image.compressed);
    // Teeth from the record take the place of a region; without them the region stays.
    if (MapTeeth(image.record, header)) header.region.Reset();
    MapOrientation(image.record, false, header);
}

void SetPixelSizeOfSensor(Size size, CHeaderDX& header) {
    CPixelSize pixel;
    for (const SensorFormat& format : kSensorFormats) {
        // A size that matches no format leaves the default pixel size. A picture lying on its side
        // swaps the axes: 480 by 380 gets 0.05828 by 0.04884.
        if (format.upright == size) pixel = format.pixel;
        if (format.upright == Size{size.height, size.width}) {
            pixel = {format.pixel.y, format.pixel.x};
        }
    }
    SetPixelSize(pixel, header);
}

}  // namespace odentra
