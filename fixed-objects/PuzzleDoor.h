#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/KeyDoor.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class SceneObject;
}

namespace game {

class HangSpot;
class Item;

// A door that stands open while its key hangs on its hook. Hanging the key plays the success
// effect and opens the door `openDoorDelay` later, and the object in front of it (a seal, a
// painting) disappears a further `hideObjectDelay` later; taking the key off, or hanging another
// item in its place, closes and locks the door again and brings the front object back. A wrong
// item plays the fail effect. The hook's contents are not read at waking: a key hung there is
// recognised when the hook next places or lets go of something, as it does at load.
class PuzzleDoor : public SpotListenerOf<KeyDoor> {
public:
    engine::Ref<HangSpot> hangSpot;
    // Shown while the door is closed, hidden once it has opened; may be empty.
    engine::Ref<engine::SceneObject> hideObject;
    float openDoorDelay = 0.5f;
    float hideObjectDelay = 1;

    // Opens the door for the key on the hook, closes and locks it without one.
    void CheckKey(bool animate);

    bool IsReady() const { return isReady; }
    // The references the puzzle door cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleRemoveChildItem(Item& item, bool animate);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);

    void AwakeHook() override;
    // Also the pending opening and hiding.
    void KillTweens() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "PuzzleDoor"; }

private:
    // The hook's first item, when it has one and that one is the key.
    bool HoldsKey() const;
    const Item* FirstHungItem() const;
    // The pending opening and hiding, killed without running.
    void KillPendingSteps();
    void DelayedSetDoor();
    void DelayedHideObject();
    void ShowHideObject(bool shown);

    bool isReady = false;
};

}  // namespace game
