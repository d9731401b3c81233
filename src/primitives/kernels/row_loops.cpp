#include "primitives/kernels/row_loops.h"

#include <atomic>
#include <new>
#include <thread>
#include <vector>

namespace odentra {
namespace {

// A thread must have this much to do to repay its start.
constexpr int64_t kPixelsPerThread = 1 << 18;

// Bands are small and handed out on demand, so that a busy core holds nobody up for long.
constexpr int kBandRows = 64;

// Beyond this many, the kernels only wait for memory.
constexpr unsigned kMostThreads = 4;

int threadLimit =
    static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));

bool RunBand(const std::function<void(int, int)>& work, int first, int end) {
    try {
        work(first, end);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Plain threads that end with the call. An OpenMP team spins while it waits, which on a busy
// machine made the chains twice as slow as a single thread.
template <typename Task>
void RunOnThreads(int count, const Task& task) {
    std::vector<std::jthread> helpers;
    try {
        for (int i = 1; i < count; ++i) helpers.emplace_back(task);
    } catch (const std::exception&) {
        // Those that have started do all the work.
    }
    task();
}

}  // namespace

void SetKernelThreadLimit(int threads) { threadLimit = threads; }

bool ForEachBand(int width, int height, const std::function<void(int, int)>& work) {
    if (width < 1 || height < 1) return true;
    const int64_t worthwhile = int64_t{width} * height / kPixelsPerThread;
    if (worthwhile == 0) return RunBand(work, 0, height);

    std::atomic<int64_t> nextRow = 0;
    std::atomic<bool> complete = true;
    RunOnThreads(static_cast<int>(std::min<int64_t>(worthwhile, threadLimit)), [&] {
        for (int64_t first = 0; (first = nextRow.fetch_add(kBandRows)) < height;) {
            const int64_t end = std::min<int64_t>(first + kBandRows, height);
            if (!RunBand(work, static_cast<int>(first), static_cast<int>(end))) complete = false;
        }
    });
    return complete;
}

}  // namespace odentra
