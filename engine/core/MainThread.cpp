/*
 * Callables posted from any thread gather in one mutex-guarded queue until RunPosted takes the
 * whole batch and runs it in posting order.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(work));
}

int MainThread::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Mutex());
        // The swap empties the shared queue under the lock, and the batch runs after it is
        // released, so work that calls Post cannot deadlock on the non-recursive mutex.
        batch.swap(Queue());
    }
    for (auto& w : batch) w();
    return static_cast<int>(batch.size());
}

int MainThread::PendingCount() {
    std::lock_guard lock(Mutex());
    return static_cast<int>(Queue().size());
}

void MainThread::Clear() {
    std::lock_guard lock(Mutex());
    Queue().clear();
}

}  // namespace engine
