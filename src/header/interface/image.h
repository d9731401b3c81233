#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "header/metadata/corners.h"
#include "header/metadata/grey_lut.h"
#include "header/metadata/presentation.h"
#include "primitives/containers/cut_corners.h"
#include "primitives/images/grey_image.h"

namespace odentra {

/// What a processor can ask of any image, whatever its modality, device and depth. An operation
/// that a class does not offer answers false or 0, and leaves its arguments alone.
class CImg {
public:
    CImg(const CImg&) = delete;
    CImg& operator=(const CImg&) = delete;
    virtual ~CImg() = default;

    /// Renders into `dib`, reusing or replacing it. A grey image counts the bytes into `histogram`.
    virtual bool MakeDisplayDib(UniqueDib& dib, CTVector<uint32_t>* histogram = nullptr) const;
    /// Whether acquisition accepts images of this class: a constant answer per device.
    virtual bool QueryDeviceFlag() const;
    /// Paints a sensor's cut corners in the grey `level`.
    virtual bool MaskCutCorners(int level);
    /// The exposure evaluation; all zero where there is none.
    virtual ExposureResults GetResults();

    /// Fills a record that has no pixels yet with a copy of the image.
    virtual bool ExportToSImage(SImage& target) const;
    /// The same, resized by `factor` and with 8 bits per sample.
    virtual bool ExportResized(SImage& target, double factor) const;

    /// Prepares a disc that shows the pixels under it with their own levels stretched.
    virtual bool SetHighLight(int radius, int histogramBits);
    /// Draws that disc over this image's display DIB.
    virtual bool DrawHighLight(Point centre, Dib& dib);

    virtual bool Mirror();
    virtual bool Flip();
    virtual bool Rotate(int degrees, bool clockwise);

    virtual bool Erode(const StructuringElement& element);
    virtual bool Dilate(const StructuringElement& element);
    virtual bool Close(const StructuringElement& element);
    virtual bool Open(const StructuringElement& element);
    virtual bool TopHat(const StructuringElement& element);
    virtual bool BottomHat(const StructuringElement& element);
    virtual bool TopHatContrast(const StructuringElement& element);

    virtual bool GaussianFilter(const GaussianBand& band);
    /// The class's own enhancement, at a strength of `level`.
    virtual bool Enhance(int level);
    virtual bool Convolve(const CTFilter<double>& kernel);
    virtual bool Emboss();

    virtual int GetHeight() const;
    virtual int GetWidth() const;
    virtual int GetBitsPerSample() const;
    virtual int GetSamplesPerPixel() const;

    /// Replaces the corner record by a copy of `corners`.
    virtual bool SetCorners(const CInfosCorners& corners);
    /// Takes the other image's corner record through `SetCorners`, or drops its own if there is
    /// none.
    void CopyCorners(const CImg& other);
    void RotateCorners(int degrees, bool clockwise);
    /// Mirrors the corner record with `leftRight`, else flips it top to bottom.
    void FlipCorners(bool leftRight);
    const std::optional<CInfosCorners>& Corners() const { return corners_; }
    /// The corner record as the typed images take it; without a record, no corner is cut.
    CutCorners CornerLegs() const;

    /// Keeps a rectangle for the device class's own use.
    virtual bool SetRect(const Rect& rect);
    const Rect& StoredRect() const { return rect_; }

    /// The grey LUT through which the image is shown; null for a colour image.
    CInfosLUTGray* LutInfo() { return lutInfo_.get(); }
    const CInfosLUTGray* LutInfo() const { return lutInfo_.get(); }
    CInfosDisplay& Display() { return display_; }
    const CInfosDisplay& Display() const { return display_; }

    /// The top of the window of a sensor's preset tables; 0 until the sensor's class notes it.
    uint16_t LutWindowHigh() const { return lutWindowHigh_; }
    void SetLutWindowHigh(uint16_t level) { lutWindowHigh_ = level; }

protected:
    CImg() = default;

    /// A class that holds the state which this listens to must reset it in its destructor.
    std::unique_ptr<CInfosLUTGray> lutInfo_;

private:
    std::optional<CInfosCorners> corners_;
    CInfosDisplay display_;
    Rect rect_;
    uint16_t lutWindowHigh_ = 0;
};

}  // namespace odentra
