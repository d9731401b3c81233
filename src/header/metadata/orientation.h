#pragma once

#include "records/display_settings.h"

namespace odentra {

/// Which way round an image is.
struct CInfosOrient {
    bool mirrored = false;
    bool flipped = false;
    int orientationAngle = 0;  ///< The rotation to apply on opening, in degrees.
    int rotationAngle = 0;     ///< The current rotation: 0, 90, 180 or 270.
    bool mirroredChanged = true;
    bool flippedChanged = true;
    bool orientationAngleChanged = true;

    CInfosOrient() = default;
    /// A copy counts as changed.
    CInfosOrient(const CInfosOrient& other) { *this = other; }
    CInfosOrient& operator=(const CInfosOrient& other);

    void Reset() { *this = CInfosOrient(); }

    /// Adds to the current rotation, wrapping once at 360. False, and no change, unless that gives
    /// 0, 90, 180 or 270.
    bool Rotate(int degrees);

    void LoadFromStructure(const SOrientation& fields);
    void SaveToStructure(SOrientation& fields) const;
};

}  // namespace odentra
