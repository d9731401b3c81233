/*
 * Implements the 12-bit sensor images: their windows, preset curves and filters. `CusNSQus` and
 * `CusNSQ0` write their pictures into 16-bit images, while `CusNSQ1` writes bytes. The window
 * depends on both pixels and cut corners, so it is computed again after construction, new corners,
 * embossing and filtering. A preset curve is drawn just before it is applied, so it follows the
 * current pixels.
 */
#include "engine/devices/sensor/word_sensors.h"

#include <algorithm>
#include <string_view>

#include "engine/devices/sensor/bright_cluster.h"
#include "primitives/containers/histogram.h"
#include "primitives/kernels/despeckle16.h"
#include "primitives/pyramid/multi_resolution_filter.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

constexpr int kSensorBits = 12;
constexpr int kSensorTop = 4095;
constexpr uint32_t kByteLevels = 256;
constexpr uint32_t kByteTop = kByteLevels - 1;

// A level is in use when more pixels than this hold it.
constexpr uint32_t kCommonLevelPixels = 40;
constexpr int kRangeInset = 30;
constexpr int kCurveInset = 6;

double GammaOf(int preset) { return preset == kFirstPreset ? 2.3 : 3.5; }

// The inset is cut from all four sides: 30 pixels off an image of 1000 columns and 800 rows leaves
// {30, 30, 970, 770}.
Rect Inside(const CTImgNB<uint16_t>& image, int inset) {
    return {inset, inset, image.Columns() - inset, image.Rows() - inset};
}

// A template, because `CusNSQ0` and `CusNSQ1` derive from different instances of `SensorImage`.
template <typename Image>
void ComputeInsetRange(Image& image) {
    image.ComputeRangeInRoi(Inside(image, kRangeInset), image.CornerLegs(), kCommonLevelPixels);
}

// How many levels from `low` on the curve of a `CusNSQ1` takes to reach white.
int CurveSpan(int low) {
    constexpr std::string_view kKey = "BELVIX\\NSQ";
    // With the defaults and a `low` of 95, the span is 4000 levels; at 80 percent it is 3200. A
    // `MaxHisto` at or below `low` gives no positive span, and `CreateLut` then refuses.
    const int top = ReadRegistryDword(kKey, "MaxHisto", kSensorTop, 0, kSensorTop).value;
    const int percent = ReadRegistryDword(kKey, "RapportAmalgame", 100, 50, 100).value;
    return (top - low) * percent / 100;
}

}  // namespace

CusNSQus::CusNSQus(SImage& source, SensorPair pair) : SensorImage(source) {
    SetReference({pair.first, pair.second});
}

// The sensor type is not copied. It stays `Unknown` until `SetSensorType` is called, as both
// constructors of `CusNSQ0` do.
CusNSQus::CusNSQus(const CusNSQus& other, SensorPair pair) : SensorImage(other.TypedPart()) {
    CopyCorners(other);
    SetReference({pair.first, pair.second});
}

ExposureResults CusNSQus::GetResults() {
    if (sensorType_ == SensorType::Nsq4271 || sensorType_ == SensorType::Nsq4271Variant) {
        return ComputeHistogramWindow(CornerLegs());
    }
    return SensorImage::GetResults();
}

bool CusNSQus::Emboss() {
    if (!SensorImage::Emboss()) return false;
    // The maximum must be that of the embossed pixels, as it decides the window: up to 255 for a
    // picture left by a preset, otherwise up to the top level.
    ComputeRange();
    SetWindowBounds({0, Maximum() > kByteTop ? MaxLevel() : kByteTop});
    return true;
}

bool CusNSQus::ApplySensorSetting(CusNSQus& destination, int setting) {
    if (!HasSizeOf(destination)) return false;
    // Must precede the reads of `Minimum` and `Maximum` below, which hand the destination's window
    // to `CreateLut`.
    destination.ComputeRange();
    if (!IsPreset(setting)) return RescaleInto(destination, RescaleOf(setting));
    // The table is applied only if its curve has just been drawn; a refused one makes the whole
    // call fail, with no plain stretch in its place.
    return CreateLut(setting, destination.Minimum(), destination.Maximum()) &&
           ApplyLut(destination, *PresetLut(setting));
}

LevelWindow CusNSQus::ComputeLutWindow(const Rect& region, const CutCorners& corners,
                                       uint32_t threshold) const {
    CTHistogram<uint16_t> histogram{region, Bits()};
    if (!histogram.FillRoiWithoutCorners(Pixels(), corners)) return {0, MaxLevel()};
    // Pixels piled up at either end would otherwise pull the bounds out to the full range.
    histogram[0] = histogram[MaxLevel()] = 0;
    const LevelWindow window = histogram.FindBounds(threshold, threshold);
    // A bright cluster lowers the upper end to its valley. With bounds of 200 and 3900 and a
    // valley at 3300, the window is 200 to 3300.
    return {window.low, FindBrightCluster(histogram).value_or(window.high)};
}

bool CusNSQus::DrawShoulderCurve(int type, int inset, uint32_t threshold) {
    constexpr uint32_t kShoulder = 16;
    const LevelWindow window = ComputeLutWindow(Inside(*this, inset), CornerLegs(), threshold);
    SetLutWindowHigh(static_cast<uint16_t>(window.high));
    // One entry for each level of the image, with values of 0 to 255 even though the table holds
    // 16-bit words. The preset table must have room for `LevelCount` entries, as the copy below
    // does not check.
    const CTLut<uint16_t> curve{LevelCount(), kByteLevels,
                                GammaWithShoulder{GammaOf(type), window, kShoulder}};
    std::ranges::copy(curve.Elements(), PresetLut(type)->Data());
    return !curve.IsEmpty();
}

