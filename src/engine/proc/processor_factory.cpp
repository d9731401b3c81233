/*
 * Picks, makes and reruns the image processor that belongs to a record. `GetInstance` routes by
 * image state, then by image type, to a family step, and that step hands `ReuseOrCreate` two
 * lambdas: one updates and runs a cached processor, the other builds a new one. They share the
 * cache cell inside the record, which owns the processor, so the returned pointer is borrowed and
 * ends with `ReleaseInstance` or when another processor takes its place. After a null result the
 * cell may still hold a processor whose last run failed.
 */
#include "engine/proc/processor_factory.h"

#include "engine/application.h"
#include "engine/proc/ceph_processors.h"
#include "engine/proc/cr_intra_oral_processor.h"
#include "engine/proc/cr_processor.h"
#include "engine/proc/pano_processors.h"
#include "engine/proc/secondary_capture_processor.h"
#include "engine/proc/sensor_processor.h"
#include "platform/message.h"

namespace odentra {
namespace {

// `reuse` hands the record's settings to the cached processor and runs it. Without one, `create`
// makes it, or null; one that fails to start is dropped, and the next call tries again.
template <typename Family, typename Reuse, typename Create>
CImgProc* ReuseOrCreate(SMOXImage& record, Reuse reuse, Create create) {
    auto& cell = CImgProcFactory::GetCacheCell(record);
    // A cached processor of another family fails the cast and counts as absent, so a record that
    // goes from preview to full can change families. A failed run returns null but leaves the
    // processor cached for the next call.
    if (auto* cached = dynamic_cast<Family*>(cell.get())) return reuse(*cached) ? cached : nullptr;

    std::unique_ptr<Family> made = create();
    // Leaves before the cell is touched, so a refusal keeps whatever was cached.
    if (!made) return nullptr;
    if (!made->Init()) made.reset();
    // Taken before the move empties `made`. After a failed `Init` it is null, and the assignment
    // then clears the cell and destroys a processor of another family that was still there.
    Family* processor = made.get();
    cell = std::move(made);
    return processor;
}

// Sets both options between construction and `Init`, because they take effect when the images are
// created. A reused processor keeps the values it was made with, since the reuse step in
// `GetIOProc` does not pass them again.
std::unique_ptr<CImgNSQProc> NewSensorProcessor(SMOXImage& record, int setting, FilterKind kind) {
    auto processor = std::make_unique<CImgNSQProc>(
        record, setting, kind, record.modelName, SensorSetupOf(record).pair, record.deviceSubType);
    const CDllMOX_SDKApp& application = CDllMOX_SDKApp::Instance();
    processor->SetUseNSQ1Classes(application.UsesNSQ1Classes());
    processor->SetSensorOption(application.SensorOption());
    return processor;
}

}  // namespace

CImgProc* CImgProcFactory::GetInstance(SMOXImage& record) {
    const FilterKind kind = RequestedFilterKind(record);
    // Has to come before the next test, which would turn previews away. A preview of any type,
    // even `Generic`, gets the secondary capture processor.
    if (record.state == ImageState::Preview) return GetSCProc(record, kind);
    if (record.state != ImageState::Full) return nullptr;

    switch (record.imageType) {
        // Listed by name because `default` would otherwise give them a secondary capture
        // processor.
        case ImageType::Generic:
        case ImageType::Context: return nullptr;
        case ImageType::Panoramic:
            return GetPanoProc(record, record.panoProcessingMode, kind, record.filterByte,
                               record.filterParameter);
        // CR panoramics take their mode from `crModeValue`; the family step is the same as above.
        case ImageType::CRPanoramic:
            return GetPanoProc(record, record.crModeValue, kind, record.filterByte,
                               record.filterParameter);
        case ImageType::CR: return GetCRProc(record, kind);
        case ImageType::Cephalometric:
        case ImageType::CRCephalometric: return GetCephProc(record, kind);
        case ImageType::Sensor:
        case ImageType::FullMouthSeries: return GetIOProc(record, record.sensorMode, kind);
        case ImageType::CRIntraOral: return GetIOProc(record, record.crSensorMode, kind);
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
    // Comes last, as it destroys the processor that `Release` ran on. With the cell empty,
    // `GetInstance` builds a new processor, and a second `ReleaseInstance` frees the record's
    // pixels.
    cell.reset();
}

CImgProc* CImgProcFactory::GetPanoProc(SMOXImage& record, int processingMode, FilterKind kind,
                                       bool option, int level) {
    const auto reuse = [&](CImgPanoProcBase& processor) {
        processor.SetFilterSettings(kind, option, level);
        processor.SetProcessingMode(processingMode);
        if (auto* plate = dynamic_cast<CImgCRPanoProc*>(&processor)) {
            plate->SetCRProcessing(record.crProcessingSwitch);
        }
        return processor.Process();
    };
    const auto create = [&]() -> std::unique_ptr<CImgPanoProcBase> {
        switch (record.imageType) {
            case ImageType::Panoramic:
                return std::make_unique<CImgPANOProc>(record, processingMode, kind, option, level);
            case ImageType::CRPanoramic:
                return std::make_unique<CImgCRPanoProc>(record, processingMode, kind, option,
                                                        level);
            default: return nullptr;
        }
    };
    return ReuseOrCreate<CImgPanoProcBase>(record, reuse, create);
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

CImgProc* CImgProcFactory::GetIOProc(SMOXImage& record, int setting, FilterKind kind) {
    const ImageType type = record.imageType;
    const bool sensor = type == ImageType::Sensor || type == ImageType::FullMouthSeries;
    // Tested before the cache, because `create` below takes whatever is not a sensor for a CR
    // plate. This exit shows no message.
    if (!sensor && type != ImageType::CRIntraOral) return nullptr;

    const auto reuse = [&](CImgIOProcBase& processor) {
        processor.SetMode(kind);
        processor.SetSetting(setting);
        if (auto* plate = dynamic_cast<CImgCRIOProc*>(&processor)) {
            plate->SetCRProcessing(record.crProcessingSwitch);
        }
        return processor.Process();
    };
    const auto create = [&]() -> std::unique_ptr<CImgIOProcBase> {
        if (sensor) return NewSensorProcessor(record, setting, kind);
        return std::make_unique<CImgCRIOProc>(record, setting, kind);
    };
    // A failed `Init` leaves the cell empty, which the test below takes as its sign to show the
    // message. A later call that fails the same way shows it again.
    CImgProc* processor = ReuseOrCreate<CImgIOProcBase>(record, reuse, create);
    // A processor that only failed to run again is still in its cell.
    if (!GetCacheCell(record)) ShowMessage("Not able to initialize the image processings", "Error");
    return processor;
}

CImgProc* CImgProcFactory::GetSCProc(SMOXImage& record, FilterKind kind) {
    const auto reuse = [&](CImgSCProc& processor) {
        processor.SetMode(kind);
        processor.SetLevel(record.filterParameter);
        processor.SetColorAdjustment(record.colorAdjustment);
        return processor.ProcessImages();
    };
    const auto create = [&] {
        // `make_unique` never gives null, so a null result of this step means that `Init` or
        // `ProcessImages` failed.
        return std::make_unique<CImgSCProc>(record, record.colorAdjustment, kind);
    };
    return ReuseOrCreate<CImgSCProc>(record, reuse, create);
}

}  // namespace odentra
