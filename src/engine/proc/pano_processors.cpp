/*
 * Fits display curves to a panoramic image and shows it through the one that the processing mode
 * selects. CreateWorkingImages adds a working copy and a display image to the raw one, PrepareLuts
 * stretches the working copy and builds the tables, ApplyLut writes the display through one of
 * them, and ApplyFilter then changes the display itself. The unit's processor prepares its tables
 * in CreateImages, the plate's in Process whenever the display is dirty. The virtual image getters
 * decide which image the plain window is built on and shown from.
 */
#include "engine/proc/pano_processors.h"

#include <algorithm>

#include "engine/devices/cr/cr_filter.h"
#include "engine/devices/cr/cr_pano_image.h"
#include "engine/devices/pano/enhanced_pano.h"
#include "primitives/kernels/convolve16.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

constexpr std::string_view kLutKey = "BELVIX\\PANO\\LUT";
constexpr int kDefaultFilterLevel = 3;
constexpr int kHighestFilterLevel = 10;
constexpr double kBlackZoneFraction = 0.0625;
constexpr int kPlateSmoothing = 100;

// A copy in the first of these classes that the image is of.
template <typename Image, typename... Others>
std::unique_ptr<CImg> CopyAs(const CImg* image) {
    if (const auto* typed = dynamic_cast<const Image*>(image)) return MakeImage<Image>(*typed);
    if constexpr (sizeof...(Others) > 0) return CopyAs<Others...>(image);
    return nullptr;
}

// The order matters: dynamic_cast also accepts a derived class, so a class listed after one of its
// bases would never be reached. A null image, or one of none of these classes, gives null.
std::unique_ptr<CImg> CopyOf(const CImg* image) {
    return CopyAs<CusPanoPlus, CusCRPano, CusPano, CucPano, CunPano>(image);
}

// A null image counts as a failure, so callers pass their pointers on unchecked.
template <typename Work>
bool WithPano(CImg* image, Work work) {
    return image != nullptr && WithTypedPart<CTImgPano>(*image, work);
}

// Calls `work(first, second)` with the typed parts of two images of one depth.
template <typename Work>
bool WithBoth(CImg* first, CImg* second, Work work) {
    return WithPano(first, [&]<typename Typed>(Typed& typed) {
        // An image of another depth fails this cast, and the whole call returns false.
        auto* other = dynamic_cast<Typed*>(second);
        return other != nullptr && work(typed, *other);
    });
}

bool BuildLinearLut(CImg* image, int levels) {
    return WithPano(image, [=](auto& typed) { return typed.BuildLinearLut(levels); });
}

}  // namespace

CImgPanoProcBase::CImgPanoProcBase(SMOXImage& record, int processingMode, FilterKind kind,
                                   bool option, int level)
    : CImgDXProc{record, kind},
      filterLevel_{GetFilterLevel(option, level)},
      processingMode_{processingMode} {
    KeepInStep(working_);
}

void CImgPanoProcBase::Release() {
    FreeImages();
    processingMode_ = kPowerMixLut;
    filterLevel_ = kDefaultFilterLevel;
}

int CImgPanoProcBase::GetFilterLevel(bool option, int level) {
    if (option) {
        return ReadRegistryDword("BELVIX\\QZ\\Filter", "ZendripEfficiency", kDefaultFilterLevel, 1)
            .value;
    }
    // A level of 0 becomes 1, and 14 becomes 10.
    return std::clamp(level, 1, kHighestFilterLevel);
}

void CImgPanoProcBase::SetFilterSettings(FilterKind kind, bool option, int level) {
    const int newLevel = GetFilterLevel(option, level);
    if (kind != FilterKind::None && newLevel != filterLevel_) {
        // With no filter on record, the next run applies it again.
        mode_ = FilterKind::None;
        // StoreMode writes mode_, hence the detour through None. Going from Enhance at level 3 to
        // Enhance at level 5, the record now says None, mode_ becomes Enhance again below, and
        // IsModeChanged reports a change that the filter kind alone would not show.
        StoreMode();
        filterLevel_ = newLevel;
    }
    record_.filterParameter = kind == FilterKind::None ? 0 : newLevel;
    mode_ = kind;
}

void CImgPanoProcBase::SetProcessingMode(int mode) {
    // The flag is sticky: going from mode 1 to 2 and back before a run still causes one.
    dirty_ = dirty_ || mode != processingMode_;
    processingMode_ = mode;
}

bool CImgPanoProcBase::CreateWorkingImages() {
    // The callers have freed the old images, so working_ exists past this line only if raw_ does;
    // the next line relies on that when it reads the size.
    if (raw_) working_ = CopyOf(GetSourceImage());
    auto display = working_ ? MakeImage<CucPano>(raw_->GetHeight(), raw_->GetWidth()) : nullptr;
    if (!display) {
        FreeImages();
        return false;
    }
    // The display starts in mode 1, so the first picture in another mode is a change of mode.
    if (auto* lut = dynamic_cast<CInfosLUTGrayPano*>(display->LutInfo()); lut && IsEnhancedUnit()) {
        lut->defaultGamma = 0;
    }
    processed_ = std::move(display);
    return true;
}

