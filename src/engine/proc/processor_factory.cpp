#include "engine/proc/processor_factory.h"

#include "engine/proc/ceph_processors.h"
#include "engine/proc/cr_processor.h"
#include "engine/proc/secondary_capture_processor.h"

namespace odentra {
namespace {

// `reuse` hands the record's settings to the cached processor and runs it. Without one, `create`
// makes it, or null; one that fails to start is dropped, and the next call tries again.
template <typename Family, typename Reuse, typename Create>
CImgProc* ReuseOrCreate(SMOXImage& record, Reuse reuse, Create create) {
    auto& cell = CImgProcFactory::GetCacheCell(record);
    if (auto* cached = dynamic_cast<Family*>(cell.get())) return reuse(*cached) ? cached : nullptr;

    std::unique_ptr<Family> made = create();
    if (!made) return nullptr;
    if (!made->Init()) made.reset();
    Family* processor = made.get();
    cell = std::move(made);
    return processor;
}

}  // namespace

CImgProc* CImgProcFactory::GetInstance(SMOXImage& record) {
    const FilterKind kind = RequestedFilterKind(record);
    if (record.state == ImageState::Preview) return GetSCProc(record, kind);
    if (record.state != ImageState::Full) return nullptr;

    switch (record.imageType) {
        case ImageType::Generic:
        case ImageType::Context: return nullptr;
        case ImageType::CR: return GetCRProc(record, kind);
        case ImageType::Cephalometric:
        case ImageType::CRCephalometric: return GetCephProc(record, kind);
        default: return GetSCProc(record, kind);
    }
}

void CImgProcFactory::ReleaseInstance(SMOXImage& record) {
    auto& cell = GetCacheCell(record);
    if (auto* processor = dynamic_cast<CImgProc*>(cell.get())) {
        processor->Release();
    } else {
        FreePixelBuffer(record.image.pixels);
    }
    cell.reset();
}

CImgProc* CImgProcFactory::GetCephProc(SMOXImage& record, FilterKind kind) {
    const auto reuse = [&](CImgCEPHProcBase& processor) {
        processor.SetMode(kind);
        if (auto* plate = dynamic_cast<CImgCRCEPHProc*>(&processor)) {
            plate->SetCRProcessing(record.crProcessingSwitch);
        }
        return processor.Process();
    };
    const auto create = [&]() -> std::unique_ptr<CImgCEPHProcBase> {
        switch (record.imageType) {
            case ImageType::Cephalometric: return std::make_unique<CImgCEPHProc>(record, kind);
            case ImageType::CRCephalometric: return std::make_unique<CImgCRCEPHProc>(record, kind);
            default: return nullptr;
        }
    };
    return ReuseOrCreate<CImgCEPHProcBase>(record, reuse, create);
}

CImgProc* CImgProcFactory::GetCRProc(SMOXImage& record, FilterKind kind) {
    const auto reuse = [&](CImgCRProc& processor) {
        processor.SetMode(kind);
        return processor.Process();
    };
    const auto create = [&] {
        return record.imageType == ImageType::CR ? std::make_unique<CImgCRProc>(record, kind)
                                                 : nullptr;
    };
    return ReuseOrCreate<CImgCRProc>(record, reuse, create);
}

CImgProc* CImgProcFactory::GetSCProc(SMOXImage& record, FilterKind kind) {
    const auto reuse = [&](CImgSCProc& processor) {
        processor.SetMode(kind);
        processor.SetLevel(record.filterParameter);
        processor.SetColorAdjustment(record.colorAdjustment);
        return processor.ProcessImages();
    };
    const auto create = [&] {
        return std::make_unique<CImgSCProc>(record, record.colorAdjustment, kind);
    };
    return ReuseOrCreate<CImgSCProc>(record, reuse, create);
}

}  // namespace odentra
