/*
 * Decides when a quest's step routine runs and keeps its saved record. Enabling the object and
 * three game events lead to RefreshQuest, which removes a completed quest, stops one whose area is
 * locked or whose required quests are open, and otherwise starts it. Derived quests supply the
 * set-up, the routine and the clean-up after a stop. Screen locks taken through this class are
 * remembered, so that StopQuest can give them back.
 */
#include "tutorials/QuestManager.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "game-data/EnumNames.h"
#include "world/Area.h"
#include "world/ShotEffects.h"
#include "world/World.h"

namespace game {

void QuestManager::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "quest", quest);
    engine::Visit(v, "requireQuests", requireQuests);
}

void QuestManager::Awake() {
    InitQuestManager();
}

void QuestManager::OnEnable() {
    // Woken by a screen or area switch, the quest looks once the switch has set the play screen
    // up for the area (its camera, its UI mode and their locks), so that the switch does not undo
    // what the quest's first step holds.
    if (GameManager::IsSwitching())
        Invoke("RefreshQuest", 0, [this] {
            // The quest may have been disabled again before the delayed call comes; starting it
            // then would leave a routine running on a disabled object.
            if (IsActiveAndEnabled()) RefreshQuest();
        });
    else
        RefreshQuest();
    GameManager::StartListening(GameEvent::UpdateQuest, this, &QuestManager::OnQuestEvent);
    GameManager::StartListening(GameEvent::UnlockArea, this, &QuestManager::OnQuestEvent);
    GameManager::StartListening(GameEvent::LockArea, this, &QuestManager::OnQuestEvent);
    // A routine that completes within its first step (a saved Progress past the last step) raises
    // UpdateQuest before this quest listens to it: the refresh that takes the completed quest's
    // object out of the world comes here instead.
    if (isRunning && Record().IsCompleted) RefreshQuest();
}

void QuestManager::OnDisable() {
    StopQuest();
    GameManager::StopListening(GameEvent::UpdateQuest, this, &QuestManager::OnQuestEvent);
    GameManager::StopListening(GameEvent::UnlockArea, this, &QuestManager::OnQuestEvent);
    GameManager::StopListening(GameEvent::LockArea, this, &QuestManager::OnQuestEvent);
}

// The area is looked up before InitQuest so that a derived quest can already use the area's
// parents there.
void QuestManager::InitQuestManager() {
    area = World::GetAreaParent(GetSceneObject());
    InitQuest();
}

void QuestManager::OnQuestEvent() {
    RefreshQuest();
}

// The spare is shared and reset on each call, so whatever was written to it is gone at the next
// one. Don't hold on to the reference across calls that may ask for another record.
GameData::QuestData& QuestManager::Record() const {
    static GameData::QuestData spare;
    const auto index = static_cast<size_t>(quest);
    if (index < GameData::Quests.size()) return GameData::Quests[index];
    spare = {};
    return spare;
}

std::string QuestManager::QuestName() const {
    return EnumNameOrNumber(quest);
}

// An empty list counts as fulfilled; a required quest with no record counts as open.
bool QuestManager::AreRequiredQuestsCompleted() const {
    for (QuestId required : requireQuests) {
        const auto index = static_cast<size_t>(required);
        if (index >= GameData::Quests.size() || !GameData::Quests[index].IsCompleted) return false;
    }
    return true;
}

// The flag is set before the routine starts, because the first step may raise UpdateQuest within
// this call. It stays set when the routine ends by itself, so a finished routine is not run again
// until StopQuest has cleared it.
void QuestManager::StartQuest() {
    if (isRunning) return;
    isRunning = true;
    questRoutine = StartRoutine(RunQuest());
}

// The locks go back before OnQuestStopped, so a derived quest need not release them itself.
void QuestManager::StopQuest() {
    if (!isRunning) return;
    isRunning = false;
    StopRoutine(questRoutine);
    questRoutine = {};
    ReleaseHeldLocks();
    OnQuestStopped();
}