// The fallback builds its table on the source because a failed fit may leave the working image
// partly changed. onlyLinear_ makes ApplyLut follow suit.
bool CImgPanoProcBase::PrepareLuts() {
    onlyLinear_ = !ComputeAutoLut();
    if (!onlyLinear_) return true;
    if (auto* display = ImageAs<CImgPano>(processed_)) {
        display->ProcessingState().ChangeProcessingMode(kLinearLut);
    }
    return BuildLinearLut(GetSourceImage(), kDisplayLevels);
}

bool CImgPanoProcBase::ComputeAutoLut() {
    const bool enhanced = IsEnhancedUnit();
    if (ReadRegistryDword(kLutKey, "RemoveBlackZone", 0).value == 1 &&
        !FillBlackZone(kBlackZoneFraction)) {
        return false;
    }
    const Percentiles window =
        enhanced ? ReadRawPercentiles(EnhancedPanoUnit{record_.deviceSubType}) : Percentiles{};
    // A stretch that fails does not end the fit. It only skips the smoothing, and the curve is
    // fitted to the working image as it stands.
    if (StretchWindow(window) && !enhanced && !SmoothAndStretch()) return false;

    return WithPano(working_.get(), [&]<typename T>(const CTImgPano<T>& working) {
        const Borders borders =
            enhanced && sizeof(T) == sizeof(uint16_t) ? Borders::Read(kLutKey, 0) : Borders{};
        const auto mix =
            FitAutoCurve(BuildHistogram(working, borders.Inside(working.Pixels().Bounds())).get());
        // Without a fitted curve the result is false, and PrepareLuts turns to the plain window.
        return mix && BuildLuts(*mix, kDisplayLevels, 1.0);
    });
}

bool CImgPanoProcBase::BuildLuts(const PowerMix& mix, int levels, double gain) {
    // Table 0 may belong to another image than the two curves, which are always built on the
    // working image.
    return BuildLinearLut(LinearImage(), levels) && WithPano(working_.get(), [&](auto& working) {
               return working.BuildPowerMixLut(mix, levels) &&
                      working.BuildPowerLut(mix, levels, gain);
           });
}

// The display's LUT description starts from the record's values, which the user may have changed.
// A real change of mode then resets it.
void CImgPanoProcBase::ChangeDisplayMode(CImgPano& display) {
    // Working on a copy leaves the record's own table alone until ApplyLut saves the outcome.
    SLutBlock current = record_.lut;
    if (current.lutParametric) current.lutTable.clear();
    display.LutInfo()->Reset();
    display.LutInfo()->LoadFromStructure(current);
    display.ProcessingState().ChangeProcessingMode(processingMode_);
}

bool CImgPanoProcBase::ApplyLut() {
    auto* display = ImageAs<CucPano>(processed_);
    if (display == nullptr) return false;
    // This replaces the requested mode, and the record gets the linear one too.
    if (onlyLinear_) processingMode_ = kLinearLut;
    ChangeDisplayMode(*display);

    CImg* shown = working_.get();
    // After the fallback only the source has a fresh table, so it must be the image shown.
    if (processingMode_ == kLinearLut) shown = onlyLinear_ ? GetSourceImage() : UnprocessedImage();
    if (!WithPano(shown, [&](const auto& typed) {
            return typed.ApplyStoredLut(*display, processingMode_);
        })) {
        return false;
    }

    // The record is written only after the display has been made, so a failure above leaves its
    // LUT and mode as they were.
    display->LutInfo()->SaveToStructure(record_.lut);
    RecordedMode() = processingMode_;
    dirty_ = false;
    return true;
}

// Panoramic units

bool CImgPANOProc::CreateImages(SImage& image) {
    FreeImages();
    raw_ = CreatePanoImage(image, record_.deviceSubType);
    return CreateWorkingImages() && PrepareLuts();
}

bool CImgPANOProc::Process() {
    if (!HasImages()) return false;
    if (dirty_ || IsModeChanged() || IsSourceStale()) {
        // ApplyLut rewrites the display before the filter runs, so Emboss or Enhance does not pile
        // up on an earlier run's result.
        dirty_ = !(ApplyLut() && ApplyFilter());
        if (dirty_) return false;
    }
    StoreMode();
    return true;
}

bool CImgPANOProc::FillBlackZone(double fraction) {
    return WithBoth(GetSourceImage(), working_.get(), [=](const auto& source, auto& working) {
        return source.FillBlackZone(working, fraction);
    });
}

bool CImgPANOProc::StretchWindow(Percentiles window) {
    return WithPano(working_.get(), [=](auto& working) {
        return working.StretchPercentileWindow(window.low, window.high);
    });
}

