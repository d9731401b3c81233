/*
 * Evens out the light and undoes the distortion of the lens, both from polynomials of the distance
 * to the lens centre. The light is corrected in place and in two passes: the first finds the range
 * of the exposures over the whole image, the second spreads that range over the grey levels, and
 * both take their exposures from the same walk over the pixels. The distortion is undone
 * backwards: for each destination row it computes magnifications, then reads the source at the
 * positions that they give.
 */
#include "engine/devices/ceph/lens_correction.h"

#include <cmath>
#include <vector>

#include "platform/numbers.h"
#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

using Coefficients = LensCalibration::Coefficients;

constexpr size_t kIntensityTerms = 4;

// The polynomials are fitted to this pitch, in millimetres, whatever size the file states.
constexpr double kDetectorPitch = 0.0195;

template <size_t kTerms>
double Evaluate(const Coefficients& coefficients, double x) {
    // Horner's scheme, from the highest power down: three terms {1, 2, 3} at x = 2 give 3, then 3
    // * 2 + 2 = 8, then 8 * 2 + 1 = 17.
    double sum = coefficients[kTerms - 1];
    for (size_t power = kTerms - 1; power > 0; --power) sum = sum * x + coefficients[power - 1];
    return sum;
}

double Distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Calls `visit(pixel, exposure)` for every pixel of a row that is not black. The exposure is what
// an even lens would have given, and not finite where the polynomial is of no use.
template <typename Visit>
void ForEachExposure(Grey16 image, int y, const LensCalibration& lens, Visit visit) {
    uint16_t* row = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
        if (row[x] == 0) continue;
        const double share = Evaluate<kIntensityTerms>(
            lens.intensity, Distance(x - lens.centre.x, y - lens.centre.y));
        // Exposure counts down from the top level: with a top of 4095, a pixel of 3095 at a share
        // of 0.5 gives 1000 / 0.5 = 2000. A share of zero yields infinity or NaN, which the
        // range's `finite` flag catches.
        visit(row[x], std::isfinite(share) ? (kTopLevel12 - row[x]) / share : share);
    }
}

struct ExposureRange {
    double least = 0xFFFF;
    double greatest = 0;
    bool finite = true;
    int64_t pixels = 0;

    void Include(const ExposureRange& other) {
        least = std::min(least, other.least);
        greatest = std::max(greatest, other.greatest);
        finite = finite && other.finite;
        pixels += other.pixels;
    }
};

ExposureRange MeasureExposures(Grey16 image, const LensCalibration& lens) {
    std::vector<ExposureRange> rows(image.height);
    ForEachRow(image.width, image.height, [&](int y) {
        ExposureRange range;
        ForEachExposure(image, y, lens, [&](uint16_t /*pixel*/, double exposure) {
            // std::min and std::max pass over a NaN in this argument order, so the flag has to
            // report it.
            range.Include({exposure, exposure, std::isfinite(exposure), 1});
        });
        // Each row writes its own element and the rows are joined afterwards, so the callbacks
        // share no running total.
        rows[y] = range;
    });
    ExposureRange whole;
    for (const ExposureRange& row : rows) whole.Include(row);
    return whole;
}

// The cubic convolution kernel of parameter -1 at the four samples around a position.
std::array<double, 4> CubicWeights(double fraction) {
    // At fraction 0.5 the weights are -0.125, 0.625, 0.625 and -0.125, which add up to 1. At
    // fraction 0 they are 0, 1, 0, 0, so a position on a pixel returns that pixel.
    const auto inner = [](double t) { return (t - 2) * t * t + 1; };
    const auto outer = [](double t) { return ((5 - t) * t - 8) * t + 4; };
    return {outer(1 + fraction), inner(fraction), inner(1 - fraction), outer(2 - fraction)};
}

double Interpolate(ConstGrey16 source, double x, double y) {
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto across = CubicWeights(x - column);
    const auto down = CubicWeights(y - row);
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        // Reads from one before to two after the truncated position, both ways. The caller must
        // keep all sixteen samples inside the source, as nothing is checked here.
        const uint16_t* in = source.Row(row - 1 + i) + column - 1;
        sum += down[i] *
               (across[0] * in[0] + across[1] * in[1] + across[2] * in[2] + across[3] * in[3]);
    }
    return sum;
}