CusNSQ0::CusNSQ0(SImage& source, SensorPair pair, SensorType type, bool option)
    : CusNSQus(source, pair), option_{option} {
    SetSensorType(type);
    // Called here because a virtual call in a base constructor does not reach this class's
    // version.
    ComputeRange();
}

CusNSQ0::CusNSQ0(const CusNSQus& other, SensorPair pair, SensorType type, bool option)
    : CusNSQus(other, pair), option_{option} {
    SetSensorType(type);
    // Replaces the window copied from `other`. The corners have been copied by now, so they are
    // left out of the new one.
    ComputeRange();
}

void CusNSQ0::ComputeRange() { ComputeInsetRange(*this); }

bool CusNSQ0::SetCorners(const CInfosCorners& corners) {
    if (!CusNSQus::SetCorners(corners)) return false;
    // The corners decide which pixels count, so the old window no longer fits. Refused corners
    // leave it as it was.
    ComputeRange();
    return true;
}

bool CusNSQ0::CreateLut(int type, uint16_t low, uint16_t high) {
    // The order matters: `DrawShoulderCurve` needs the table to exist, so the parent's `CreateLut`
    // goes first.
    return CusNSQus::CreateLut(type, low, high) && low <= high && high <= MaxLevel() &&
           DrawShoulderCurve(type, kCurveInset, kCommonLevelPixels);
}

bool CusNSQ0::FilterInto(CusNSQus& destination) {
    // The job below is laid out for 12 bits and gives both images the same width and height.
    if (!HasSizeOf(destination) || Bits() != kSensorBits) return false;
    const MultiResolutionJob job{.mode = option_ ? MRAMode::Fine : MRAMode::DefaultCurves,
                                 .source = Pixels().Data(),
                                 .destination = destination.Pixels().Data(),
                                 .width = Columns(),
                                 .height = Rows(),
                                 .bits = kSensorBits};
    if (!AlgorithmMultiResolutionFilter{}.SetAndRun(job)) return false;
    // The filter writes straight to the pixels, so the destination's window has to be brought up
    // to date.
    destination.ComputeRange();
    return true;
}

CusNSQ::CusNSQ(const CusNSQ& other) : SensorImage(other.TypedPart()) { CopyCorners(other); }

CusNSQ1::CusNSQ1(SImage& source) : CusNSQ(source) { ComputeRange(); }

CusNSQ1::CusNSQ1(const CusNSQ& other) : CusNSQ(other) { ComputeRange(); }

void CusNSQ1::ComputeRange() { ComputeInsetRange(*this); }

bool CusNSQ1::SetCorners(const CInfosCorners& corners) {
    if (!CusNSQ::SetCorners(corners)) return false;
    ComputeRange();
    return true;
}

bool CusNSQ1::CreateLut(int type, uint16_t low, uint16_t high) {
    if (!CusNSQ::CreateLut(type, low, high) || low >= high || high > LevelCount()) return false;
    const int64_t span = CurveSpan(low);
    if (span <= 0) return false;
    const CTLut<uint8_t> curve{LevelCount(), kByteLevels, PowerMix{.a = GammaOf(type)}};
    if (curve.IsEmpty()) return false;

    CTVector<uint8_t>& lut = *PresetLut(type);
    const int64_t count = lut.Count();
    // Entries below `low` are not touched and keep what the parent's `CreateLut` left. With 4096
    // entries, a `low` of 95 and a span of 4000, level 2095 takes curve entry 2048. Adding half
    // the span rounds to the nearest entry, and level 4095 would reach 4096, which the cap brings
    // back to the last one.
    for (int64_t level = low; level < count; ++level) {
        // The curve ends at white, which all levels beyond the span get.
        const int64_t nearest = ((level - low) * count + span / 2) / span;
        lut[level] = curve[std::min(nearest, count - 1)];
    }
    return true;
}

bool CusNSQ1::ApplySensorFilter(CTImgNB<uint8_t>& destination, int setting) {
    constexpr int kSpeckRadius = 2;
    if (!HasSizeOf(destination)) return false;
    ComputeRange();
    // A refused curve does not fail the call: the null table makes `ApplyPresetOrRescale` stretch
    // the window instead.
    const bool drawn = IsPreset(setting) && CreateLut(setting, Minimum(), Maximum());
    const CTVector<uint8_t>* preset = drawn ? PresetLut(setting) : nullptr;
    // A quarter of 4096 levels is 1024: a window from 200 to 1100 spans 900 and is despeckled, one
    // that spans 1024 or more is not.
    if (Maximum() - Minimum() >= static_cast<int>(LevelCount() / 4)) {
        return ApplyPresetOrRescale(*this, destination, preset, setting);
    }

    // So narrow a window is stretched far enough to turn noise into specks.
    CTImgNB<uint16_t> despeckled{*this};
    // Reads this image and writes to the local one. The preset curve was drawn before, from the
    // pixels as they were.
    ClampDespeckle16(View(), despeckled.View(), kSpeckRadius);
    return ApplyPresetOrRescale(despeckled, destination, preset, setting);
}

}  // namespace odentra
