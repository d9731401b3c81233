#pragma once

// One header class for each modality.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "header/header.h"
#include "header/metadata/cephalometric.h"
#include "header/metadata/exposure.h"
#include "header/metadata/grey_lut.h"
#include "header/metadata/panoramic.h"
#include "header/metadata/sensor.h"

namespace odentra {

/// An extra-oral radiograph, and the base of all X-ray headers.
class CHeaderDX : public CHeader {
public:
    static constexpr int kNoPrivateValue = -1;

    CInfosExp exposure;
    CInfosDisplay display;
    CInfosLUTGray lut;
    /// The X-ray header's own pixel size, which calibrates measurements.
    CPixelSize measurePixelSize;
    int lutPrivateValue = kNoPrivateValue;
    /// Empty in a new header, "LIN" after `Reset`.
    std::string pixelIntensityRelationship;
    int16_t pixelIntensitySign = -1;  ///< The record's `detectorValue`.
    /// The three processing values, carried unchanged.
    float exposureIndicator1 = 0;
    int exposureIndicator2 = 0;
    float exposureIndicator3 = 0;
    CDetector detector;

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;

    /// Keeps the first 16 characters.
    void SetPixelIntensityRelationship(std::string_view text);
};

/// An intra-oral radiograph.
class CHeaderIO : public CHeaderDX {
public:
    void Reset() override;
};

/// The raw image of an intra-oral sensor.
class CHeaderNsq : public CHeaderIO {
public:
    CInfosNsq sensor;

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;
};

/// A panoramic radiograph.
class CHeaderPano : public CHeaderDX {
public:
    CInfosPano pano;
    CInfosPanoProcess panoProcess;

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;
};

/// A cephalometric radiograph.
class CHeaderCeph : public CHeaderDX {
public:
    CInfosCeph ceph;

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;

    CInfosCeph& GetInfosCeph() { return ceph; }
    const CInfosCeph& GetInfosCeph() const { return ceph; }
    void SetInfosCeph(const CInfosCeph& infos) { ceph = infos; }
};

/// A computed radiograph, read from a storage plate.
class CHeaderCR : public CHeaderDX {
public:
    SProcessingSettings crProcessing;
    bool crFlag = false;  ///< The record's `crProcessedFlag`.

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;

    /// Becomes the header of a new, plain X-ray image in a series of its own.
    void ConvertToDX(bool processed);
    void SetCRFlag(bool flag) { crFlag = flag; }
    const SProcessingSettings& GetCRProcessing() const { return crProcessing; }
};

class CHeaderCRIO : public CHeaderCR {
public:
    CInfosNsq sensor;

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;
};

class CHeaderCRPano : public CHeaderCR {
public:
    CInfosPanoProcess panoProcess;

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;
};

class CHeaderCRCeph : public CHeaderCR {
public:
    void Reset() override;
};

/// A visible-light picture.
class CHeaderVL : public CHeader {
public:
    SColorAdjustment colorAdjustment;  ///< Survives `Reset`.

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;
};

/// A picture from the intra-oral camera.
class CHeaderKmv : public CHeaderVL {
public:
    void Reset() override;
};

enum class ScanSource : int32_t {
    None = 0,
    CutAndPaste = 1,
    Twain = 2,
    FileImport = 3,
    DigitalCamera = 4,
};

/// A scanned, pasted or imported picture.
class CHeaderSC : public CHeader {
public:
    ScanSource scanSource{};
    SColorAdjustment colorAdjustment;  ///< Survives `Reset`.
    CInfosDisplay display;
    CInfosLUTGray lut;

    void Reset() override;
    void LoadFromStructure(const SMOXImage& record) override;
    void SaveToStructure(SMOXImage& record) const override;
};

/// A newly constructed header of the type's class, with `imageType` set. Null for the types that
/// have no class: generic, the two groups and those above the CR types.
std::unique_ptr<CHeader> CreateHeader(ImageType type);

}  // namespace odentra
