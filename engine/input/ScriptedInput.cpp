/*
 * Queues pointer events by time and hands them out as the clock reaches them. Every event enters
 * through Add, which only appends and notes when the order breaks; Collect then sorts what is left
 * and moves `next` past the events it gives out. Parse turns text lines into the same calls that
 * code can make directly, and LoadFile passes a whole file to Parse. The events before `next` are
 * spent, so sorting and counting look only at those from `next` on.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

void ScriptedInput::Add(const PointerEvent& e) {
    // With nothing pending there is no order to break, and the size test also ensures that back()
    // exists. With 1.0 and 3.0 pending, adding 2.0 sets the flag, while another 3.0 does not.
    if (events.size() > next && e.time < events.back().time) unsorted = true;
    events.push_back(e);
}

void ScriptedInput::Sort() {
    // Starting at `next` matters: sorting the whole vector could move a spent event back among the
    // pending ones and deliver it twice.
    if (!unsorted) return;
    // Stable: events of the same time stay in the order they were added.
    std::stable_sort(events.begin() + static_cast<std::ptrdiff_t>(next), events.end(),
                     [](const PointerEvent& a, const PointerEvent& b) { return a.time < b.time; });
    unsorted = false;
}

namespace {
PointerEvent Make(double time, PointerEvent::Kind kind, int finger, Vector2 p, bool hasPosition = true) {
    PointerEvent e;
    e.time = time;
    e.kind = kind;
    e.finger = finger;
    e.position = p;
    e.hasPosition = hasPosition;
    return e;
}
}  // namespace

void ScriptedInput::Press(double time, int finger, Vector2 p) { Add(Make(time, PointerEvent::Kind::FingerDown, finger, p)); }
void ScriptedInput::Move(double time, int finger, Vector2 p) { Add(Make(time, PointerEvent::Kind::FingerMove, finger, p)); }
void ScriptedInput::Release(double time, int finger, Vector2 p) { Add(Make(time, PointerEvent::Kind::FingerUp, finger, p)); }
void ScriptedInput::Release(double time, int finger) { Add(Make(time, PointerEvent::Kind::FingerUp, finger, {}, false)); }
void ScriptedInput::Cancel(double time, int finger) { Add(Make(time, PointerEvent::Kind::FingerCancel, finger, {}, false)); }
void ScriptedInput::MouseDown(double time, Vector2 p) { Add(Make(time, PointerEvent::Kind::MouseDown, 0, p)); }
void ScriptedInput::MouseMove(double time, Vector2 p) { Add(Make(time, PointerEvent::Kind::MouseMove, 0, p)); }
void ScriptedInput::MouseUp(double time, Vector2 p) { Add(Make(time, PointerEvent::Kind::MouseUp, 0, p)); }

// Queues steps + 2 events. From x 0 to 8 at time 1 with duration 2 and 4 steps, the moves come at
// 1.5, 2, 2.5 and 3 with x 2, 4, 6 and 8, and the release at 3. The last move and the release
// share a time, so the release must be added after it and the sort must be stable; with duration 0
// this holds for the whole drag.
void ScriptedInput::Drag(double time, int finger, Vector2 from, Vector2 to, double duration, int steps) {
    if (steps < 1) steps = 1;
    if (steps > MaxDragSteps) {
        Log::Warning("Input script: a drag of " + std::to_string(steps) + " steps is cut to " +
                     std::to_string(MaxDragSteps));
        steps = MaxDragSteps;
    }
    // The negated test also catches NaN, which `duration < 0` would let through into the event
    // times, where comparisons cannot order it.
    if (!(duration >= 0)) duration = 0;
    Press(time, finger, from);
    for (int i = 1; i <= steps; i++) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        Move(time + duration * f, finger, Vector2::Lerp(from, to, f));
    }
    Release(time + duration, finger, to);
}

void ScriptedInput::Collect(double now, std::vector<PointerEvent>& out) {
    Sort();
    while (next < events.size() && events[next].time <= now) out.push_back(events[next++]);
    // Keep the handed-out prefix from growing without bound in long runs.
    if (next > 4096) {
        // Erasing shifts the remaining events, so it waits for a large prefix. `next` must return
        // to 0 with it: 5000 events with `next` at 4097 become 903 with `next` at 0, and
        // PendingCount stays 903.
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(next));
        next = 0;
    }
}

namespace {
bool ToDouble(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    // The whole token must be used up, so "1.5x" fails. from_chars also accepts "inf" and "nan",
    // which isfinite turns away.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}
bool ToInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

int ScriptedInput::Parse(std::string_view text, std::string_view sourceName) {
    int added = 0;
    int lineNo = 0;
    size_t start = 0;
    // `<=` gives an empty text, or the end after a final newline, one more pass with an empty
    // line, which is skipped as blank. The last line sets start to size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        lineNo++;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);

        std::istringstream in(line);
        std::vector<std::string> tok;
        // Splitting on whitespace also drops the '\r' of Windows line ends.
        for (std::string w; in >> w;) tok.push_back(w);
        if (tok.empty()) continue;

        auto fail = [&](const std::string& why) {
            Log::Warning("Input script " + std::string(sourceName) + " line " + std::to_string(lineNo) + ": " + why +
                         "; line skipped");
        };
        double time = 0;
        if (!ToDouble(tok[0], time) || time < 0) {
            fail("bad time '" + tok[0] + "'");
            continue;
        }
        if (tok.size() < 2) {
            fail("missing action");
            continue;
        }
        const std::string& action = tok[1];
        // Numbers after the action.
        std::vector<double> num;
        bool bad = false;
        // num[k] comes from tok[k + 2]: a drag's duration is num[5] and its step count, num[6], is
        // tok[8].
        for (size_t i = 2; i < tok.size(); i++) {
            double v = 0;
            if (!ToDouble(tok[i], v)) {
                fail("bad number '" + tok[i] + "'");
                bad = true;
                break;
            }
            num.push_back(v);
        }
        // A `continue` inside the number loop would only go on to the next token, hence the flag.
        if (bad) continue;
        auto finger = [&](int& f) {
            // The id is read again from its text rather than cast from num[0], so "1.5" is refused
            // instead of becoming finger 1. A non-empty num means that tok[2] exists.
            if (num.empty() || !ToInt(tok[2], f) || f < 0) {
                fail("bad finger id");
                return false;
            }
            return true;
        };
        // Does no bounds check: the count of numbers must be tested before each call.
        auto point = [&](size_t i) { return Vector2(static_cast<float>(num[i]), static_cast<float>(num[i + 1])); };
        int f = 0;
        // One line can add many events, so the count is taken as a difference in PendingCount; a
        // drag of 10 steps counts 12.
        size_t before = PendingCount();
        if (action == "press" || action == "move") {
            if (!finger(f)) continue;
            if (num.size() != 3) {
                fail(action + " needs <finger> <x> <y>");
                continue;
            }
            if (action == "press") Press(time, f, point(1));
            else Move(time, f, point(1));
        } else if (action == "release") {
            if (!finger(f)) continue;
            if (num.size() == 3) Release(time, f, point(1));
            else if (num.size() == 1) Release(time, f);
            else {
                fail("release needs <finger> [<x> <y>]");
                continue;
            }
        } else if (action == "cancel") {
            if (!finger(f)) continue;
            if (num.size() != 1) {
                fail("cancel needs <finger>");
                continue;
            }
            Cancel(time, f);
        } else if (action == "drag") {
            if (!finger(f)) continue;
            if (num.size() != 6 && num.size() != 7) {
                fail("drag needs <finger> <x0> <y0> <x1> <y1> <duration> [<steps>]");
                continue;
            }
            int steps = 10;
            if (num.size() == 7 && (!ToInt(tok[8], steps) || steps < 1)) {
                fail("bad step count '" + tok[8] + "'");
                continue;
            }
            // Refused here, whereas a direct call to Drag cuts the steps and goes on.
            if (steps > MaxDragSteps) {
                fail("a drag takes at most " + std::to_string(MaxDragSteps) + " steps, not " + tok[8]);
                continue;
            }
            // The 2 are the press and the release. With 999,990 events added, 8 steps still fit
            // exactly and 9 do not.
            if (added + steps + 2 > MaxScriptEvents) {
                fail("the script would hold more than " + std::to_string(MaxScriptEvents) + " events");
                continue;
            }
            if (num[5] < 0) {
                fail("negative duration");
                continue;
            }
            Drag(time, f, point(1), point(3), num[5], steps);
        } else if (action == "mouse-down" || action == "mouse-move") {
            if (num.size() != 2) {
                fail(action + " needs <x> <y>");
                continue;
            }
            if (action == "mouse-down") MouseDown(time, point(0));
            else MouseMove(time, point(0));
        } else if (action == "mouse-up") {
            // No MouseUp overload goes without a point, so that event is built by hand.
            if (num.size() == 2) MouseUp(time, point(0));
            else if (num.empty()) Add(Make(time, PointerEvent::Kind::MouseUp, 0, {}, false));
            else {
                fail("mouse-up needs [<x> <y>]");
                continue;
            }
        } else {
            fail("unknown action '" + action + "'");
            continue;
        }
        // A rejected line has already left through `continue`, so only accepted lines get here.
        added += static_cast<int>(PendingCount() - before);
    }
    return added;
}

// True means only that the file was opened: bad lines are logged by Parse and do not change the
// result. An empty file also gives true and adds nothing.
bool ScriptedInput::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Input script " + path + ": cannot be read");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    Parse(ss.str(), path);
    return true;
}

}  // namespace engine
