#include "engine/devices/sensor/sensor_interface.h"

namespace odentra {

// The description leaves the sensor's listeners as it dies, so it must go first.
CImgNSQ::~CImgNSQ() { lutInfo_.reset(); }

std::unique_ptr<CInfosLUTGray> CImgNSQ::CreateLutInfo() {
    return std::make_unique<CInfosLUTGrayNsq>(sensor_);
}

}  // namespace odentra
