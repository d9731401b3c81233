/*
 * Translates container codes to reader codes and reader codes to exported ones through one table
 * of matching triples. Each function searches its own column and returns the next one, so a
 * failure can pass through both: TiffStatus::Unusable becomes NotLegacy, -118, and then 7.
 */
#include "header/legacy/legacy_status.h"

#include <array>

#include "header/legacy/tiff/tiff_reader.h"

namespace odentra {
namespace {

struct Failure {
    TiffStatus container;
    LegacyError reader;
    V5Status exported;
};

constexpr std::array kFailures{
    Failure{TiffStatus::CannotOpen, LegacyError::CannotOpen, V5Status::CannotOpen},
    Failure{TiffStatus::ReadFailed, LegacyError::ReadFailed, V5Status::ReadFailed},
    Failure{TiffStatus::ContainerFault, LegacyError::ContainerFault, V5Status::ContainerFault},
    Failure{TiffStatus::Unusable, LegacyError::NotLegacy, V5Status::NotLegacy},
    Failure{TiffStatus::OutOfMemory, LegacyError::OutOfMemory, V5Status::OutOfMemory},
    Failure{TiffStatus::NoDirectory, LegacyError::NoDirectory, V5Status::NoDirectory},
    Failure{TiffStatus::ContainerState, LegacyError::ContainerState, V5Status::ContainerState}};

}  // namespace

LegacyError ToLegacyError(TiffStatus status) {
    for (const Failure& failure : kFailures) {
        if (failure.container == status) return failure.reader;
    }
    return static_cast<LegacyError>(status);
}

V5Status MapLegacyErrorCode(LegacyError error) {
    for (const Failure& failure : kFailures) {
        if (failure.reader == error) return failure.exported;
    }
    // LegacyError::None takes this way too: it is not in the table, and its 0 is also the number
    // of V5Status::Ok.
    return static_cast<V5Status>(error);
}

}  // namespace odentra
