#pragma once

#include "engine/core/Math.h"
#include "tests/world/WorldFixture.h"

namespace worldtest {

// One finger of a test that taps, or picks up a draggable object and carries it about, one fixed step per
// point of the way, in world points of the fixture's camera.
class FingerDrag {
public:
    FingerDrag(WorldTest& fixture, int fingerId) : w(fixture), finger(fingerId) {}

    // A tap at `at`: a press, and a release over it a step later (a click).
    void Tap(engine::Vector3 at) const {
        w.Script().Press(w.Now() + w.Step() / 2, finger, w.ScreenOf(at));
        w.StepOnce();
        w.Script().Release(w.Now() + w.Step() / 2, finger);
        w.StepOnce();
    }
    // Pressed at `at` and held until the press is a drag.
    void PickUp(engine::Vector3 at) const {
        w.Script().Press(w.Now() + w.Step() / 2, finger, w.ScreenOf(at));
        w.StepOnce(16);
    }
    // Carried from `from` to `to` in `steps` fixed steps, then two more to settle.
    void Carry(engine::Vector3 from, engine::Vector3 to, int steps = 6) const {
        for (int i = 1; i <= steps; i++) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            w.Script().Move(w.Now() + w.Step() / 2, finger, w.ScreenOf(from + (to - from) * f));
            w.StepOnce();
        }
        w.StepOnce(2);
    }
    void LetGo() const {
        w.Script().Release(w.Now() + w.Step() / 2, finger);
        w.StepOnce(2);
    }

private:
    WorldTest& w;
    int finger;
};

}  // namespace worldtest
