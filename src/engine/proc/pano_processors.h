#pragma once

#include <memory>

#include "engine/devices/pano/unit_parameters.h"
#include "engine/proc/cr_processing_state.h"
#include "engine/proc/processor.h"

namespace odentra {

/// Besides the raw image, a panoramic processor keeps a working copy that is stretched and
/// sharpened, and fits a display curve to that. The processing mode chooses what is shown: 0 the
/// plain window of the source, 1 and 2 the working image through one of two curves.
class CImgPanoProcBase : public CImgDXProc {
public:
    CImgPanoProcBase(SMOXImage& record, int processingMode, FilterKind kind, bool option,
                     int level);

    void Release() override;

    /// `level` limited to 1..10; with `option`, the setting in its place.
    static int GetFilterLevel(bool option, int level);

    // What the next run is to apply.
    void SetFilterSettings(FilterKind kind, bool option, int level);
    void SetProcessingMode(int mode);

protected:
    /// Makes the working and the display image for the raw one.
    bool CreateWorkingImages();

    /// What the working image is copied from, and mode 0 shows.
    virtual CImg* GetSourceImage() = 0;
    virtual bool IsSourceStale() const { return false; }

    /// `ComputeAutoLut`; for an image that it fails on, such as a flat one, the plain window.
    bool PrepareLuts();

    /// Stretches the working image and builds the tables of all modes.
    bool ComputeAutoLut();
    virtual bool FillBlackZone(double /*fraction*/) { return true; }
    virtual bool StretchWindow(Percentiles window) = 0;
    virtual bool SmoothAndStretch() { return true; }
    bool BuildLuts(const PowerMix& mix, int levels, double gain);

    /// The image whose plain window is built as table 0.
    virtual CImg* LinearImage() { return GetSourceImage(); }
    /// The image that mode 0 shows.
    virtual CImg* UnprocessedImage() { return LinearImage(); }
    /// Where the record keeps its processing mode.
    virtual int32_t& RecordedMode() = 0;

    /// Makes the display image for the processing mode.
    bool ApplyLut();
    virtual bool ApplyFilter() { return mode_ != FilterKind::Emboss || processed_->Emboss(); }

    bool HasImages() const { return raw_ && working_ && processed_; }
    bool IsEnhancedUnit() const { return IsEnhancedPanoUnit(record_.deviceSubType); }

    std::unique_ptr<CImg> working_;
    int filterLevel_;
    /// The display image does not show the processing mode yet.
    bool dirty_ = true;

private:
    void ChangeDisplayMode(CImgPano& display);

    int processingMode_;
    bool onlyLinear_ = false;
};

/// The image of a panoramic unit. Its curves are fitted once.
class CImgPANOProc final : public CImgPanoProcBase {
public:
    using CImgPanoProcBase::CImgPanoProcBase;

    bool CreateImages(SImage& image) override;
    bool Process() override;
    bool Rotate(int /*degrees*/) override { return false; }

private:
    CImg* GetSourceImage() override { return raw_.get(); }
    bool FillBlackZone(double fraction) override;
    bool StretchWindow(Percentiles window) override;
    bool SmoothAndStretch() override;
    CImg* UnprocessedImage() override;
    int32_t& RecordedMode() override { return record_.panoProcessingMode; }
    bool ApplyFilter() override;
};

/// A panoramic plate. Its working image comes from the plate's multi-resolution filter, so the
/// curves are fitted anew whenever a setting changes.
class CImgCRPanoProc final : public CImgPanoProcBase {
public:
    CImgCRPanoProc(SMOXImage& record, int processingMode, FilterKind kind, bool option, int level);

    bool CreateImages(SImage& image) override;
    bool Process() override;
    /// Never by a quarter turn.
    bool Rotate(int degrees) override;

    void SetCRProcessing(bool on) { crProcessing_.Switch(on); }

private:
    CImg* GetSourceImage() override;
    bool IsSourceStale() const override { return crProcessing_.changed; }
    bool StretchWindow(Percentiles window) override;
    CImg* LinearImage() override;
    int32_t& RecordedMode() override { return record_.crModeValue; }

    std::unique_ptr<CImg> BuildSourceImage();
    bool RefreshWorkingImage();

    CRProcessingState crProcessing_;
    /// The raw image, smoothed while CR processing is on.
    std::unique_ptr<CImg> source_;
    bool firstRun_ = true;
};

}  // namespace odentra