// Completion is checked first, so a finished quest is removed even while its area is locked. A
// quest that already runs is left undisturbed, which lets any event call this.
void QuestManager::RefreshQuest() {
    if (Record().IsCompleted) {
        engine::Destroy(GetSceneObject());
        return;
    }
    const Area* a = area.Get();
    if ((a && a->IsLocked()) || !AreRequiredQuestsCompleted()) {
        if (isRunning) StopQuest();
        return;
    }
    if (!isRunning) StartQuest();
}

// With Progress at 1, RaiseProgress(1) makes it 2 and returns true; a second RaiseProgress(1)
// changes nothing and returns false.
bool QuestManager::RaiseProgress(int32_t step) {
    GameData::QuestData& record = Record();
    if (record.Progress != step) return false;
    record.Progress = step + 1;
    return true;
}

void QuestManager::Activate() {
    GameData::QuestData& record = Record();
    if (record.IsActived) return;
    record.IsActived = true;
    engine::Services::Analytics().LogEvent("Quest_Activated", {{"Quest", QuestName()}});
}

bool QuestManager::MarkCompleted() {
    GameData::QuestData& record = Record();
    if (record.IsCompleted) return false;
    record.IsCompleted = true;
    engine::Services::Analytics().LogEvent("Quest_Completed", {{"Quest", QuestName()}});
    return true;
}

void QuestManager::LogQuest(std::string_view what) const {
    engine::Log::Warning("Quest " + QuestName() + " > " + std::string(what));
}

PlayScreen* QuestManager::Screen() {
    return GameManager::GetPlayScreen();
}

// The lock counts as held only if there was a screen to take it.
void QuestManager::LockUiMode() {
    if (PlayScreen* s = Screen()) {
        s->LockUiMode();
        heldUiModeLock = true;
    }
}

void QuestManager::UnlockUiMode() {
    if (PlayScreen* s = Screen()) s->UnlockUiMode();
    heldUiModeLock = false;
}

void QuestManager::LockScreen() {
    if (PlayScreen* s = Screen()) {
        s->LockScreen();
        heldScreenLock = true;
    }
}

void QuestManager::UnlockScreen() {
    if (PlayScreen* s = Screen()) s->UnlockScreen();
    heldScreenLock = false;
}

// Ends with the quest holding the lock, whether or not it held it before.
void QuestManager::ForceNormalUiMode() {
    UnlockUiMode();
    if (PlayScreen* s = Screen()) s->SwitchUiMode(UiMode::Normal, true);
    LockUiMode();
}

void QuestManager::ResetTouchScroll() {
    if (PlayScreen* s = Screen()) s->ResetTouchScroll();
}

// The flags limit this to what the quest itself locked; unlocking clears them, so a second call
// does nothing.
void QuestManager::ReleaseHeldLocks() {
    if (heldUiModeLock) UnlockUiMode();
    if (heldScreenLock) UnlockScreen();
}

engine::Transform* QuestManager::DraggableParent() const {
    const Area* a = area.Get();
    return a ? a->DraggableObjectParent() : nullptr;
}

engine::Transform* QuestManager::EffectParent() const {
    const Area* a = area.Get();
    return a ? a->EffectParent() : nullptr;
}

engine::Transform* QuestManager::EnvironmentParent() const {
    const Area* a = area.Get();
    return a ? a->EnvironmentParent() : nullptr;
}

// The other overloads end here, filling in the area's effect parent and the quest's own position
// for what the caller leaves out.
void QuestManager::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                  engine::Vector3 position) {
    ShotEffects::Spawn(effect, parent, position);
}

void QuestManager::PlayShotEffect(engine::ParticleEffect* effect) {
    PlayShotEffect(effect, EffectParent(), GetTransform().GetPosition());
}

void QuestManager::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent) {
    PlayShotEffect(effect, parent, GetTransform().GetPosition());
}

void QuestManager::PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position) {
    PlayShotEffect(effect, EffectParent(), position);
}

void QuestManager::PlayEffect(engine::ParticleEffect* effect, bool playOnAwake) {
    ShotEffects::Play(effect, playOnAwake);
}

void QuestManager::StopEffect(engine::ParticleEffect* effect, bool clear) {
    ShotEffects::Stop(effect, clear);
}

void QuestManager::PlayShotSound(const engine::AssetName& clip) {
    ShotEffects::PlayShot(clip);
}

}  // namespace game
