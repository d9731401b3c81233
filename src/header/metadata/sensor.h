#pragma once

#include <array>
#include <cstdint>

#include "header/metadata/observable.h"

namespace odentra {

struct SMOXImage;

/// The two reference levels that a sensor delivers with its image.
struct SensorPair {
    uint16_t first = 0;
    uint16_t second = 0;

    /// Whether either value is not 0.
    bool IsSet() const { return first != 0 || second != 0; }
    bool operator==(const SensorPair&) const = default;
};

using SensorParameters = std::array<int32_t, 6>;

/// The state of an intra-oral sensor or plate image. Its grey LUT listens to it.
class CInfosNsq : public Observable<CInfosNsq> {
public:
    bool changed = true;

    CInfosNsq() = default;
    /// A copy counts as changed, and its pair as not checked.
    CInfosNsq(const CInfosNsq& other);
    CInfosNsq& operator=(const CInfosNsq& other);

    /// Keeps the listeners.
    void Reset() { *this = CInfosNsq(); }

    void SetSensorPair(uint16_t first, uint16_t second) { pair_ = {first, second}; }
    SensorPair GetSensorPair() const { return pair_; }
    /// Whether the pair was loaded from a record and passed its check.
    bool IsPairValid() const { return pairValid_; }

    void SetSensorParameters(const SensorParameters& parameters) { parameters_ = parameters; }
    const SensorParameters& GetSensorParameters() const { return parameters_; }

    /// The low four bits are the mode; the listeners are told when it changes. The other bits are
    /// replaced only by a value above 15. Returns `changed`.
    bool SetSensorMode(int value);
    int GetSensorMode(bool withHighBits = false) const;

    void LoadFromStructure(const SMOXImage& record);
    /// The record's image type, which must be set, chooses the sensor or the plate fields.
    void SaveToStructure(SMOXImage& record) const;

private:
    SensorPair pair_;
    int mode_ = 0;
    int highBits_ = 0;
    bool pairValid_ = false;
    SensorParameters parameters_{};
};

}  // namespace odentra
