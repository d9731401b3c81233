/*
 * Turns an image in right angles and copies its orientation by way of the record structure, so
 * that a copy raises the three change flags just as a load does.
 */
#include "header/metadata/orientation.h"

namespace odentra {
namespace {

constexpr int kRightAngle = 90;
constexpr int kFullCircle = 360;

}  // namespace

CInfosOrient& CInfosOrient::operator=(const CInfosOrient& other) {
    SOrientation fields;
    other.SaveToStructure(fields);
    LoadFromStructure(fields);
    return *this;
}

bool CInfosOrient::Rotate(int degrees) {
    // The sum is made in 64 bits so that no value of `degrees` can overflow it. 270 + 180 = 450
    // becomes 90, while 0 - 90 and 0 + 720 are refused.
    int64_t angle = int64_t{rotationAngle} + degrees;
    if (angle >= kFullCircle) angle -= kFullCircle;
    if (angle < 0 || angle >= kFullCircle || angle % kRightAngle != 0) return false;
    rotationAngle = static_cast<int>(angle);
    return true;
}

void CInfosOrient::LoadFromStructure(const SOrientation& fields) {
    mirrored = fields.mirrored;
    flipped = fields.flipped;
    orientationAngle = fields.orientationAngle;
    rotationAngle = fields.rotationAngle;
    mirroredChanged = flippedChanged = orientationAngleChanged = true;
}

void CInfosOrient::SaveToStructure(SOrientation& fields) const {
    fields = {mirrored, flipped, orientationAngle, rotationAngle};
}

}  // namespace odentra
