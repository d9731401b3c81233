#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/geometry.h"
#include "primitives/containers/lut.h"
#include "primitives/containers/matrix.h"
#include "primitives/containers/vector.h"
#include "primitives/dib.h"
#include "primitives/image_view.h"
#include "primitives/images/filter.h"
#include "primitives/raw_image.h"
#include "primitives/reorient.h"

namespace odentra {

template <typename T>
class CTHighLight;
enum class Sampling;

/// How well an image was exposed.
enum class ExposureClass : int32_t { NotEvaluated = 0, Good = 1, Poor = 2 };

/// What a device's exposure evaluation reports; all zero for a device that has none.
struct ExposureResults {
    ExposureClass exposureClass = ExposureClass::NotEvaluated;
    float ratio = 0;
    float thirdValue = 0;

    bool operator==(const ExposureResults&) const = default;
};

/// Which levels `CTImgNB::RescaleInto` spreads over the destination's.
enum class Rescale { Window, FullRange };

/// A grey image of 8-, 16- or 32-bit words: the pixels (row 0 at the top), how many of their bits
/// are significant, and the window of levels in use. Every device image is built on it.
///
/// An operation that makes a new image answers null when it fails, the others false; the images are
/// then unchanged. Wherever an operation has a destination, that may be the image itself.
template <typename T>
class CTImgNB {
public:
    using Pixel = T;
    static constexpr int kPixelBits = std::numeric_limits<T>::digits;

    /// Black pixels of the type's whole depth, and the full window.
    CTImgNB(int rows, int columns);
    /// Takes the pixels of `source` over (it keeps its geometry) and measures their true range. A
    /// source that is not a whole grey image in words of `T` is left alone: see `HasPixels`.
    explicit CTImgNB(SImage& source);
    /// Copies everything but the high-light.
    CTImgNB(const CTImgNB& other);
    /// Copies pixels, depth and window, drops the high-light and keeps the cached exposure class.
    CTImgNB& operator=(const CTImgNB& other);
    virtual ~CTImgNB();

    /// Assigns the result of an operation without copying it; false when there is none.
    bool TakeOver(std::unique_ptr<CTImgNB> result);

    // Size, depth and window.

    /// False when the source was refused or the memory was; the image then has no rows.
    bool HasPixels() const { return !pixels_.IsEmpty(); }
    int Rows() const { return pixels_.Rows(); }
    int Columns() const { return pixels_.Columns(); }
    template <typename U>
    bool HasSizeOf(const CTImgNB<U>& other) const {
        return Rows() == other.Rows() && Columns() == other.Columns();
    }
    CTMatrix<T>& Pixels() { return pixels_; }
    const CTMatrix<T>& Pixels() const { return pixels_; }
    ImageView<T> View() { return pixels_.View(); }
    ImageView<const T> View() const { return pixels_.View(); }

    int Bits() const { return bits_; }
    uint64_t LevelCount() const { return uint64_t{1} << bits_; }
    T MaxLevel() const { return static_cast<T>(LevelCount() - 1); }
    /// Declares how many bits are significant (1 to `kPixelBits`) and opens the window fully.
    void SetBitDepth(int bits);

    T Minimum() const { return minimum_; }
    T Maximum() const { return maximum_; }
    LevelWindow Window() const { return {minimum_, maximum_}; }
    /// Maximum - minimum + 1 as of the last `SetWindow`.
    int64_t Range() const { return range_; }
    /// Sets minimum, maximum and range.
    void SetWindow(LevelWindow window);
    /// Sets minimum and maximum; the range stays as it was last measured.
    void SetWindowBounds(LevelWindow window);
    /// Sets the window to all levels: the whole `ComputeRange` of the 8-bit display images.
    void SetFullWindow() { SetWindow({0, MaxLevel()}); }

    /// Measures the window: here the true minimum and maximum, in a device class its own rule.
    virtual void ComputeRange();
    /// The exposure evaluation; here none.
    virtual ExposureResults GetResults();
    /// The lowest and the highest level that more than 40 pixels of `region` hold.
    virtual LevelWindow AutoWindow(const Rect& region) const;

