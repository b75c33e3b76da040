#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Touches and mouse events at given times and points, for tests and headless runs. Events may
// be added in any order and at any time; they are handed out in time order (events with the same
// time in the order added). The window front end can push its events here too, stamped with
// the current time.
//
// Text format (one event per line; '#' starts a comment; blank lines are skipped). Times are
// unscaled seconds since the engine started, points are screen pixels (origin bottom-left):
//
//   <time> press   <finger> <x> <y>
//   <time> move    <finger> <x> <y>
//   <time> release <finger> [<x> <y>]          without a point: where the finger last was
//   <time> cancel  <finger>
//   <time> drag    <finger> <x0> <y0> <x1> <y1> <duration> [<steps>]
//                  press at <time>, <steps> (default 10) evenly spaced moves, release at the end
//   <time> mouse-down <x> <y>
//   <time> mouse-move <x> <y>
//   <time> mouse-up   [<x> <y>]
//
// A bad line is logged with the source name and line number and skipped; the rest still loads.
// So is a drag of more than MaxDragSteps steps, and a drag that would take the events one text
// gives beyond MaxScriptEvents.
class ScriptedInput : public InputSource {
public:
    static constexpr int MaxDragSteps = 10'000;
    static constexpr int MaxScriptEvents = 1'000'000;

    void Press(double time, int finger, Vector2 position);
    void Move(double time, int finger, Vector2 position);
    void Release(double time, int finger, Vector2 position);
    void Release(double time, int finger);
    void Cancel(double time, int finger);
    // `steps` is at most MaxDragSteps (more are cut to it, with a log line).
    void Drag(double time, int finger, Vector2 from, Vector2 to, double duration, int steps = 10);
    void MouseDown(double time, Vector2 position);
    void MouseMove(double time, Vector2 position);
    void MouseUp(double time, Vector2 position);
    void Add(const PointerEvent& e);

    // Returns the number of events added.
    int Parse(std::string_view text, std::string_view sourceName);
    // False (with a log line) when the file cannot be read.
    bool LoadFile(const std::string& path);

    size_t PendingCount() const { return events.size() - next; }
    void Collect(double now, std::vector<PointerEvent>& out) override;

private:
    // Sorts what is not handed out yet, if an event came in out of time order.
    void Sort();

    std::vector<PointerEvent> events;  // from `next` on: sorted by time unless `unsorted`
    size_t next = 0;
    // Events are appended as they come and sorted once before they are handed out, so that a
    // script in any order loads in n log n.
    bool unsorted = false;
};

}  // namespace engine
