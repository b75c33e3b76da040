#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

class ScriptedInput;

// A raw pointer event from a device or a script, stamped with unscaled seconds since start.
struct PointerEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseMove, MouseUp };
    double time = 0;
    Kind kind = Kind::FingerDown;
    int finger = 0;  // ignored for mouse events
    Vector2 position;
    bool hasPosition = true;  // an up without a position keeps the last one
};

// The primary pointer of a frame: whether it is down and where it is (screen pixels).
struct PointerState {
    bool down = false;
    Vector2 position;
};

// Where pointer events come from: a script in tests and headless runs, the window's events in
// the front end.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends, in time order, every event stamped at or before `now` not handed out before.
    virtual void Collect(double now, std::vector<PointerEvent>& out) = 0;
};

// The per-frame input snapshot. The first read in a frame (or the touch-routing phase,
// whichever comes first) takes the events due by the frame's unscaled time and turns them into
// touches. Each finger (and the mouse button) changes phase at most once per frame: a release
// that arrives in the frame of its press is reported in the next frame, so every press is seen,
// and so is a move (the press is reported where the finger went down). Moves within one frame
// merge into one report.
class InputModule : public EngineModule {
public:
    InputModule();
    ~InputModule() override;

    void SetSource(std::unique_ptr<InputSource> source);
    InputSource* Source() const { return source.get(); }
    // The scripted source, made (replacing any other source) on first use.
    ScriptedInput& Script();

    // Touches of this frame, in the order their fingers went down.
    const std::vector<Touch>& Touches();
    bool MouseButtonDown();  // pressed this frame
    bool MouseButton();      // held (true in the frame of the press, false in that of the release)
    bool MouseButtonUp();    // released this frame
    Vector2 MousePosition();
    // The mouse while its button is held, else the first finger still down (in the order the
    // fingers went down); a finger or button lifted in this frame no longer counts. When nothing
    // is down, the pointer is where it was last seen.
    PointerState PrimaryPointer();

    void RouteInput() override { Refresh(); }
    // Builds the snapshot for the running frame unless that is done already.
    void Refresh();

private:
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 reported;
        double reportedAt = 0;
        bool began = false;
        bool ended = false;
        bool canceled = false;
    };
    void Build(double now);
    bool Apply(const PointerEvent& e);

    std::unique_ptr<InputSource> source;
    ScriptedInput* script = nullptr;
    std::vector<PointerEvent> pending;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    int64_t builtFrame = -1;
    Vector2 mousePosition;
    PointerState primary;
    bool mouseHeld = false;
    bool mouseDown = false;
    bool mouseUp = false;
};

// Static access to the running engine's input (empty when it has no InputModule).
class Input {
public:
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // The i-th touch of this frame; a default touch (finger -1) when out of range.
    static Touch GetTouch(int index);
    // The mouse: button 0 is the primary pointer.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    // The mouse or the first finger down (InputModule::PrimaryPointer); not down without input.
    static PointerState PrimaryPointer();

    static InputModule* Module();
};

}  // namespace engine
