#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game-data/EnumNames.h"
#include "fixed-objects/SpotListener.h"

// clang-format off
#define GAME_HANGER_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// clang-format on

namespace game {

// The mode a door, curtain or lock zone gives a hanger; each passes to its hang spot as the spot
// mode of the same name.
GAME_ENUM(HangerMode, GAME_HANGER_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(HangerMode)
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

class HangSpot;
class Item;

// A clothes rail or hook board that owns one hang spot. The spot does the holding; the hanger
// hands the item that has hung longest straight into the finger that presses it, runs a loop
// effect and sound while anything hangs, marks an item the player hung with a shot effect and
// sound, and passes the mode its door or zone gives it on to the spot.
//
// Its press area should sit on an object of its own (a child): the hanger hides that object
// while nothing hangs, so that an empty hanger takes no presses.
class Hanger : public SpotListener {
public:
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<HangSpot> hangSpot;
    // Lives in the hanger; plays while the spot holds at least one item.
    engine::Ref<engine::ParticleEffect> hangingLoopEffect;
    engine::AssetName hangingLoopSound;
    // A template, spawned at the spot's child parent when an item has been hung with animation.
    engine::Ref<engine::ParticleEffect> hangShotEffect;
    engine::AssetName hangShotSound;
    HangerMode starterHangerMode = HangerMode::Normal;

    HangerMode GetHangerMode() const { return hangerMode; }
    // Before the hanger is set up only the starter mode changes.
    void SwitchHangerMode(HangerMode mode);
    bool IsReady() const { return isReady; }
    // The references the hanger cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;
    // The item the current press is pulling out, or none.
    Item* PulledItem() const;

    void HandlePress();
    void HandleRelease();
    void HandleAddChildItem(Item& item, bool animate);
    void HandleRemoveChildItem(Item& item, bool animate);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Hanger"; }

private:
    // The press area shows while it is pressed or an item is being pulled, else exactly while
    // something hangs.
    void RefreshUiItem();
    void ReleaseTouches();
    // Once a fixed step while an item is being pulled, the hanger's touch goes on to the item.
    engine::Routine ForwardTouchRoutine();
    bool SpotIsEmpty() const;

    engine::Ref<Item> pulledItem;
    HangerMode hangerMode = HangerMode::Normal;
    bool isReady = false;
};

}  // namespace game
