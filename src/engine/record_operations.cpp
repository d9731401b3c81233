/*
 * Creates, fills and frees arrays of image records, and carries data between records, headers and
 * pixel buffers. A new array gets its software names, dates and UIDs record by record, and freeing
 * it first ends the processors cached in the records. The remaining functions handle a single
 * record or image.
 */
#include <algorithm>
#include <new>

#include "engine/application.h"
#include "engine/proc/processor_factory.h"
#include "header/headers.h"

namespace odentra {
namespace {

constexpr std::string_view kManufacturer = "Belvix";
constexpr std::string_view kSoftwareName = "MOXSDK";

}  // namespace

ImageRecords AllocSMOXImageArray(int count) {
    // A count of zero or less and a lack of memory for the array both end in null, which callers
    // must test.
    return ImageRecords{count > 0 ? new (std::nothrow) SMOXImage[count] : nullptr};
}

int FreeSMOXImageArray(ImageRecords& records, int count) {
    // Freeing nothing succeeds even with null records; a null array is an error once the count is
    // positive.
    if (count <= 0) return 0;
    if (!records) return kNoRecordsToFree;
    // `count` has to be that of the allocation: a larger one runs past the end, and a smaller one
    // leaves later records without `ReleaseInstance`.
    for (int i = 0; i < count; ++i) CImgProcFactory::ReleaseInstance(records[i]);
    records.reset();
    return 0;
}

ImageRecords CDllMOX_SDKApp::AllocSMOXImages(int count) {
    ImageRecords records = AllocSMOXImageArray(count);
    for (int i = 0; records && i < count; ++i) {
        SetSoftwareDefaults(records[i], true);
        SetDefaultDates(records[i]);
        GenerateUIDs(records[i], {});
    }
    return records;
}

int CDllMOX_SDKApp::FreeSMOXImages(ImageRecords& records, int count) {
    return FreeSMOXImageArray(records, count);
}

void CDllMOX_SDKApp::SetSoftwareDefaults(SMOXImage& record, bool withManufacturer) {
    if (withManufacturer) record.manufacturer = kManufacturer;
    record.creatorName = kSoftwareName;
    record.creatorVersion = {};
}

void CDllMOX_SDKApp::SetDefaultDates(SMOXImage& record) {
    // One reading serves all four fields, so a date and its time cannot fall on two sides of
    // midnight.
    const DateTimeTexts now = CInfosDateTime::Now().Format();
    record.studyDate = record.acquisitionDate = now.date;
    record.studyTime = record.acquisitionTime = now.time;
    record.softwareName = kSoftwareName;
    record.softwareVersion = {};
}

void CDllMOX_SDKApp::GenerateUIDs(SMOXImage& record, UidChoice choice) {
    if (choice.series) record.seriesInstanceUID = MakeSeriesUID();
    if (choice.instance) {
        record.sopInstanceUID = MakeInstanceUID();
        record.instanceNumber = "1";
    }
    if (choice.study) record.studyInstanceUID = MakeStudyUID();
}

void CDllMOX_SDKApp::CopySImageMemberToSMOXImage(SImage image, SMOXImage& record) {
    record.annotations.imageWidth = image.width;
    record.annotations.imageHeight = image.height;
    record.image = std::move(image);
}

std::unique_ptr<CHeader> CDllMOX_SDKApp::BuildCHeaderFromStructure(SMOXImage& record) {
    // Changes the caller's record for good. The processor factory treats both types alike, so the
    // record keeps the same kind of processor.
    if (record.imageType == ImageType::FullMouthSeries) record.imageType = ImageType::Sensor;
    auto header = CreateHeader(record.imageType);
    if (!header) return nullptr;
    header->LoadFromStructure(record);
    if (header->secondPixelSize == CPixelSize{}) header->secondPixelSize = header->pixelSize;
    return header;
}

void CDllMOX_SDKApp::GetStructureFromCRC(SMOXImage& record, const CHeader& header) {
    // A header that was loaded after a turn has held the new pixels against the old sum.
    const bool modified = record.modified;
    header.StorePixelSum(record);
    record.modified = modified;
}

bool CDllMOX_SDKApp::CheckPixelData(SImage& image) {
    if (image.bits != 10 && image.bits != 12 && image.bits != 14) return true;
    // For 12 bits `top` is 4095: a sample of 5000 is noted in `highest`, then cut to 4095, and the
    // result is false. A second call finds nothing too high and returns true.
    const auto top = static_cast<uint16_t>((1 << image.bits) - 1);
    uint16_t highest = 0;
    for (uint16_t& sample : image.pixels.As<uint16_t>()) {
        highest = std::max(highest, sample);
        sample = std::min(sample, top);
    }
    return highest <= top;
}

}  // namespace odentra
