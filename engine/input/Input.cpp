/*
 * Turns a stream of pointer events into a snapshot of touches, mouse state and one primary pointer
 * that holds for a whole frame. The first query in a frame goes through Refresh into Build, which
 * clears the last frame's phases, collects events, passes them to Apply in order and derives the
 * snapshot. Events that Apply refuses stay in pending for a later frame, so quick presses and
 * releases are not lost. The static Input functions forward to the current engine's module and
 * give empty results without one.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

InputModule::InputModule() = default;
InputModule::~InputModule() = default;

// script is a non-owning view of source, null when the source is of another kind. The two must
// change together, or script would dangle.
void InputModule::SetSource(std::unique_ptr<InputSource> s) {
    source = std::move(s);
    script = dynamic_cast<ScriptedInput*>(source.get());
}

// Replaces a source that is not scripted. The reference lasts until the next SetSource.
ScriptedInput& InputModule::Script() {
    if (!script) SetSource(std::make_unique<ScriptedInput>());
    return *script;
}

// The returned list is rewritten in place by the next Build, so copy what must outlive the frame.
const std::vector<Touch>& InputModule::Touches() {
    Refresh();
    return touches;
}
bool InputModule::MouseButtonDown() {
    Refresh();
    return mouseDown;
}
bool InputModule::MouseButton() {
    Refresh();
    return mouseHeld;
}
bool InputModule::MouseButtonUp() {
    Refresh();
    return mouseUp;
}
Vector2 InputModule::MousePosition() {
    Refresh();
    return mousePosition;
}

PointerState InputModule::PrimaryPointer() {
    Refresh();
    return primary;
}

// Later queries in the same frame return early, so all callers see the same state. Without an
// engine the last snapshot stays.
void InputModule::Refresh() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return;
    const TimeState& t = e->GetTimeState();
    if (t.frameCount == builtFrame) return;
    builtFrame = t.frameCount;
    Build(t.unscaledTime);
}

// Applies one event; false when the event has to wait for the next frame because its finger
// (or the mouse button) already changed phase in this one.
bool InputModule::Apply(const PointerEvent& e) {
    using K = PointerEvent::Kind;
    auto find = [&](int id) {
        return std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
    };
    switch (e.kind) {
        case K::FingerDown: {
            auto it = find(e.finger);
            if (it != fingers.end()) {
                // An ended finger stays listed until the next Build, so pressing the same id again
                // has to wait. Down, up, down of one finger in a single frame is seen as Began,
                // Ended and Began over three frames.
                if (it->began || it->ended) return false;
                Log::Warning("Input: finger " + std::to_string(e.finger) + " pressed while already down; ignored");
                return true;
            }
            Finger f;
            f.id = e.finger;
            f.position = f.reported = e.position;
            f.began = true;
            fingers.push_back(f);
            return true;
        }
        case K::FingerMove: {
            auto it = find(e.finger);
            if (it == fingers.end()) return true;  // a move of a finger that is not down
            // A move in the frame of the press waits for the next frame, so the press is seen
            // where the finger went down (that is what decides the item it lands on).
            if (it->began || it->ended) return false;
            // Several moves in one frame overwrite each other; only the last position is reported.
            it->position = e.position;
            return true;
        }
        case K::FingerUp:
        case K::FingerCancel: {
            auto it = find(e.finger);
            if (it == fingers.end()) return true;
            // A tap shorter than a frame still shows its Began before its Ended.
            if (it->began || it->ended) return false;
            if (e.hasPosition) it->position = e.position;
            it->ended = true;
            it->canceled = e.kind == K::FingerCancel;
            return true;
        }
        case K::MouseDown:
            // Either flag means that the button already changed in this frame. Build clears both
            // before it applies events.
            if (mouseDown || mouseUp) return false;
            if (mouseHeld) return true;
            mousePosition = e.position;
            mouseHeld = mouseDown = true;
            return true;
        case K::MouseMove:
            if (mouseDown || mouseUp) return false;  // as for fingers: the press keeps its point
            mousePosition = e.position;
            return true;
        case K::MouseUp:
            if (mouseDown || mouseUp) return false;
            if (!mouseHeld) return true;
            if (e.hasPosition) mousePosition = e.position;
            mouseHeld = false;
            mouseUp = true;
            return true;
    }
    return true;
}

// The clearing has to come before Apply: a began or ended flag left over from the last frame would
// make it refuse that finger's events again.
void InputModule::Build(double now) {
    fingers.erase(std::remove_if(fingers.begin(), fingers.end(), [](const Finger& f) { return f.ended; }),
                  fingers.end());
    for (Finger& f : fingers) f.began = false;
    mouseDown = mouseUp = false;

    // pending may still hold events from earlier frames, and its order is the order in which they
    // are applied.
    if (source) source->Collect(now, pending);

    // Events wait in order: once one event of a finger waits, the later ones of that finger wait
    // too (the mouse counts as one more finger).
    constexpr int kMouseKey = -1000000;
    std::vector<int> blocked;
    std::vector<PointerEvent> still;
    for (const PointerEvent& e : pending) {
        bool mouse = e.kind == PointerEvent::Kind::MouseDown || e.kind == PointerEvent::Kind::MouseMove ||
                     e.kind == PointerEvent::Kind::MouseUp;
        // Mouse events share one key, which no finger id may equal, so a waiting mouse event does
        // not hold back touches.
        int key = mouse ? kMouseKey : e.finger;
        if (std::find(blocked.begin(), blocked.end(), key) != blocked.end() || !Apply(e)) {
            blocked.push_back(key);
            still.push_back(e);
        }
    }
    pending = std::move(still);

    touches.clear();
    for (Finger& f : fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else {
            // Measured from the last Build, so a finger that moves away and back within one frame
            // counts as Stationary. An Ended touch still carries its final movement here.
            t.deltaPosition = f.position - f.reported;
            // From the finger's last change (its last move or phase change), not the last frame.
            t.deltaTime = static_cast<float>(now - f.reportedAt);
            if (f.ended) t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            else t.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.reported = f.position;
        // Left alone while stationary: with a press at 1.0 s, rest at 1.1 s and a move at 1.2 s,
        // the move reports a deltaTime of 0.2.
        if (t.phase != TouchPhase::Stationary) f.reportedAt = now;
        touches.push_back(t);
    }

    // Only the flag is reset, so after a release the position stays at the last point where the
    // pointer was down.
    primary.down = false;
    if (mouseHeld) {
        primary = {true, mousePosition};
    } else {
        // A held mouse button wins over touches. Otherwise the longest-held finger still down is
        // taken, as fingers keep their order of pressing.
        for (const Touch& t : touches)
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
                primary = {true, t.position};
                break;
            }
    }
}

// ---- Input ----

InputModule* Input::Module() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetModule<InputModule>() : nullptr;
}

const std::vector<Touch>& Input::Touches() {
    // Static because the function returns a reference, which must stay valid without a module.
    static const std::vector<Touch> none;
    InputModule* m = Module();
    return m ? m->Touches() : none;
}

Touch Input::GetTouch(int index) {
    const auto& t = Touches();
    // An index out of range gives a default Touch, so callers need not check the count first.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    InputModule* m = Module();
    // Only button 0 is tracked; others read as false.
    return button == 0 && m && m->MouseButtonDown();
}
bool Input::GetMouseButton(int button) {
    InputModule* m = Module();
    return button == 0 && m && m->MouseButton();
}
bool Input::GetMouseButtonUp(int button) {
    InputModule* m = Module();
    return button == 0 && m && m->MouseButtonUp();
}
PointerState Input::PrimaryPointer() {
    InputModule* m = Module();
    return m ? m->PrimaryPointer() : PointerState{};
}

Vector3 Input::MousePosition() {
    InputModule* m = Module();
    return m ? Vector3(m->MousePosition()) : Vector3{};
}

}  // namespace engine
