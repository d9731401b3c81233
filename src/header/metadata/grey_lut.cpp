/*
 * Turns brightness, contrast and gamma, or a stored table, into a grey look-up table of the length
 * the caller asks for, and converts such settings to and from DICOM windows and the saved block.
 * An empty `table_` is what marks a LUT as a curve, and most methods branch on it. A curve is
 * computed anew on each request: straight ramp, then gamma bend, then inversion. The sensor and
 * panoramic variants register as listeners and reset themselves when their source reports a
 * change.
 */
#include "header/metadata/grey_lut.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/numbers.h"

namespace odentra {
namespace {

// Windows are converted on the scale of 256 entries, whatever the table size.
constexpr double kHalfScale = 128;
constexpr double kFullScale = 256;

// Clamping to -128 .. 127 comes before the conversion, so a huge value cannot overflow the
// integer.
int LimitToScale(double value) {
    return Saturate<int>(std::clamp(value, -kHalfScale, kHalfScale - 1));
}

// `share` is the window's width as a part of all grey values.
int ContrastOfWindow(double share) {
    // Very narrow windows, and negative widths, end at the steepest contrast, 127. Otherwise half
    // the range gives (1 - 0.5) * 128 = 64, the full range 0 and twice the range (0.5 - 1) * 128 =
    // -64.
    if (share < 1 / kHalfScale) return LimitToScale(kHalfScale);
    return LimitToScale((share < 1 ? 1 - share : 1 / share - 1) * kHalfScale);
}

// The inverse of `ContrastOfWindow`: 64 gives 0.5 and -64 gives 2. Contrast -128 is taken out
// first because its divisor would be 0.
double ShareOfContrast(int contrast) {
    if (contrast == -kHalfScale) return kHalfScale;
    return contrast < 0 ? kHalfScale / (contrast + kHalfScale)
                        : (kHalfScale - contrast) / kHalfScale;
}

// The straight line of brightness and contrast, on a table of `levels` entries.
struct Ramp {
    double slope;
    double offset;

    // The line turns about the level `half - 1 - brightness`, which maps to `half - 1` at any
    // contrast. With 256 levels, brightness 27 and contrast 64, the slope is 128 / 64 = 2 and
    // level 100 becomes 127. Contrast must stay below `half`, or the divisor reaches 0.
    Ramp(double levels, double brightness, double contrast) {
        const double half = levels / 2;
        slope = contrast >= 0 ? half / (half - contrast) : (half + contrast) / half;
        offset = (half - 1) - (half - 1 - brightness) * slope;
    }

    double operator()(int level) const { return level * slope + offset; }
};

// The hyperbola that a gamma other than 0 bends the ramp into.
struct Hyperbola {
    double pole;
    double offset;
    double weight;

    // Gamma must not be 0, since the divisor of `q` is -2 * |gamma|. For other values `q` is 0 or
    // negative, which puts the pole above the last level for a positive gamma and at or below
    // level 0 for a negative one. With 256 levels, gamma 48 darkens level 127 to about 44 and
    // gamma -48 lifts it to about 210.
    Hyperbola(double levels, double gamma) {
        const double knee = levels / 2 - std::abs(gamma);
        const double q = knee * knee / (2 * knee - levels);
        pole = gamma > 0 ? levels - 1 - q : q;
        offset = gamma > 0 ? q : levels - 1 - q;
        weight = q * (q - levels - 1);
    }

