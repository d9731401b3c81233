// How the annotations follow their image when it is mirrored or turned.

#include "header/drawings/drawing_store.h"

namespace odentra {
namespace {

constexpr Matrix3x3 kQuarterTurnMatrix{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};
constexpr Matrix3x3 kHalfTurnMatrix{{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};

Matrix3x3 Translation(double x, double y) { return {{{1, 0, 0}, {0, 1, 0}, {x, y, 1}}}; }

void Transform(SDrawingRecord& record, const Matrix3x3& turn, const Matrix3x3& shift) {
    for (DrawingPoint& point : record.points) point = TransformDrawingPoint(turn, shift, point);
}

void Mirror(SDrawingRecord& record, int width) {
    if (record.points.empty()) return;
    for (DrawingPoint& point : record.points) point.x = width - point.x;
    if (record.type == DrawingType::Implant) record.implantAngle = WrapAngle(-record.implantAngle);
    if (record.type == DrawingType::Text && !record.textVertical) {
        record.textMirrored = !record.textMirrored;
    }
}

void TurnQuarter(SDrawingRecord& record, int newWidth) {
    // Takes (x, y) to (newWidth - y, x): when an image of 400 by 300 becomes 300 by 400, the point
    // (10, 20) comes to (280, 10).
    Transform(record, kQuarterTurnMatrix, Translation(newWidth, 0));
    if (record.type == DrawingType::Implant) {
        record.implantAngle = WrapAngle(record.implantAngle - kQuarterTurn);
    } else if (record.type == DrawingType::Text) {
        // Must test textVertical before the next line flips it. Plain text becomes mirrored and
        // vertical, and a second quarter turn leaves it mirrored but no longer vertical, just as
        // TurnHalf does in one step.
        if (!record.textVertical) record.textMirrored = !record.textMirrored;
        record.textVertical = !record.textVertical;
    }
}

void TurnHalf(SDrawingRecord& record, int width, int height) {
    Transform(record, kHalfTurnMatrix, Translation(width, height));
    if (record.type == DrawingType::Implant) {
        record.implantAngle = WrapAngle(record.implantAngle + kHalfTurn);
    } else if (record.type == DrawingType::Text) {
        record.textMirrored = !record.textMirrored;
    }
}

}  // namespace

// The result lies above minus a half turn and goes up to a half turn inclusive, provided that one
// full turn is enough to get there. In degrees, -180 gives 180 and 270 gives -90.
double WrapAngle(double radians) {
    if (radians <= -kHalfTurn) return radians + 2 * kHalfTurn;
    return radians > kHalfTurn ? radians - 2 * kHalfTurn : radians;
}

// Treats the point as a row vector, so `a` acts first and then `b`, and a shift stands in the
// bottom row.
DrawingPoint TransformDrawingPoint(const Matrix3x3& a, const Matrix3x3& b, DrawingPoint point) {
    const auto product = [&](size_t row, size_t column) {
        return a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
    };
    return {point.x * product(0, 0) + point.y * product(1, 0) + product(2, 0),
            point.x * product(0, 1) + point.y * product(1, 1) + product(2, 1)};
}

void CDrawingStore::MirrorDrawings() {
    if (!records_) return;
    for (SDrawingRecord& record : *records_) Mirror(record, width);
}

void CDrawingStore::RotateDrawings(int newWidth, int newHeight, double radians) {
    // The new size is kept even without drawings, and is set before the loop because the turns
    // shift by it.
    width = newWidth;
    height = newHeight;
    if (!records_) return;
    for (SDrawingRecord& record : *records_) {
        // The comparison is exact: an angle other than the two constants changes the size but
        // moves no point.
        if (radians == kQuarterTurn) TurnQuarter(record, width);
        if (radians == kHalfTurn) TurnHalf(record, width, height);
    }
}

}  // namespace odentra
