#pragma once

#include "engine/ui/TouchItem.h"
#include "tests/environment/DoorFixture.h"

namespace cabinettest {

// The props' fixture with a player's tap on a touch item: a finger down and up over its object,
// over in three frames, so that the item reports a click.
class CabinetCarriageTest : public doortest::DoorTest {
public:
    void TapOn(const engine::TouchItem& item) {
        const engine::Vector2 at = ScreenOf(item.GetTransform().GetPosition());
        Script().Press(Now() + Step() / 2, 1, at);
        Script().Release(Now() + Step() * 1.5, 1, at);
        StepOnce(3);
    }
};

}  // namespace cabinettest
