/*
 * Implements a grey image of 8-, 16- or 32-bit pixels that carries a bit depth and a display
 * window along with its pixels. The arithmetic on planes is largely left to helpers; the code here
 * checks sizes, allocates results and keeps the levels in step. Operations that make a new image
 * return null on failure, and chains such as Opening or GaussianFiltered pass that null on.
 * TakeOver puts such a result in place of an image's own pixels. ApplyLut and RescaleInto write
 * into an image of equal size and then recompute its window from the new pixels.
 */
#include "primitives/images/grey_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/numbers.h"
#include "primitives/containers/histogram.h"
#include "primitives/images/bilinear.h"
#include "primitives/images/convolution.h"
#include "primitives/images/high_light.h"
#include "primitives/images/level_map.h"
#include "primitives/images/level_range.h"
#include "primitives/images/morphology.h"

namespace odentra {
namespace {

constexpr int kByteBits = 8;
constexpr uint32_t kByteLevels = 256;
constexpr uint32_t kAutoWindowThreshold = 40;
// The level, out of 256, at which an embossed image shows flat ground.
constexpr uint32_t kEmbossFlat = 150;

// The sample size must match T exactly, because the constructor adopts the block without
// converting it.
template <typename T>
bool IsGreyImageOf(const SImage& image) {
    return image.HasPixels() && image.samples == kGreySamples && image.bits > 0 &&
           BytesPerSample(image.bits) == sizeof(T);
}

// A null DIB has no size and so does not match, which makes ToDib create one.
bool IsIndexedDibOf(const Dib* dib, Size size) {
    return DibGetBitCount(dib) == kIndexedDibBits && DibGetSize(dib) == size;
}

// Old counts are cleared first, so the table describes this picture alone. An empty table is left
// as it is.
void CountBytes(ImageView<const uint8_t> picture, CTVector<uint32_t>& counts) {
    if (counts.IsEmpty()) return;
    std::fill_n(counts.Data(), counts.Count(), 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) ++counts.At(picture.Row(y)[x]);
    }
}

// A negative position counts back from the far edge and stops at 0: with an extent of 100, -10
// gives 90 and -150 gives 0.
int64_t FromEitherEdge(int64_t position, int extent) {
    return position < 0 ? std::max<int64_t>(extent + position, 0) : position;
}

}  // namespace

// Construction, depth and window.

template <typename T>
CTImgNB<T>::CTImgNB(int rows, int columns) : pixels_(rows, columns) {}

// An accepted source hands over its pixel block; a refused one keeps it, and this image stays
// without pixels.
template <typename T>
CTImgNB<T>::CTImgNB(SImage& source) {
    if (!IsGreyImageOf<T>(source)) return;
    pixels_ = CTMatrix<T>(source.height, source.width, std::move(source.pixels));
    bits_ = source.bits;
    CTImgNB::ComputeRange();
}

// The high light is not copied, so ApplyHighLight fails on the copy until SetHighLight is called
// there.
template <typename T>
CTImgNB<T>::CTImgNB(const CTImgNB& other)
    : cachedClass_(other.cachedClass_), pixels_(other.pixels_) {
    CopyLevelsFrom(other);
}

template <typename T>
CTImgNB<T>& CTImgNB<T>::operator=(const CTImgNB& other) {
    // The copy is complete before anything here is replaced. Assigning an image to itself must do
    // nothing, since TakeOver would drop its high light.
    if (this != &other) TakeOver(std::make_unique<CTImgNB>(other));
    return *this;
}

template <typename T>
CTImgNB<T>::~CTImgNB() = default;

// Null stands for a failed operation: it gives false and leaves the image unchanged, so a call
// that makes an image can be passed in directly.
template <typename T>
bool CTImgNB<T>::TakeOver(std::unique_ptr<CTImgNB> result) {
    if (!result) return false;
    pixels_ = std::move(result->pixels_);
    CopyLevelsFrom(*result);
    highLight_.reset();
    return true;
}

// The new image gets the window that SetBitDepth sets, not this image's own. Callers that want the
// latter copy it afterwards, as Resampled does.
template <typename T>
auto CTImgNB<T>::Blank(int rows, int columns) const -> std::unique_ptr<CTImgNB> {
    auto image = MakeImage<CTImgNB>(rows, columns);
    if (image) image->SetBitDepth(bits_);
    return image;
}

template <typename T>
auto CTImgNB<T>::Copy() const -> std::unique_ptr<CTImgNB> {
    return MakeImage<CTImgNB>(*this);
}