bool CImgPANOProc::SmoothAndStretch() {
    constexpr GaussianBand kBand{.narrow = {3, 0.6}, .wide = {16, 3.2}, .wideScale = 0.0625};
    // Single precision decides which level is the last one inside.
    constexpr Percentiles kWindow{0.01F, 0.99F};
    // The filter changes the levels, so the window is taken anew from the filtered image, between
    // its 1% and 99% points.
    return working_->GaussianFilter(kBand) && StretchWindow(kWindow);
}

CImg* CImgPANOProc::UnprocessedImage() {
    return ImageAs<CusPanoPlus>(working_) ? working_.get() : GetSourceImage();
}

bool CImgPANOProc::ApplyFilter() {
    switch (mode_) {
        case FilterKind::None:
        case FilterKind::Neutral:
        case FilterKind::AutoWindow: return true;
        case FilterKind::Emboss: return processed_->Emboss();
        // On an enhanced unit the remaining filters count as applied without touching the display.
        default: return IsEnhancedUnit() || processed_->Enhance(filterLevel_);
    }
}

// Panoramic plates

CImgCRPanoProc::CImgCRPanoProc(SMOXImage& record, int processingMode, FilterKind kind, bool option,
                               int level)
    : CImgPanoProcBase{record, processingMode, kind, option, level},
      crProcessing_{.strength = kPlateSmoothing, .enabled = record.crProcessingSwitch} {
    // Turning the source along with the working image keeps the two matching pixel by pixel.
    KeepInStep(source_);
}

bool CImgCRPanoProc::CreateImages(SImage& image) {
    FreeImages();
    if (BytesPerSample(image.bits) == sizeof(uint16_t)) {
        raw_ = MakeImage<CusCRPano>(image);
    } else {
        raw_ = CreatePanoImage(image, CImgPano::kPlainUnitCode);
    }
    return CreateWorkingImages();
}

bool CImgCRPanoProc::Process() {
    if (!HasImages()) return false;
    // CreateImages has already built the source and so cleared its stale flag, and the record may
    // name the same filter; firstRun_ is what guarantees the first refresh. It is set again when a
    // refresh fails, which forces a retry.
    if (IsModeChanged() || IsSourceStale() || firstRun_) {
        firstRun_ = !RefreshWorkingImage();
        if (firstRun_) return false;
        dirty_ = true;
    }
    if (dirty_) {
        dirty_ = !(PrepareLuts() && ApplyLut() && ApplyFilter());
        if (dirty_) return false;
    }
    StoreMode();
    return true;
}

bool CImgCRPanoProc::Rotate(int degrees) {
    return degrees != 90 && degrees != 270 && CImgPanoProcBase::Rotate(degrees);
}

// The source is cached, and rebuilt on the first call after CR processing is switched. source_
// owns the result, so a pointer kept across a switch dangles after the next call.
CImg* CImgCRPanoProc::GetSourceImage() {
    if (crProcessing_.changed) source_.reset();
    if (!source_) source_ = BuildSourceImage();
    return source_.get();
}

std::unique_ptr<CImg> CImgCRPanoProc::BuildSourceImage() {
    auto source = CopyOf(raw_.get());
    if (!source) return nullptr;
    auto* plate = ImageAs<CusCRPano>(source);
    // Smoothing runs in place on the copy, and only for a plate of kPlateBits. On failure the
    // changed flag stays set, so the next call builds the source again.
    if (plate && plate->Bits() == kPlateBits && crProcessing_.enabled &&
        !GaussianBlur16(plate->View(), plate->View(), plate->MaxLevel(), crProcessing_.strength)) {
        return nullptr;
    }
    crProcessing_.changed = false;
    return source;
}

// Every pixel of the working image is written anew, so it need not follow a new source.
bool CImgCRPanoProc::RefreshWorkingImage() {
    // This also clears the stale flag, even when the filter below then reads the raw plate instead
    // of the source.
    CImg* source = GetSourceImage();
    if (source == nullptr) return false;
    auto* plate = ImageAs<CusCRPano>(raw_);
    auto* working = ImageAs<CusCRPano>(working_);
    if (plate && working && plate->Bits() == kPlateBits) {
        return plate->ApplyCRFilter(
            *working, mode_ == FilterKind::Enhance ? CusCRPano::kSharpness : CusCRPano::kContrast);
    }
    return WithBoth(source, working_.get(),
                    [](const auto& from, auto& to) { return from.CopyPixelsTo(to); });
}

bool CImgCRPanoProc::StretchWindow(Percentiles window) {
    // The rim is left out when the percentiles are taken, so its pixels do not shift the window.
    constexpr Borders kRim{CusCRPano::kRim, CusCRPano::kRim, CusCRPano::kRim, CusCRPano::kRim};
    return WithPano(working_.get(), [&](auto& working) {
        return working.StretchPercentileWindow(window.low, window.high,
                                               kRim.Inside(working.Pixels().Bounds()));
    });
}

CImg* CImgCRPanoProc::LinearImage() {
    // With Enhance, mode 0 also shows the filtered working image, since UnprocessedImage follows
    // this choice.
    return mode_ == FilterKind::Enhance ? working_.get() : GetSourceImage();
}

}  // namespace odentra
