/*
 * Picks the class for a cephalometric image and carries out the steps that the image goes through:
 * lens correction, tone table, filter and the measuring of a ruler. CreateCephImage chooses by
 * depth first and by lens type second. The steps write to a destination image or, when it is null,
 * back into the image itself, so the lens correction and the filter work in a buffer of their own
 * and hand over the result at the end. BuildInsetLut has to succeed before ApplyInsetLut can map
 * pixels. The window comes from ComputeRange, which trims outliers, and must be computed anew
 * after pixels change.
 */
#include "engine/devices/ceph/ceph_images.h"

#include <utility>

#include "engine/devices/ceph/lens_images.h"
#include "engine/devices/ceph/ruler.h"
#include "platform/message.h"
#include "primitives/containers/histogram.h"
#include "primitives/kernels/despeckle16.h"
#include "primitives/kernels/enhance16.h"
#include "primitives/kernels/tone_tables.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

constexpr double kDarkOutliers = 0.01;
constexpr double kBrightOutliers = 0.0005;

// A well exposed image reaches below this level and spans this share of all levels.
constexpr uint32_t kWellExposedMinimum = 500;
constexpr float kWellExposedRatio = 0.25F;

constexpr uint32_t kStrayPixelsPerLevel = 5;
constexpr double kStrayDarkShare = 0.001;
constexpr float kLargeAreaShare = 0.3F;

constexpr int kSpeckRadii = kEveryRadiusUpTo + 2;
constexpr int kInsetMargin = 100;
constexpr int kQuenzLensBits = 12;

// A share of the pixels, which is stored as a number of parts of `whole`.
double ReadShare(std::string_view name, int32_t whole) {
    return ReadRegistryDword("BELVIX\\QZ\\Ceph", name, 1, 0, whole).value /
           static_cast<double>(whole);
}

// The blank form passes the height before the width, because the image constructors take rows
// first. The extra arguments follow in either case.
template <typename Image, typename... Arguments>
std::unique_ptr<CImgCeph> TakeOverOrBlank(SImage& source, Arguments... arguments) {
    if (source.pixels) return MakeImage<Image>(source, arguments...);
    return MakeImage<Image>(source.height, source.width, arguments...);
}

}  // namespace

template <typename T>
CTImgCeph<T>::CTImgCeph(SImage& source) : CTImgNB<T>(source) {
    // While the base constructor runs, a virtual ComputeRange would resolve to the base's own
    // version, so the trimming has to be done here.
    TrimWindow();
}

template <typename T>
void CTImgCeph<T>::ComputeRange() {
    // The base must run first: trimming starts from the window as it stands and can only narrow
    // it.
    CTImgNB<T>::ComputeRange();
    TrimWindow();
}

template <typename T>
void CTImgCeph<T>::TrimWindow() {
    CTHistogram<T> histogram{this->Bits()};
    if (!this->HasPixels() || !histogram.Fill(this->Pixels())) return;
    const auto count = [&](uint32_t level) { return histogram.SumBins(level, level + 1); };
    const auto total = static_cast<double>(this->Pixels().Elements().size());

    LevelWindow window = this->Window();
    // The level whose pixels bring the sum up to the share is dropped too. With 1000 pixels the
    // dark limit is 10: if the lowest levels hold 4 and 7 pixels, both go and `low` rises by 2.
    // The second condition stops the ends from crossing when few levels are in use.
    for (double sum = 0; sum < kDarkOutliers * total && window.low < window.high;) {
        sum += count(window.low++);
    }
    for (double sum = 0; sum < kBrightOutliers * total && window.low < window.high;) {
        sum += count(window.high--);
    }
    this->SetWindow(window);
}

