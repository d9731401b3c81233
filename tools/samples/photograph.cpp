/*
 * Paints a colour picture of two rows of teeth on three canvases, one per colour channel. Shapes
 * are computed as masks on one canvas and laid over all three, each paint covering what lies
 * beneath, so the order of calls decides what is in front. At the end the planes are interleaved
 * into 8-bit pixels with a little noise.
 */
#include <algorithm>
#include <array>

#include "canvas.h"
#include "scenes.h"

namespace odentra::samples {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kPixelSize = 0.05;
constexpr double kMidline = kWidth * kPixelSize / 2;

using Colour = std::array<float, 3>;
constexpr Colour kGum{214, 112, 116};
constexpr Colour kMucosa{160, 52, 66};
constexpr Colour kShadow{38, 10, 14};
constexpr Colour kEnamel{240, 233, 214};
constexpr Colour kNeck{224, 196, 146};
constexpr Colour kWhite{255, 255, 255};

// The three canvases must keep the same size and pixel size, because a mask made on the first is
// applied to all of them.
struct Planes {
    std::array<Canvas, 3> channels{Canvas(kWidth, kHeight, kPixelSize),
                                   Canvas(kWidth, kHeight, kPixelSize),
                                   Canvas(kWidth, kHeight, kPixelSize)};

    const Canvas& Shapes() const { return channels[0]; }
    void Paint(const Mask& mask, const Colour& colour, float opacity = 1) {
        for (size_t i = 0; i < colour.size(); ++i) channels[i].Cover(mask, colour[i], opacity);
    }
};

// Unplaced, a crown is 1 x 1 with the middle of its cutting edge at (0, 0) and its neck below.
void PaintCrown(Planes& planes, const Placement& place, float shade) {
    const Canvas& shapes = planes.Shapes();
    const Spots outline = place(Loop({{0, 0},
                                      {0.4, 0.03},
                                      {0.5, 0.2},
                                      {0.46, 0.58},
                                      {0.28, 0.9},
                                      {0, 1},
                                      {-0.3, 0.88},
                                      {-0.47, 0.55},
                                      {-0.5, 0.15},
                                      {-0.42, 0.02}}));
    // This line straddles the outline. The crown painted next hides its inner half, and the rest
    // stays as a dark seam in the gum.
    planes.Paint(shapes.Line(outline, 0.7, 0.3), kMucosa, 0.55F);
    planes.Paint(shapes.Area(outline, 0.06), {150, 128, 104});
    // Body thins out towards its edge, so the darker tone painted just before shows through at the
    // rim.
    planes.Paint(shapes.Body(outline, 0.06, 0.8), kEnamel);
    planes.Paint(shapes.Area(place(Oval({0, 0.7}, 0.26, 0.2)), 0.8), kNeck, 0.7F);
    planes.Paint(shapes.Area(place(Oval({0, 0.1}, 0.34, 0.05)), 0.3), {196, 202, 208}, 0.5F);
    planes.Paint(
        shapes.Mottled(shapes.Area(place(Oval({-0.14, 0.45}, 0.06, 0.16)), 0.2), 0.4, 0.4F), kWhite,
        0.7F);
    planes.Paint(shapes.Area(outline, 0.06), kShadow, shade);
}

// Paints from the back teeth forwards, each a little in front of its neighbour.
void PaintArch(Planes& planes, const std::array<double, 5>& widths, double edge, double height) {
    for (const double side : {-1.0, 1.0}) {
        double reach = 0;
        for (const double width : widths) reach += width;
        // Starts from the summed width and walks back to the midline. The lower widths add up to
        // 26.1, so the last tooth is centred at 26.1 - 2.1 = 24. The test comes before the
        // decrement, so index 0 is still painted.
        for (size_t i = widths.size(); i-- > 0;) {
            const double x = reach - widths[i] / 2;
            reach -= widths[i];
            // A negative width mirrors the crown on the other side, and the factor 1.03 lets
            // neighbours overlap. At x = 24 the edge lies 2.3 mm higher and the crown has 78 % of
            // its height.
            const Placement place{{kMidline + side * x, edge - 0.004 * x * x},
                                  0,
                                  side * widths[i] * 1.03,
                                  height * (1 - 0.009 * x)};
            PaintCrown(planes, place, static_cast<float>(0.0006 * x * x));
        }
    }
}

}  // namespace

Picture PaintPhotograph() {
    Planes planes;
    const Canvas& shapes = planes.Shapes();
    const Spot centre{kMidline, 19};
    planes.Paint(shapes.Area(Oval(centre, 60, 60), 0), kMucosa);
    planes.Paint(shapes.Mottled(shapes.Area(Oval(centre, 29, 15), 2.2), 0.7, 0.14F), kGum, 0.9F);
    planes.Paint(shapes.Area(Oval({kMidline, 19.3}, 36, 3.2), 0.5), kShadow);
    // Lower teeth first, so that the upper ones, whose negative height turns their necks upwards,
    // overlap them by 0.4 mm at the midline.
    PaintArch(planes, {5.3, 5.6, 6, 5, 4.2}, 20.6, 9);
    planes.Paint(shapes.Line(Curve({{0, 18.4}, {12, 20.3}, {kMidline, 21}, {39, 20.3}, {51, 18.4}}),
                             1.4, 0.4),
                 kShadow, 0.6F);
    PaintArch(planes, {8.6, 6.4, 5.6, 4.2, 3.4}, 21, -10.8);
    planes.Paint(shapes.Line(Oval(centre, 35, 26), 12, 3), kShadow, 0.75F);
    planes.Paint(shapes.Line({{46, 2.5}, {46, 5.5}, {48, 5.5}}, 0.5, 0), kWhite);

    Picture picture{kWidth, kHeight, 3, 8, kPixelSize, {}};
    for (uint32_t i = 0; i < kWidth * kHeight; ++i) {
        for (uint32_t channel = 0; channel < 3; ++channel) {
            // The channel is part of the noise coordinates, so the three colours vary
            // independently.
            const float level = planes.channels[channel].Values()[i] + 2.5F * Noise(i, channel);
            picture.values.push_back(static_cast<uint16_t>(std::clamp(level, 0.0F, 255.0F)));
        }
    }
    return picture;
}

}  // namespace odentra::samples
