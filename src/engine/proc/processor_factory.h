#pragma once

#include <memory>

#include "engine/filter_kind.h"
#include "records/image_record.h"

namespace odentra {

class CImgProc;

/// Chooses a record's processor by modality, makes it on first use and keeps it in the record.
class CImgProcFactory {
public:
    CImgProcFactory() = delete;

    /// The record's processor, with its picture up to date with the record's settings; null when
    /// there is no picture. The record goes on owning it.
    static CImgProc* GetInstance(SMOXImage& record);

    /// Ends the processor; a record that has none loses its pixels instead.
    static void ReleaseInstance(SMOXImage& record);

    /// Whether this is a full X-ray image.
    static bool IsProcessable(const SMOXImage& record, bool ignoreState) {
        return (ignoreState || record.state == ImageState::Full) && IsXRay(record.imageType);
    }

    static std::unique_ptr<CachedProcessor>& GetCacheCell(SMOXImage& record) {
        return record.processorCache;
    }

    // The step of `GetInstance` for each family. Null for a type that the family does not serve.

    static CImgProc* GetPanoProc(SMOXImage& record, int processingMode, FilterKind kind,
                                 bool option, int level);
    static CImgProc* GetCephProc(SMOXImage& record, FilterKind kind);
    static CImgProc* GetCRProc(SMOXImage& record, FilterKind kind);
    static CImgProc* GetIOProc(SMOXImage& record, int setting, FilterKind kind);
    static CImgProc* GetSCProc(SMOXImage& record, FilterKind kind);
};

}  // namespace odentra
