#pragma once

// Closing a file on a network share can take a while, so TIFF readers are closed on the side.

#include <cstddef>
#include <future>
#include <list>
#include <memory>
#include <mutex>

#include "header/legacy/tiff/tiff_reader.h"

namespace odentra {

/// Keeps background threads, so that the program does not end before they do.
class CThreadDestroyer {
public:
    ~CThreadDestroyer();

    /// Lists the thread behind `thread`, and drops the listed ones that have ended.
    void AddThread(std::future<void> thread);

    /// Waits for every listed thread, without a time limit.
    void WaitAll();

    size_t ThreadCount() const;

private:
    mutable std::mutex mutex_;
    std::list<std::future<void>> threads_;
};

/// Closes and frees `reader` on a thread of its own.
void CloseTiffReaderAsync(std::unique_ptr<STiffReader> reader);

}  // namespace odentra
