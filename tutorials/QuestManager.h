#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"

namespace engine {
class ParticleEffect;
class Transform;
}  // namespace engine

namespace game {

class Area;
class PlayScreen;

// A tutorial quest: one component under the area it plays in. It runs its step routine while
// every quest it requires is completed, stops it when its object is disabled, and removes its
// object for good once its saved record is completed. A quest ends by marking its record
// completed and raising UpdateQuest, on which every other quest looks again.
//
// The saved record (GameData::Quests at the quest's value) is changed in memory only; the save
// store writes it with everything else.
class QuestManager : public engine::Behaviour {
public:
    QuestId quest = QuestId::BasicTutorial_01;
    std::vector<QuestId> requireQuests;
    engine::Ref<Area> area;
    engine::RoutineHandle questRoutine;
    bool isRunning = false;

    virtual void InitQuestManager();
    virtual bool AreRequiredQuestsCompleted() const;
    virtual void StartQuest();
    virtual void StopQuest();
    virtual void RefreshQuest();
    virtual void PlayShotEffect(engine::ParticleEffect* effect);
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent);
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position);
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent, engine::Vector3 position);
    virtual void PlayEffect(engine::ParticleEffect* effect, bool playOnAwake);
    virtual void StopEffect(engine::ParticleEffect* effect, bool clear);
    virtual void PlayShotSound(const engine::AssetName& clip);
    virtual void InitQuest() = 0;
    virtual void OnQuestStopped() = 0;
    virtual engine::Routine RunQuest() = 0;

    void OnQuestEvent();

    // The quest's saved record; a spare one (never saved) should the store hold too few.
    GameData::QuestData& Record() const;
    // The QuestId name, as the analytics and the log spell it.
    std::string QuestName() const;
    // Adds one to Progress only while it still equals `step`, so that a step reached twice (by a
    // handler and by the routine) counts once. Whether it added one.
    bool RaiseProgress(int32_t step);
    // First activation: IsActived and "Quest_Activated", once per saved record.
    void Activate();
    // IsCompleted and "Quest_Completed"; true only for the call that completed the record.
    bool MarkCompleted();
    // "Quest <name> > <what>" to the log, as the quests spell their failures.
    void LogQuest(std::string_view what) const;

    // The play-screen locks, through the quest so that a stopped quest gives back the ones it
    // set (a quest left stopped, say because the player went through a door, must not keep the
    // player from scrolling or opening the menu). Every start sets them again.
    void LockUiMode();
    void UnlockUiMode();
    void LockScreen();
    void UnlockScreen();
    // The screen freeze's first step: unlock the UI mode, switch to Normal (animated), lock it.
    void ForceNormalUiMode();
    static void ResetTouchScroll();
    static PlayScreen* Screen();

    // The area's parents, or none.
    engine::Transform* DraggableParent() const;
    engine::Transform* EffectParent() const;
    engine::Transform* EnvironmentParent() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "QuestManager"; }

private:
    bool heldUiModeLock = false;
    bool heldScreenLock = false;
    void ReleaseHeldLocks();
};

}  // namespace game