    /// Sets the window to the levels between two cumulative fractions (0 <= low < high <= 1) of the
    /// region, or of the whole image. False for a region without pixels.
    bool PercentileWindow(double low, double high, const std::optional<Rect>& region = {});
    /// `PercentileWindow`, then stretches that window over all levels and runs `ComputeRange`.
    bool StretchPercentileWindow(double low, double high, const std::optional<Rect>& region = {});

    // Look-up and change of depth, into 8 bits or into the same pixel type. Each ends with the
    // destination's `ComputeRange`.

    /// Maps every pixel through `lut`, which has one entry per level, into an image of the same
    /// size.
    template <typename U>
    bool ApplyLut(CTImgNB<U>& destination, const CTVector<U>& lut) const;
    /// Scales the window, or all levels, linearly onto the levels of an image of the same size.
    template <typename U>
    bool RescaleInto(CTImgNB<U>& destination, Rescale what) const;
    /// Scales all levels to 8 bits and maps those through the 256 entries of `lut`. The destination
    /// takes this image's size.
    bool ApplyLutVia8Bit(CTImgNB<uint8_t>& destination, const CTVector<uint8_t>& lut) const;
    /// Copies the pixels into an image of the same size.
    bool CopyPixelsTo(CTImgNB& destination) const;
    /// An 8-bit image with the window spread over its 256 levels.
    std::unique_ptr<CTImgNB<uint8_t>> To8Bit() const;

    // Display and export.

    /// Renders into `dib`, which is reused with its colour table when it has 8 bits and the right
    /// size, else replaced by a grey one. A deeper image goes through its window, unless its
    /// maximum fits a byte. `histogram` receives the counts of the bytes written.
    bool ToDib(UniqueDib& dib, CTVector<uint32_t>* histogram = nullptr) const;
    /// Fills a record that has no pixels yet with a copy of the image.
    bool ExportToSImage(SImage& target) const;
    /// Prepares a high-light disc of `radius` pixels, whose histogram has `histogramBits` bits.
    bool SetHighLight(int radius, int histogramBits);
    /// Draws the disc around `centre`, with its own levels stretched, over this image's display
    /// DIB.
    bool ApplyHighLight(Point centre, Dib& dib);

    // Geometry. The window stays.

    bool Mirror();
    bool Flip();
    /// Turns by 90, 180 or 270 degrees. Any other angle changes nothing, and still answers true.
    bool Rotate(int degrees, bool clockwise);
    /// A bilinear resize to floor(factor x size), at least 1 x 1; null for a factor of 0.
    std::unique_ptr<CTImgNB> Resize(double factor) const;
    /// A bilinear resize to the given size.
    std::unique_ptr<CTImgNB> Resize(int rows, int columns) const;

    // Grey morphology. Pixels too close to the border for the element keep their values.

    std::unique_ptr<CTImgNB> Erode(const StructuringElement& element) const;
    std::unique_ptr<CTImgNB> Dilate(const StructuringElement& element) const;
    std::unique_ptr<CTImgNB> Closing(const StructuringElement& element) const;
    std::unique_ptr<CTImgNB> Opening(const StructuringElement& element) const;
    /// The image less its opening: the small bright detail.
    std::unique_ptr<CTImgNB> TopHat(const StructuringElement& element) const;
    /// The closing less the image: the small dark detail.
    std::unique_ptr<CTImgNB> BottomHat(const StructuringElement& element) const;
    /// The image plus its top-hat, less its bottom-hat.
    std::unique_ptr<CTImgNB> TopHatContrast(const StructuringElement& element) const;
    bool ErodeInPlace(const StructuringElement& element) { return TakeOver(Erode(element)); }
    bool DilateInPlace(const StructuringElement& element) { return TakeOver(Dilate(element)); }
    bool CloseInPlace(const StructuringElement& element) { return TakeOver(Closing(element)); }
    bool OpenInPlace(const StructuringElement& element) { return TakeOver(Opening(element)); }
    bool TopHatInPlace(const StructuringElement& element) { return TakeOver(TopHat(element)); }
    bool BottomHatInPlace(const StructuringElement& element) {
        return TakeOver(BottomHat(element));
    }
    bool TopHatContrastInPlace(const StructuringElement& element) {
        return TakeOver(TopHatContrast(element));
    }

