/*
 * A grey image creates its LUT description on demand through a virtual factory, so a panoramic
 * image gets one tied to its own processing state.
 */
#include "header/interface/grey_interfaces.h"

#include "primitives/palette.h"

namespace odentra {

std::unique_ptr<CInfosLUTGray> CImgNB::CreateLutInfo() {
    return std::make_unique<CInfosLUTGray>(CInfosLUTGray::kWithoutGamma,
                                           CInfosLUTGray::kDefaultSize);
}

void CImgNB::EnsureLutInfo() {
    if (!lutInfo_) lutInfo_ = CreateLutInfo();
}

void CImgNB::CopyInfoFrom(const CImgNB& other) {
    CopyCorners(other);
    EnsureLutInfo();
    // Assigns into the description that this class made, so its kind is kept; a source without one
    // leaves the present values.
    if (other.lutInfo_) *lutInfo_ = *other.lutInfo_;
}

void CImgNB::ApplyColorPalette(Dib* dib) const {
    if (!dib || !lutInfo_) return;
    GetImgNBPalette().MapToColors(lutInfo_->Get8BitLUT(), Display().colorLUT, DibPalette(dib));
}

// The description leaves the state's listeners as it dies, so it must go first.
CImgPano::~CImgPano() { lutInfo_.reset(); }

std::unique_ptr<CInfosLUTGray> CImgPano::CreateLutInfo() {
    return std::make_unique<CInfosLUTGrayPano>(processingState_);
}

}  // namespace odentra