template <typename T>
void CTImgNB<T>::CopyLevelsFrom(const CTImgNB& other) {
    bits_ = other.bits_;
    minimum_ = other.minimum_;
    maximum_ = other.maximum_;
    range_ = other.range_;
}

// A depth out of range is clamped, not refused. The window is reset as well, so a caller's own
// window must be set after the depth.
template <typename T>
void CTImgNB<T>::SetBitDepth(int bits) {
    bits_ = std::clamp(bits, 1, kPixelBits);
    SetFullWindow();
}

template <typename T>
void CTImgNB<T>::SetWindow(LevelWindow window) {
    SetWindowBounds(window);
    // Both ends count, so 10..20 has a range of 11. The 64-bit sum matters for 32-bit pixels,
    // whose widest window holds 2^32 levels.
    range_ = int64_t{maximum_} - minimum_ + 1;
}

// Leaves range_ as it was; use SetWindow when the two must agree.
template <typename T>
void CTImgNB<T>::SetWindowBounds(LevelWindow window) {
    minimum_ = static_cast<T>(window.low);
    maximum_ = static_cast<T>(window.high);
}

template <typename T>
void CTImgNB<T>::ComputeRange() {
    const LevelWindow used = FindLevelRange(pixels_.Elements());
    // Only the low end is limited to MaxLevel(); the high end stays as found, even when pixels
    // exceed the bit depth.
    SetWindow({std::min<uint32_t>(used.low, MaxLevel()), used.high});
}

template <typename T>
ExposureResults CTImgNB<T>::GetResults() {
    return {};
}

// Proposes a window without setting it. When the histogram cannot be filled from the region, the
// answer is the present window.
template <typename T>
LevelWindow CTImgNB<T>::AutoWindow(const Rect& region) const {
    CTHistogram<T> histogram{region, bits_};
    if (!histogram.FillRoi(pixels_)) return Window();
    return histogram.FindBounds(kAutoWindowThreshold, kAutoWindowThreshold);
}

template <typename T>
bool CTImgNB<T>::PercentileWindow(double low, double high, const std::optional<Rect>& region) {
    // Written as a negated chain so that NaN is refused along with equal or reversed shares.
    if (!(0 <= low && low < high && high <= 1)) return false;
    CTHistogram<T> histogram{region.value_or(pixels_.Bounds()), bits_};
    const auto cumulative = histogram.FillRoi(pixels_) ? histogram.NormalizedCumulative() : nullptr;
    if (!cumulative) return false;
    // The shares rise to exactly 1, so both searches end inside the table.
    const auto shares = cumulative->Elements();
    // The low end is the first level whose share exceeds `low`, the high end the first that
    // reaches `high`. With shares 0.1, 0.1, 0.5, 1 and limits 0.1 and 0.9, the window is 2..3. A
    // `low` of 0 skips empty dark levels. As low < high, the ends cannot cross.
    const auto first = std::upper_bound(shares.begin(), shares.end(), low) - shares.begin();
    const auto last = std::lower_bound(shares.begin(), shares.end(), high) - shares.begin();
    SetWindow({static_cast<uint32_t>(first), static_cast<uint32_t>(last)});
    return true;
}

template <typename T>
bool CTImgNB<T>::StretchPercentileWindow(double low, double high,
                                         const std::optional<Rect>& region) {
    // The percentile window steers the rescaling and is then replaced by the range of the new
    // pixels. If the rescaling fails, the percentile window stays set.
    return PercentileWindow(low, high, region) && RescaleInto(*this, Rescale::Window);
}

// Look-up and change of depth.

template <typename T>
template <typename U>
bool CTImgNB<T>::ApplyLut(CTImgNB<U>& destination, const CTVector<U>& lut) const {
    // The table needs exactly one entry for each of this image's levels. The destination's depth
    // is not changed to suit the table.
    if (!HasSizeOf(destination) || lut.Count() != LevelCount()) return false;
    MapThroughTable(View(), destination.View(), lut);
    destination.ComputeRange();
    return true;
}

template <typename T>
template <typename U>
bool CTImgNB<T>::RescaleInto(CTImgNB<U>& destination, Rescale what) const {
    // Copied before any pixel is written, because the destination may be this image and
    // ComputeRange then replaces its window.
    const LevelWindow window = what == Rescale::Window ? Window() : LevelWindow{0, MaxLevel()};
    if (!HasSizeOf(destination) || !MapThroughRamp(View(), destination.View(), LevelCount(),
                                                   destination.LevelCount(), window)) {
        return false;
    }
    destination.ComputeRange();
    return true;
}

