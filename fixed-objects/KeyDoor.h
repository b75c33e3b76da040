#pragma once

#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/PuzzleSolve.h"
#include "game-data/IdentityRecords.h"
#include "world/FixedObject.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class Door;
class Item;

// What the puzzle door and the lock door share: the door that a key of one kind opens, the
// effect and sound of the right and of a wrong key, and the one solve report of the puzzle.
// Neither saves anything: each starts closed and locked every time the scene loads.
class KeyDoor : public FixedObject {
public:
    engine::Ref<Door> door;
    engine::Ref<engine::ParticleEffect> unlockSuccessEffect;
    engine::Ref<engine::ParticleEffect> unlockFailEffect;
    engine::AssetName unlockSuccessShotSound;
    engine::AssetName unlockFailShotSound;
    ItemData keyData;
    bool analyticsEvent = false;
    std::string analyticsEventName = "???";

    // Whether the item is the key: all four identity numbers equal keyData's.
    bool VerifyKey(const Item* item) const;
    // The door closed without animation, then locked.
    void ResetDoor();
    // Whether this puzzle has sent its solve event since the scene loaded.
    bool IsReported() const { return report.IsReported(); }

protected:
    // The success effect (not replayed when re-enabled) and sound.
    void PlayUnlockSuccess();
    void PlayUnlockFail();
    // Unlocks the door and sets it open.
    void OpenDoor(bool animate);
    // "World_SolvePuzzles" with `type`, once, when analyticsEvent is on.
    void ReportSolve(std::string_view type);
    // door, the four feedback fields, keyData and the two analytics fields.
    void VisitKeyFields(engine::FieldVisitor& v);

private:
    SolveReport report;
};

}  // namespace game
