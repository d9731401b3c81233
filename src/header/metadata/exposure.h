#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace odentra {

enum class DoseUnit : int32_t { None = 0, Area = 1, Length = 2 };

/// The exposure of an X-ray image.
struct CInfosExp {
    uint16_t kV100 = 0;  ///< Tube voltage in hundredths of a kV.
    uint16_t mA100 = 0;  ///< Tube current in hundredths of a mA.
    uint16_t timeMs = 0;
    float doseArea = 0;    ///< In mGy.cm2: the record's `exposureDose`.
    float doseLength = 0;  ///< In mGy.mm: the record's `exposureValue1`.
    DoseUnit doseUnit{};   ///< Which of the two applies: the record's `exposureValue2`.

    void Reset() { *this = {}; }

    /// Such as "70KV 8mA 125ms"; nothing when voltage, current and time are all 0.
    std::optional<std::string> GetText() const;
    /// Writes that text, cut to fit and terminated; false without a text or a buffer.
    bool GetTextBuffer(std::span<char> buffer) const;
    /// Such as "1.25 mGy.cm2"; nothing when the dose that applies is 0.
    std::optional<std::string> GetDoseText() const;
};

}  // namespace odentra