// The full range, not the window, is reduced to 8 bits before the look-up. The destination may
// have any size, since it takes over the temporary image; a table of the wrong length is refused
// before that.
template <typename T>
bool CTImgNB<T>::ApplyLutVia8Bit(CTImgNB<uint8_t>& destination,
                                 const CTVector<uint8_t>& lut) const {
    if (lut.Count() != kByteLevels) return false;
    auto bytes = MakeImage<CTImgNB<uint8_t>>(Rows(), Columns());
    return bytes && RescaleInto(*bytes, Rescale::FullRange) &&
           destination.TakeOver(std::move(bytes)) && destination.ApplyLut(destination, lut);
}

template <typename T>
bool CTImgNB<T>::CopyPixelsTo(CTImgNB& destination) const {
    if (!HasSizeOf(destination)) return false;
    // Copying onto itself is skipped because std::ranges::copy must not write into its own source
    // range. The window is still recomputed.
    if (&destination != this) std::ranges::copy(pixels_.Elements(), destination.pixels_.Data());
    destination.ComputeRange();
    return true;
}

// Unlike ApplyLutVia8Bit, this maps the window, so the result depends on the current window
// settings.
template <typename T>
std::unique_ptr<CTImgNB<uint8_t>> CTImgNB<T>::To8Bit() const {
    auto bytes = MakeImage<CTImgNB<uint8_t>>(Rows(), Columns());
    return bytes && RescaleInto(*bytes, Rescale::Window) ? std::move(bytes) : nullptr;
}

// Display and export.

template <typename T>
bool CTImgNB<T>::ToDib(UniqueDib& dib, CTVector<uint32_t>* histogram) const {
    if (!HasPixels()) return false;
    // A DIB of the right size and depth is reused. Any other is freed, even when creating its
    // successor fails, and `dib` is then null.
    if (!IsIndexedDibOf(dib.get(), View().Extent())) {
        dib = DibCreate(Columns(), Rows(), kIndexedDibBits);
    }
    if (!dib) return false;

    const ImageView<uint8_t> picture = DibRows<uint8_t>(*dib);
    // The 16-bit sensor chain leaves finished 8-bit values in its deep display image.
    if (bits_ == kByteBits || Window().high < kByteLevels) {
        // The values go out as they are, so the window has no effect on how an 8-bit image looks.
        MapLevels(View(), picture, [](T pixel) { return pixel; });
    } else if (!MapThroughRamp(View(), picture, LevelCount(), kByteLevels, Window())) {
        return false;
    }
    // Counts the finished picture, so the histogram shows the grey values after the window was
    // applied.
    if (histogram) CountBytes(picture, *histogram);
    return true;
}

template <typename T>
bool CTImgNB<T>::ExportToSImage(SImage& target) const {
    // A target that already holds pixels is refused, not overwritten. The image keeps its own
    // pixels, and the window is not exported.
    if (target.pixels || !HasPixels()) return false;
    GlobalBlock copy = AllocGlobalArray(Rows(), Columns(), sizeof(T));
    if (!copy) return false;
    std::memcpy(copy.data(), pixels_.Data(), copy.size());
    target = {Columns(), Rows(), kGreySamples, bits_, std::move(copy)};
    return true;
}

template <typename T>
bool CTImgNB<T>::SetHighLight(int radius, int histogramBits) {
    highLight_ = std::make_unique<CTHighLight<T>>(radius, histogramBits);
    // Refused settings also remove the high light that was set before.
    if (!highLight_->IsUsable()) highLight_.reset();
    return highLight_ != nullptr;
}

// Draws into a DIB that must already have 8 bits and this image's size, such as one filled by
// ToDib.
template <typename T>
bool CTImgNB<T>::ApplyHighLight(Point centre, Dib& dib) {
    if (!highLight_ || !IsIndexedDibOf(&dib, View().Extent())) return false;
    highLight_->Draw(pixels_, centre, DibRows<uint8_t>(dib));
    return true;
}

// Geometry.

template <typename T>
bool CTImgNB<T>::Mirror() {
    return Reorient(Reorientation::Mirror);
}

template <typename T>
bool CTImgNB<T>::Flip() {
    return Reorient(Reorientation::Flip);
}

template <typename T>
bool CTImgNB<T>::Rotate(int degrees, bool clockwise) {
    // An angle for which TurnBy has no turn counts as success and changes nothing. Anticlockwise
    // turns become clockwise ones: 90 becomes 270.
    return !TurnBy(degrees) || Reorient(*TurnBy(clockwise ? degrees : 360 - degrees));
}

