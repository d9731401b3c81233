/*
 * Closes TIFF readers on background threads and keeps their futures in one static list. The list
 * is destroyed when the program ends, and its destructor waits for the threads still running.
 */
#include "header/legacy/tiff/tiff_closer.h"

#include <chrono>
#include <exception>

namespace odentra {

CThreadDestroyer::~CThreadDestroyer() { WaitAll(); }

void CThreadDestroyer::AddThread(std::future<void> thread) {
    const std::scoped_lock lock{mutex_};
    // Ended threads are dropped at each addition, so the list does not grow with every file
    // closed.
    threads_.remove_if([](const std::future<void>& listed) {
        return listed.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
    threads_.push_back(std::move(thread));
}

void CThreadDestroyer::WaitAll() {
    // The lock is held during the whole wait, so AddThread and ThreadCount block until it is over.
    const std::scoped_lock lock{mutex_};
    for (; !threads_.empty(); threads_.pop_front()) threads_.front().wait();
}

size_t CThreadDestroyer::ThreadCount() const {
    const std::scoped_lock lock{mutex_};
    return threads_.size();
}

void CloseTiffReaderAsync(std::unique_ptr<STiffReader> reader) {
    static CThreadDestroyer closingThreads;
    if (!reader) return;
    try {
        closingThreads.AddThread(std::async(
            std::launch::async, [owned = std::move(reader)]() mutable { owned.reset(); }));
    } catch (const std::exception&) {
        // No thread to be had: the reader has been closed on this one.
    }
}

}  // namespace odentra
