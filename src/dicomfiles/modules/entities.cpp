/*
 * Assembles the modules of each entity, and decides from the image type and the presentation flag
 * which class fills which slot. The `Build...` templates hold that decision once and are run with
 * a `Reader` over a data set or a `Writer` over a header, so a written image is read back with the
 * same set of modules. Every step reports into the entity's own `status`, and a failure makes the
 * later steps leave their slots null. Appending then skips the null slots.
 */
#include "dicomfiles/modules/entities.h"

#include <initializer_list>

#include "dicomfiles/modules/building/build_step.h"
#include "header/header.h"

namespace odentra {
namespace {

// Reading and writing choose the same modules, and their constructors have the same shape. `Source`
// is the data set or the header; `option` is the mark or the implicit-VR flag.
template <class Source>
struct ModuleBuilder {
    // Refers to the entity's own member, so that each step sees the failure of an earlier one. A
    // builder must therefore not outlive its entity.
    ModuleStatus& status;
    Source& source;
    ModuleChoice choice;
    bool option;

    // Builds the class that the slot is declared with, which is deduced from the pointer.
    template <class Module>
    void Plain(std::unique_ptr<Module>& slot) const {
        BuildStep<Module>(status, slot, source, option);
    }

    // Builds `Variant` into a slot of its base class, so the class has to be named by the caller,
    // and it takes the private block as an extra argument.
    template <class Variant, class Module>
    void Private(std::unique_ptr<Module>& slot) const {
        BuildStep<Variant>(status, slot, source, choice.privateBlock, option);
    }