template <typename T>
ExposureResults CTImgCeph<T>::GetResults() {
    const double top = this->MaxLevel();
    ExposureResults results{.ratio = static_cast<float>(static_cast<double>(this->Range()) / top)};
    // The class is settled once, while the ratio is worked out anew on each call. With a top level
    // of 4095, a range of 1024 gives 0.25006, which is good if the minimum is below 500; a range
    // of 1023 is poor.
    if (this->cachedClass_ == ExposureClass::NotEvaluated) {
        const bool reachesDark = this->Minimum() < kWellExposedMinimum;
        const bool good = reachesDark && results.ratio >= kWellExposedRatio;
        this->cachedClass_ = good ? ExposureClass::Good : ExposureClass::Poor;
        if (!reachesDark) results.thirdValue = static_cast<float>(this->Minimum() / top);
    }
    results.exposureClass = this->cachedClass_;
    return results;
}

// The header declares these two instances `extern`, so a further pixel type needs a line in both
// places.
template class CTImgCeph<uint16_t>;
template class CTImgCeph<uint32_t>;

std::unique_ptr<CInfosLUTGray> CImgCeph::CreateLutInfo() {
    return std::make_unique<CInfosLUTGray>(CInfosLUTGray::kAllAvailable,
                                           CInfosLUTGray::kDefaultSize);
}

bool CusCeph::CopyInto(CusCeph& destination) const {
    destination = *this;
    // The copy reports a failure by ending up without pixels, so an image that has none itself
    // also gives false.
    return destination.HasPixels();
}

Rect CusCeph::Inside(int margin) const {
    const Rect inside = Pixels().Bounds().Inflated(-margin);
    return inside.IsEmpty() ? Pixels().Bounds() : inside;
}

bool CusCeph::HasLargeBrightArea() const {
    CTHistogram<uint16_t> histogram{Bits()};
    if (!HasPixels() || !histogram.Fill(Pixels())) return false;
    const uint32_t levels = histogram.LevelCount();
    const auto total = static_cast<double>(Pixels().Elements().size());

    // The top is the highest level with more than 5 pixels, so a few stray bright ones don't
    // stretch the levels in use.
    uint32_t top = levels - 1;
    while (top > 0 && histogram[top] <= kStrayPixelsPerLevel) --top;
    uint32_t low = 0;
    for (double sum = 0; sum < kStrayDarkShare * total && low < levels;) sum += histogram[low++];

    // Halving twice finds the point three quarters of the way up. With `low` 100 and `top` 900 the
    // middle is 500 and the split 700, so levels from 701 on are counted, including the strays
    // above `top`.
    const uint32_t split = ((low + top) / 2 + top) / 2;
    return histogram.SumBins(split + 1, levels) >= kLargeAreaShare * total;
}

bool CusCeph::CorrectLensGeometry(CusCeph* destination, const LensCalibration& lens,
                                  bool recomputeRange) {
    CusCeph& target = OrSelf(destination);
    const bool distorted = lens.HasDistortion();
    // Undoing a distortion writes into the target's existing pixels, so their size must match.
    // Without distortion the target takes over the new buffer and its old size doesn't matter.
    if (distorted && (lens.pixelSize.x != lens.pixelSize.y || !HasSizeOf(target))) return false;

    auto clean = MakeImage<CTImgNB<uint16_t>>(Rows(), Columns());
    if (!clean) return false;
    ClampDespeckleIterated16(View(), clean->View(), kSpeckRadii);
    // The fall-off is corrected while each pixel is still where the lens put it, before the
    // distortion step moves it.
    if (lens.HasFallOff()) CorrectLensIntensity(clean->View(), lens);

    if (distorted) {
        CorrectLensDistortion(clean->View(), target.View(), lens, MaxLevel());
    } else {
        target.TakeOver(std::move(clean));
        // Without its table, this target is refused by ApplyInsetLut until BuildInsetLut has run
        // on it again.
        target.insetLut_.Free();
    }
    if (recomputeRange) target.ComputeRange();
    return true;
}

