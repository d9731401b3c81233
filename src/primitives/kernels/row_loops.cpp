#include "primitives/kernels/row_loops.h"

#include <new>

#ifdef _OPENMP
#include <omp.h>
#endif

namespace odentra {
namespace {

// Below this, waking the other threads costs more than they save.
constexpr int64_t kLeastPixelsToShare = 1 << 18;

// Bands are small and handed out on demand, so that a busy core holds nobody up for long.
constexpr int kBandRows = 64;

#ifdef _OPENMP
// Half the processors. Waiting threads spin, so with a thread on each, one other busy program
// makes every pass wait out a time slice: far slower than using no threads at all.
int ThreadCount() {
    static const int half = std::max(omp_get_num_procs() / 2, 1);
    return std::min(half, omp_get_max_threads());
}
#endif

bool RunBand(const std::function<void(int, int)>& work, int first, int end) {
    try {
        work(first, end);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

bool ForEachBand(int width, int height, const std::function<void(int, int)>& work) {
    if (width < 1 || height < 1) return true;
    if (int64_t{width} * height < kLeastPixelsToShare) return RunBand(work, 0, height);

    const int bands = (height - 1) / kBandRows + 1;
    bool complete = true;
#pragma omp parallel for num_threads(ThreadCount()) schedule(dynamic) reduction(&& : complete)
    for (int band = 0; band < bands; ++band) {
        const int first = band * kBandRows;
        complete = RunBand(work, first, first + std::min(kBandRows, height - first)) && complete;
    }
    return complete;
}

}  // namespace odentra