    double operator()(int level) const { return offset + weight / (pole - level); }
};

// Values are divided along with the length: from 1,024 to 256 entries the step is 4, and entry 1
// is stored entry 4 divided by 4. `table` must be neither empty nor longer than `stored`, or the
// step is not usable.
void Shrink(std::span<const uint16_t> stored, std::span<uint16_t> table) {
    const size_t step = stored.size() / table.size();
    for (size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<uint16_t>(stored[i * step] / step);
    }
}

void Stretch(std::span<const uint16_t> stored, std::span<uint16_t> table) {
    const auto factor = static_cast<int64_t>(table.size() / stored.size());
    int64_t step = std::ssize(table);  // A table of one entry has no step of its own.
    auto out = table.begin();
    for (size_t j = 0; j < stored.size(); ++j) {
        // The last stored entry has no successor and goes on with the previous step. Example with
        // factor 4: neighbours 10 and 12 give 40, 42, 44 and 46, and the next entry starts at 48.
        if (j + 1 < stored.size()) step = stored[j + 1] - stored[j];
        for (int64_t k = 0; k < factor; ++k) {
            const int64_t value = factor * stored[j] + k * step;
            *out++ = Saturate<uint16_t>(std::min<int64_t>(value, std::ssize(table) - 1));
        }
    }
    // Fills what a length that is no whole multiple leaves over. `out[-1]` exists because `stored`
    // is not empty and the factor is at least 1.
    std::fill(out, table.end(), out[-1]);
}

}  // namespace

CInfosLUTGray::CInfosLUTGray(uint8_t availability, int tableSize) : availability_{availability} {
    SetSize(tableSize);
}

CInfosLUTGray::CInfosLUTGray(const Parameters& parameters, uint8_t availability)
    : availability_{availability} {
    SetParameters(parameters);
}

CInfosLUTGray::CInfosLUTGray(double centre, double width, int64_t greyValues, bool inverted,
                             int tableSize, uint8_t availability)
    : CInfosLUTGray{availability, tableSize} {
    // One grey value or none cannot define a window, so the default curve stays, not inverted.
    if (greyValues <= 1) return;
    const auto range = static_cast<double>(greyValues);
    SetContrast(width == 0 ? Size() / 2 - 1 : ContrastOfWindow(width / range));
    SetBrightness(LimitToScale(kHalfScale - kFullScale * centre / range));
    inverted_ = inverted;
}

CInfosLUTGray::CInfosLUTGray(const CInfosLUTGray& other) { *this = other; }

// Copies the raw fields, not the getters' values, so a gamma that is unavailable here is kept but
// reads as 0.
CInfosLUTGray& CInfosLUTGray::operator=(const CInfosLUTGray& other) {
    brightness_ = other.brightness_;
    contrast_ = other.contrast_;
    gamma_ = other.gamma_;
    inverted_ = other.inverted_;
    table_ = other.table_;
    size_ = other.size_;
    return *this;
}

void CInfosLUTGray::Reset() {
    brightness_ = contrast_ = gamma_ = 0;
    inverted_ = false;
    table_.clear();
}

// `Reset` is virtual, so a panoramic LUT also gets its default gamma back here.
void CInfosLUTGray::ResetKeepingInversion() {
    const bool inverted = inverted_;
    Reset();
    inverted_ = inverted;
}

bool CInfosLUTGray::IsAvailable(uint8_t bit) const { return (availability_ & bit) != 0; }

void CInfosLUTGray::SetSize(int tableSize) {
    if (tableSize > 0) size_ = static_cast<uint16_t>(tableSize);
}

int CInfosLUTGray::ClampParameter(int value) const {
    const int half = Size() / 2;
    return std::max(-half, std::min(value, half - 1));
}

void CInfosLUTGray::SetParameters(const Parameters& parameters) {
    if (!IsParametric()) return;
    // The size goes first because the setters below clamp to it: 256 allows -128 .. 127, and 4,096
    // allows -2,048 .. 2,047.
    SetSize(parameters.tableSize);
    SetBrightness(parameters.brightness);
    SetContrast(parameters.contrast);
    SetGamma(parameters.gamma);
    inverted_ = parameters.inverted;
}

CInfosLUTGray::Parameters CInfosLUTGray::GetParameters() const {
    if (!IsParametric()) return {.tableSize = 0};
    return {GetBrightness(), GetContrast(), GetGamma(), inverted_, Size()};
}

bool CInfosLUTGray::IsInverted() const {
    // A flat table or one of a single entry counts as not inverted.
    return IsParametric() ? inverted_ : table_.back() < table_.front();
}

void CInfosLUTGray::Invert() {
    if (IsParametric()) {
        inverted_ = !inverted_;
        return;
    }
    // Subtracting from the largest entry keeps results from going negative. {50, 100} becomes {50,
    // 0}, so a second call restores the table only if its smallest entry is 0.
    const uint16_t largest = *std::max_element(table_.begin(), table_.end());
    for (uint16_t& entry : table_) entry = static_cast<uint16_t>(largest - entry);
}

void CInfosLUTGray::SetTable(std::span<const uint16_t> values) {
    if (values.empty()) return;
    Reset();
    table_.assign(values.begin(), values.end());
}

void CInfosLUTGray::GetTable(std::span<uint16_t> table) const {
    if (table.empty()) return;
    if (IsParametric()) {
        ComputeCurve(table);
    } else if (table.size() <= table_.size()) {
        Shrink(table_, table);
    } else {
        Stretch(table_, table);
    }
}

void CInfosLUTGray::ComputeCurve(std::span<uint16_t> table) const {
    const auto levels = static_cast<int>(table.size());
    const int last = levels - 1;
    const auto nearestLevel = [last](double value) {
        return std::clamp(RoundHalfUp(value), 0, last);
    };

    const int wholeScale = levels / Size();
    const double scale = wholeScale;
    const double gamma = scale * GetGamma();
    // At this lowest gamma the hyperbola's weight and pole are both 0, and level 0 would divide 0
    // by 0. The curve is therefore set to the last level directly, which inversion then turns into
    // 0.
    const bool allWhite = gamma == -levels / 2.0;
    const Ramp ramp(levels, scale * GetBrightness(), scale * GetContrast());
    const auto bend = gamma == 0 ? std::nullopt : std::optional{Hyperbola(levels, gamma)};

    for (int i = 0; i < levels; ++i) {
        int level = nearestLevel(ramp(i));
        // The bend takes the ramp's level after rounding and clamping, so it is not evaluated
        // outside the table's range.
        if (bend) level = allWhite ? last : nearestLevel((*bend)(level));
        table[i] = static_cast<uint16_t>(inverted_ ? last - level : level);
    }
}

std::array<uint8_t, 256> CInfosLUTGray::Get8BitLUT() const {
    std::array<uint16_t, 256> table{};
    GetTable(table);
    std::array<uint8_t, 256> lowBytes{};
    std::transform(table.begin(), table.end(), lowBytes.begin(),
                   [](uint16_t entry) { return static_cast<uint8_t>(entry); });
    return lowBytes;
}

CInfosLUTGray::Window CInfosLUTGray::GetWindow(int64_t greyValues) const {
    // Over 4,096 grey values this gives centre 2,047 and width 4,096. For a linear LUT, brightness
    // 28 gives (128 - 28) / 256 * 4,096 = 1,600, and contrast 64 gives width 2,048.
    if (!IsLinear()) return {Saturate<int>(greyValues / 2 - 1), Saturate<int>(greyValues), false};
    const auto range = static_cast<double>(greyValues);
    return {Saturate<int>((kHalfScale - GetBrightness()) / kFullScale * range),
            Saturate<int>(ShareOfContrast(GetContrast()) * range), true};
}

void CInfosLUTGray::LoadFromStructure(const SLutBlock& block) {
    const size_t entries = std::min(Saturate<size_t>(block.lutTableSize), block.lutTable.size());
    // The table goes first because `SetTable` resets brightness, contrast, gamma and inversion.
    // The entry count is limited to the entries that the block really holds.
    SetTable(std::span{block.lutTable}.first(entries));
    SetBrightness(block.brightness);
    SetContrast(block.contrast);
    SetGamma(block.gamma);
    SetSize(block.lutTableSize);
    inverted_ = block.negative;
}

void CInfosLUTGray::SaveToStructure(SLutBlock& block) const {
    block.brightness = GetBrightness();
    block.contrast = GetContrast();
    block.gamma = GetGamma();
    // Not `IsInverted`: a falling table would be inverted a second time for display.
    block.negative = inverted_;
    block.lutTableSize = Size();
    block.lutParametric = IsParametric();
    block.lutLinear = IsLinear();
    if (!IsParametric()) {
        // `GetTable` resamples to the length of its argument, so the saved table matches
        // `lutTableSize` even if the stored one has another length.
        block.lutTable.resize(Size());
        GetTable(block.lutTable);
    }
}

CInfosLUTGrayNsq::CInfosLUTGrayNsq(CInfosNsq& sensor)
    : CInfosLUTGray{kWithGamma, kDefaultSize}, sensor_{sensor} {
    sensor_.AddListener(this);
}

// Without this the sensor record would keep a pointer to a destroyed LUT.
CInfosLUTGrayNsq::~CInfosLUTGrayNsq() { sensor_.RemoveListener(this); }

CInfosLUTGrayPano::CInfosLUTGrayPano(CInfosPanoProcess& process) : process_{process} {
    process_.AddListener(this);
}

CInfosLUTGrayPano::~CInfosLUTGrayPano() { process_.RemoveListener(this); }

void CInfosLUTGrayPano::Reset() {
    CInfosLUTGray::Reset();
    // `SetGamma` asks `IsAvailable`, so the default is stored only if the process allows a gamma
    // at this moment; otherwise gamma becomes 0.
    SetGamma(defaultGamma);
}

bool CInfosLUTGrayPano::IsAvailable(uint8_t bit) const {
    if (bit == kGamma) return !process_.modeEnabled || process_.processingMode == 0;
    return CInfosLUTGray::IsAvailable(bit);
}

}  // namespace odentra
