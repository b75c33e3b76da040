#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/KeyDoor.h"

namespace engine {
class Collider2D;
}

namespace game {

class Detector;
class Item;

// A door with a lock: the player drags the key onto the lock (its detector) and, after the
// success effect, the door unlocks and opens a second later; another item dragged there plays
// the fail effect. Only an item the player is pressing and dragging counts: one that falls or is
// pushed into the lock does nothing. The lock door never closes or locks its door again; from
// then on the door works as any door.
class LockDoor : public KeyDoor {
public:
    engine::Ref<Detector> keyDetector;

    // With the key: unlocks and opens the door (a second later, with animation) and reports the
    // solve; another item, with animation, plays the fail effect.
    void UnlockDoor(Item* item, bool animate);

    bool IsReady() const { return isReady; }
    // The references the lock door cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleDetectorTriggerEnter(engine::Collider2D& other);

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "LockDoor"; }

private:
    bool isReady = false;
};

}  // namespace game