bool CusCeph::BuildInsetLut(bool bright) {
    // With the margin of 100, an image 180 rows high has no inside left, and Inside then returns
    // all of it.
    CTHistogram<uint16_t> histogram{Inside(bright ? kInsetMargin : 0), Bits()};
    auto table = CTVector<uint16_t>::Create(LevelCount());
    if (table.IsEmpty() || !histogram.FillRoi(Pixels())) return false;
    // Pixels of level 0 are left out, so a large black area can't pull the percentiles down.
    histogram[0] = 0;

    // The two settings differ in unit: a stored 1 means 0.01 for the low end but 0.0001 for the
    // high end.
    const LevelWindow window =
        histogram.FindPercentileLevels(ReadShare("LowVal", 100), ReadShare("HighVal", 10000));
    BuildToneCurve(table.Elements(), window, bright);
    // The table is replaced only here, so a failed build leaves the previous one in use.
    insetLut_ = std::move(table);
    return true;
}

bool CusCeph::ApplyInsetLut(CusCeph* destination, bool apply, bool recomputeRange) {
    CusCeph& target = OrSelf(destination);
    // A plain copy needs neither a table nor a target of equal size, so this comes before both
    // checks.
    if (!apply) return CopyInto(target);
    if (insetLut_.IsEmpty() || !HasSizeOf(target)) return false;
    ApplyLut16(insetLut_.Elements(), View(), target.View());
    if (recomputeRange) target.ComputeRange();
    return true;
}

void CusCeph::BuildToneCurve(std::span<uint16_t> table, LevelWindow window, bool curved) const {
    BuildToneCurve16(table, static_cast<int>(window.low), static_cast<int>(window.high), curved,
                     /*fullRange=*/false);
}

bool CusCeph::FilterInto(CusCeph* destination, FilterKind kind, int /*level*/) {
    CusCeph& target = OrSelf(destination);
    if (kind == FilterKind::None) return CopyInto(target);

    CTMatrix<uint16_t> enhanced{Rows(), Columns()};
    if (!HasSizeOf(target) || !EnhanceCeph16(View(), enhanced.View(), MaxLevel())) return false;
    // The pixels are moved in only after the enhancement has succeeded; on failure the target
    // stays as it was.
    target.Pixels() = std::move(enhanced);
    target.ComputeRange();
    return true;
}

double CusCeph::EstimatePixelSize(double length, bool rulerFlag, bool mirrored) const {
    const double spacing = GetRulerSpacing(rulerFlag, mirrored);
    // The marker must be caught before dividing, or a missing ruler would give a negative size.
    // Marks 10 apart in length and 100 pixels apart in the image give 0.1.
    return spacing == kNoRuler ? kNoRuler : length / spacing;
}

double CusCeph::GetRulerSpacing(bool rulerFlag, bool mirrored) const {
    const auto band = FindRulerBand(View(), rulerFlag, mirrored);
    return band ? MeasureRulerSpacing(View(), *band).value_or(kNoRuler) : kNoRuler;
}

std::unique_ptr<CImgCeph> CreateCephImage(SImage& source, int32_t lensType, uint16_t deviceCode) {
    if (source.bits == 8) return nullptr;
    // This depth is settled before the lens type is looked at, so the lens type has no effect on
    // it.
    if (source.bits == 32) return TakeOverOrBlank<CunCeph>(source);
    if (lensType == kQuenzLens) {
        // The depth is checked only when there are pixels to take over; a blank image is made from
        // height and width alone.
        if (source.pixels && source.bits > kQuenzLensBits) {
            ShowMessage("Hardware ID incorrect");
            return nullptr;
        }
        return TakeOverOrBlank<CusCephQuenzLens>(source, deviceCode);
    }
    if (lensType >= kFirstQuenzLensV3 && lensType <= kLastQuenzLensV3) {
        return TakeOverOrBlank<CusCephQuenzLensV3>(source, deviceCode);
    }
    return TakeOverOrBlank<CusCeph>(source);
}

}  // namespace odentra
