/*
 * Runs a timed chain of delayed steps from a press to the moment the mirror accepts the next one.
 * Tap waits actionDelay and calls StartAction, which picks an action and schedules two independent
 * steps: the emotion and EndAction. EndAction hides the action's object and schedules the release
 * of isBusy. That flag holds the chain together, so each path through it has to end by clearing
 * the flag.
 */
#include "fixed-objects/MagicMirror.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/DeviceParts.h"
#include "fixed-objects/FixedSteps.h"
#include "fixed-objects/RadiusEmotion.h"

namespace game {

void MagicMirror::ActionData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "actionObject", actionObject);
    engine::Visit(v, "actionEffect", actionEffect);
    engine::VisitAsset(v, "actionShotSound", actionShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "duration", duration);
    engine::Visit(v, "triggerEmotionDelay", triggerEmotionDelay);
    engine::Visit(v, "emotion", emotion);
    engine::Visit(v, "playAnimateEmotion", playAnimateEmotion);
}

// Effects, sounds and the actions' own objects are not checked, so they do not keep the mirror
// from becoming ready.
std::vector<std::string_view> MagicMirror::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    if (actions.empty()) missing.emplace_back("actions");
    return missing;
}

void MagicMirror::AwakeHook() {
    isReady = ReadyOrLogged(*this, MissingReferences());
}

void MagicMirror::EnableHook() {
    if (!isReady) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnDown.Add(this, &MagicMirror::HandlePress);
}

void MagicMirror::DisableHook() {
    if (!isReady) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnDown.Remove(this, &MagicMirror::HandlePress);
}

void MagicMirror::Tap(bool animate) {
    if (!isReady || isBusy) return;
    // Set before the delay rather than in StartAction, so a second press during actionDelay is
    // refused too.
    isBusy = true;
    if (animate) {
        PlayEffect(tapEffect.Get(), false);
        PlayShotSound(tapShotSound);
    }
    DelayedStepWith(*this, actionDelay, [animate](MagicMirror& m) { m.StartAction(animate); });
}

void MagicMirror::StartAction(bool animate) {
    // No EndAction will follow on this path, so the flag must be cleared here or the mirror would
    // refuse presses for good.
    if (actions.empty()) {
        isBusy = false;
        return;
    }
    const size_t picked = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(actions.size())));
    const ActionData& action = actions[picked];
    if (engine::SceneObject* shown = action.actionObject.Get()) shown->SetActive(true);
    if (animate) {
        PlayEffect(action.actionEffect.Get(), false);
        PlayShotSound(action.actionShotSound);
    }
    // The steps capture the index, not the reference to the action, which would dangle if the list
    // were changed during the wait. The index is checked again for the same reason.
    DelayedStepWith(*this, action.triggerEmotionDelay, [picked](MagicMirror& m) {
        if (picked >= m.actions.size()) return;
        const ActionData& a = m.actions[picked];
        const engine::Vector3 at = m.GetTransform().GetPosition();
        ShowEmotionAround({at.x, at.y}, m.actionRadius, a.emotion, a.playAnimateEmotion);
    });
    DelayedStepWith(*this, action.duration, [picked](MagicMirror& m) { m.EndAction(picked); });
}

// Works out how long the mirror stays busy after the object is hidden. With duration 2 and
// triggerEmotionDelay 3, rest is 1 and the mirror is free 3 s after the action's start. With
// duration 3 and delay 1 the emotion has already come, and rest is one fixed time step. An index
// outside the list also gets that one step, so the flag is still cleared.
void MagicMirror::EndAction(size_t action) {
    float rest = engine::Time::FixedDeltaTime();
    if (action < actions.size()) {
        const ActionData& a = actions[action];
        if (engine::SceneObject* shown = a.actionObject.Get()) shown->SetActive(false);
        // Free again once the emotion has come too.
        if (a.duration < a.triggerEmotionDelay) rest = a.triggerEmotionDelay - a.duration;
    }
    DelayedStepWith(*this, rest, [](MagicMirror& m) { m.isBusy = false; });
}

// isBusy and isReady are not passed on: a visitor gets the settings, not the state of a running
// action.
void MagicMirror::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "tapEffect", tapEffect);
    engine::VisitAsset(v, "tapShotSound", tapShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "actionDelay", actionDelay);
    engine::Visit(v, "actionRadius", actionRadius);
    engine::Visit(v, "actions", actions);
}

}  // namespace game