template <typename T>
bool CTImgNB<T>::Reorient(Reorientation how) {
    const Size size = ReorientedSize(View().Extent(), how);
    // The pixels go to a separate matrix, since a turn can exchange rows and columns, and replace
    // the old ones only on success. The window stays valid because no value changes.
    CTMatrix<T> turned{size.height, size.width};
    if (!odentra::Reorient(View(), turned.View(), how)) return false;
    pixels_ = std::move(turned);
    return true;
}

template <typename T>
auto CTImgNB<T>::Resize(double factor) const -> std::unique_ptr<CTImgNB> {
    // A factor of 0 is refused, while a tiny or negative one gives a side of 1 pixel.
    if (factor == 0 || !std::isfinite(factor)) return nullptr;
    const auto scaled = [factor](int size) { return std::max(Saturate<int>(factor * size), 1); };
    // A factor samples as if shrinking, even when it enlarges.
    return Resampled(scaled(Rows()), scaled(Columns()), Sampling::Shrinking);
}

template <typename T>
auto CTImgNB<T>::Resize(int rows, int columns) const -> std::unique_ptr<CTImgNB> {
    // The rows alone choose the sampling for both axes: 100 x 100 to 50 rows by 200 columns
    // samples the columns as if shrinking too.
    return Resampled(rows, columns, rows < Rows() ? Sampling::Shrinking : Sampling::Enlarging);
}

template <typename T>
auto CTImgNB<T>::Resampled(int rows, int columns, Sampling sampling) const
    -> std::unique_ptr<CTImgNB> {
    // ResizePlane accepts no empty plane, hence the check for pixels.
    auto result = HasPixels() ? Blank(rows, columns) : nullptr;
    if (!result) return nullptr;
    ResizePlane(View(), result->View(), sampling);
    result->CopyLevelsFrom(*this);
    return result;
}

// Grey morphology.

template <typename T>
auto CTImgNB<T>::Erode(const StructuringElement& element) const -> std::unique_ptr<CTImgNB> {
    // Starting from a copy gives the result this image's depth and window. The window is not
    // recomputed after the erosion.
    auto result = HasCentre(element) ? Copy() : nullptr;
    if (result) ErodePlane(View(), result->View(), element);
    return result;
}

template <typename T>
auto CTImgNB<T>::Dilate(const StructuringElement& element) const -> std::unique_ptr<CTImgNB> {
    auto result = HasCentre(element) ? Copy() : nullptr;
    if (result) DilatePlane(View(), result->View(), element, MaxLevel());
    return result;
}

template <typename T>
auto CTImgNB<T>::Closing(const StructuringElement& element) const -> std::unique_ptr<CTImgNB> {
    const auto dilated = Dilate(element);
    return dilated ? dilated->Erode(element) : nullptr;
}

template <typename T>
auto CTImgNB<T>::Opening(const StructuringElement& element) const -> std::unique_ptr<CTImgNB> {
    const auto eroded = Erode(element);
    return eroded ? eroded->Dilate(element) : nullptr;
}

// Opening removes bright details that the element does not fit into, so the difference keeps just
// those. BottomHat does the same for dark details.
template <typename T>
auto CTImgNB<T>::TopHat(const StructuringElement& element) const -> std::unique_ptr<CTImgNB> {
    const auto opened = Opening(element);
    return opened ? SubtractFloored(*this, *opened) : nullptr;
}

template <typename T>
auto CTImgNB<T>::BottomHat(const StructuringElement& element) const -> std::unique_ptr<CTImgNB> {
    const auto closed = Closing(element);
    return closed ? SubtractFloored(*closed, *this) : nullptr;
}

template <typename T>
auto CTImgNB<T>::TopHatContrast(const StructuringElement& element) const
    -> std::unique_ptr<CTImgNB> {
    const auto bright = TopHat(element);
    const auto dark = BottomHat(element);
    // The sum is limited before the dark part is subtracted, so the order matters. With a
    // MaxLevel() of 255, pixel 250, bright 20 and dark 10 give 255 and then 245, not 255.
    const auto lifted = bright && dark ? AddSaturated(*bright, *this) : nullptr;
    return lifted ? SubtractFloored(*lifted, *dark) : nullptr;
}

// Filters.

