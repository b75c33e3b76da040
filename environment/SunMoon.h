#pragma once

#include "engine/content/BoundOperations.h"
#include "engine/core/Object.h"
#include "environment/CycleFollower.h"
#include "game-data/GameEnums.h"

namespace engine {
class TouchItem;
}

namespace game {

// The sun-and-moon disc in the sky, which the player taps to switch between day and night. It
// turns about the view axis: the sun on top by day with only the sun tappable, the moon on top by
// night with only the moon tappable, and for the 2 s of a turn neither. A tap asks the game
// manager for the other phase; the disc turns only when the world then reports the new phase, so
// a switch the game manager refuses (within a second of another switch) leaves it as it was. A
// locked disc ignores taps and requests but still follows a phase changed by others.
class SunMoon : public CycleFollower {
public:
    engine::Ref<engine::TouchItem> sunUiItem;
    engine::Ref<engine::TouchItem> moonUiItem;
    bool starterLockState = false;

    engine::TouchItem* SunUiItem() const;
    engine::TouchItem* MoonUiItem() const;
    bool IsLocked() const { return isLocked; }

    // Asks the game manager for the phase (`animate` delays the area's music change), when
    // ready and not locked.
    void SwitchTimeCycle(TimeCycle cycle, bool animate);
    // Before the disc is ready only the starter lock state changes.
    void Lock();
    void Unlock();
    void ApplyTimeCycle(bool animate) override;

    void HandleSunClick();
    void HandleMoonClick();

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    static void DeclareOperations(engine::OperationList<SunMoon>& ops);
    std::string_view TypeName() const override { return "SunMoon"; }

protected:
    bool IsReady() const override { return isReady; }
    void BindTaps(bool bind) override;

private:
    void SetLocked(bool locked);
    bool isLocked = false;
    bool isReady = false;
};

}  // namespace game
