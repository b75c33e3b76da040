#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
int nextInstanceId = 1;

struct SlotStore {
    std::vector<detail::ObjectSlot> slots{1};  // slot 0 is never used, so a zero handle is null
    std::vector<uint32_t> free;
};

SlotStore& Store() {
    static SlotStore store;
    return store;
}
}  // namespace

namespace detail {
ObjectSlot* slotTable = Store().slots.data();
uint32_t SlotCount() { return static_cast<uint32_t>(Store().slots.size()); }
}  // namespace detail

Object::Object() : instanceId(nextInstanceId++) {
    SlotStore& s = Store();
    if (!s.free.empty()) {
        slot = s.free.back();
        s.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(s.slots.size());
        s.slots.push_back({});
        detail::slotTable = s.slots.data();
    }
    s.slots[slot].object = this;
}

Object::~Object() {
    SlotStore& s = Store();
    detail::ObjectSlot& e = s.slots[slot];
    if (!destroyed) e.generation++;
    // Move on once more so handles taken between the mark and teardown can never match again.
    e.generation++;
    if (e.generation == 0) e.generation = 1;
    e.object = nullptr;
    s.free.push_back(slot);
}

void Object::MarkDestroyed() {
    if (destroyed) return;
    destroyed = true;
    destroyMarks++;
    detail::ObjectSlot& e = Store().slots[slot];
    e.generation++;
    if (e.generation == 0) e.generation = 1;
}

}  // namespace engine
