#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/PuzzleSolve.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class ParticleEffect;
}  // namespace engine

namespace game {

class Door;
class HangSpot;
class Item;

// A secret place of two chambers, each behind a door of its own: the outside door closes the
// cave, the inside door an inner chamber. A door opens when every hang spot beside it holds an
// item (which items a spot takes, and so which serve as keys, is the spot's own filter) and closes
// and locks again as soon as one of them is emptied; taking a key from the outside door also
// closes the inside one. While a door moves, its hang spots are locked. Each door's first solve
// is reported. Nothing is saved: at set-up both doors start closed and locked and then follow
// what the hang spots hold, without animation.
class TreasureCave : public SpotListener {
public:
    engine::Ref<Door> outsideDoor;
    engine::Ref<Door> insideDoor;
    // One group of hang spots per door (the names are singular, the fields are lists).
    std::vector<engine::Ref<HangSpot>> outsideHangSpot;
    std::vector<engine::Ref<HangSpot>> insideHangSpot;
    engine::Ref<engine::ParticleEffect> unlockOutsideDoorEffect;
    engine::Ref<engine::ParticleEffect> unlockInsideDoorEffect;
    engine::AssetName unlockOutsideDoorShotSound;
    engine::AssetName unlockInsideDoorShotSound;
    // From the solve effect to the door opening; then how long the hang spots stay locked.
    float animateOutsideDoorDelay = 1;
    float animateOutsideDoorDuration = 1;
    float animateInsideDoorDelay = 1;
    float animateInsideDoorDuration = 1;
    bool analyticsEvent = false;
    std::string analyticsEventName = "???";

    // Brings one door in line with its hang spots; during that door's sequence the request is
    // retried every 0.1 s until the sequence has ended.
    void RefreshOutsideDoor(bool animate);
    void RefreshInsideDoor(bool animate);
    // Both doors closed and locked, then both refreshed without animation.
    void ResetCave();

    void HandleOutsideSpotChange(Item& item, bool animate);
    void HandleInsideSpotChange(Item& item, bool animate);

    bool IsReady() const { return isReady; }
    bool IsOutsideDoorAnimating() const { return isOutsideDoorAnimating; }
    bool IsInsideDoorAnimating() const { return isInsideDoorAnimating; }
    // The references the cave cannot work without that are not set, by field name (a list that
    // is empty or has an empty entry by the list's name).
    std::vector<std::string_view> MissingReferences() const;

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "TreasureCave"; }

private:
    // What one door's puzzle is made of, as the fields of that door name it.
    struct Chamber {
        Door* door;
        const std::vector<engine::Ref<HangSpot>>& spots;
        engine::ParticleEffect* effect;
        const engine::AssetName& sound;
        float delay;
        float duration;
        bool& isAnimating;
        SolveReport& report;
        std::string_view type;
        bool outside;
    };
    Chamber Outside();
    Chamber Inside();

    // The refresh of one door; `closesInside` for the outside door, whose unsolved group also
    // closes the inside door.
    void Refresh(Chamber c, bool animate, bool closesInside);
    // The door closed (unlocked first); with animation its spots are locked for the duration.
    void CloseDoor(Chamber c, bool animate);
    // The door's sequence begins: its hang spots locked until `seconds` from now.
    void HoldSpots(Chamber c, float seconds);
    Chamber ChamberOf(bool outside) { return outside ? Outside() : Inside(); }
    static bool IsSolved(const std::vector<engine::Ref<HangSpot>>& spots);
    static void SwitchSpots(const std::vector<engine::Ref<HangSpot>>& spots, bool locked);

    bool isReady = false;
    bool isOutsideDoorAnimating = false;
    bool isInsideDoorAnimating = false;
    SolveReport outsideDoorReport;
    SolveReport insideDoorReport;
};

}  // namespace game
