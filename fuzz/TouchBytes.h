#pragma once

// Scripted touches as bytes, the input of the play fuzzer: a list of records, each
//   byte 0     what: the low two bits 0 press, 1 move, 2 release, 3 drag; the next two the finger;
//              bit 4 aims the point, bit 5 (drags) aims the end point
//   byte 1     frames (of 1/30 s) since the previous record
//   bytes 2-5  the point: x, then y, each a 16-bit fraction (low byte first) of the screen's width
//              and height; or, aimed, at an object: byte 2 picks the object, bytes 3 and 4 are
//              signed half pixels from its centre (byte 5 is not used)
// and a drag, which presses, moves the finger there in one move a frame and releases, adds
//   bytes 6-9  the end point, as above
//   byte 10    its length in frames (at least one)
// An unfinished last record, and whatever comes later than the span asked for, is left out.
// Which objects there are to aim at is known only while the game runs, so a record's points are
// resolved when its time comes.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace touchbytes {

constexpr double kFrame = 1.0 / 30;
constexpr float kScreenWidth = 1280;
constexpr float kScreenHeight = 720;
enum What : uint8_t { Press = 0, Move = 1, Release = 2, Drag = 3 };
constexpr uint8_t kAimPoint = 1 << 4;
constexpr uint8_t kAimEnd = 1 << 5;
constexpr size_t kRecord = 6;
constexpr size_t kDragRecord = 11;

struct Point {
    bool aimed = false;
    engine::Vector2 screen;  // when not aimed
    uint8_t object = 0;      // when aimed: which one, and where from its centre
    engine::Vector2 offset;
};

struct Touch {
    What what = Press;
    int finger = 0;
    int frame = 0;  // since the start
    Point point;
    Point end;       // drags
    int length = 1;  // drags, in frames
};

inline Point PointAt(const uint8_t* p, bool aimed) {
    Point out;
    out.aimed = aimed;
    if (aimed) {
        out.object = p[0];
        out.offset = {static_cast<int8_t>(p[1]) * 0.5f, static_cast<int8_t>(p[2]) * 0.5f};
    } else {
        const auto fraction = [](const uint8_t* b) {
            return static_cast<float>(b[0] | b[1] << 8) / 65535.0f;
        };
        out.screen = {fraction(p) * kScreenWidth, fraction(p + 2) * kScreenHeight};
    }
    return out;
}

// The touches the bytes give, in time order, up to `span` seconds.
inline std::vector<Touch> Decode(const uint8_t* data, size_t size, double span) {
    std::vector<Touch> out;
    int frames = 0;
    for (size_t at = 0; at + kRecord <= size;) {
        const uint8_t head = data[at];
        Touch t;
        t.what = static_cast<What>(head & 3);
        t.finger = (head >> 2) & 3;
        frames += data[at + 1];
        t.frame = frames;
        if (frames * kFrame > span) break;
        t.point = PointAt(data + at + 2, (head & kAimPoint) != 0);
        if (t.what == Drag) {
            if (at + kDragRecord > size) break;
            t.end = PointAt(data + at + 6, (head & kAimEnd) != 0);
            t.length = std::max<int>(1, data[at + 10]);
            at += kDragRecord;
        } else {
            at += kRecord;
        }
        out.push_back(t);
    }
    return out;
}

// The records for a finger's events (times from 0, in order): presses, moves and releases at
// screen points at the nearest frame; a cancel is a release; the mouse is left out, and so are
// fingers past the fourth. A wait longer than the byte holds is shortened to it.
inline std::string Encode(const std::vector<engine::PointerEvent>& events) {
    using Kind = engine::PointerEvent::Kind;
    std::string out;
    const auto put16 = [&out](float value, float full) {
        const auto v = static_cast<uint16_t>(std::lround(std::clamp(value / full, 0.0f, 1.0f) * 65535.0f));
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    long previous = 0;
    engine::Vector2 last[4];
    for (const engine::PointerEvent& e : events) {
        if (e.finger < 0 || e.finger > 3) continue;
        uint8_t what = 0;
        if (e.kind == Kind::FingerDown)
            what = Press;
        else if (e.kind == Kind::FingerMove)
            what = Move;
        else if (e.kind == Kind::FingerUp || e.kind == Kind::FingerCancel)
            what = Release;
        else
            continue;
        const long frame = std::max(previous, std::lround(e.time / kFrame));
        const long wait = std::min<long>(frame - previous, 255);
        previous += wait;
        const size_t f = static_cast<size_t>(e.finger);
        if (e.hasPosition) last[f] = e.position;
        out.push_back(static_cast<char>(what | e.finger << 2));
        out.push_back(static_cast<char>(wait));
        put16(last[f].x, kScreenWidth);
        put16(last[f].y, kScreenHeight);
    }
    return out;
}

}  // namespace touchbytes
