/*
 * Turns a path into image records. `OpenImage` sorts paths by kind, and `ReadFile` decides between
 * a single image, a group file and an older series that keeps its images as pages of one file.
 * Single images and members both end in `ReadImage`, which first reads the information, then makes
 * a header of the right class, reads the pixels into a buffer sized from that information, and
 * saves the header to the record. A failed single image gives a bare status, while a failed member
 * keeps its place in the array.
 */
#include <utility>

#include "engine/application.h"
#include "header/codes/sensor_models.h"
#include "header/headers.h"
#include "header/xml/context_data.h"
#include "header/xml/series_data.h"

namespace odentra {
namespace {

// Keeps the number as it is, so a reader's code that `OpenStatus` does not name still reaches the
// caller.
template <typename ReaderStatus>
OpenStatus FromReader(ReaderStatus status) {
    return OpenStatus{static_cast<int32_t>(status)};
}

CHeaderBase NewInformation(const Path& path, ImageState mode) {
    CHeaderBase information;
    information.imageType = GetImageTypeFromPath(path);
    information.state = mode;
    return information;
}

// The count is set only together with the array, so a failure leaves it at 0.
OpenedImages NewRecords(int count) {
    ImageRecords records = AllocSMOXImageArray(count);
    if (!records) return {OpenStatus::OutOfMemory};
    return {OpenStatus::Ok, count, std::move(records)};
}

// One that does not load counts as empty.
std::unique_ptr<CCoreGroupData> LoadGroup(const Path& path, ImageType type) {
    std::unique_ptr<CCoreGroupData> group;
    if (type == ImageType::FullMouthSeries) {
        group = std::make_unique<CFmsData>();
    } else {
        group = std::make_unique<CCqzDataQZ5>();
    }
    // A load may stop halfway, so whatever it gathered is dropped. An `InformationOnly` open then
    // lists no members and ends as `Ok` with no records.
    if (!group->Load(path, true)) {
        group->RemoveAllItems();
        group->SetIcon(nullptr);
    }
    return group;
}

OpenedImages RecordOfIcon(CCoreGroupData& group, ImageType type) {
    const auto icon = group.GetIcon(true);
    if (!icon) return {OpenStatus::NotAnImage};
    OpenedImages opened = NewRecords(1);
    if (!opened.records) return opened;

    SMOXImage& record = opened.records[0];
    record.image = std::move(*icon);
    record.imageType = type;
    // The picture is only the group's icon, so the record is a preview whatever mode was asked
    // for.
    record.state = ImageState::Preview;
    record.acquisitionDate = group.GetCreationDate().FormatDate();
    record.acquisitionTime = group.GetCreationDate().FormatTime();
    record.comment = group.GetComments();
    return opened;
}

// Items without an image are skipped, so a record's index need not be the index of its item in the
// group.
std::vector<Path> ImagePathsOf(const CCoreGroupData& group, const Path& folder) {
    std::vector<Path> paths;
    for (int i = 0; i < group.GetItemCount(); ++i) {
        const CCoreItemData* item = group.GetItemAt(i);
        if (item->HasImage()) paths.push_back(item->GetFilePath(folder));
    }
    return paths;
}

GlobalBlock AllocatePixelsFor(const CHeaderBase& header) {
    // The empty block makes `ReadPixelData` report `OutOfMemory`, though no allocation was tried.
    if (header.bitsPerSample > 16) return {};
    // There is no buffer of 13 bits, and one of 14 has the same size.
    const int bits = header.bitsPerSample == 13 ? 14 : header.bitsPerSample;
    return AllocPixelBuffer(header.width, header.height, header.samplesPerPixel, bits);
}

// A context can list a whole series. Its record only says where that is.
void DescribeSeries(const Path& path, CHeader& header) {
    // The reset comes first, or it would wipe the type and paths set after it.
    header.Reset();
    header.imageType = ImageType::FullMouthSeries;
    header.fullPath = path;
    header.patient.SetSecondPath(path);
    header.patient.exam.ClearDateTime();
    header.imageGroup.seriesDateTime.Clear();
    header.imageInfo.acquisition.Clear();
    header.imageInfo.content.Clear();
}

// The sensor record sits in two unrelated places, so the header's class is tried at run time. Null
// means that the header has none.
CInfosNsq* SensorRecordOf(CHeader& header) {
    if (auto* sensor = dynamic_cast<CHeaderNsq*>(&header)) return &sensor->sensor;
    if (auto* plate = dynamic_cast<CHeaderCRIO*>(&header)) return &plate->sensor;
    return nullptr;
}

// The two oldest sensors deliver no pair, whatever their files hold.
void DropMeaninglessSensorPair(CHeader& header) {
    const SensorType type =
        GetSensorTypeFromModel(header.equipment.modelName, header.equipment.processingCode);
    CInfosNsq* sensor = SensorRecordOf(header);
    if (sensor != nullptr && (type == SensorType::Nsq2 || type == SensorType::Nsq8)) {
        sensor->SetSensorPair(0, 0);
    }
}

}  // namespace

OpenStatus ReadDicomImage(const Path& /*path*/) { return OpenStatus::NotAnImage; }

// Layout 2 has 20 images and layout 6 has 8. A layout outside 0 to 6 counts as one image, which
// also keeps the index within the table.
int GetFMSImageCount(int layout) {
    constexpr std::array kCountByLayout{1, 4, 20, 18, 22, 20, 8};
    return layout >= 0 && layout < std::ssize(kCountByLayout) ? kCountByLayout[layout] : 1;
}

OpenedImages CDllMOX_SDKApp::OpenImage(const Path& path, ImageState mode) const {
    if (!readers_.AreBound()) return {OpenStatus::ReadersNotBound};
    const FileNameKind kind = GetFileKind(path);
    if (kind == FileNameKind::Dicom) return {.status = ReadDicomImage(path), .count = 1};

    OpenedImages opened = ReadFile(path, mode, kind != FileNameKind::Native);
    // For the kind `Other` any failing status, even `OutOfMemory`, becomes `NotAnImage`. The other
    // kinds keep the code they got.
    if (kind == FileNameKind::Other && opened.status != OpenStatus::Ok) {
        opened.status = OpenStatus::NotAnImage;
    }
    return opened;
}

OpenedImages CDllMOX_SDKApp::ReadFile(const Path& path, ImageState mode, bool legacy) const {
    if (mode == ImageState::FullAlternate) mode = ImageState::Full;
    const ImageType type = GetImageTypeFromPath(path);
    if (type == ImageType::FullMouthSeries || type == ImageType::Context) {
        return ReadGroup(path, type, mode);
    }

    // Only legacy files are asked for a layout, and 0 means that the file is no series.
    if (const int layout = legacy ? readers_.legacySeriesLayout(path) : 0; layout != 0) {
        if (mode != ImageState::InformationOnly) {
            return ReadSingle({path, legacy}, ImageState::Preview);
        }
        const int pageCount = GetFMSImageCount(layout);
        std::vector<ImageSource> pages;
        pages.reserve(pageCount);
        // All sources share one path and differ only in the page, so each page gets its own
        // record.
        for (int page = 0; page < pageCount; ++page) pages.push_back({path, legacy, page});
        return ReadMembers(pages);
    }
    return ReadSingle({path, legacy}, mode);
}

OpenedImages CDllMOX_SDKApp::ReadSingle(const ImageSource& source, ImageState mode) const {
    OpenedImages opened = NewRecords(1);
    if (!opened.records) return opened;
    CHeaderBase information = NewInformation(source.path, mode);
    const OpenStatus status = ReadImage(source, opened.records[0], information);
    // On failure the record just allocated is dropped and only the status goes back.
    return status == OpenStatus::Ok ? std::move(opened) : OpenedImages{status};
}

OpenedImages CDllMOX_SDKApp::ReadGroup(const Path& path, ImageType type, ImageState mode) const {
    const auto group = LoadGroup(path, type);
    if (mode != ImageState::InformationOnly) return RecordOfIcon(*group, type);

    std::vector<ImageSource> members;
    // Member paths are resolved against the folder of the group file. Each member is then judged
    // legacy or native by its own name, not by the group's.
    for (const Path& member : ImagePathsOf(*group, path.parent_path())) {
        members.push_back({member, GetFileKind(member) != FileNameKind::Native});
    }
    return ReadMembers(members);
}

OpenedImages CDllMOX_SDKApp::ReadMembers(std::span<const ImageSource> members) const {
    // A group without images is no error: the result is `Ok` with a count of 0, and no array is
    // allocated.
    if (members.empty()) return {};
    OpenedImages opened = NewRecords(static_cast<int>(members.size()));
    for (int i = 0; i < opened.count; ++i) {
        CHeaderBase information = NewInformation(members[i].path, ImageState::InformationOnly);
        // A member that cannot be read keeps its place, as an empty record.
        ReadImage(members[i], opened.records[i], information);
    }
    return opened;
}

OpenStatus CDllMOX_SDKApp::ReadImage(const ImageSource& source, SMOXImage& record,
                                     CHeaderBase& information) const {
    information.imageType = GetImageTypeFromPath(source.path);
    // A series has no information to read beforehand. For other types it must come first, since
    // the header class and the pixel buffer depend on it.
    if (information.imageType != ImageType::FullMouthSeries) {
        const OpenStatus status =
            source.legacy
                ? FromReader(readers_.readLegacyInformation(source.path, information, source.page))
                : FromReader(readers_.readNativeInformation(source.path, information));
        if (status != OpenStatus::Ok) {
            record.imageType = ImageType::Generic;
            return status;
        }
    }
    return LoadImageRecord(source, record, information);
}

OpenStatus CDllMOX_SDKApp::LoadImageRecord(const ImageSource& source, SMOXImage& record,
                                           const CHeaderBase& information) const {
    const bool series = information.imageType == ImageType::FullMouthSeries;
    // A series borrows the sensor header, and for a native source `DescribeSeries` fills in little
    // more than its type and place.
    const auto header = CreateHeader(series ? ImageType::Sensor : information.imageType);
    if (!header) return OpenStatus::NotAnImage;

    if (const OpenStatus status = ReadPixelData(source, record, *header, information);
        status != OpenStatus::Ok) {
        record = {};
        return status;
    }
    // Must run after the read, which fills the equipment fields it judges by, and before the save,
    // which would carry the pair into the record.
    DropMeaninglessSensorPair(*header);
    header->SaveToStructure(record);
    // Follows the save, so that the header's state cannot overwrite the change, and precedes
    // `GetExposureState`, which evaluates `Full` records only. A variant file thus gets no
    // exposure evaluation.
    if (header->state == ImageState::Full && IsAVariantFileName(source.path)) {
        record.state = ImageState::Preview;
    }
    // The result is ignored, because an image without an exposure evaluation still opens.
    GetExposureState(record);
    if (const auto* plate = dynamic_cast<const CHeaderCRIO*>(header.get())) {
        record.crModeValue = plate->sensor.GetSensorMode(true);
    }
    return OpenStatus::Ok;
}

OpenStatus CDllMOX_SDKApp::ReadPixelData(const ImageSource& source, SMOXImage& record,
                                         CHeader& header, const CHeaderBase& information) const {
    // Assigns only the common base part and leaves the fields of the derived header alone. The
    // buffer below takes its size and depth from it.
    static_cast<CHeaderBase&>(header) = information;
    GlobalBlock pixels;
    if (header.state != ImageState::InformationOnly) {
        pixels = AllocatePixelsFor(header);
        if (!pixels) return OpenStatus::OutOfMemory;
    }

    OpenStatus status = OpenStatus::Ok;
    if (source.legacy) {
        status =
            FromReader(readers_.readLegacyImage(source.path, header, source.page, pixels.As()));
    } else if (header.imageType == ImageType::FullMouthSeries) {
        DescribeSeries(source.path, header);
    } else {
        header.SetVersionCompatible(true);
        status = FromReader(readers_.readNativeImage(source.path, header, pixels.As()));
    }

    if (status != OpenStatus::Ok) {
        header.Reset();
        pixels.Reset();
    }
    // The readers fill a local block, which reaches the record only here. After a failure it has
    // been emptied, so no half-read pixels get through.
    record.image.pixels = std::move(pixels);
    return status;
}

}  // namespace odentra
