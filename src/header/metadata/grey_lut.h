#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "header/metadata/panoramic.h"
#include "header/metadata/sensor.h"
#include "records/display_settings.h"

namespace odentra {

/// The grey look-up table through which an image is shown: a curve given by brightness, contrast
/// and gamma, or a stored table.
class CInfosLUTGray {
public:
    /// Availability bits. A parameter that is not available reads as 0.
    static constexpr uint8_t kGamma = 1;
    static constexpr uint8_t kBrightness = 2;
    static constexpr uint8_t kContrast = 4;
    static constexpr uint8_t kWithoutGamma = kBrightness | kContrast;
    static constexpr uint8_t kWithGamma = kWithoutGamma | kGamma;
    static constexpr uint8_t kAllAvailable = 239;

    static constexpr int kDefaultSize = 256;

    struct Parameters {
        int brightness = 0;
        int contrast = 0;
        int gamma = 0;
        bool inverted = false;
        /// The table length S that the values are meant for: they lie in -S/2 .. S/2 - 1.
        int tableSize = kDefaultSize;

        bool operator==(const Parameters&) const = default;
    };

    /// A LUT as a DICOM window.
    struct Window {
        int centre = 0;
        int width = 0;
        bool linear = false;  ///< False when the LUT is no window; the values then span the range.

        bool operator==(const Window&) const = default;
    };

    CInfosLUTGray() = default;
    CInfosLUTGray(uint8_t availability, int tableSize);
    explicit CInfosLUTGray(const Parameters& parameters, uint8_t availability = kAllAvailable);
    /// From a window over `greyValues` levels (4,096 for 12 bits).
    CInfosLUTGray(double centre, double width, int64_t greyValues, bool inverted,
                  int tableSize = kDefaultSize, uint8_t availability = kAllAvailable);
    /// Availability is not copied: a new LUT has every parameter, an assigned one keeps its own.
    CInfosLUTGray(const CInfosLUTGray& other);
    CInfosLUTGray& operator=(const CInfosLUTGray& other);
    virtual ~CInfosLUTGray() = default;

    /// Back to the default curve, not inverted. The table size is kept.
    virtual void Reset();
    virtual bool IsAvailable(uint8_t bit) const;

    int GetBrightness() const { return IsAvailable(kBrightness) ? brightness_ : 0; }
    int GetContrast() const { return IsAvailable(kContrast) ? contrast_ : 0; }
    int GetGamma() const { return IsAvailable(kGamma) ? gamma_ : 0; }
    void SetBrightness(int value) { brightness_ = ClampParameter(value); }
    void SetContrast(int value) { contrast_ = ClampParameter(value); }
    void SetGamma(int value) { gamma_ = IsAvailable(kGamma) ? ClampParameter(value) : 0; }
    /// Sets the plain flag, which only the curve heeds.
    void SetInverted(bool inverted) { inverted_ = inverted; }
    bool GetInversionFlag() const { return inverted_; }
    /// Does nothing to a stored table. A table size of 0 or less keeps the present one.
    void SetParameters(const Parameters& parameters);
    /// All 0 for a stored table.
    Parameters GetParameters() const;

    bool IsParametric() const { return table_.empty(); }
    bool IsLinear() const { return IsParametric() && GetGamma() == 0; }
    /// The flag of a curve; for a stored table, whether it ends below its start.
    bool IsInverted() const;
    void Invert();

    /// Resets, then stores a copy of the values. Does nothing without any.
    void SetTable(std::span<const uint16_t> values);
    /// The number of stored entries: 0 for a parametric LUT.
    int GetTableSize() const { return static_cast<int>(table_.size()); }
    /// Fills `table`, whatever its length, with the curve or the resampled stored table.
    void GetTable(std::span<uint16_t> table) const;
    /// The low bytes of the table of 256 entries.
    std::array<uint8_t, 256> Get8BitLUT() const;
    Window GetWindow(int64_t greyValues) const;

    void LoadFromStructure(const SLutBlock& block);
    /// A parametric LUT leaves the block's table as it is.
    void SaveToStructure(SLutBlock& block) const;

protected:
    void ResetKeepingInversion();

private:
    int Size() const { return size_ == 0 ? kDefaultSize : size_; }
    void SetSize(int tableSize);
    int ClampParameter(int value) const;
    void ComputeCurve(std::span<uint16_t> table) const;

    int brightness_ = 0;
    int contrast_ = 0;
    int gamma_ = 0;
    bool inverted_ = false;
    uint8_t availability_ = kAllAvailable;
    std::vector<uint16_t> table_;
    uint16_t size_ = kDefaultSize;
};

/// The LUT of a sensor image: a change of the sensor mode resets it. The sensor record must
/// outlive it.
class CInfosLUTGrayNsq final : public CInfosLUTGray, public CInfosNsq::IListener {
public:
    explicit CInfosLUTGrayNsq(CInfosNsq& sensor);
    CInfosLUTGrayNsq(const CInfosLUTGrayNsq&) = delete;
    using CInfosLUTGray::operator=;
    ~CInfosLUTGrayNsq() override;

    void OnInfosChanged(const CInfosNsq&, int) override { ResetKeepingInversion(); }

private:
    CInfosNsq& sensor_;
};

/// The LUT of a panoramic image: a change of the processing mode resets it, and only an
/// unprocessed image has a gamma. The processing state must outlive it.
class CInfosLUTGrayPano final : public CInfosLUTGray, public CInfosPanoProcess::IListener {
public:
    /// The gamma after `Reset`; a new LUT starts at 0.
    int defaultGamma = 48;

    explicit CInfosLUTGrayPano(CInfosPanoProcess& process);
    CInfosLUTGrayPano(const CInfosLUTGrayPano&) = delete;
    using CInfosLUTGray::operator=;
    ~CInfosLUTGrayPano() override;

    void Reset() override;
    bool IsAvailable(uint8_t bit) const override;
    void OnInfosChanged(const CInfosPanoProcess&, int) override { ResetKeepingInversion(); }

private:
    CInfosPanoProcess& process_;
};

}  // namespace odentra
