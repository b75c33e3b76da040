/*
 * Shows the service clock's time either as text or as two hand rotations, depending on the clock
 * type. Enabling draws the time at once and then starts a repeating call lined up with the minute;
 * disabling cancels it, so each enable lines it up anew. The readiness found in AwakeHook gates
 * drawing, scheduling and cancelling alike.
 */
#include "fixed-objects/Clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Services.h"
#include "fixed-objects/DeviceParts.h"

GAME_ENUM_DEFINE_ENTRIES(ClockType, GAME_CLOCK_TYPE_NAMES)

namespace game {

namespace {
constexpr std::string_view kUpdate = "UpdateClock";
constexpr float kMinute = 60;
}  // namespace

std::vector<std::string_view> Clock::MissingReferences() const {
    std::vector<std::string_view> missing;
    // Only the chosen type's references count: a digital clock without hands is ready, and so is
    // an analog one without a text.
    if (clockType == ClockType::Digital) {
        if (!timeText) missing.emplace_back("timeText");
    } else {
        if (!hourHand) missing.emplace_back("hourHand");
        if (!minuteHand) missing.emplace_back("minuteHand");
    }
    return missing;
}

void Clock::AwakeHook() {
    isReady = ReadyOrLogged(*this, MissingReferences());
}

void Clock::EnableHook() {
    if (!isReady) return;
    UpdateClock();
    // The first update comes at the start of the next minute.
    const int second = engine::Services::Clock().Now().Second();
    // Enabled at second 42, the clock waits 60 - 42 = 18 seconds; at second 0 it waits the full
    // 60, since the call above has just drawn this minute.
    const float first = std::clamp(kMinute - static_cast<float>(second), 0.0f, kMinute);
    InvokeRepeating(kUpdate, first, kMinute, [self = engine::Ref<Clock>(this)] {
        if (Clock* clock = self.Get()) clock->UpdateClock();
    });
}

void Clock::DisableHook() {
    if (isReady) CancelInvoke(kUpdate);
}

void Clock::UpdateClock() {
    if (!isReady) return;
    const engine::DateTime now = engine::Services::Clock().Now();
    if (clockType == ClockType::Digital) {
        if (engine::TextMesh* text = timeText.Get())
            text->SetText(std::to_string(now.Hour()) + ":" + std::to_string(now.Minute()));
        return;
    }
    // Two turns of the hour hand a day, one of the minute hand an hour, both moving on smoothly.
    const double hours = static_cast<double>(now.TimeOfDay().count()) / engine::DateTime::TicksPerHour;
    // At 15:30 hours is 15.5 and fmod(930, 60) leaves 30 minutes, so the hour hand gets -465
    // degrees (a full turn and 105) and the minute hand -180.
    const double minutes = std::fmod(hours * 60, 60);
    if (engine::SceneObject* h = hourHand.Get())
        h->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(-30 * hours)});
    if (engine::SceneObject* m = minuteHand.Get())
        m->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(-6 * minutes)});
}

void Clock::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "clockType", clockType);
    engine::Visit(v, "hourHand", hourHand);
    engine::Visit(v, "minuteHand", minuteHand);
    engine::Visit(v, "timeText", timeText);
}

}  // namespace game
