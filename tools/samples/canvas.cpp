/*
 * Paints soft shapes on a grid of floats. A shape is first filled hard-edged into a Mask, a
 * rectangle of cover values cut to the canvas, then blurred, perhaps mottled, and at last blended
 * into the values by Add or Cover. Spots and lengths are in the unit of the pixel size and are
 * divided by it on the way to pixels. Noise depends on position alone, so the same calls paint the
 * same picture.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace odentra::samples {
namespace {

constexpr int kStepsPerSpan = 8;

// The Catmull-Rom span from b to c.
void AppendSpan(Spots& out, Spot a, Spot b, Spot c, Spot d) {
    for (int step = 0; step < kStepsPerSpan; ++step) {
        const double t = static_cast<double>(step) / kStepsPerSpan;
        const auto at = [t](double p, double q, double r, double s) {
            // At t = 0 this gives q and at t = 1 it gives r, so spans meet at the spots. The loop
            // stops short of 1, and the caller adds the final spot.
            return q +
                   t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p))) / 2;
        };
        out.push_back({at(a.x, b.x, c.x, d.x), at(a.y, b.y, c.y, d.y)});
    }
}

float* Row(Mask& mask, int y) { return mask.cover.data() + static_cast<size_t>(y) * mask.width; }

// Both box filters repeat the edge, so that a shape cut by the canvas does not fade there.
void BoxRows(Mask& mask, int radius) {
    // Running sums over the row, with the edge repeated radius times on either side, make a window
    // one subtraction whatever the radius. With radius 1, pixel 0 gets row[0] + row[0] + row[1].
    // The sums are complete before the row is overwritten.
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    std::vector<float> sums(mask.width + 2 * radius + 1);
    for (int y = 0; y < mask.height; ++y) {
        float* row = Row(mask, y);
        for (int i = 0; i < mask.width + 2 * radius; ++i) {
            sums[i + 1] = sums[i] + row[std::clamp(i - radius, 0, mask.width - 1)];
        }
        for (int x = 0; x < mask.width; ++x) row[x] = (sums[x + 2 * radius + 1] - sums[x]) * weight;
    }
}

void BoxColumns(Mask& mask, int radius) {
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    // Rows already overwritten must still be subtracted with their old values, hence the copy.
    Mask source = mask;
    std::vector<float> sums(mask.width);
    const auto accumulate = [&](int y, float sign) {
        const float* row = Row(source, std::clamp(y, 0, mask.height - 1));
        for (int x = 0; x < mask.width; ++x) sums[x] += sign * row[x];
    };
    // Loads 2 * radius rows; the loop below adds the missing one, writes, then drops the oldest.
    for (int y = -radius; y < radius; ++y) accumulate(y, 1);
    for (int y = 0; y < mask.height; ++y) {
        accumulate(y + radius, 1);
        std::transform(sums.begin(), sums.end(), Row(mask, y), [=](float s) { return s * weight; });
        accumulate(y - radius, -1);
    }
}

float SmoothNoise(float x, float y) {
    // Truncation finds the lattice cell, so neither coordinate may be negative.
    const auto column = static_cast<uint32_t>(x);
    const auto row = static_cast<uint32_t>(y);
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
    const float across = ease(x - static_cast<float>(column));
    return mix(mix(Noise(column, row), Noise(column + 1, row), across),
               mix(Noise(column, row + 1), Noise(column + 1, row + 1), across),
               ease(y - static_cast<float>(row)));
}

template <class Blend>
void BlendInto(std::vector<float>& values, int width, const Mask& mask, Blend blend) {
    const float* cover = mask.cover.data();
    for (int y = 0; y < mask.height; ++y, cover += mask.width) {
        // No bounds are checked here: the mask must lie inside the canvas, as BlankMask sees to.
        float* row = values.data() + static_cast<size_t>(mask.top + y) * width + mask.left;
        for (int x = 0; x < mask.width; ++x) row[x] = blend(row[x], cover[x]);
    }
}

}  // namespace

float Noise(uint32_t x, uint32_t y) {
    uint32_t hash = x * 0x9E3779B1U + y * 0x85EBCA77U;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6DU;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39U;
    // The upper 16 bits map to a range from -1 to just under 1.
    return static_cast<float>(hash >> 16) / 32768 - 1;
}

// Scales, then turns, then moves: at 90 degrees and scale 1 the spot {1, 0} lands at origin + {0,
// 1}.
Spot Placement::operator()(Spot spot) const {
    const double angle = degrees * std::numbers::pi / 180;
    const double x = spot.x * scaleX;
    const double y = spot.y * scaleY;
    return {origin.x + x * std::cos(angle) - y * std::sin(angle),
            origin.y + x * std::sin(angle) + y * std::cos(angle)};
}

Spots Placement::operator()(Spots path) const {
    for (Spot& spot : path) spot = (*this)(spot);
    return path;
}

Spots Loop(const Spots& spots) {
    const size_t n = spots.size();
    Spots out;
    for (size_t i = 0; i < n; ++i) {
        AppendSpan(out, spots[(i + n - 1) % n], spots[i], spots[(i + 1) % n], spots[(i + 2) % n]);
    }
    out.push_back(spots.front());
    return out;
}

// An end spot stands in for its missing neighbour. The path needs at least one spot, since size()
// - 1 would wrap.
Spots Curve(const Spots& spots) {
    const size_t last = spots.size() - 1;
    Spots out;
    for (size_t i = 0; i < last; ++i) {
        AppendSpan(out, spots[i == 0 ? 0 : i - 1], spots[i], spots[i + 1],
                   spots[std::min(i + 2, last)]);
    }
    out.push_back(spots.back());
    return out;
}

Spots Oval(Spot centre, double radiusX, double radiusY) {
    constexpr int kSides = 48;
    Spots out;
    // The bound is inclusive, so the last of the 49 spots closes the oval.
    for (int i = 0; i <= kSides; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSides;
        out.push_back({centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)});
    }
    return out;
}

Canvas::Canvas(int width, int height, double pixelSize)
    : width_(width),
      height_(height),
      pixelSize_(pixelSize),
      values_(static_cast<size_t>(width) * height) {}

Mask Canvas::BlankMask(const Spots& path, double margin) const {
    const auto [left, right] = std::ranges::minmax(path, {}, &Spot::x);
    const auto [top, bottom] = std::ranges::minmax(path, {}, &Spot::y);
    const auto pixel = [this](double position, int slack, int limit) {
        // The slack leaves room for the smallest blur, whose two passes of radius 1 spread by two
        // pixels; the callers' margin covers larger ones. A shape far off the canvas clamps to an
        // empty mask.
        return std::clamp(static_cast<int>(position / pixelSize_) + slack, 0, limit);
    };
    Mask mask;
    mask.left = pixel(left.x - margin, -3, width_);
    mask.top = pixel(top.y - margin, -3, height_);
    mask.width = pixel(right.x + margin, 4, width_) - mask.left;
    mask.height = mask.width == 0 ? 0 : pixel(bottom.y + margin, 4, height_) - mask.top;
    mask.cover.resize(static_cast<size_t>(mask.width) * mask.height);
    return mask;
}

void Canvas::Blur(Mask& mask, double softness) const {
    // The box filters clamp to the last row and column, which an empty mask lacks.
    if (mask.cover.empty()) return;
    const int radius = std::max(1, static_cast<int>(softness / pixelSize_));
    for (int pass = 0; pass < 2; ++pass) {
        BoxRows(mask, radius);
        BoxColumns(mask, radius);
    }
}

Mask Canvas::Area(const Spots& outline, double softness) const {
    Mask mask = BlankMask(outline, 2 * softness);
    std::vector<int> crossings;
    for (int y = 0; y < mask.height; ++y) {
        const double level = (mask.top + y + 0.5) * pixelSize_;
        crossings.clear();
        // Starting from the last spot closes the outline even if the first is not repeated.
        Spot from = outline.back();
        for (const Spot to : outline) {
            // The half-open test counts a spot exactly on the level consistently, which keeps the
            // number of crossings even, and it rules out a division by zero.
            if ((from.y < level) != (to.y < level)) {
                const double x = from.x + (level - from.y) / (to.y - from.y) * (to.x - from.x);
                crossings.push_back(
                    std::clamp(static_cast<int>(x / pixelSize_) - mask.left, 0, mask.width));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        // Even-odd filling: crossings 2, 5, 8, 11 fill pixels 2 to 4 and 8 to 10.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            std::fill(Row(mask, y) + crossings[i], Row(mask, y) + crossings[i + 1], 1.0F);
        }
    }
    Blur(mask, softness);
    return mask;
}

Mask Canvas::Body(const Spots& outline, double softness, double depth) const {
    Mask mask = Area(outline, softness);
    Mask core = mask;
    // The further blur lowers the cover toward the rim, so the product is densest well inside.
    Blur(core, depth);
    for (size_t i = 0; i < mask.cover.size(); ++i) mask.cover[i] *= core.cover[i];
    return mask;
}

Mask Canvas::Line(const Spots& path, double thickness, double softness) const {
    Mask mask = BlankMask(path, thickness / 2 + 2 * softness);
    const double radius = std::max(1.0, thickness / 2 / pixelSize_);
    const auto dab = [&](double centreX, double centreY) {
        const int bottom = std::min(mask.height, static_cast<int>(centreY + radius) + 1);
        for (int y = std::max(0, static_cast<int>(centreY - radius)); y < bottom; ++y) {
            const double reach =
                std::sqrt(std::max(0.0, radius * radius - (y - centreY) * (y - centreY)));
            std::fill(Row(mask, y) + std::clamp(static_cast<int>(centreX - reach), 0, mask.width),
                      Row(mask, y) + std::clamp(static_cast<int>(centreX + reach), 0, mask.width),
                      1.0F);
        }
    };
    for (size_t i = 1; i < path.size(); ++i) {
        const double dx = (path[i].x - path[i - 1].x) / pixelSize_;
        const double dy = (path[i].y - path[i - 1].y) / pixelSize_;
        // Dabs are at most a quarter radius apart: 10 pixels at radius 2 take 21 steps of 0.48.
        const int dabs = 1 + static_cast<int>(4 * std::hypot(dx, dy) / radius);
        for (int step = 0; step <= dabs; ++step) {
            dab(path[i - 1].x / pixelSize_ + dx * step / dabs - mask.left,
                path[i - 1].y / pixelSize_ + dy * step / dabs - mask.top);
        }
    }
    Blur(mask, softness);
    return mask;
}

Mask Canvas::Mottled(Mask mask, double grain, float strength) const {
    const auto step = static_cast<float>(pixelSize_ / grain);
    for (int y = 0; y < mask.height; ++y) {
        float* row = Row(mask, y);
        for (int x = 0; x < mask.width; ++x) {
            if (row[x] < 0.001F) continue;
            // Counted from the canvas and not the mask, so the grain does not shift with the
            // mask's edges.
            const float u = static_cast<float>(mask.left + x) * step;
            const float v = static_cast<float>(mask.top + y) * step;
            // Layers on lattices turned against each other; the ridges of the first form a web.
            const float web =
                0.7F - 2 * std::abs(SmoothNoise(0.6F * u + 0.5F * v, 999 - 0.6F * u + v));
            // The 999 keeps the second coordinate from going negative, which SmoothNoise cannot
            // take; at v = 0 it does so up to a u of 1665.
            const float fine = SmoothNoise(1.7F * u + 0.6F * v, 999 - 0.6F * u + 1.7F * v);
            const float broad = SmoothNoise(0.17F * u, 0.21F * v);
            // With a positive strength the factor can reach nearly 1 + 1.08 * strength, so cover
            // may pass 1.
            row[x] *= 1 + strength * (0.4F * web + 0.4F * fine + 0.4F * broad);
        }
    }
    return mask;
}

void Canvas::Add(const Mask& mask, float amount) {
    BlendInto(values_, width_, mask, [=](float old, float cover) { return old + amount * cover; });
}

void Canvas::Cover(const Mask& mask, float value, float opacity) {
    // Moves the old value toward the new one: from 0.2 toward 0.8 at half cover and full opacity
    // gives 0.5.
    BlendInto(values_, width_, mask,
              [=](float old, float cover) { return old + (value - old) * cover * opacity; });
}

}  // namespace odentra::samples