template <typename T>
auto CTImgNB<T>::Convolved(const CTFilter<double>& kernel, BorderMode border) const
    -> std::unique_ptr<CTImgNB> {
    // An empty kernel is what CTGaussFilter leaves when its weights cannot be normalised.
    if (kernel.IsEmpty() || (border != BorderMode::Zero && border != BorderMode::Mean)) {
        return nullptr;
    }
    auto result = Blank(Rows(), Columns());
    if (!result) return nullptr;
    ConvolvePlane(View(), result->View(), kernel, border == BorderMode::Mean ? pixels_.Mean() : 0);
    return result;
}

template <typename T>
auto CTImgNB<T>::GaussianFiltered(const GaussianBand& band) const -> std::unique_ptr<CTImgNB> {
    const auto wide = WideBlur(band);
    if (!wide) return nullptr;
    const CTGaussFilter<double> kernel{band.narrow.size, band.narrow.sigma};
    // A narrow blur of "none" must bypass Convolved, which would refuse its empty kernel.
    const auto narrow = band.narrow.IsNone() ? Copy() : Convolved(kernel, BorderMode::Zero);
    const auto detail = narrow ? HalfDifference(*narrow, *wide) : nullptr;
    // With a MaxLevel() of 255, pixel 100, narrow 120 and wide 100 give a detail of 138 and a
    // result of 119. Without any detail the result would be 114, as flat detail is mid-grey.
    return detail ? Average(*this, *detail) : nullptr;
}

template <typename T>
auto CTImgNB<T>::WideBlur(const GaussianBand& band) const -> std::unique_ptr<CTImgNB> {
    const CTGaussFilter<double> kernel{band.wide.size, band.wide.sigma};
    if (band.wideScale == 1) return Convolved(kernel, BorderMode::Zero);
    // The kernel covers resized pixels: at a scale of 0.25, 9 weights span about 36 original ones.
    // Resizing back to the exact rows and columns is needed because HalfDifference refuses unequal
    // sizes.
    const auto small = Resize(band.wideScale);
    return small && small->Convolve(kernel, BorderMode::Mean) ? small->Resize(Rows(), Columns())
                                                              : nullptr;
}

template <typename T>
bool CTImgNB<T>::Emboss(CTImgNB& destination) const {
    // EmbossPlane writes inner pixels only, so the copy supplies the border. It also allows the
    // destination to be this image.
    CTMatrix<T> relief = pixels_;
    if (relief.IsEmpty() || !HasSizeOf(destination)) return false;
    // Finished 8-bit values in a deeper image are embossed on the 8-bit scale, with flat ground at
    // 150. For 4096 levels it lies at 4096 x 150 / 256 = 2400.
    const int64_t levels = Window().high < kByteLevels ? kByteLevels : LevelCount();
    EmbossPlane(View(), relief.View(), levels * kEmbossFlat / kByteLevels, levels - 1);
    destination.pixels_ = std::move(relief);
    destination.ComputeRange();
    return true;
}

// Arithmetic.

template <typename T>
template <typename Operation>
auto CTImgNB<T>::Combine(const CTImgNB& a, const CTImgNB& b, Operation operation)
    -> std::unique_ptr<CTImgNB> {
    // The narrowest type that holds every sum and difference, so that the loop vectorises.
    using Wide = std::conditional_t<std::is_same_v<T, uint32_t>, int64_t, int32_t>;
    // Images of unequal size give null. The result takes its depth from `a`.
    auto result = a.HasSizeOf(b) ? a.Blank(a.Rows(), a.Columns()) : nullptr;
    if (!result) return nullptr;
    std::ranges::transform(
        a.pixels_.Elements(), b.pixels_.Elements(), result->pixels_.Data(),
        [operation, top = Wide{a.MaxLevel()}](Wide x, Wide y) {
            constexpr Wide kLimit = std::numeric_limits<T>::max();
            // This limit is that of T, not of the bit depth; an operation that can pass `top` must
            // limit itself.
            return static_cast<T>(std::clamp<Wide>(operation(x, y, top), 0, kLimit));
        });
    return result;
}

template <typename T>
auto CTImgNB<T>::HalfDifference(const CTImgNB& a, const CTImgNB& b) -> std::unique_ptr<CTImgNB> {
    // Equal pixels give mid-grey. With a top of 255, the extremes 255 - 0 and 0 - 255 give 255 and
    // 0, so the result stays in range.
    return Combine(a, b, [](auto x, auto y, auto top) { return (x - y + top + 1) / 2; });
}

