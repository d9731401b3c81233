/*
 * Draws a badge from pen strokes held as point lists, in pixel units with x to the right and y by
 * row. DrawBadge picks the design, which gives the width and the digit's strokes, then creates the
 * bitmap and paints the letters followed by the digit. Paint keeps the brighter of the old and the
 * new value, so the strokes can come in any order, but the pixels must start at 0 to give a black
 * ground.
 */
#include "engine/badge_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace odentra {
namespace {

constexpr int kHeight = 47;
// Bold, because a badge is usually shown much reduced.
constexpr double kPenRadius = 2.1;

struct Position {
    double x;
    double y;
};

// One pull of a round pen.
using Stroke = std::vector<Position>;

struct Design {
    int width;
    std::vector<Stroke> digit;
};

std::vector<Stroke> Letters() {
    // The last stroke, the dot, is 0.6 long and not a single point: Paint draws nothing for one
    // point, and two equal points would make DistanceToSegment divide by zero.
    return {{{5.5, 36}, {5.5, 11}, {15.5, 11}},
            {{5.5, 23}, {14, 23}},
            {{22.5, 20}, {22.5, 36}},
            {{22.5, 11}, {22.5, 11.6}}};
}

Design DesignOf(Badge badge) {
    switch (badge) {
        case Badge::Filter1: return {41, {{{29.5, 15.5}, {35, 11}, {35, 36}}}};
        case Badge::Filter2:
            return {47,
                    {{{30, 16},
                      {31.5, 12.5},
                      {35.5, 11},
                      {39.5, 12.5},
                      {41, 16.5},
                      {39.5, 21.5},
                      {30, 36},
                      {41.5, 36}}}};
        case Badge::Filter3:
            return {
                47,
                {{{30, 14}, {32, 11.7}, {35.5, 11}, {39, 12.3}, {40.5, 16.5}, {39, 21}, {34.5, 23}},
                 {{34.5, 23},
                  {39.5, 24.8},
                  {41.5, 29.5},
                  {39.7, 34.3},
                  {35.5, 36},
                  {32, 35.3},
                  {30, 33}}}};
        // This badge has no digit, so it gets the letters alone on a narrower picture.
        case Badge::Filter: break;
    }
    return {28, {}};
}

double DistanceToSegment(Position p, Position from, Position to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // The clamp keeps the nearest point on the segment, which gives the stroke round ends. From
    // (5.5, 11) to (15.5, 11), a point at x = 20.5 projects to 1.5, is held at 1 and lies 5 away.
    const double along =
        std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double offX = p.x - from.x - along * dx;
    const double offY = p.y - from.y - along * dy;
    return std::sqrt(offX * offX + offY * offY);
}

void Paint(const Stroke& stroke, ImageView<uint8_t> picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            for (size_t i = 1; i < stroke.size(); ++i) {
                const double distance =
                    DistanceToSegment({x + 0.5, y + 0.5}, stroke[i - 1], stroke[i]);
                // The edge fades over one pixel around the pen radius: a distance up to 1.6 gives
                // full coverage, 2.1 gives half, stored as 127, and 2.6 or more gives none.
                const double coverage = std::clamp(kPenRadius + 0.5 - distance, 0.0, 1.0);
                uint8_t& pixel = picture.Row(y)[x];
                pixel = std::max(pixel, static_cast<uint8_t>(coverage * UINT8_MAX));
            }
        }
    }
}

}  // namespace

UniqueDib DrawBadge(Badge badge) {
    const Design design = DesignOf(badge);
    UniqueDib dib = DibCreate(design.width, kHeight, kIndexedDibBits);
    if (!dib) return nullptr;
    for (const Stroke& stroke : Letters()) Paint(stroke, DibRows<uint8_t>(*dib));
    for (const Stroke& stroke : design.digit) Paint(stroke, DibRows<uint8_t>(*dib));
    return dib;
}

}  // namespace odentra
