#pragma once

#include <cstdint>
#include <memory>

namespace benchsupport {

// A unit of work behind a virtual call. Made in another translation unit, so the compiler sees
// neither the dynamic type nor the body at the call and cannot inline or devirtualise it.
struct Worker {
    virtual ~Worker() = default;
    virtual void Step() = 0;
};

// A worker that adds `add` to `*total` at each step.
std::unique_ptr<Worker> MakeAddWorker(int64_t* total, int add);

}  // namespace benchsupport
