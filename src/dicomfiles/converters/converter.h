#pragma once

#include <memory>
#include <span>

#include "dicomfiles/converters/image_attributes.h"
#include "dicomfiles/converters/pixel_source.h"
#include "header/headers.h"

namespace odentra {

/// Turns a DICOM image object into the header of its modality and gives out its pixels. This class
/// reads the files of the family's oldest writers; `CFichierDicomToHeaderV1` reads all others.
///
/// The header starts as a copy of the template, which supplies size, depth, path, type and state.
/// A fill never fails: what the file lacks stays as the template had it. The image object must
/// outlive the converter.
class CFichierDicomToHeader {
public:
    CFichierDicomToHeader(const CDicomIOD& image, const CHeader& templateHeader);
    virtual ~CFichierDicomToHeader() = default;

    /// False without a header or a usable pixel source.
    bool Succeeded() const { return succeeded_; }
    /// Null for a type that the converter does not read, or a template of another class.
    CHeader* GetHeader() { return header_.get(); }

    Photometric GetPhotometric() const { return pixels_.GetPhotometric(); }
    NativeStatus GetPixels(std::span<uint8_t> buffer) const { return pixels_.GetPixels(buffer); }

protected:
    /// Converts nothing yet: a derived class calls `Convert` once its own fills are in place.
    CFichierDicomToHeader(const CDicomIOD& image, Monochrome1 monochrome1);
    void Convert(const CHeader& templateHeader);

    const ImageAttributes& File() const { return file_; }
    /// Whether the values of a "MONOCHROME1" image are inverted where they are taken out.
    bool InvertsMonochrome1() const {
        return pixels_.GetMonochrome1() == Monochrome1::InvertPixels;
    }
    /// The header is always of its type's class, so each fill knows what it may ask for.
    template <class Class = CHeader>
    Class& Header() {
        return static_cast<Class&>(*header_);
    }

    // One fill for each modality.
    virtual void FillModality();
    virtual void FillCommon();
    virtual void FillDX();
    void FillPano();
    void FillCeph();
    void FillIntraOral();
    void FillSensor();
    void FillVL();
    void FillCamera() { FillVL(); }
    void FillSC();

    // The records of every header.
    void FillPatient();
    void FillStudy();
    void FillUIDs();
    virtual void FillEquipment();
    virtual void FillImageComments();
    void FillRequestAttributes();
    virtual void FillAnatomicRegion();
    virtual void FillToothNumbers();
    virtual void FillOrientation();
    virtual void FillFilter();
    void FillDrawingStoreVersion();
    void FillDrawingStore();
    void FillPixelChecksum();

    // The records of radiographs; scanned images share the display and the LUT.
    void FillExposure();
    virtual void FillDisplay();
    virtual void FillPixelSpacing();
    virtual void FillGrayLUT();
    virtual void FillDXPrivateValue();

    // Steps that both converters take, each from its own modules.
    void TakeCommentAndDate();
    void TakeRegionKind(std::span<const CElementSequence> regionItems);
    void TakeTeeth(std::span<const CElementSequence> toothItems);
    void TakeTeethOfRegion();
    void TakeRotation(std::optional<double> degrees);
    void TakeFilter(const Attributes& module);
    void TakePrivateValue(const Attributes& module);

private:
    ImageAttributes file_;
    std::unique_ptr<CHeader> header_;
    PixelSource pixels_;
    bool succeeded_ = false;
};

/// Assigns as headers of the class of `type`. False when either is of no such class.
bool AssignHeader(CHeader& target, const CHeader& source, ImageType type);

}  // namespace odentra
