#pragma once

#include <cstdint>

#include "engine/devices/cr/cr_intra_oral_image.h"
#include "engine/devices/cr/processing_box.h"
#include "header/metadata/pixel_size.h"

namespace odentra {

/// When the pixels are inverted around a run of the tool; with any other value, never.
enum class InversionMode : int32_t { AfterRun = 0, BeforeRun = 1, Never = 10 };

/// An intra-oral plate whose picture the external CR tool makes.
class CusCRIONevra final : public CusCRIO {
public:
    /// Looks the tool up in the machine's settings. The pixels pass to it and back below `folder`,
    /// or below the temporary folder when that is empty.
    CusCRIONevra(SImage& source, CPixelSize pixelSize, InversionMode inversion, Path folder);
    /// The copy knows no tool: it only receives the result.
    CusCRIONevra(const CusCRIONevra& other, CPixelSize pixelSize);

    void ComputeRange() override { SetFullWindow(); }
    /// What the tool reported at its last run.
    ExposureResults GetResults() override { return {cachedClass_, exposureRatio_, 0}; }

    bool SetExtension(int word) { return box_.SetExtension(word); }
    bool SetSharpen(bool sharpen) { return box_.SetFlag(sharpen); }

    /// Has the tool process this image, with a setting of 0 to 3, into one of the same size. After
    /// a failure that one holds the unprocessed pixels.
    bool RunExternal(CusCRIONevra& destination, int setting);

    static void Invert(CTImgNB<uint16_t>& image, int bits);

private:
    bool PassThroughTool(CTImgNB<uint16_t>& image);
    bool ReadResult(const Path& path, CTImgNB<uint16_t>& image);

    CPixelSize pixelSize_;
    InversionMode inversion_;
    Path folder_;
    NevraProcessingBox box_;
    float exposureRatio_ = 0;
};

}  // namespace odentra
