#pragma once

// Running the process and the calling thread ahead of other programs for a while, as far as the
// system lets us. Priorities are nice values: -20 runs first, 19 last.

namespace odentra {

struct Priorities {
    /// That of the process's first thread, which is what the system shows for the process.
    int process = 0;
    int thread = 0;

    bool operator==(const Priorities&) const = default;
};

/// The priorities of the process and of the calling thread.
Priorities GetPriorities();

/// Sets the process high and the calling thread highest. A program without the right to that gets
/// what its limit allows, perhaps nothing, and goes on. Gives what they were before.
Priorities RaisePriorities();

/// Sets the process and the calling thread back to `saved`.
void RestorePriorities(const Priorities& saved);

/// Raises the priorities for as long as it lives, on the thread that made it.
class RaisedPriority {
public:
    RaisedPriority() : saved_{RaisePriorities()} {}
    ~RaisedPriority() { RestorePriorities(saved_); }
    RaisedPriority(const RaisedPriority&) = delete;
    RaisedPriority& operator=(const RaisedPriority&) = delete;

private:
    Priorities saved_;
};

}  // namespace odentra
