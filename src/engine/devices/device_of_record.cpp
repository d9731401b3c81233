/*
 * Duplicates the pixels of a record and hands the duplicate to the class that its image type
 * selects. The factories work on the duplicate, so the record keeps its own pixels. A failed
 * duplicate or an unlisted type ends in null.
 */
#include "engine/devices/device_of_record.h"

#include "engine/devices/ceph/ceph_images.h"
#include "engine/devices/cr/cr_filter.h"
#include "engine/devices/cr/plate_image.h"
#include "engine/devices/pano/enhanced_pano.h"
#include "engine/devices/sensor/sensor_classes.h"
#include "engine/devices/sensor/word_sensors.h"

namespace odentra {
namespace {

std::unique_ptr<CImg> SensorImageOf(const SMOXImage& record, SImage& pixels) {
    auto image = CreateSensorImage(pixels, SensorSetupOf(record));
    // Only the newest generation is judged without its cut corners.
    if (auto* newest = dynamic_cast<CusNSQ0*>(image.get())) {
        CInfosCorners corners;
        corners.LoadFromStructure(record.corners);
        newest->SetCorners(corners);
    }
    return image;
}

}  // namespace

std::unique_ptr<CImg> CopyToDeviceImage(const SMOXImage& record) {
    const auto copy = SImageDuplicate(record.image);
    if (!copy) return nullptr;
    switch (record.imageType) {
        case ImageType::Sensor: return SensorImageOf(record, *copy);
        case ImageType::Panoramic: return CreatePanoImage(*copy, record.deviceSubType);
        case ImageType::Cephalometric:
            return CreateCephImage(*copy, record.deviceSubType, record.cephUnitCode);
        case ImageType::CRIntraOral:
        case ImageType::CRPanoramic:
        case ImageType::CRCephalometric:
            // All three plate types share one class, and pixels of another depth than kPlateBits
            // are refused.
            return copy->bits == kPlateBits ? MakeImage<CusQuil>(*copy) : nullptr;
        default: return nullptr;
    }
}

}  // namespace odentra
