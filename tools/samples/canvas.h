#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A small soft-edged painting kit. All geometry is in millimetres, with y pointing down.
namespace odentra::samples {

struct Spot {
    double x = 0;
    double y = 0;
};

using Spots = std::vector<Spot>;

/// Puts a shape drawn around (0, 0) into a scene: scaled, turned clockwise, then moved.
struct Placement {
    Spot origin;
    double degrees = 0;
    double scaleX = 1;
    double scaleY = 1;

    Spot operator()(Spot spot) const;
    Spots operator()(Spots path) const;
};

/// A rounded outline, and a rounded open line, through the given spots.
Spots Loop(const Spots& spots);
Spots Curve(const Spots& spots);
Spots Oval(Spot centre, double radiusX, double radiusY);

/// How much of each pixel a shape covers, from 0 to 1, inside the shape's bounding box.
struct Mask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<float> cover;
};

/// One plane of real values: X-ray attenuation, or one colour channel.
class Canvas {
public:
    Canvas(int width, int height, double pixelSize);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<float>& Values() const { return values_; }

    /// The inside of an outline, with an edge about twice `softness` wide.
    Mask Area(const Spots& outline, double softness) const;
    /// The same with a crisp edge, thinning towards it over `depth` as a rounded body does.
    Mask Body(const Spots& outline, double softness, double depth) const;
    Mask Line(const Spots& path, double thickness, double softness) const;
    /// Varies a mask by up to `strength` with a blotchy pattern whose grain is `grain` wide.
    Mask Mottled(Mask mask, double grain, float strength) const;

    void Add(const Mask& mask, float amount);
    void Cover(const Mask& mask, float value, float opacity = 1);

private:
    Mask BlankMask(const Spots& path, double margin) const;
    void Blur(Mask& mask, double softness) const;

    int width_;
    int height_;
    double pixelSize_;
    std::vector<float> values_;
};

/// A repeatable pseudo-random value between -1 and 1 for each pair of integers.
float Noise(uint32_t x, uint32_t y);

}  // namespace odentra::samples
