/*
 * Paints three radiographs by summing attenuation on a canvas and then converting the sums into
 * 12-bit detector levels. Positive amounts add tissue, bone or metal, and negative ones take it
 * away for air and canals, so overlapping structures build up as they do in a projection. The
 * helpers draw through a Placement or in picture coordinates, and Expose must come last because it
 * reads the finished sums.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "canvas.h"
#include "scenes.h"
#include "teeth.h"

namespace odentra::samples {
namespace {

using enum ToothKind;

// An attenuation that ends up near white: without noise, 3 gives a level of about 3670 out of
// 4095.
constexpr float kLead = 3;
constexpr float kTopLevel = 4095;

// `corner` is the top left of the letter and `size` its height in millimetres. The spots are used
// without Loop, which would round the corners, and the edge softens in proportion to the size.
void PaintSideMark(Canvas& canvas, Spot corner, double size) {
    const Spots letter{{0, 0}, {0.17, 0}, {0.17, 0.83}, {0.65, 0.83}, {0.65, 1}, {0, 1}};
    canvas.Add(canvas.Area(Placement{corner, 0, size, size}(letter), size / 60), kLead);
}

// Turns attenuation into detector levels, with a toe, a shoulder and quantum noise.
Picture Expose(const Canvas& canvas, double pixelSize, float noise) {
    Picture picture{canvas.Width(), canvas.Height(), 1, 12, pixelSize, {}};
    picture.values.reserve(canvas.Values().size());
    for (const float attenuation : canvas.Values()) {
        // The number of values so far is the index of the current pixel, so it must be read before
        // the push below.
        const auto index = static_cast<uint32_t>(picture.values.size());
        // Cavities are subtracted without looking at what lies there, so a sum can fall below
        // zero. It then counts as no attenuation.
        const float depth = std::max(0.0F, attenuation);
        // Without noise, attenuation 0 gives level 204, and 1 gives 1 - exp(-0.56) = 0.43 and
        // level 1820. The curve flattens towards 0.97 of the top level, so thick metal still stays
        // below the maximum.
        const float absorbed = 1 - std::exp(-0.42F * depth - 0.14F * depth * depth);
        // The sum of two noise values favours the middle of its range over the extremes. The last
        // factor makes the grain stronger where more is absorbed.
        const float grain = (Noise(index, 1) + Noise(index, 2)) * noise * (0.5F + absorbed);
        const float level = kTopLevel * (0.05F + 0.92F * absorbed + grain);
        // Noise can carry a level past either end, and converting a negative float to an unsigned
        // type is undefined, so the clamp must come before the cast.
        picture.values.push_back(static_cast<uint16_t>(std::clamp(level, 0.0F, kTopLevel)));
    }
    return picture;
}

// Spongy bone inside a dense rim.
void PaintBone(Canvas& canvas, const Spots& outline, float density, double rim) {
    // The filling thins towards the outline, where the line below adds the rim at 0.3 of the same
    // density. One density therefore scales the whole bone.
    canvas.Add(canvas.Mottled(canvas.Body(outline, 0.4, 2.5), 1.7, 0.22F), density);
    canvas.Add(canvas.Line(outline, rim, 0.45), 0.3F * density);
}

// An air space and its thin wall.
void PaintCavity(Canvas& canvas, const Spots& outline, float depth) {
    canvas.Add(canvas.Area(outline, 1.2), -depth);
    // The wall follows the same outline and gives back up to 0.6 of the depth, unevenly because of
    // the strong mottling.
    canvas.Add(canvas.Mottled(canvas.Line(outline, 0.8, 0.35), 3, 0.8F), 0.6F * depth);
}

// Both outlines are drawn around the middle of the body, with the arch towards negative x. The
// sign of the horizontal scale in `place` therefore decides which way the arch points.
void PaintVertebra(Canvas& canvas, const Placement& place, float density) {
    const Spots body{{-7, -5.5}, {0, -5},  {7, -5},   {6.5, 0},
                     {7.5, 6},   {0, 4.6}, {-7, 5.5}, {-6.3, 0}};
    const Spots arch{{-8, -4},   {-14, -6}, {-19, -1}, {-33, 4},
                     {-34, 8.5}, {-20, 6},  {-14, 7},  {-9, 2}};
    PaintBone(canvas, place(Loop(body)), density, 0.9);
    PaintBone(canvas, place(Loop(arch)), 0.65F * density, 0.8);
}

// One side of the face; `side` has its origin on the midline at the top of the picture.
void PaintPanoramicSide(Canvas& canvas, const Placement& side) {
    // In these coordinates x is the distance from the midline in millimetres. A horizontal scale
    // of -1 paints the same shapes on the other side.
    PaintCavity(
        canvas,
        side(
            Loop({{20, 24}, {32, 17}, {54, 20}, {63, 31}, {58, 43}, {42, 48}, {26, 44}, {19, 35}})),
        0.3F);
    PaintCavity(canvas, side(Oval({40, 1}, 19, 13)), 0.2F);
    PaintCavity(canvas, side(Loop({{2, 8}, {8, 8}, {15, 24}, {15, 36}, {8, 40}, {2, 37}})), 0.26F);
    canvas.Add(canvas.Area(side(Oval({9, 29}, 3.5, 7)), 1), 0.2F);
    const Spots skullBase = side(Loop(
        {{66, -10}, {140, -10}, {140, 34}, {120, 30}, {110, 12}, {100, 14}, {88, 18}, {70, 16}}));
    canvas.Add(canvas.Mottled(canvas.Area(skullBase, 2.5), 4, 0.35F), 0.36F);
    canvas.Add(canvas.Area(side(Oval({119, 21}, 3.5, 4.5)), 1), -0.25F);
    const Spots cheekbone =
        side(Curve({{53, 31}, {62, 27}, {76, 21}, {92, 19}, {104, 11}, {116, 14}}));
    canvas.Add(canvas.Mottled(canvas.Line(cheekbone, 6, 1), 2.5, 0.3F), 0.27F);
    canvas.Add(canvas.Line(side(Curve({{49, 19}, {50, 32}, {55, 36}, {60, 30}})), 1.2, 0.5), 0.22F);
    canvas.Add(canvas.Line(side(Curve({{1, 41}, {20, 41}, {45, 39}, {68, 38}})), 1.6, 0.6), 0.3F);

    const Spots canal = side(Curve({{95, 55}, {87, 78}, {70, 97}, {48, 107}, {30, 107}}));
    // A wide faint line and a narrower, stronger negative one on the same path leave the middle at
    // 0.09 - 0.19 = -0.10, with a thin bright wall of about 0.6 mm on each side.
    canvas.Add(canvas.Line(canal, 4, 0.35), 0.09F);
    canvas.Add(canvas.Line(canal, 2.8, 0.35), -0.19F);
    canvas.Add(canvas.Area(side(Oval({29, 106}, 2, 1.7)), 0.5), -0.14F);
    const Spots border = side(Curve({{101, 88}, {90, 101}, {62, 113.5}, {30, 120.5}, {1.5, 122}}));
    canvas.Add(canvas.Line(border, 3, 0.55), 0.3F);
    canvas.Add(canvas.Line(side(Curve({{80, 50}, {76, 70}, {60, 86}})), 2, 0.9), 0.15F);

    // A broad negative band with a very soft edge, so it darkens what it crosses without drawing
    // an outline of its own.
    canvas.Add(canvas.Line(side(Curve({{62, 46}, {88, 46}, {106, 66}, {110, 122}})), 8, 2.5),
               -0.17F);
    canvas.Add(canvas.Line(side(Curve({{80, 124}, {92, 119}, {106, 112}})), 3.5, 0.9), 0.2F);
    for (int i = 0; i < 5; ++i) {
        // The column bends slightly towards the midline: the centres run from (126, 48) to (121.2,
        // 118). Only the centre goes through `side`.
        const Spot centre = side(Spot{126.0 - 0.3 * i * i, 48.0 + 17.5 * i});
        // The tilt and the mirroring are set from the sign of the side, as the centre is already
        // in picture coordinates. The negative scale turns the arch away from the midline on both
        // sides.
        PaintVertebra(canvas, {centre, 6 * side.scaleX, -side.scaleX, 1.3}, 0.36F);
    }
}

// Paints up to eight teeth of one jaw on one side, from the midline to the back. `side` is the
// same placement as for the bones, with its sign telling left from right.
void PaintQuadrant(Canvas& canvas, const Placement& side, bool upper) {
    constexpr std::array kTeeth{Incisor, Incisor, Canine, Premolar, Premolar, Molar, Molar, Molar};
    const bool left = side.scaleX > 0;
    double reach = 0;
    for (size_t i = 0; i < kTeeth.size(); ++i) {
        // The first two upper teeth are enlarged by 1.4 and 1.15, all others by 1.04.
        const double scale = upper && i < 2 ? 1.4 - 0.25 * static_cast<double>(i) : 1.04;
        const double x = reach + CrownWidth(kTeeth[i]) * scale / 2;
        // Advances by slightly less than the crown's width, so neighbours overlap a little. This
        // must happen before a missing tooth is skipped, or the teeth behind it would close the
        // gap.
        reach += CrownWidth(kTeeth[i]) * scale * 0.98;
        // The upper left wisdom tooth and the lower right first molar are missing.
        if (upper == left && i == (upper ? 7U : 5U)) continue;
        // Teeth lean more the further back they stand, the lower ones more strongly. The noise
        // adds up to 2 degrees either way, different for each tooth and side but the same in every
        // run.
        const double lean = (upper ? 0.13 : 0.3) * x + 2 * Noise(static_cast<uint32_t>(i), left);
        // The row curves upwards to the back: at x = 40 it lies 3.84 mm higher than at the
        // midline. The last term opens the bite by 1.8 mm between the jaws.
        const Spot bite = side(Spot{x, 77 - 0.0024 * x * x + (upper ? -1.0 : 0.8)});
        Treatment treatment = Treatment::None;
        // This picks the first molar at the upper right and the lower left. The one at the lower
        // right is missing and was skipped above.
        if (i == 5 && upper != left) {
            treatment = upper ? Treatment::Filling : Treatment::RootFilling;
        }
        if (i == 6 && !upper) treatment = Treatment::Filling;
        // A negative height turns an upper tooth over so that its roots point up. The lean takes
        // the sign of the side, which makes the two halves lean symmetrically.
        PaintTooth(canvas, kTeeth[i], treatment,
                   {bite, -lean * side.scaleX, scale * side.scaleX, upper ? -1.18 : 1.1}, 0.95F,
                   0.2);
    }
}

// Appends the mirrored spots in reverse order, so that the result runs once around the outline.
// The first and last spots must lie on the midline and are not repeated: {0, 87}, {30, 85}, {0,
// 124} gains only {-30, 85}. The half must not be empty, because size() - 1 is unsigned.
Spots WithMirrorImage(Spots half) {
    for (size_t i = half.size() - 1; i-- > 1;) half.push_back({-half[i].x, half[i].y});
    return half;
}

// Draws in picture coordinates, with the face towards larger x, as PaintFace does.
void PaintSkull(Canvas& canvas) {
    const Spots vault = Loop({{166, 88},
                              {167, 70},
                              {156, 42},
                              {128, 20},
                              {88, 13},
                              {46, 22},
                              {15, 50},
                              {6, 88},
                              {17, 122},
                              {42, 141},
                              {66, 143},
                              {84, 128},
                              {100, 106},
                              {128, 96},
                              {150, 93}});
    canvas.Add(canvas.Mottled(canvas.Body(vault, 0.5, 9), 5, 0.09F), 0.42F);
    const Spots tables = Curve({{163, 84},
                                {163.5, 70},
                                {153, 44},
                                {127, 23.5},
                                {88, 16.5},
                                {48, 25},
                                {18, 52},
                                {9.5, 88},
                                {20, 120},
                                {43, 138},
                                {62, 141}});
    // A wide dense band, from which the next line takes a narrower one along the same path. That
    // leaves two bright layers about 2 mm wide with a mottled, darker one between them.
    canvas.Add(canvas.Line(tables, 7, 0.5), 0.5F);
    canvas.Add(canvas.Mottled(canvas.Line(tables, 3, 0.6), 1.5, 0.5F), -0.17F);
    // The cranial base, with the saddle of the sella and the dense bone around the ear.
    canvas.Add(canvas.Line(Curve({{158, 82},
                                  {142, 82},
                                  {124, 91},
                                  {107, 94},
                                  {105, 101},
                                  {99, 103},
                                  {95, 98},
                                  {94, 94},
                                  {89, 110},
                                  {77, 138}}),
                           1.8, 0.5),
               0.45F);
    const Spots petrous = Loop({{50, 120}, {68, 108}, {86, 116}, {82, 132}, {64, 144}, {54, 138}});
    canvas.Add(canvas.Mottled(canvas.Area(petrous, 2.5), 2.2, 0.55F), 0.55F);
    // A narrow ring with far more attenuation than the bone around it, so it stands out through
    // everything that overlaps it.
    canvas.Add(canvas.Line(Oval({74, 122}, 4.5, 4.5), 1.2, 0.2), 1.2F);
    PaintCavity(canvas, Loop({{159, 72}, {163, 77}, {163, 87}, {157, 85}}), 0.3F);
    PaintCavity(canvas, Loop({{98, 108}, {109, 99}, {120, 99}, {119, 112}, {105, 116}}), 0.25F);
}

void PaintFace(Canvas& canvas) {
    // The first outline and the larger one further down are the two jaws. Cavities and thin plates
    // are added on top as separate amounts, so each can be changed without repainting the bone.
    PaintBone(canvas,
              Loop({{164, 91},
                    {160, 106},
                    {162, 128},
                    {164, 141},
                    {170, 145},
                    {165, 151},
                    {166, 163},
                    {146, 165},
                    {120, 161},
                    {114, 142},
                    {116, 116},
                    {128, 97}}),
              0.36F, 0.6);
    PaintCavity(canvas,
                Loop({{124, 121}, {140, 120}, {155, 125}, {156, 140}, {140, 149}, {123, 143}}),
                0.25F);
    canvas.Add(canvas.Line(Curve({{156, 88}, {147, 98}, {146, 111}, {155, 120}}), 1.6, 0.6), 0.3F);
    canvas.Add(canvas.Line(Curve({{165, 92}, {170, 102}, {177, 111}}), 2, 0.4), 0.4F);
    canvas.Add(canvas.Line(Curve({{115, 145}, {140, 145}, {168, 145}}), 2, 0.5), 0.42F);
    PaintBone(canvas,
              Loop({{84, 124},
                    {90, 122},
                    {95, 134},
                    {104, 138},
                    {114, 128},
                    {116, 146},
                    {117, 166},
                    {126, 178},
                    {146, 182},
                    {162, 185},
                    {160, 196},
                    {163, 209},
                    {155, 217},
                    {128, 206},
                    {98, 191},
                    {89, 180},
                    {88, 150}}),
              0.52F, 1.8);
    canvas.Add(canvas.Line(Curve({{153, 190}, {149, 203}, {154, 214}, {161, 208}}), 2, 0.6), 0.3F);

    constexpr std::array kBackTeeth{Molar, Molar, Premolar, Premolar, Canine};
    double x = 118;
    // Places the teeth from the back forwards, with `x` at the rear edge of the next crown at the
    // start of each turn. Half a width leads to its centre, and the other half less 0.3 mm to the
    // next crown, which overlaps slightly.
    for (const ToothKind kind : kBackTeeth) {
        x += CrownWidth(kind) / 2;
        const double bite = 169 + 0.14 * (x - 118);
        // Depends on position, not on the index: only lower teeth centred less than 7 mm from the
        // start are filled.
        const Treatment treatment = x < 125 ? Treatment::Filling : Treatment::None;
        // The upper tooth is turned over by its negative height and set 1 mm behind the lower one.
        // Both share a bite line that drops 0.14 mm for each millimetre forwards.
        PaintTooth(canvas, kind, Treatment::None, {{x - 1, bite}, 0, -1, -1}, 0.7F, 0.3);
        PaintTooth(canvas, kind, treatment, {{x, bite}, 12, -1, 1}, 0.7F, 0.3);
        x += CrownWidth(kind) / 2 - 0.3;
    }
    // These two stand ahead of the row and lean in opposite directions, with the upper edge 4.5 mm
    // in front of the lower.
    PaintTooth(canvas, Canine, Treatment::None, {{170, 177}, -24, 0.95, -1}, 0.8F, 0.25);
    PaintTooth(canvas, Canine, Treatment::None, {{165.5, 175}, 24, 0.8, 0.9}, 0.8F, 0.25);
}

}  // namespace

Picture PaintPeriapical() {
    constexpr double kPixelSize = 0.025;
    // 1200 x 1600 pixels of 0.025 mm make a field of 30 x 40 mm.
    Canvas canvas(1200, 1600, kPixelSize);
    // The outline runs past the sides and the bottom of the field, so that its soft edge shows
    // only along the top. The bone below does the same.
    canvas.Add(canvas.Area({{-5, 13.5}, {35, 12}, {35, 45}, {-5, 45}}, 1.2), 0.14F);
    const Spots bone{{-5, 18.6}, {7, 18.2}, {19, 17.6}, {35, 16}, {35, 45}, {-5, 45}};
    canvas.Add(canvas.Mottled(canvas.Body(bone, 0.25, 2.2), 0.75, 0.26F), 0.66F);
    const Spots canal = Curve({{-3, 38.5}, {14, 38}, {33, 34.5}});
    // The same pair of lines as in the panoramic picture: a net -0.14 inside and a bright wall of
    // 0.4 mm on each side.
    canvas.Add(canvas.Line(canal, 3.4, 0.25), 0.1F);
    canvas.Add(canvas.Line(canal, 2.6, 0.3), -0.24F);
    // Subtracted from the bone, so the spot still shows some of the grain beneath it.
    canvas.Add(canvas.Area(Oval({12.6, 31.6}, 1.7, 1.5), 0.4), -0.25F);

    PaintTooth(canvas, Premolar, Treatment::None, {{3.2, 9.7}, -2}, 1, 0.05);
    // The teeth are given by the place of their biting surface and a lean in degrees. Scales left
    // out stay at 1.
    PaintTooth(canvas, Molar, Treatment::RootFilling, {{12.3, 9.6}, -4}, 1, 0.05);
    PaintTooth(canvas, Molar, Treatment::Filling, {{23.2, 8.8}, -7, 0.98, 0.95}, 1, 0.05);
    PaintSideMark(canvas, {26.4, 1.6}, 3);
    return Expose(canvas, kPixelSize, 0.012F);
}

Picture PaintPanoramic() {
    constexpr double kPixelSize = 0.1;
    // The field is 260 x 130 mm, so x = 130 is its middle. Everything symmetric is drawn around 0
    // and moved here.
    constexpr Placement kMidline{{130, 0}};
    Canvas canvas(2600, 1300, kPixelSize);
    // The mirrored half is joined before Loop rounds it, so the outline crosses the midline
    // smoothly instead of with a corner.
    const auto whole = [&](const Spots& half) { return kMidline(Loop(WithMirrorImage(half))); };

    canvas.Add(
        canvas.Mottled(
            canvas.Area(whole({{0, -30}, {122, -20}, {132, 50}, {116, 112}, {60, 130}, {0, 136}}),
                        6),
            14, 0.12F),
        0.4F);
    canvas.Add(canvas.Area(kMidline(Oval({0, 90}, 13, 70)), 6), 0.17F);
    const Spots maxilla =
        whole({{0, -20}, {70, -12}, {72, 25}, {72, 50}, {62, 58}, {35, 63.5}, {0, 66}});
    canvas.Add(canvas.Mottled(canvas.Body(maxilla, 0.9, 4), 1.9, 0.28F), 0.42F);
    PaintBone(canvas,
              whole({{0, 87},
                     {30, 85},
                     {58, 78},
                     {73, 69},
                     {78, 52},
                     {79, 29},
                     {84, 32},
                     {91, 39},
                     {98, 33},
                     {100, 21},
                     {106, 17},
                     {111, 21},
                     {107, 36},
                     {106, 62},
                     {104, 87},
                     {92, 102},
                     {62, 115.5},
                     {30, 122.5},
                     {0, 124}}),
              0.52F, 0.9);
    canvas.Add(canvas.Line(kMidline(Curve({{-62, 56}, {-32, 47}, {32, 47}, {62, 56}})), 5, 2),
               -0.1F);
    canvas.Add(canvas.Area(kMidline(Oval({0, 74}, 66, 6)), 3), -0.14F);
    canvas.Add(canvas.Line(kMidline(Spots{{0, 4}, {0, 42}}), 1.8, 0.6), 0.25F);
    // The first turn paints the left half of the picture, which is the patient's right side, and
    // the second the other. PaintQuadrant relies on this sign for its missing and treated teeth.
    for (const double direction : {-1.0, 1.0}) {
        const Placement side{kMidline.origin, 0, direction, 1};
        PaintPanoramicSide(canvas, side);
        PaintQuadrant(canvas, side, true);
        PaintQuadrant(canvas, side, false);
    }
    // The letter L stands in the half of the picture where PaintQuadrant paints the patient's
    // left.
    PaintSideMark(canvas, {243, 5}, 7);
    return Expose(canvas, kPixelSize, 0.012F);
}

Picture PaintCephalometric() {
    constexpr double kPixelSize = 0.1;
    Canvas canvas(2048, 2560, kPixelSize);
    // The outline continues below the 256 mm high picture, so the neck is cut off by the edge and
    // does not end inside it.
    const Spots profile =
        Loop({{88, 8},    {131, 15},  {161, 39},  {173, 70},  {172, 92},  {177, 106}, {191, 127},
              {191, 136}, {179, 144}, {179, 154}, {182, 166}, {176, 174}, {180, 181}, {172, 194},
              {174, 210}, {163, 224}, {134, 224}, {114, 234}, {106, 275}, {22, 275},  {30, 205},
              {28, 160},  {10, 122},  {1, 88},    {10, 47},   {43, 17}});
    canvas.Add(canvas.Body(profile, 0.4, 9), 0.46F);
    const Spots airway = Curve({{110, 130}, {97, 146}, {92, 175}, {91, 210}, {86, 262}});
    canvas.Add(canvas.Line(airway, 10, 1.4), -0.24F);
    PaintSkull(canvas);
    PaintFace(canvas);
    // Seven vertebrae, each lower one further back and more tilted: the last is centred at (65.08,
    // 252) and turned by 12 degrees. The positive horizontal scale leaves the arches pointing away
    // from the face.
    for (int i = 0; i < 7; ++i) {
        PaintVertebra(canvas, {{73 - 0.22 * i * i, 153 + 16.5 * i}, 3.0 + 1.5 * i, 1.05, 1.2},
                      0.5F);
    }
    canvas.Add(canvas.Line(Curve({{101, 211}, {112, 216}, {118, 217}}), 3.2, 0.6), 0.3F);

    // The forehead rest carries a ruler with a mark every 10 mm. All the lead together covers less
    // than the 0.05 % of the pixels that the display window ignores. More would set the white level
    // of the enhanced picture and leave the anatomy dark.
    canvas.Add(canvas.Area({{181, -5}, {190, -5}, {190, 84}, {174, 92}, {181, 78}}, 0.2), 0.2F);
    // Six marks of about 3 x 0.6 mm cover 10.8 square mm and the letter below about 6.3. Together
    // that is some 17 of 52429, or 0.033 %, so a larger letter or more marks soon use up the
    // margin. The factor 1.0 is needed because braces do not allow an int variable to become a
    // double.
    for (int y = 20; y <= 70; y += 10) {
        canvas.Add(canvas.Line({{184, 1.0 * y}, {187, 1.0 * y}}, 0.6, 0.1), kLead);
    }
    PaintSideMark(canvas, {186, 236}, 5);
    return Expose(canvas, kPixelSize, 0.008F);
}

}  // namespace odentra::samples
