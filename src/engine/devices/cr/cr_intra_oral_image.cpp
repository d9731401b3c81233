#include "engine/devices/cr/cr_intra_oral_image.h"

namespace odentra {
namespace {

constexpr SensorPair kAllLevels{0, (1 << kPlateBits) - 1};

// The window is looked for well inside the plate's rim, among levels of more than so many pixels.
constexpr int kCurveInset = 200;
constexpr uint32_t kCommonLevelPixels = 20;

}  // namespace

CusCRIO::CusCRIO(SImage& source, bool buildLuts) : CusNSQus(source, kAllLevels) {
    if (buildLuts) BuildLuts(Minimum(), Maximum());
}

CusCRIO::CusCRIO(const CusCRIO& other, bool buildLuts) : CusNSQus(other, kAllLevels) {
    CusNSQus::ComputeRange();
    if (buildLuts) BuildLuts(Minimum(), Maximum());
}

bool CusCRIO::CreateLut(int type, uint16_t low, uint16_t high) {
    return CusNSQus::CreateLut(type, low, high) && low < high && high <= MaxLevel() &&
           DrawShoulderCurve(type, kCurveInset, kCommonLevelPixels);
}

}  // namespace odentra
