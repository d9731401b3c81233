/*
 * Gives the lens filters a floating-point enhancement for images of any depth, with settings from
 * the registry. Enhancement and tone shape get their parameters the same way: defaults by filter
 * and device, then whatever the registry holds, then the number of levels from the image size. The
 * base class asks for the tone shape at every bone or edges call but for the enhancement just
 * while the record does not fit, so a changed tone setting shows at the next call and a changed
 * pyramid setting does not.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/devices/ceph/lens_images.h"
#include "platform/numbers.h"
#include "primitives/kernels/tone_tables.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

// The settings of one filter. A value that is absent leaves its field alone.
class FilterSettings {
public:
    explicit FilterSettings(std::string_view key) : key_{key} {}

    void ReadInto(MultiScaleParameters& parameters) const {
        for (size_t k = 0; k < parameters.weights.size(); ++k) {
            // The weights and clips are stored as whole hundredths: 150 is read as 1.5.
            ReadHundredths("Weight" + std::to_string(k), parameters.weights[k]);
            ReadHundredths("Clip" + std::to_string(k), parameters.clips[k]);
        }
        ReadNumber("UnenhancedLevels", parameters.unenhancedLevels);
        ReadNumber("GaussHalfWidthHF", parameters.highPass.halfWidth);
        ReadHundredths("GaussSigmaHF", parameters.highPass.sigma);
        ReadNumber("GaussHalfWidthLF", parameters.lowPass.halfWidth);
        ReadHundredths("GaussSigmaLF", parameters.lowPass.sigma);
        parameters.log = ReadRegistryDword(key_, "Log", parameters.log, 0, 1).value == 1;
        // The shift can be negative and the exponent has a fraction, which a plain unsigned DWORD
        // does not express, so these values are parsed from text.
        ReadText("s100", ParseLeadingInt, parameters.upperPercentage);
        ReadText("s200", ParseLeadingInt, parameters.lowerShift);
        ReadNumber("HistoBorder", parameters.histogramBorder);
        ReadText("e", ParseLeadingDouble, parameters.exponent);
    }

private:
    static constexpr size_t kTextRoom = 20;

    template <typename T>
    void ReadNumber(std::string_view name, T& field) const {
        // The field's present value serves as the fallback, which is how an absent entry leaves it
        // alone.
        field = static_cast<T>(ReadRegistryDword(key_, name, field).value);
    }

    void ReadHundredths(std::string_view name, float& field) const {
        const auto stored = ReadRegistryDword(key_, name, 0);
        // The current value is a fraction and cannot be handed over as the integer fallback, so
        // the found flag decides instead.
        if (stored.found) field = static_cast<float>(stored.value) * 0.01F;
    }

    template <typename Parse, typename T>
    void ReadText(std::string_view name, Parse parse, T& field) const {
        const auto stored = ReadRegistryString(key_, name, {}, kTextRoom);
        if (stored.found) field = static_cast<T>(parse(stored.value));
    }

    // Does not own its text, so the key must outlive this object; the callers pass string
    // literals.
    std::string_view key_;
};

// The image through its logarithmic table.
CTMatrix<uint16_t> Densities(const CTImgNB<uint16_t>& image) {
    CTMatrix<uint16_t> densities{image.Rows(), image.Columns()};
    BuildDensities(image.View(), image.LevelCount(), densities.View());
    return densities;
}

}  // namespace

MultiScaleParameters CusCephQuenzLensV3::DefaultParameters(FilterKind kind) const {
    const auto border = static_cast<int16_t>(HistogramBorder());
    if (kind != FilterKind::CephBone) {
        // Fields that are not named, such as the weights and clips, keep the initial values of the
        // struct.
        return {.unenhancedLevels = 7,
                .upperPercentage = 30,
                .lowerShift = -30,
                .histogramBorder = border};
    }
    return {.unenhancedLevels = 6,
            .upperPercentage = static_cast<int16_t>(HasDeviceFlag() ? 70 : 20),
            .lowerShift = static_cast<int16_t>(ShiftsBoneCurve() ? 20 : 0),
            .histogramBorder = border};
}

MultiScaleParameters CusCephQuenzLensV3::ReadParameters(FilterKind kind, int size, int bits) const {
    MultiScaleParameters parameters;
    if (kind == FilterKind::CephBone) {
        parameters = DefaultParameters(kind);
        FilterSettings{"BELVIX\\CEPH\\Filter_bone"}.ReadInto(parameters);
    } else if (kind == FilterKind::CephEdges || kind == FilterKind::CephEdgesOld) {
        parameters = DefaultParameters(kind);
        FilterSettings{"BELVIX\\CEPH\\Filter_edges"}.ReadInto(parameters);
    }
    // Has to come last, because the registry may have changed the number of unenhanced levels that
    // this subtracts.
    parameters.SetLevels(size, bits);
    return parameters;
}

bool CusCephQuenzLensV3::EnhanceInto(CephFilterRecord& record, FilterKind kind,
                                     int /*level*/) const {
    const auto parameters = ReadParameters(kind, std::max(Rows(), Columns()), Bits());
    CTMatrix<uint16_t> enhanced = Densities(*this);
    // Enhances the density copy in place; on failure the record has not been touched yet.
    if (!MultiScaleEnhance(enhanced.View(), enhanced.View(), parameters)) return false;

    // Sized by the image's own depth, not by a fixed 12 bits.
    std::vector<int> histogram(LevelCount());
    CountInnerHistogram(enhanced.View(), histogram, parameters.histogramBorder);
    record.Store(std::move(enhanced), AnalyseHistogramSplits(histogram, MaxLevel()));
    return true;
}

CusCephQuenzLens::ToneShape CusCephQuenzLensV3::ToneShapeOf(FilterKind kind) const {
    // The size of 0 yields no pyramid levels, which does not matter here: the fields of the tone
    // shape do not depend on it.
    const auto parameters = ReadParameters(kind, 0, Bits());
    return {Bits(), parameters.lowerShift, parameters.upperPercentage, parameters.exponent};
}

}  // namespace odentra
