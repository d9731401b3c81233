#pragma once

#include <memory>
#include <vector>

#include "engine/filter_kind.h"
#include "header/interface/grey_interfaces.h"
#include "records/image_record.h"

namespace odentra {

/// Makes the picture of one record. It takes the record's pixels over into a raw image of full
/// depth, and runs its modality's chain from there into the processed image, which is what is
/// shown. The record owns its processor; `CImgProcFactory` makes and finds it.
class CImgProc : public CachedProcessor {
public:
    CImgProc(SMOXImage& record, FilterKind mode);
    CImgProc(const CImgProc&) = delete;
    CImgProc& operator=(const CImgProc&) = delete;

    /// Builds the images and the first picture. The record's pixels are gone once the raw image is
    /// built, also when a later step fails.
    virtual bool Init();

    /// Builds the raw image, which takes the pixels of `image`, and the others.
    virtual bool CreateImages(SImage& image) = 0;
    virtual void FreeImages();

    /// Lets go of the images and the settings, ahead of destruction.
    virtual void Release();

    /// Builds or refreshes `dib` from the processed image.
    virtual bool ConvertToHGLOBAL(UniqueDib& dib);

    // These three act on every image of the processor.
    virtual bool Mirror();
    /// Clockwise by 90, 180 or 270 degrees; the grey images take any other angle as no turn. The
    /// record gets the new size.
    virtual bool Rotate(int degrees);
    virtual bool ApplyCorners();

    /// Writes the raw image's corners into the record; false when it has none.
    bool StoreCorners(SMOXImage& record) const;

    /// Copies the raw or the processed image into `target`, which has no pixels yet.
    bool ExportImage(SImage& target, bool processed) const;

    /// The filter to apply at the next run.
    void SetMode(FilterKind mode) { mode_ = mode; }
    /// Whether that is another than the last one applied.
    virtual bool IsModeChanged() const;
    /// Tells the record which filter is in force.
    void StoreMode();

protected:
    /// Has a member image mirrored, turned and freed with the raw and the processed one, whenever
    /// it exists. For constructors.
    void KeepInStep(std::unique_ptr<CImg>& image) { images_.push_back(&image); }

    /// Gives the processed image, if it is grey, the colour map and the LUT to be shown through.
    void LoadDisplaySettings(int colourMap, const SLutBlock& lut);

    /// Writes those into the palette of `dib`.
    void ApplyProcessedPalette(Dib* dib) const;

    SMOXImage& record_;
    FilterKind mode_;
    /// The strength of the filter.
    int level_;
    std::unique_ptr<CImg> raw_;
    std::unique_ptr<CImg> processed_;
    bool initialised_ = false;

private:
    template <typename Operation>
    bool ForEachImage(Operation operation);

    std::vector<std::unique_ptr<CImg>*> images_{&raw_, &processed_};
};

/// The base of the X-ray processors, whose pictures are shown through the record's LUT.
class CImgDXProc : public CImgProc {
public:
    using CImgProc::CImgProc;

    bool Init() override;
    bool ConvertToHGLOBAL(UniqueDib& dib) override;

    /// Runs as much of the chain as the changed settings call for, and ends with `StoreMode`.
    virtual bool Process() = 0;
};

/// The image as its own class; null when it is absent or of another.
template <typename Image>
Image* ImageAs(const std::unique_ptr<CImg>& image) {
    return dynamic_cast<Image*>(image.get());
}

}  // namespace odentra
