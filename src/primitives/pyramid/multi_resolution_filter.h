#pragma once

// The multi-resolution filter's presets, run on a described buffer.

#include "primitives/pyramid/mra_parameters.h"

namespace odentra {

/// A run of the filter. The buffers are borrowed, and may be the same.
struct MultiResolutionJob {
    /// For the sample size and the strides: work it out from the other fields.
    static constexpr int kDerived = -1;

    MRAMode mode = MRAMode::Unset;
    const void* source = nullptr;
    void* destination = nullptr;
    int width = 0;
    int height = 0;
    int bits = 0;
    int bytesPerSample = kDerived;
    int sourceStride = kDerived;  ///< in bytes, a whole number of samples
    int destinationStride = kDerived;
};

/// 1 byte holds 1 to 8 bits, 2 bytes hold 9 to 16, and 4 bytes exactly 32.
bool IsConsistentSampleSize(int bytes, int bits);

/// Filters 16-bit samples, whatever the job's sample size says. The output is limited to 4095.
bool RunMultiResolutionFilter(const MultiResolutionJob& job);

/// Completes and checks a job before it runs it.
class AlgorithmMultiResolutionFilter {
public:
    /// Stores the job, derives a sample size that does not fit the bits and the strides left open,
    /// and answers `Check`.
    bool SetParameters(const MultiResolutionJob& job);
    bool Check() const;
    /// False for samples of other than two bytes.
    bool Run() const;
    bool SetAndRun(const MultiResolutionJob& job) { return SetParameters(job) && Run(); }

private:
    MultiResolutionJob job_;
};

}  // namespace odentra