uint16_t NearestPixel(ConstGrey16 source, double x, double y) {
    const int row = std::clamp(Saturate<int>(y), 0, source.height - 1);
    return source.Row(row)[std::clamp(Saturate<int>(x), 0, source.width - 1)];
}

// How many times further from the centre each pixel of row `y` appears than it is.
ODENTRA_HOT_LOOP void ComputeMagnifications(const LensCalibration& lens, int y,
                                            double* __restrict magnifications, int width) {
    // A local array, so that its size() is a constant expression and can be the template argument
    // below.
    const Coefficients distortion = lens.distortion;
    const Point centre = lens.centre;
    for (int x = 0; x < width; ++x) {
        magnifications[x] = kDetectorPitch * Distance(x - centre.x, y - centre.y);
    }
    for (int x = 0; x < width; ++x) {
        // The polynomial gives the apparent distance, and dividing by the true one leaves a
        // factor. With {0, 1.01} the factor is 1.01 everywhere except at the centre.
        magnifications[x] =
            Evaluate<distortion.size()>(distortion, magnifications[x]) / magnifications[x];
    }
    // The distance is zero at the centre, so the division above has no finite result there. Zero
    // makes the centre map to itself.
    if (y == centre.y && centre.x >= 0 && centre.x < width) magnifications[centre.x] = 0;
}

ODENTRA_HOT_LOOP void ResampleRow(ConstGrey16 source, Point centre, int y,
                                  const double* magnifications, uint16_t* out, int topLevel) {
    for (int x = 0; x < source.width; ++x) {
        // With the centre at 1000 and a factor of 1.01, the output pixel at 1100 is read from 1000
        // + 1.01 * 100 = 1101 in the source.
        const double atX = centre.x + magnifications[x] * (x - centre.x);
        const double atY = centre.y + magnifications[x] * (y - centre.y);
        if (atX >= 1 && atX < source.width - 3 && atY >= 1 && atY < source.height - 3) {
            // The outer weights are negative, so next to a sharp edge the sum can leave the range
            // of its samples. It is clamped while still signed, before the cast to 16 bits.
            const auto level = static_cast<int>(Interpolate(source, atX, atY));
            out[x] = static_cast<uint16_t>(std::clamp(level, 0, topLevel));
        } else if (std::isfinite(atX) && std::isfinite(atY)) {
            out[x] = NearestPixel(source, atX, atY);
        } else {
            // Coefficients that give no finite position leave the pixel where it was.
            out[x] = source.Row(y)[x];
        }
    }
}

}  // namespace

bool LensCalibration::HasFallOff() const {
    return intensity != Coefficients{} && intensity != Coefficients{1};
}

bool LensCalibration::HasDistortion() const {
    return distortion != Coefficients{} && distortion != Coefficients{0, 1};
}

void CorrectLensIntensity(Grey16 image, const LensCalibration& lens) {
    if (!HasPixels(image)) return;
    const ExposureRange range = MeasureExposures(image, lens);
    const double width = range.greatest - range.least;
    // With no pixel but black the range keeps its starting values, so the width is negative and
    // the image stays as it is. An even image stops here too, before the division by the width.
    if (!range.finite || width <= 0) return;

    // An image that had no black gets none.
    const bool hasBlack = range.pixels < int64_t{image.width} * image.height;
    // The greatest exposure becomes level 0 with the full count and level 1 with one less. For a
    // range of 1000 to 3000 and 4095 levels, an exposure of 2000 gives 2047.5, rounded to 2048,
    // and so the pixel 2047.
    const double levels = hasBlack ? kTopLevel12 : kTopLevel12 - 1;
    ForEachRow(image.width, image.height, [&](int y) {
        ForEachExposure(image, y, lens, [&](uint16_t& pixel, double exposure) {
            const int darkness = RoundHalfUp((exposure - range.least) * levels / width);
            pixel = LimitTo16Bits(kTopLevel12 - darkness);
        });
    });
}

void CorrectLensDistortion(ConstGrey16 source, Grey16 destination, const LensCalibration& lens,
                           int topLevel) {
    if (!SameSize(source, destination)) return;
    ForEachBand(source.width, source.height, [&](int first, int end) {
        std::vector<double> magnifications(source.width);
        for (int y = first; y < end; ++y) {
            ComputeMagnifications(lens, y, magnifications.data(), source.width);
            ResampleRow(source, lens.centre, y, magnifications.data(), destination.Row(y),
                        topLevel);
        }
    });
}

}  // namespace odentra
