/*
 * Keeps a sensor's mode, value pair and parameters and moves them to and from the record, whose
 * image type selects the fields used. A changed mode marks the state and tells the listeners,
 * during loading as well. The pair is stored as one mixed word beside its sum and difference, and
 * loading accepts it when both agree.
 */
#include "header/metadata/sensor.h"

#include "records/image_record.h"

namespace odentra {
namespace {

constexpr int kModeBits = 0x0F;

// The record holds the pair as one word, its bytes interleaved. The word never reaches a file.
uint32_t SwapMiddleBytes(uint32_t word) {
    // The outer bytes stay and the middle two change places: 0x11223344 becomes 0x11332244. Doing
    // it twice restores the word, so one function serves both directions.
    return (word & 0xFF0000FF) | (word >> 8 & 0x0000FF00) | (word << 8 & 0x00FF0000);
}

uint32_t Mix(SensorPair pair) { return SwapMiddleBytes(uint32_t{pair.first} << 16 | pair.second); }

SensorPair Unmix(uint32_t stored) {
    const uint32_t word = SwapMiddleBytes(stored);
    return {static_cast<uint16_t>(word >> 16), static_cast<uint16_t>(word)};
}

}  // namespace

CInfosNsq::CInfosNsq(const CInfosNsq& other) : Observable{other} { *this = other; }

CInfosNsq& CInfosNsq::operator=(const CInfosNsq& other) {
    if (this == &other) return *this;
    changed = true;
    pair_ = other.pair_;
    mode_ = other.mode_;
    highBits_ = other.highBits_;
    pairValid_ = false;
    parameters_ = other.parameters_;
    return *this;
}

bool CInfosNsq::SetSensorMode(int value) {
    // 0x23 stores high bits 0x20 and mode 3. A later 5 leaves the high bits as they are, so
    // `GetSensorMode(true)` then gives 0x25.
    if (value > kModeBits) highBits_ = value & ~kModeBits;
    if (const int mode = value & kModeBits; mode != mode_) {
        mode_ = mode;
        changed = true;
        NotifyListeners(0);
    }
    return changed;
}

int CInfosNsq::GetSensorMode(bool withHighBits) const {
    return withHighBits ? mode_ | highBits_ : mode_;
}

void CInfosNsq::LoadFromStructure(const SMOXImage& record) {
    const bool plate = record.imageType == ImageType::CRIntraOral;
    SetSensorMode(plate ? record.crSensorMode : record.sensorMode);

    const SensorPair pair = Unmix(record.sensorPairStored);
    // For the pair 300 and 500 the record must hold 800 and 200; otherwise a default pair takes
    // its place.
    pairValid_ = pair.first + pair.second == record.sensorPairSum &&
                 pair.second - pair.first == record.sensorPairDifference;
    pair_ = pairValid_ ? pair : SensorPair{};
    parameters_ = record.sensorParameters;
}

void CInfosNsq::SaveToStructure(SMOXImage& record) const {
    // The record's image type has to be set before this call, as it decides which mode field is
    // written.
    if (record.imageType == ImageType::CRIntraOral) {
        record.crSensorMode = mode_;
        record.crSensorPairPresent = true;
    } else {
        record.sensorMode = mode_;
        record.sensorPairPresent = pair_.IsSet();
        record.sensorParameters = parameters_;
    }
    record.sensorPairStored = Mix(pair_);
    record.sensorPairSum = pair_.first + pair_.second;
    record.sensorPairDifference = pair_.second - pair_.first;
}

}  // namespace odentra
