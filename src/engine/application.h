#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "dicomfiles/native_files.h"
#include "engine/acquisition/camera.h"
#include "engine/acquisition/driver_libraries.h"
#include "engine/acquisition/message_window.h"
#include "engine/entry_points.h"
#include "engine/log_file.h"
#include "header/file_names.h"
#include "header/header.h"
#include "header/legacy/v5_files.h"

namespace odentra {

/// The file readers, as the open path calls them.
struct ReaderBindings {
    static constexpr uint32_t kBound = 0x12345678;

    decltype(&V5Files_ReadQZImageInformation) readLegacyInformation = nullptr;
    decltype(&V5Files_ReadImage) readLegacyImage = nullptr;
    decltype(&V5Files_IsOldBelvixFile) isLegacyFile = nullptr;
    decltype(&V5Files_IsFMSFile) legacySeriesLayout = nullptr;
    decltype(&nWriteImage) writeNativeImage = nullptr;
    decltype(&nReadQZImageInformation) readNativeInformation = nullptr;
    decltype(&nReadImage) readNativeImage = nullptr;
    uint32_t legacyMarker = 0;
    uint32_t nativeMarker = 0;

    bool AreBound() const { return legacyMarker == kBound && nativeMarker == kBound; }
};

/// Which UIDs `CDllMOX_SDKApp::GenerateUIDs` makes.
struct UidChoice {
    bool instance = true;
    bool series = true;
    bool study = true;
};

/// What stands behind the entry points: the state that the engine keeps for the whole process, and
/// the operations on records that they share.
class CDllMOX_SDKApp {
public:
    /// Made on first use, when the settings can be read.
    static CDllMOX_SDKApp& Instance();

    CDllMOX_SDKApp();
    ~CDllMOX_SDKApp();
    CDllMOX_SDKApp(const CDllMOX_SDKApp&) = delete;
    CDllMOX_SDKApp& operator=(const CDllMOX_SDKApp&) = delete;

    // State

    /// The work of `MOX_InitDriversAndReaders`.
    int InitDriversAndReaders(MessageTarget* parent, int32_t marker);
    bool BindV5FileReaders();
    bool BindNativeFileReaders();

    /// Lets go of all that initialisation bound. Returns 0.
    int ExitInstance();
    void ResetState();

    /// What the factory hands to a new sensor processor.
    bool UsesNSQ1Classes() const { return useNsq1Classes_; }
    bool SensorOption() const { return !useNsq1Classes_ && !plainSensor_; }

    /// Whether the acquisition link is "WMJ". Other programs of the family read the setting, so a
    /// missing one is written.
    static bool ReadSynchroLink();
    static bool WriteSynchroLink(bool wmj);

    // The open path

    static FileNameKind GetFileKind(const Path& path) { return GetFileNameKind(path); }

    /// The work of `MOX_OpenImage`.
    OpenedImages OpenImage(const Path& path, ImageState mode) const;

    /// Reads an image, or the images or icon of a group.
    OpenedImages ReadFile(const Path& path, ImageState mode, bool legacy) const;

    /// One image to read, and who reads it.
    struct ImageSource {
        Path path;
        bool legacy = false;
        int page = 0;  ///< of a legacy series
    };

    /// Completes `information`, whose state is the open mode, and goes on to `LoadImageRecord`.
    OpenStatus ReadImage(const ImageSource& source, SMOXImage& record,
                         CHeaderBase& information) const;

    /// Fills the record through a header of the information's type. A failure leaves it empty.
    OpenStatus LoadImageRecord(const ImageSource& source, SMOXImage& record,
                               const CHeaderBase& information) const;

    /// Lets the reader fill the header and, unless only information is asked for, the record's
    /// pixels.
    OpenStatus ReadPixelData(const ImageSource& source, SMOXImage& record, CHeader& header,
                             const CHeaderBase& information) const;

    // Records

    /// Records for images made in the engine: with our names, the present date and new UIDs.
    static ImageRecords AllocSMOXImages(int count);
    static int FreeSMOXImages(ImageRecords& records, int count);

    static void SetSoftwareDefaults(SMOXImage& record, bool withManufacturer);
    static void SetDefaultDates(SMOXImage& record);
    static void GenerateUIDs(SMOXImage& record, UidChoice choice);

    /// The record takes the image over, and its annotations refer to that size from now on.
    static void CopySImageMemberToSMOXImage(SImage image, SMOXImage& record);

    /// Null for a type without a header. A series becomes a sensor image, in the record too.
    static std::unique_ptr<CHeader> BuildCHeaderFromStructure(SMOXImage& record);

    /// Stores the integrity values of the record's present pixels.
    static void GetStructureFromCRC(SMOXImage& record, const CHeader& header);

    /// Limits every sample to the image's depth. False when one had to be changed.
    static bool CheckPixelData(SImage& image);

    /// Fills the exposure indicators of a full sensor, panoramic or cephalometric image from its
    /// pixels, which stay as they are. For any other record the first two become 0.
    static bool GetExposureState(SMOXImage& record);

    // Acquisition

    const DriverLibraries& Drivers() const { return drivers_; }
    CameraState& Camera() { return camera_; }

    /// Where the drivers send their messages; null unless initialisation was given a parent.
    MessageTarget* HiddenWindow() const { return window_.get(); }

    /// The record of a newly acquired image; null when the image or its description is unusable.
    static ImageRecords AllocSMOXImage(DescriptionForm form, SImage raw, ByteSpan description);

    /// Whether the image's device class accepts it for acquisition.
    static bool AddLogo(const SMOXImage& record);

private:
    OpenedImages ReadGroup(const Path& path, ImageType type, ImageState mode) const;
    OpenedImages ReadSingle(const ImageSource& source, ImageState mode) const;
    OpenedImages ReadMembers(std::span<const ImageSource> members) const;

    CDumpMOXSDK log_;
    ReaderBindings readers_;
    DriverLibraries drivers_;
    CameraState camera_;
    std::unique_ptr<CWndMOX> window_;
    bool useNsq1Classes_ = false;
    bool plainSensor_ = true;
};

/// Empty records; null for a count below 1 or without memory.
ImageRecords AllocSMOXImageArray(int count);

/// The result of `FreeSMOXImageArray` when there are no records to free.
inline constexpr int kNoRecordsToFree = 10014;

/// Frees the records with all they own, and returns 0. A count below 1 frees nothing.
int FreeSMOXImageArray(ImageRecords& records, int count);

/// Where ".dcm" files would be imported. It makes no record and answers `NotAnImage`.
OpenStatus ReadDicomImage(const Path& path);

/// The number of images in a legacy full-mouth series of that layout.
int GetFMSImageCount(int layout);

}  // namespace odentra
