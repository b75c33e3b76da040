#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

// Timed invocations by name on scaled time. They fire while their behaviour's object is
// inactive or the behaviour disabled; destroying the behaviour cancels them. Calls due in
// the same frame fire in order of due time, then of scheduling.
class InvokeScheduler {
public:
    void Schedule(Behaviour& owner, std::string_view name, double due, float period, std::function<void()> fn);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, std::string_view name) const;
    bool IsPending(const Behaviour& owner) const;
    // Fires what is due at `now`.
    void RunDue(double now);
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        Ref<Behaviour> owner;
        int ownerId = 0;
        std::string name;
        double due = 0;
        float period = -1;  // below 0: once
        uint64_t seq = 0;
        bool cancelled = false;
        std::function<void()> fn;
    };
    std::vector<Entry> entries;
    uint64_t nextSeq = 1;
};

}  // namespace engine
