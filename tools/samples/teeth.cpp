/*
 * Builds a tooth's shadow as a stack of soft layers added to the canvas, where positive amounts
 * attenuate more and negative ones take some away. A fixed table holds half outlines in
 * millimetres, with y growing from the biting surface towards the roots. Each half is mirrored,
 * then bent, and only then moved by the caller's placement, so the bend belongs to the tooth and
 * turns with it.
 */
#include "teeth.h"

#include <array>

namespace odentra::samples {
namespace {

// The right half of each outline, from the top down; the left half is its mirror image.
struct ToothShape {
    double width;
    Spots outline;
    Spots enamel;
    Spots pulp;
    // One whole canal rather than half an outline; PaintTooth mirrors it itself.
    Spots canal;
    // Starts beside the root with x above 0, so the mirrored path stays open at the top. Its
    // lowest point lies 0.2 below the root tip.
    Spots socket;
};

// The rows follow the order of ToothKind, which is the index, so a new kind needs its row at the
// same position.
const ToothShape& ShapeOf(ToothKind kind) {
    // clang-format off
  static const std::array<ToothShape, 4> shapes{{
      {6.0,
       {{0, 0}, {2.6, 0.2}, {3, 2}, {2.6, 5.5}, {2, 8.5}, {1.7, 14}, {1, 19.5}, {0, 21.5}},
       {{0, 0}, {2.6, 0.2}, {3, 2}, {2.6, 5.5}, {2.1, 8}, {1.9, 5}, {1.6, 2.4}, {0, 2}},
       {{0, 5}, {0.6, 5.6}, {0.5, 10}, {0.25, 16}, {0, 21}},
       {{0, 7}, {0, 14}, {0, 20.7}},
       {{2, 10}, {1.8, 14}, {1.1, 19.5}, {0, 21.7}}},
      {7.2,
       {{0, -0.4}, {2, 0.9}, {3.6, 3}, {3.3, 6.5}, {2.6, 9.5}, {2.2, 16}, {1.2, 23}, {0, 25.5}},
       {{0, -0.4}, {2, 0.9}, {3.6, 3}, {3.3, 6.5}, {2.7, 9}, {2.4, 5.5}, {1.6, 3.2}, {0, 2}},
       {{0, 5}, {0.7, 7}, {0.65, 11}, {0.3, 19}, {0, 25}},
       {{0, 7}, {0, 16}, {0, 24.7}},
       {{2.6, 11}, {2.3, 16}, {1.3, 23}, {0, 25.7}}},
      {7.2,
       {{0, 0}, {1.9, 0.7}, {3.5, 2}, {3.4, 4.8}, {2.5, 8}, {2.1, 14}, {1.2, 20}, {0, 22}},
       {{0, 0}, {1.9, 0.7}, {3.5, 2}, {3.4, 4.8}, {2.6, 7.6}, {2.3, 4.8}, {1.8, 2.9}, {0, 2}},
       {{0, 4.6}, {0.7, 6}, {0.6, 10}, {0.28, 16}, {0, 21.5}},
       {{0, 6}, {0, 14}, {0, 21.2}},
       {{2.45, 9.5}, {2.2, 14}, {1.3, 20}, {0, 22.2}}},
      {11.0,
       {{0, 0.9}, {1.4, 0.5}, {3, 0}, {4.9, 1}, {5.5, 3.2}, {5, 5.8}, {4.4, 8}, {4.6, 13},
        {4.1, 18.5}, {2.9, 21}, {2, 19}, {1.5, 14.5}, {0.8, 11.8}, {0, 11.2}},
       {{0, 0.9}, {1.4, 0.5}, {3, 0}, {4.9, 1}, {5.5, 3.2}, {5, 5.8}, {4.5, 7.4}, {4.1, 4.8},
        {3.4, 2.2}, {1.6, 2.5}, {0, 2.8}},
       {{0, 6.3}, {1.2, 6}, {2, 5.2}, {2.3, 7.5}, {3.1, 11}, {3.35, 15}, {3, 20.4}, {2.85, 15},
        {2.3, 11}, {1.4, 8.7}, {0, 8.3}},
       {{1.6, 7}, {2.7, 11}, {3.1, 15}, {3, 20.2}},
       {{4.55, 9.3}, {4.7, 13}, {4.2, 18.5}, {2.9, 21.2}, {1.9, 19}, {1.4, 14.5}, {0.75, 11.9},
        {0, 11.3}}},
  }};
    // clang-format on
    return shapes[static_cast<size_t>(kind)];
}

// Roots lean a little to one side, as real ones do towards the back of the mouth.
Spots Bent(Spots path) {
    constexpr double kNeck = 9;
    for (Spot& spot : path) {
        // The shift grows with the square of the depth, so the crown stays straight: at y = 21.5
        // it is 0.009 * 12.5 * 12.5, about 1.4 mm.
        if (spot.y > kNeck) spot.x += 0.009 * (spot.y - kNeck) * (spot.y - kNeck);
    }
    return path;
}

Spots BothHalves(Spots half) {
    // Walks back up from the last point, so the path carries on around the other side. Points on
    // the axis are skipped, as their mirror images would repeat them.
    for (size_t i = half.size(); i-- > 0;) {
        if (half[i].x != 0) half.push_back({-half[i].x, half[i].y});
    }
    // Bending before mirroring would spread the two sides apart instead of leaning both the same
    // way.
    return Bent(half);
}

}  // namespace

double CrownWidth(ToothKind kind) { return ShapeOf(kind).width; }

void PaintTooth(Canvas& canvas, ToothKind kind, Treatment treatment, const Placement& place,
                float strength, double softness) {
    const ToothShape& shape = ShapeOf(kind);
    const auto whole = [&](const Spots& half) { return place(Loop(BothHalves(half))); };

    // The socket: a thin dense wall around the dark gap of the ligament.
    const Spots socket = place(Curve(BothHalves(shape.socket)));
    canvas.Add(canvas.Line(socket, 1.0, softness + 0.1), 0.16F * strength);
    canvas.Add(canvas.Line(socket, 0.35, softness), -0.30F * strength);

    canvas.Add(canvas.Body(whole(shape.outline), softness, 0.9), 0.62F * strength);
    // Keeps the oval inside the crown: 4.8 either side of the middle for a molar, 2.3 for an
    // incisor.
    const double crown = shape.width / 2 - 0.7;
    canvas.Add(canvas.Area(place(Oval({0, 4.6}, crown, 3.6)), 0.7), 0.36F * strength);
    canvas.Add(canvas.Area(whole(shape.enamel), softness + 0.06), 0.62F * strength);
    canvas.Add(canvas.Area(whole(shape.pulp), softness + 0.08), -0.36F * strength);

    if (treatment == Treatment::None) return;
    // The filling is drawn for a molar 11 wide and narrowed for other kinds. With a root filling,
    // its depth of 4.1 stretches to about 7, where the canals begin.
    const Placement cavity{{0, 0}, 0, shape.width / 11, treatment == Treatment::Filling ? 1 : 1.7};
    const Spots filling{{-2.6, 0.5}, {0, 0.7},   {2.4, 0.3}, {3, 1.2},
                        {2.2, 3.6},  {0.3, 4.1}, {-2, 3.5},  {-2.4, 2}};
    canvas.Add(canvas.Area(place(cavity(Loop(filling))), softness), 2.2F * strength);
    if (treatment != Treatment::RootFilling) return;
    for (const double side : {-1.0, 1.0}) {
        const Spots canal = Bent(Placement{{0, 0}, 0, side, 1}(shape.canal));
        canvas.Add(canvas.Line(place(Curve(canal)), 0.55, softness), 0.9F * strength);
    }
}

}  // namespace odentra::samples
