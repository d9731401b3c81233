#pragma once

namespace odentra {

/// The record's CR processing switch, as a plate processor last heard of it. While it is on, the
/// plate's noise is smoothed away before anything else.
struct CRProcessingState {
    /// Of the smoothing, for `GaussianBlur16`.
    int strength = 0;
    bool enabled = false;
    /// What was made from the raw image is stale. The processor clears this.
    bool changed = true;

    void Switch(bool on) {
        changed = changed || on != enabled;
        enabled = on;
    }
};

}  // namespace odentra
