/*
 * Turns a description of raw buffers into 2-D arrays laid over them and runs the preset that the
 * job names. `SetParameters` first fills in the sample size and then the strides, which depend on
 * it, and `Run` checks the stored job again before it filters. `RunMultiResolutionFilter` can also
 * be called directly, and then makes only the few tests it has itself.
 */
#include "primitives/pyramid/multi_resolution_filter.h"

#include <bit>

#include "platform/numbers.h"
#include "primitives/pyramid/mra_filter.h"

namespace odentra {
namespace {

constexpr int kDerived = MultiResolutionJob::kDerived;

bool IsSupportedDepth(int bits) { return bits >= 8 && bits <= 32; }

bool HasBuffers(const MultiResolutionJob& job) {
    return job.source && job.destination && job.width > 0 && job.height > 0;
}

int64_t RowBytes(const MultiResolutionJob& job) { return int64_t{job.width} * job.bytesPerSample; }

template <typename T>
CImage<T> LayOver(T* samples, const MultiResolutionJob& job, int stride) {
    // The stride is passed as the alignment to which the row length is rounded up: 100 samples
    // take 200 bytes, and a stride of 256 makes that 256. This gives the exact stride only if it
    // is no shorter than the row. An alignment of 1 packs the rows.
    return {samples, job.width, job.height, job.bits, stride == kDerived ? 1 : stride};
}

}  // namespace

bool IsConsistentSampleSize(int bytes, int bits) {
    return (bytes == 1 && bits >= 1 && bits <= 8) || (bytes == 2 && bits >= 9 && bits <= 16) ||
           (bytes == 4 && bits == 32);
}

bool RunMultiResolutionFilter(const MultiResolutionJob& job) {
    if (!HasBuffers(job) || job.bits < 1) return false;
    const auto source = LayOver(static_cast<const uint16_t*>(job.source), job, job.sourceStride);
    const auto destination =
        LayOver(static_cast<uint16_t*>(job.destination), job, job.destinationStride);
    if (job.mode == MRAMode::DefaultCurves) return MRAFilterDefaultCurves(destination, source);
    const auto table = CreateMRAPresetParameters(job.mode);
    return table && MRAFilterWithTable(destination, source, *table);
}

bool AlgorithmMultiResolutionFilter::SetParameters(const MultiResolutionJob& job) {
    job_ = job;
    if (!IsConsistentSampleSize(job_.bytesPerSample, job_.bits)) {
        if (!IsSupportedDepth(job_.bits)) return false;
        // 12 bits need 2 bytes. 20 bits need 3, rounded up to 4, which `Check` then refuses
        // because 4 bytes go only with 32 bits.
        job_.bytesPerSample =
            static_cast<int>(std::bit_ceil(static_cast<unsigned>(job_.bits + 7) / 8));
    }
    for (int* stride : {&job_.sourceStride, &job_.destinationStride}) {
        // A row too long for an `int` is cut to the largest one, and so fails the 64-bit
        // comparison in `Check`.
        if (*stride == kDerived) *stride = Saturate<int>(RowBytes(job_));
    }
    return Check();
}

bool AlgorithmMultiResolutionFilter::Check() const {
    return CreateMRAPresetParameters(job_.mode) && HasBuffers(job_) &&
           IsSupportedDepth(job_.bits) && IsConsistentSampleSize(job_.bytesPerSample, job_.bits) &&
           std::min(job_.sourceStride, job_.destinationStride) >= RowBytes(job_);
}

bool AlgorithmMultiResolutionFilter::Run() const {
    // Samples of 1 or 4 bytes can pass `Check`, but the filter reads `uint16_t`.
    return Check() && job_.bytesPerSample == sizeof(uint16_t) && RunMultiResolutionFilter(job_);
}

}  // namespace odentra
