#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "world/EnvironmentObject.h"

namespace game {

// What the day/night listeners and the lamps share: the saved phase (the world record's Cycle)
// is the only source. While enabled and ready, a follower shows that phase at once, then follows
// the bus's SwitchTimeCycle with an animated change; a follower enabled in another phase thus
// catches up without animation. Its change runs under one tween id (the component's instance id
// and the follower's suffix), which a new change and the object's end kill.
class CycleFollower : public EnvironmentObject {
public:
    virtual void ApplyTimeCycle(bool animate) = 0;
    // The bus listener.
    void OnSwitchTimeCycle() { ApplyTimeCycle(true); }

    void EnableHook() override;
    void DisableHook() override;
    void KillTweens() override;

protected:
    virtual bool IsReady() const = 0;
    // Binds (or unbinds) the follower's own taps while it is enabled.
    virtual void BindTaps(bool /*bind*/) {}
    virtual std::string_view AnimateSuffix() const { return "_animate-cycle"; }
    engine::TweenId AnimateTweenId() const { return engine::TweenId::Text(GetInstanceID(), AnimateSuffix()); }
};

}  // namespace game