    // For presentation or foreign images the named variant is ignored and the slot's declared
    // class is built instead.
    template <class Variant, class Module>
    void PrivateOrPlain(std::unique_ptr<Module>& slot) const {
        if (choice.presentationOrForeign) return Plain(slot);
        Private<Variant>(slot);
    }
};

using Reader = ModuleBuilder<CInfosDicomList>;
using Writer = ModuleBuilder<const CHeader>;

// Filtered pixels count as ready for presentation, so they get the plain modules even when a
// private block is given. The block may be left out for entities that have no private variants.
ModuleChoice ChoiceOf(const CHeader& header, uint16_t privateBlock = kNoPrivateBlock) {
    return {header.imageType, header.filter.filtered, privateBlock};
}

template <class Builder>
void BuildEquipment(CEquipmentIE& entity, const Builder& build) {
    // `Builder` is a template parameter, so the compiler needs the word `template` to take the `<`
    // as the start of template arguments.
    build.template PrivateOrPlain<CGeneralEquipmentModuleBelvix>(entity.generalEquipment);
    if (IsScanned(build.choice.imageType)) build.Plain(entity.scEquipment);
}

template <class Builder>
void BuildSeries(CSeriesIE& entity, const Builder& build) {
    build.Plain(entity.generalSeries);
    // For the types that state their intent, `CDicomIOD` reads it from this module before it
    // builds the image.
    if (IsDigitalXRay(build.choice.imageType)) build.Plain(entity.dxSeries);
    if (IsCR(build.choice.imageType)) build.Plain(entity.crSeries);
}

// The image modules between the general one and the pixels.
template <class Builder>
void BuildModality(CImageIE& entity, const Builder& build) {
    const ImageType type = build.choice.imageType;
    if (IsDigitalXRay(type)) {
        build.Plain(entity.dxAnatomy);
        build.Plain(entity.dxDetector);
        build.Plain(entity.dxPositioning);
    }
    if (IsXRay(type)) build.Plain(entity.dose);
    // Bypasses the presentation flag, so on reading the block passed here can be
    // `kNoPrivateBlock`.
    if (IsScanned(type)) build.template Private<CSCImageModuleBelvix>(entity.scImage);

    // Each case names only the private variant. The plain one follows from the slot, so a
    // panoramic image for presentation gets the same `CDXImageModule` as a sensor image.
    switch (type) {
        case ImageType::Sensor:
            build.template PrivateOrPlain<CDXImageModuleBelvix>(entity.dxImage);
            // Sensor and intra-oral images differ only in this private variant; their plain module
            // is the same.
            return build.template PrivateOrPlain<CNSQImageModuleBelvix>(entity.intraOralImage);
        case ImageType::IntraOral:
            build.template PrivateOrPlain<CDXImageModuleBelvix>(entity.dxImage);
            return build.template PrivateOrPlain<CIntraOralImageBelvix>(entity.intraOralImage);
        // Has no variant of its own and shares the general one for digital radiographs.
        case ImageType::ExtraOral:
            return build.template PrivateOrPlain<CDXImageModuleBelvix>(entity.dxImage);
        case ImageType::Panoramic:
            return build.template PrivateOrPlain<CPANOImageModuleBelvix>(entity.dxImage);
        case ImageType::Cephalometric:
            return build.template PrivateOrPlain<CCEPHALOImageModuleBelvix>(entity.dxImage);
        // The four computed types differ in their variants but share one slot and one plain
        // module.
        case ImageType::CR:
            return build.template PrivateOrPlain<CCRImageModuleBelvix>(entity.crImage);
        case ImageType::CRIntraOral:
            return build.template PrivateOrPlain<CCRIOImageModuleBelvix>(entity.crImage);
        case ImageType::CRPanoramic:
            return build.template PrivateOrPlain<CCRPANOImageModuleBelvix>(entity.crImage);
        case ImageType::CRCephalometric:
            return build.template PrivateOrPlain<CCRCEPHImageModuleBelvix>(entity.crImage);
        case ImageType::Camera:
            return build.template PrivateOrPlain<CKMVImageModuleBelvix>(entity.vlImage);
        case ImageType::VisibleLight:
            return build.template PrivateOrPlain<CVLImageModuleBelvix>(entity.vlImage);
        // Types without a case, such as `Generic`, get no further module and do not fail for it.
        default: return;
    }
}

void AppendModules(CInfosDicomList& dataSet, std::initializer_list<const DicomModule*> modules) {
    for (const DicomModule* module : modules) {
        // A null slot is normal: it belongs to a module that the image type does not have.
        if (module) module->AppendTo(dataSet);
    }
}

}  // namespace

CStudyIE::CStudyIE(CInfosDicomList& dataSet, bool mark) {
    BuildStep<CGeneralStudyModule>(status, generalStudy, dataSet, mark);
}

CStudyIE::CStudyIE(const CHeader& header, bool implicitVr) {
    BuildStep<CGeneralStudyModule>(status, generalStudy, header, implicitVr);
}

CEquipmentIE::CEquipmentIE(CInfosDicomList& dataSet, const ModuleChoice& choice, bool mark) {
    BuildEquipment(*this, Reader{status, dataSet, choice, mark});
}

CEquipmentIE::CEquipmentIE(const CHeader& header, uint16_t privateBlock, bool implicitVr) {
    BuildEquipment(*this, Writer{status, header, ChoiceOf(header, privateBlock), implicitVr});
}

void CEquipmentIE::AppendTo(CInfosDicomList& dataSet) const {
    AppendModules(dataSet, {generalEquipment.get(), scEquipment.get()});
}

CSeriesIE::CSeriesIE(CInfosDicomList& dataSet, ImageType imageType, bool mark) {
    // Only the type is given and the rest keeps its defaults, as `BuildSeries` builds plain
    // modules only and never looks at the flag or the block.
    BuildSeries(*this, Reader{status, dataSet, {imageType}, mark});
}

CSeriesIE::CSeriesIE(const CHeader& header, bool implicitVr) {
    BuildSeries(*this, Writer{status, header, ChoiceOf(header), implicitVr});
}

void CSeriesIE::AppendTo(CInfosDicomList& dataSet) const {
    AppendModules(dataSet, {generalSeries.get(), dxSeries.get(), crSeries.get()});
}

CPatientIE::CPatientIE(CInfosDicomList& dataSet, bool mark) {
    BuildStep<CPatientModule>(status, patient, dataSet, mark);
}

CPatientIE::CPatientIE(const CHeader& header, bool implicitVr) {
    BuildStep<CPatientModule>(status, patient, header, implicitVr);
}

CImageIE::CImageIE(CInfosDicomList& dataSet, const ModuleChoice& choice, bool mark) {
    const Reader build{status, dataSet, choice, mark};
    build.PrivateOrPlain<CGeneralImageModuleBelvix>(generalImage);
    BuildModality(*this, build);
    // After a failure in any module above, the pixels are not read at all.
    build.Plain(imagePixel);
}

CImageIE::CImageIE(const CHeader& header, ByteSpan pixels, Icon icon, uint16_t privateBlock,
                   bool implicitVr) {
    // Makes the same choice as `PrivateOrPlain`, spelled out because the constructors also take
    // the icon, for which the builder has no argument.
    if (header.filter.filtered) {
        BuildStep<CGeneralImageModule>(status, generalImage, header, icon, implicitVr);
    } else {
        BuildStep<CGeneralImageModuleBelvix>(status, generalImage, header, icon, privateBlock,
                                             implicitVr);
    }
    BuildModality(*this, Writer{status, header, ChoiceOf(header, privateBlock), implicitVr});
    // Called directly for the same reason: the pixels are an extra argument.
    BuildStep<CImagePixelModule>(status, imagePixel, header, pixels, implicitVr);
}

void CImageIE::AppendTo(CInfosDicomList& dataSet) const {
    AppendModules(dataSet, {generalImage.get(), imagePixel.get(), dxImage.get(), dxAnatomy.get(),
                            dxDetector.get(), dxPositioning.get(), intraOralImage.get(), dose.get(),
                            vlImage.get(), scImage.get(), crImage.get()});
}

}  // namespace odentra
