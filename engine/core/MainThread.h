#pragma once

#include <functional>

namespace engine {

// Work handed back to the main thread: asynchronous services (connectivity, the analytics
// dependency check) post their answers here, and the frame loop runs them once per frame,
// after Update. Everything posted while a batch runs waits for the next frame.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this call; returns how many ran.
    static int RunPosted();
    static int PendingCount();
    // Drops everything pending (a new engine starts clean).
    static void Clear();
};

}  // namespace engine