template <typename T>
auto CTImgNB<T>::Average(const CTImgNB& a, const CTImgNB& b) -> std::unique_ptr<CTImgNB> {
    return Combine(a, b, [](auto x, auto y, auto /*top*/) { return (x + y + 1) / 2; });
}

template <typename T>
auto CTImgNB<T>::AddSaturated(const CTImgNB& a, const CTImgNB& b) -> std::unique_ptr<CTImgNB> {
    return Combine(a, b, [](auto x, auto y, auto top) { return std::min(x + y, top); });
}

template <typename T>
auto CTImgNB<T>::SubtractFloored(const CTImgNB& a, const CTImgNB& b) -> std::unique_ptr<CTImgNB> {
    // Negative differences become 0 through the clamp in Combine.
    return Combine(a, b, [](auto x, auto y, auto /*top*/) { return x - y; });
}

// Painting.

template <typename T>
bool CTImgNB<T>::FillBlackZone(CTImgNB& target, double fraction) const {
    if (!HasSizeOf(target)) return false;
    // For a fraction of 0.1 and 256 levels the threshold is 26, so where this image has 20 the
    // target gets 27. Elsewhere the target keeps its pixel, and its window is not recomputed.
    const T threshold = static_cast<T>(RoundHalfUp<int64_t>(fraction * LevelCount()));
    const auto painted = target.pixels_.Elements();
    std::ranges::transform(pixels_.Elements(), painted, painted.begin(),
                           [threshold](T own, T kept) {
                               return own <= threshold ? static_cast<T>(threshold + 1) : kept;
                           });
    return true;
}

template <typename T>
bool CTImgNB<T>::StampBitmap(ImageView<const uint8_t> bitmap, bool black, std::optional<int> x,
                             std::optional<int> y) {
    if (std::is_same_v<T, uint32_t> || !HasPixels() || !bitmap.topRow) return false;
    const int64_t left = FromEitherEdge(x.value_or(Columns() - bitmap.width - 1), Columns());
    // `y` counts from the bottom row up to the bitmap's top row; a negative one counts from the
    // top. With 100 rows and a bitmap 10 high, the default gives row 88 and leaves two rows free
    // below.
    const int64_t top = Rows() - 1 - FromEitherEdge(y.value_or(bitmap.height + 1), Rows());
    // The bitmap must fit entirely; nothing is clipped. `left` needs no lower check because
    // FromEitherEdge does not go below 0.
    if (left + bitmap.width > Columns() || top < 0 || top + bitmap.height > Rows()) return false;

    const T ink = black ? 0 : MaxLevel();
    for (int row = 0; row < bitmap.height; ++row) {
        T* out = View().Row(static_cast<int>(top) + row) + left;
        for (int column = 0; column < bitmap.width; ++column) {
            // Zero pixels of the bitmap are transparent and leave the image as it was.
            if (bitmap.Row(row)[column] != 0) out[column] = ink;
        }
    }
    return true;
}

// The definitions live in this source file, so other sources can link only to what is instantiated
// here. Member templates such as ApplyLut need their own lines below, one for each pair of depths.
template class CTImgNB<uint8_t>;
template class CTImgNB<uint16_t>;
template class CTImgNB<uint32_t>;

// Every depth converts to 8 bits, and to itself.
template bool CTImgNB<uint8_t>::ApplyLut(CTImgNB<uint8_t>&, const CTVector<uint8_t>&) const;
template bool CTImgNB<uint16_t>::ApplyLut(CTImgNB<uint8_t>&, const CTVector<uint8_t>&) const;
template bool CTImgNB<uint32_t>::ApplyLut(CTImgNB<uint8_t>&, const CTVector<uint8_t>&) const;
template bool CTImgNB<uint16_t>::ApplyLut(CTImgNB<uint16_t>&, const CTVector<uint16_t>&) const;
template bool CTImgNB<uint32_t>::ApplyLut(CTImgNB<uint32_t>&, const CTVector<uint32_t>&) const;
template bool CTImgNB<uint8_t>::RescaleInto(CTImgNB<uint8_t>&, Rescale) const;
template bool CTImgNB<uint16_t>::RescaleInto(CTImgNB<uint8_t>&, Rescale) const;
template bool CTImgNB<uint32_t>::RescaleInto(CTImgNB<uint8_t>&, Rescale) const;
template bool CTImgNB<uint16_t>::RescaleInto(CTImgNB<uint16_t>&, Rescale) const;
template bool CTImgNB<uint32_t>::RescaleInto(CTImgNB<uint32_t>&, Rescale) const;

}  // namespace odentra