    // Filters.

    /// The convolution, truncated and not clamped, with this image's depth and the full window.
    std::unique_ptr<CTImgNB> Convolved(const CTFilter<double>& kernel, BorderMode border) const;
    bool Convolve(const CTFilter<double>& kernel, BorderMode border) {
        return TakeOver(Convolved(kernel, border));
    }
    /// The mean of the image and of its band of detail, which is centred on mid-grey.
    std::unique_ptr<CTImgNB> GaussianFiltered(const GaussianBand& band) const;
    /// Writes a relief, lit along the diagonal, into an image of the same size and runs its
    /// `ComputeRange`. The outermost pixels are copied.
    bool Emboss(CTImgNB& destination) const;
    /// Runs `kernel(source, destination)` from a copy of the pixels into the image's own, both as
    /// `ImageView`s. The window stays. A kernel that can fail gives the result.
    template <typename Kernel>
    bool RunKernel(Kernel kernel) {
        const CTMatrix<T> source = pixels_;
        if (source.IsEmpty()) return false;
        const auto run = [&] { return kernel(source.View(), pixels_.View()); };
        if constexpr (std::is_void_v<decltype(run())>) {
            run();
            return true;
        } else {
            return run();
        }
    }

    // Arithmetic on two images of one size. The result has the depth of `a` and the full window.

    /// (a - b + the top level) / 2, rounded half up.
    static std::unique_ptr<CTImgNB> HalfDifference(const CTImgNB& a, const CTImgNB& b);
    /// (a + b) / 2, rounded half up.
    static std::unique_ptr<CTImgNB> Average(const CTImgNB& a, const CTImgNB& b);
    /// a + b, at most the top level.
    static std::unique_ptr<CTImgNB> AddSaturated(const CTImgNB& a, const CTImgNB& b);
    /// a - b, at least 0.
    static std::unique_ptr<CTImgNB> SubtractFloored(const CTImgNB& a, const CTImgNB& b);

    // Painting.

    /// Wherever this image is no brighter than `fraction` of its level count, writes the next level
    /// above that into `target`, an image of the same size.
    bool FillBlackZone(CTImgNB& target, double fraction) const;
    /// Paints black or white under the non-zero pixels of `bitmap`. `x` is its left column and `y`
    /// the number of rows below its top row; negative values count from the opposite edge, and the
    /// default is the bottom-right corner. False when it does not fit, and for 32-bit images.
    bool StampBitmap(ImageView<const uint8_t> bitmap, bool black, std::optional<int> x = {},
                     std::optional<int> y = {});

protected:
    /// Where a device class keeps the verdict of its first exposure evaluation.
    ExposureClass cachedClass_ = ExposureClass::NotEvaluated;

private:
    /// A black image of this depth with the full window, or null.
    std::unique_ptr<CTImgNB> Blank(int rows, int columns) const;
    /// A copy, or null.
    std::unique_ptr<CTImgNB> Copy() const;
    void CopyLevelsFrom(const CTImgNB& other);
    bool Reorient(Reorientation how);
    std::unique_ptr<CTImgNB> Resampled(int rows, int columns, Sampling sampling) const;
    std::unique_ptr<CTImgNB> WideBlur(const GaussianBand& band) const;
    template <typename Operation>
    static std::unique_ptr<CTImgNB> Combine(const CTImgNB& a, const CTImgNB& b,
                                            Operation operation);

    CTMatrix<T> pixels_;
    int bits_ = kPixelBits;
    T minimum_ = 0;
    T maximum_ = std::numeric_limits<T>::max();
    int64_t range_ = int64_t{1} << kPixelBits;
    std::unique_ptr<CTHighLight<T>> highLight_;
};

extern template class CTImgNB<uint8_t>;
extern template class CTImgNB<uint16_t>;
extern template class CTImgNB<uint32_t>;

/// Constructs any image class; null when the image comes out without pixels.
template <typename Image, typename... Arguments>
std::unique_ptr<Image> MakeImage(Arguments&&... arguments) {
    auto image = std::make_unique<Image>(std::forward<Arguments>(arguments)...);
    return image->HasPixels() ? std::move(image) : nullptr;
}

}  // namespace odentra
