/*
 * The base versions of the image operations do nothing and answer false, zero or an empty result,
 * so a class overrides just what it offers. The corner methods do work here, on an optional
 * record: without one, turning and flipping have no effect.
 */
#include "header/interface/image.h"

namespace odentra {

bool CImg::MakeDisplayDib(UniqueDib&, CTVector<uint32_t>*) const { return false; }
bool CImg::QueryDeviceFlag() const { return false; }
bool CImg::MaskCutCorners(int) { return false; }
ExposureResults CImg::GetResults() { return {}; }
bool CImg::ExportToSImage(SImage&) const { return false; }
bool CImg::ExportResized(SImage&, double) const { return false; }
bool CImg::SetHighLight(int, int) { return false; }
bool CImg::DrawHighLight(Point, Dib&) { return false; }
bool CImg::Mirror() { return false; }
bool CImg::Flip() { return false; }
bool CImg::Rotate(int, bool) { return false; }
bool CImg::Erode(const StructuringElement&) { return false; }
bool CImg::Dilate(const StructuringElement&) { return false; }
bool CImg::Close(const StructuringElement&) { return false; }
bool CImg::Open(const StructuringElement&) { return false; }
bool CImg::TopHat(const StructuringElement&) { return false; }
bool CImg::BottomHat(const StructuringElement&) { return false; }
bool CImg::TopHatContrast(const StructuringElement&) { return false; }
bool CImg::GaussianFilter(const GaussianBand&) { return false; }
bool CImg::Enhance(int) { return false; }
bool CImg::Convolve(const CTFilter<double>&) { return false; }
bool CImg::Emboss() { return false; }
int CImg::GetHeight() const { return 0; }
int CImg::GetWidth() const { return 0; }
int CImg::GetBitsPerSample() const { return 0; }
int CImg::GetSamplesPerPixel() const { return 0; }

bool CImg::SetCorners(const CInfosCorners& corners) {
    corners_ = corners;
    return true;
}

void CImg::CopyCorners(const CImg& other) {
    if (other.corners_) {
        // Goes through the virtual setter, so that a class which overrides it also sees copied
        // corners.
        SetCorners(*other.corners_);
    } else {
        corners_.reset();
    }
}

void CImg::RotateCorners(int degrees, bool clockwise) {
    // The record takes a clockwise angle: 90 degrees anticlockwise is passed on as 360 - 90 = 270.
    // An angle that `TurnBy` rejects leaves the corners as they are.
    if (corners_ && TurnBy(degrees)) corners_->Rotate(clockwise ? degrees : 360 - degrees);
}

void CImg::FlipCorners(bool leftRight) {
    if (!corners_) return;
    if (leftRight) {
        corners_->MirrorLeftRight();
    } else {
        corners_->FlipTopBottom();
    }
}

CutCorners CImg::CornerLegs() const {
    if (!corners_) return {};
    // The legs go in by position, so this order must match that of `CutCorners`.
    return {corners_->topLeft, corners_->topRight, corners_->bottomLeft, corners_->bottomRight};
}

bool CImg::SetRect(const Rect& rect) {
    rect_ = rect;
    return true;
}

}  // namespace odentra
