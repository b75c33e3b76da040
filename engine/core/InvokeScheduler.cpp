/*
 * Keeps timed calls in one unsorted vector and fires the due ones from RunDue. Cancelling only
 * marks an entry; RunDue erases marked and ownerless entries at its end, so Count may include them
 * until then.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine {

// Names need not be unique: two calls under one name are both pending, and Cancel stops both.
void InvokeScheduler::Schedule(Behaviour& owner, std::string_view name, double due, float period,
                               std::function<void()> fn) {
    Entry e;
    e.owner = Ref<Behaviour>(&owner);
    e.ownerId = owner.GetInstanceID();
    e.name = std::string(name);
    e.due = due;
    e.period = period;
    // Identifies the entry for RunDue and breaks ties between equal due times.
    e.seq = nextSeq++;
    e.fn = std::move(fn);
    entries.push_back(std::move(e));
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (auto& e : entries)
        if (e.ownerId == owner.GetInstanceID() && e.name == name) e.cancelled = true;
}

void InvokeScheduler::CancelAll(const Behaviour& owner) {
    for (auto& e : entries)
        if (e.ownerId == owner.GetInstanceID()) e.cancelled = true;
}

bool InvokeScheduler::IsPending(const Behaviour& owner, std::string_view name) const {
    for (auto& e : entries)
        if (!e.cancelled && e.ownerId == owner.GetInstanceID() && e.name == name && e.owner) return true;
    return false;
}

bool InvokeScheduler::IsPending(const Behaviour& owner) const {
    for (auto& e : entries)
        if (!e.cancelled && e.ownerId == owner.GetInstanceID() && e.owner) return true;
    return false;
}

void InvokeScheduler::RunDue(double now) {
    // Pick the due calls first: calls scheduled while these run wait for a later frame.
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& e : entries)
        if (!e.cancelled && e.owner && e.due <= now) due.emplace_back(e.due, e.seq);
    std::sort(due.begin(), due.end());
    for (auto& [when, seq] : due) {
        auto it = std::find_if(entries.begin(), entries.end(), [s = seq](const Entry& e) { return e.seq == s; });
        // A call that ran earlier in this loop may have cancelled this one or destroyed its owner.
        if (it == entries.end() || it->cancelled || !it->owner) continue;
        // Copied out because the call may schedule others, which can reallocate entries and
        // invalidate it. For the same reason the entry is updated before the call.
        std::function<void()> fn = it->fn;
        if (it->period > 0) {
            // A repeating call fires at most once a frame; missed periods are skipped.
            it->due += it->period;
            while (it->due <= now) it->due += it->period;
        } else if (it->period == 0) {
            it->due = now + 1e-9;  // every frame
        } else {
            // Marked before it runs, so inside its own call it is no longer pending and may
            // schedule itself again under the same name.
            it->cancelled = true;
        }
        if (fn) fn();
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e.cancelled || !e.owner; }),
                  entries.end());
}

}  // namespace engine
