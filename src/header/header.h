#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "header/codes/regions.h"
#include "header/codes/teeth.h"
#include "header/drawings/drawing_store.h"
#include "header/metadata/corners.h"
#include "header/metadata/equipment.h"
#include "header/metadata/image_group.h"
#include "header/metadata/image_info.h"
#include "header/metadata/orientation.h"
#include "header/metadata/patient.h"
#include "header/metadata/pixel_size.h"
#include "header/metadata/presentation.h"
#include "header/metadata/procedure.h"
#include "records/image_record.h"

namespace odentra {

/// The size, depth, place and kind of an image: what can be known without reading its metadata.
class CHeaderBase {
public:
    uint16_t width = 0;
    uint16_t height = 0;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    std::filesystem::path fullPath;
    ImageType imageType = ImageType::Generic;
    ImageState state{};
    /// The first pixel size: the record's `pixelSizeX` and `pixelSizeY`.
    CPixelSize pixelSize;
    /// The further pixel size, from which the panoramic and cephalometric writers take Pixel
    /// Spacing. It is not in the record. See also `CHeaderDX::measurePixelSize`.
    CPixelSize secondPixelSize;

    CHeaderBase() = default;
    CHeaderBase(const CHeaderBase&) = default;
    /// First resets the whole target, by its own class, then copies the fields above, type
    /// included.
    CHeaderBase& operator=(const CHeaderBase& other);
    virtual ~CHeaderBase() = default;

    /// Clears the header and gives it the image type of its class, which construction does not.
    virtual void Reset();
    virtual void LoadFromStructure(const SMOXImage& record);
    /// Leaves the record's pixels alone.
    virtual void SaveToStructure(SMOXImage& record) const;
};

/// The metadata that images of every modality have.
class CHeader : public CHeaderBase {
public:
    static constexpr int kNoInversion = 10;

    CPatient patient;
    CImageGroup imageGroup;
    CEquipment equipment;
    CInfosImage imageInfo;
    CMPPS procedure;
    CAnatRegion region;
    CAnatTeethList teeth;
    CInfosOrient orientation;
    CInfosFilter filter;
    /// The pixel sum did not match: the image was changed outside the program.
    bool modified = false;
    uint32_t storedPixelSum = 0;
    CDrawingStore drawings;
    CInfosCorners corners;
    /// The record's `headerVariant`: 0 and 1 say when an intra-oral CR image is inverted around the
    /// external processing.
    int inversionMode = kNoInversion;

    CHeader() = default;
    CHeader(const CHeader& other);
    CHeader& operator=(const CHeader& other);

    void Reset() override;
    /// Also verifies the pixel sum.
    void LoadFromStructure(const SMOXImage& record) override;
    /// Also stores the sum of the pixels that the record holds at that moment.
    void SaveToStructure(SMOXImage& record) const override;

    /// Becomes the header of a new, processed image in the patient's folder. A type that has no
    /// processed form stays as it is.
    void MakeProcessedCopy();
    /// Becomes the header of a new image of the same kind and series in the patient's folder.
    void MakeCopy();

    /// The blob holds only what the header's version knows: a writer first sets it to
    /// the version that it labels the file with.
    size_t ComputeAnnotationBlobSize();
    void SetAnnotationBlobSize(size_t size) { drawings.SetBlobSize(size); }
    /// Serialises the annotations. The bytes are valid until the store changes.
    std::span<const uint8_t> GetAnnotationBlob();
    /// Replaces the annotations by those of the blob, unless it is empty. False for a damaged blob.
    bool SetAnnotationBlob(std::span<const uint8_t> blob, int imageWidth, int imageHeight,
                           bool versionCompatible);

    /// Sets `modified` from the record's mark or, for raw radiographs, from its pixels.
    void VerifyPixelSum(const SMOXImage& record);
    /// Gives the record the modified mark and the integrity values of its pixels.
    void StorePixelSum(SMOXImage& record) const;

    /// The version of the software that wrote the image.
    void SetVersion(std::string_view version);
    const std::string& GetVersion() const { return version_; }
    void SetVersionCompatible(bool compatible);
    bool IsVersionCompatible() const { return versionCompatible_; }

protected:
    /// Gives the header a new type, the next free path and an instance UID derived from the
    /// source's.
    void DeriveFrom(const SourceImage& source, ImageType type, std::string_view extension);
    void StartNewSeries();

private:
    void CopyRecords(const CHeader& other);

    std::string version_;
    bool versionCompatible_ = true;
};

}  // namespace odentra
