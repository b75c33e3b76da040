// The third tutorial in the sample game: where a saved Progress resumes and what the world looks
// like then, the four dock tools found or made, the camera's glide to the tutor animal and to the
// manor gate, the gate, and the completion that hands the hatched animal and the tutor item to the
// player and gives back everything the quest held.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameEvent.h"
#include "characters/animal/Animal.h"
#include "characters/animal/Animal_Tutor.h"
#include "dock/DockBox.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "environment/RewardSpot.h"
#include "environment/SecretSpot.h"
#include "environment/SunMoon.h"
#include "environment/WarpGate.h"
#include "game-data/AnimalConfig.h"
#include "items/Item.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"
#include "tutorials/Tutorial03Fixture.h"
#include "world/BlockArea.h"

namespace {

using game::DraggableMode;
using tutorial3::Tutorial03Test;

const std::string kQuestPath = tutorial3::kQuest;
const std::string kPartPath = tutorial3::kPart;

// Counts the bus's UpdateQuest.
struct UpdateQuestCounter : engine::Behaviour {
    int heard = 0;
    void OnUpdateQuest() { heard++; }
    std::string_view TypeName() const override { return "UpdateQuestCounter"; }
};

class BasicTutorial03Test : public Tutorial03Test {
protected:
    game::Animal_Tutor* TutorAnimal() const { return FindComponent<game::Animal_Tutor>(kQuestPath + "/TutorAnimal"); }
    engine::SceneObject* Pointer() const { return Find(kQuestPath + "/Pointer"); }
    engine::ParticleEffect* Ring() const { return FindComponent<engine::ParticleEffect>(kQuestPath + "/PointerRing"); }
    game::Door_Swing* Gate() const { return FindComponent<game::Door_Swing>(kPartPath + "/ManorGate"); }
    // The tutor item once the quest has moved it under the area's objects.
    game::Item* TutorItem() const {
        if (game::Quest_BasicTutorial_03* q = Quest()) return q->tutorItem.Get();
        return tutorItem.Get();
    }
    engine::Ref<game::Item> tutorItem;

    std::vector<game::Item*> ItemDock() const {
        std::vector<game::Item*> out;
        for (const auto& box : Dock()->ChildItemBoxes())
            if (box.Get()) out.push_back(box->CollectItem());
        return out;
    }
    std::vector<game::Animal*> AnimalDock() const {
        std::vector<game::Animal*> out;
        for (const auto& box : Dock()->ChildAnimalBoxes())
            if (box.Get()) out.push_back(box->CollectObject());
        return out;
    }
    bool InItemDock(const game::Item* item) const {
        const auto list = ItemDock();
        return item && std::find(list.begin(), list.end(), item) != list.end();
    }
    bool InAnimalDock(const game::Animal* animal) const {
        const auto list = AnimalDock();
        return animal && std::find(list.begin(), list.end(), animal) != list.end();
    }
    // How many objects of the scene's front manor and dock are items of this kind.
    int CountItemsOfKind(const game::ItemData& kind) {
        int n = 0;
        for (engine::SceneObject* root : eng.ActiveScene().Roots()) {
            for (game::Item* item : root->GetComponentsInChildren<game::Item>(true)) {
                if (!item->GetSceneObject().IsDestroyed() && item->data.typeId == kind.typeId &&
                    item->data.subtypeId == kind.subtypeId && item->data.subtype2Id == kind.subtype2Id &&
                    item->data.prefabId == kind.prefabId)
                    n++;
            }
        }
        return n;
    }
    // A black kitten as the egg would hatch it: made from its template, not yet the world's.
    game::Animal* HatchKitten() {
        game::Animal* prefab =
            game::item_reveal::AnimalTemplate(game::AnimalConfig::AnimalCharacters()[8].animalData, "test", "kitten");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return nullptr;
        return game::item_reveal::SpawnAnimal(*prefab, manor, {4140, -150, 0});
    }
    // A game started at Progress 6 (the hatched animal is only the running game's), then the
    // kitten hatched, the saved Progress moved to `progress` and the quest restarted on its object.
    game::Animal* RestartWithHatchedAnimal(int32_t progress, game::Animal* hatched = nullptr) {
        if (!Quest()) Start(6);
        game::Quest_BasicTutorial_03* q = Quest();
        if (!q) return nullptr;
        if (!hatched) hatched = HatchKitten();
        q->hatchedAnimal = hatched;
        Record().Progress = progress;
        RestartOnSameObject();
        return hatched;
    }
    float MaxCameraX() const {
        const float half = engine::Camera::Main()->ScreenExtents().width * 0.5f;
        return manor->areaLength - half;
    }
    float CameraTargetFor(float x) const { return std::min(x, MaxCameraX()); }
};

bool ToolsDockedInOrder(const std::vector<game::Item*>& dock, const game::Quest_BasicTutorial_03& q, size_t from = 0) {
    return dock.size() >= from + 4 && dock[from] == q.magnifyingGlass.Get() &&
           dock[from + 1] == q.injectionNeedles.Get() && dock[from + 2] == q.petBrush.Get() &&
           dock[from + 3] == q.comb.Get();
}

}  // namespace

// ---- the start and the Progress 0 wait -----------------------------------------------------------

TEST_F(BasicTutorial03Test, AFreshRecordWaitsUnseenForTheCameraThenStartsTheHealing) {
    Start(0, false);
    game::Quest_BasicTutorial_03* q = Quest();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->isRunning);
    EXPECT_TRUE(Record().IsActived);
    EXPECT_EQ(CountAnalytics("Quest_Activated"), 1);
    // Nothing points and nothing is held while the player has not come this far.
    Screen()->UnlockScreen();
    PutCamera(3000);
    StepFor(2);
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(Pointer()->ActiveSelf());
    EXPECT_FALSE(Ring()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(TutorAnimal()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Screen()->isLockScreen);
    EXPECT_FALSE(Screen()->isLockUiMode);
    // Just short of the section, still nothing; at it, the first step is done.
    PutCamera(q->targetAreaSection * manor->areaLength - 5);
    StepFor(0.5);
    EXPECT_EQ(Progress(), 0);
    PutCamera(q->targetAreaSection * manor->areaLength + 5);
    Step();
    EXPECT_EQ(Progress(), 1);
    EXPECT_TRUE(Pointer()->ActiveSelf());
    EXPECT_TRUE(TutorAnimal()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(TutorAnimal()->IsSickStatus());
    EXPECT_TRUE(Screen()->isLockUiMode);
}

// ---- resuming after a restart of the application ---------------------------------------------------

TEST_F(BasicTutorial03Test, ASavedProgressResumesWithTheWorldRestoredForIt) {
    struct Row {
        int32_t saved;
        int32_t resumes;  // after the restore
        bool animal, sick, tutorItemShown, scrollsToGate;
    };
    // The hatched animal is not saved, so 7 to 11 come back to the egg; 12 has nothing left but
    // the completion.
    const Row rows[] = {
        {1, 1, true, true, false, false},    {2, 2, true, false, false, false},  {3, 3, true, false, false, false},
        {4, 4, true, false, false, false},   {5, 5, true, false, false, false},  {6, 6, false, false, false, false},
        {7, 6, false, false, false, false},  {8, 6, false, false, false, false}, {9, 6, false, false, false, false},
        {10, 6, false, false, false, false}, {11, 6, false, false, false, false}, {12, 12, false, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("saved Progress " + std::to_string(row.saved));
        TearDown();
        SetUp();
        Start(row.saved);
        game::Quest_BasicTutorial_03* q = Quest();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(Progress(), row.resumes);
        EXPECT_EQ(CountAnalytics("Quest_Activated"), 0) << "activated in an earlier run";
        EXPECT_EQ(TutorAnimal()->GetSceneObject().ActiveSelf(), row.animal);
        EXPECT_EQ(Find(kQuestPath + "/TutorBlockArea")->ActiveSelf(), row.animal);
        if (row.animal) {
            EXPECT_EQ(TutorAnimal()->GetDraggableMode(), DraggableMode::Fixed);
        }
        EXPECT_EQ(TutorAnimal()->IsSickStatus(), row.sick);
        EXPECT_EQ(TutorItem()->GetSceneObject().ActiveSelf(), row.tutorItemShown);
        EXPECT_TRUE(Pointer()->ActiveSelf());
        EXPECT_TRUE(Screen()->isLockUiMode);
        EXPECT_EQ(Screen()->GetUiMode(), game::UiMode::Normal);
        // The tutor item goes back in front of them from Progress 9.
        EXPECT_TRUE(ToolsDockedInOrder(ItemDock(), *q, row.resumes >= 9 ? 1 : 0));
        EXPECT_EQ(Gate()->IsOn(), row.resumes >= 11);
        EXPECT_TRUE(Gate()->IsLocked());
        // The glide (5 s at most) then the second of rest.
        tutorItem = q->tutorItem;
        StepFor(5.5);
        const float target = row.scrollsToGate ? Gate()->GetTransform().GetPosition().x
                                               : TutorAnimal()->GetTransform().GetPosition().x;
        EXPECT_NEAR(CameraX(), CameraTargetFor(target), 1.0f);
        if (row.saved == 12) {
            StepFor(1);
            EXPECT_TRUE(Record().IsCompleted);
            EXPECT_EQ(Quest(), nullptr) << "a completed quest removes itself";
            EXPECT_TRUE(InItemDock(tutorItem.Get()));
        } else {
            EXPECT_TRUE(Screen()->isLockScreen);
        }
    }
}

TEST_F(BasicTutorial03Test, AProgressNoStepWritesIsLoggedAndPlayedFromTheNearestEnd) {
    Start(13);
    EXPECT_TRUE(log.Contains("Quest BasicTutorial_03 > Progress 13 is outside 0..12 !! Resumes at 12"));
    StepFor(7);
    EXPECT_TRUE(Record().IsCompleted);

    TearDown();
    SetUp();
    Start(-3);
    EXPECT_TRUE(log.Contains("Quest BasicTutorial_03 > Progress -3 is outside 0..12 !! Resumes at 0"));
    EXPECT_EQ(Progress(), 0);
    ASSERT_NE(Quest(), nullptr);
    EXPECT_TRUE(Quest()->isRunning) << "it waits for the camera as a new quest does";
}

// ---- restarting on the same object (the running game keeps the hatched animal) ---------------------

TEST_F(BasicTutorial03Test, ARestartOnTheSameObjectKeepsItsProgressAndRestoresTheDockAndGate) {
    Start(6);
    game::Animal* kitten = HatchKitten();
    ASSERT_NE(kitten, nullptr);
    struct Row {
        int32_t progress;
        bool itemShown, itemDocked, animalDocked, gateOpen;
    };
    const Row rows[] = {{7, false, false, false, false},
                        {8, true, false, false, false},
                        {9, true, true, false, false},
                        {10, true, true, true, false},
                        {11, true, true, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("Progress " + std::to_string(row.progress));
        RestartWithHatchedAnimal(row.progress, kitten);
        game::Quest_BasicTutorial_03* q = Quest();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(Progress(), row.progress);
        EXPECT_FALSE(TutorAnimal()->GetSceneObject().ActiveSelf());
        EXPECT_EQ(q->tutorItem->GetSceneObject().ActiveSelf(), row.itemShown);
        if (row.itemShown && !row.itemDocked) {
            EXPECT_EQ(q->tutorItem->GetDraggableMode(), DraggableMode::Fixed);
        }
        EXPECT_EQ(InItemDock(q->tutorItem.Get()), row.itemDocked);
        EXPECT_EQ(InAnimalDock(kitten), row.animalDocked);
        // Kept as the game has it: at 11 the gate comes back open, and locked.
        EXPECT_EQ(Gate()->IsOn(), row.gateOpen);
        EXPECT_TRUE(Gate()->IsLocked());
        // Stopping gives the play screen back and hides the hand; the next start takes it again.
        q->GetSceneObject().SetActive(false);
        EXPECT_FALSE(Screen()->isLockUiMode);
        EXPECT_FALSE(Screen()->isLockScreen);
        EXPECT_FALSE(Pointer()->ActiveSelf());
        EXPECT_FALSE(Find(kQuestPath + "/KeySecretSpot")->ActiveSelf());
        q->GetSceneObject().SetActive(true);
        EXPECT_TRUE(Screen()->isLockUiMode);
        StepFor(0.1);
    }
}

// ---- the camera --------------------------------------------------------------------------------

TEST_F(BasicTutorial03Test, TheGlideToTheAnimalTakesADistanceTimedDurationAndEndsLocked) {
    Start(1);
    game::Quest_BasicTutorial_03* q = Quest();
    ASSERT_NE(q, nullptr);
    StepFor(6.5);
    const float animalX = TutorAnimal()->GetTransform().GetPosition().x;
    struct Row {
        float from;
        float duration;
    };
    // 0.005 s a unit, 5 s at most; a camera standing at the animal glides in one step.
    const Row rows[] = {{animalX, 0}, {animalX - 400, 2}, {animalX - 1600, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE("from " + std::to_string(row.from));
        Screen()->UnlockScreen();
        PutCamera(row.from);
        ASSERT_NEAR(CameraX(), row.from, 0.01f);
        RestartOnSameObject();
        EXPECT_FLOAT_EQ(q->scrollScreenDuration, row.duration);
        EXPECT_FALSE(Screen()->isLockScreen) << "the player's camera moves while it glides";
        if (row.duration == 0) {
            Step();
            EXPECT_TRUE(Screen()->isLockScreen) << "a glide of no length ends after one step";
            EXPECT_FLOAT_EQ(CameraX(), animalX);
        } else {
            StepFor(row.duration / 2);
            EXPECT_NEAR(CameraX(), (row.from + animalX) / 2, 15.0f) << "linear";
            StepFor(row.duration / 2 + 0.05);
            EXPECT_TRUE(Screen()->isLockScreen);
            EXPECT_NEAR(CameraX(), animalX, 0.5f);
        }
        StepFor(1);
    }
    // The disc is set for the glide: night from the farewell on, day before it.
    for (const auto& [progress, cycle] : {std::pair{5, game::TimeCycle::Night}, std::pair{4, game::TimeCycle::Day}}) {
        SCOPED_TRACE("Progress " + std::to_string(progress));
        Record().Progress = progress;
        RestartOnSameObject();
        Step();
        EXPECT_EQ(game::GameData::World.Cycle, cycle);
        EXPECT_TRUE(FindComponent<game::SunMoon>("Environment/SunMoon")->IsLocked());
        StepFor(2.5);
    }
}

// ---- the dock tools -------------------------------------------------------------------------------

TEST_F(BasicTutorial03Test, ADockWithoutTheToolsGetsOneOfEachAndADockWithThemKeepsThem) {
    Start(1);
    game::Quest_BasicTutorial_03* q = Quest();
    ASSERT_NE(q, nullptr);
    const game::ItemData kinds[] = {q->tutorMagnifyingGlassData, q->tutorInjectionNeedlesData, q->tutorPetBrushData,
                                    q->tutorCombData};
    const game::Item* tools[] = {q->magnifyingGlass.Get(), q->injectionNeedles.Get(), q->petBrush.Get(), q->comb.Get()};
    for (int i = 0; i < 4; i++) {
        ASSERT_NE(tools[i], nullptr);
        EXPECT_EQ(tools[i]->data.typeId, kinds[i].typeId);
        EXPECT_EQ(tools[i]->data.prefabId, kinds[i].prefabId);
    }
    EXPECT_TRUE(ToolsDockedInOrder(ItemDock(), *q)) << "the tools open the item dock";
    std::vector<int> counts;
    for (const auto& kind : kinds) counts.push_back(CountItemsOfKind(kind));

    // A set-up that finds them in the dock (as a second quest object of the running game would)
    // uses those and makes none.
    q->hasStarted = false;
    q->magnifyingGlass = q->injectionNeedles = q->petBrush = q->comb = nullptr;
    RestartOnSameObject();
    const game::Item* again[] = {q->magnifyingGlass.Get(), q->injectionNeedles.Get(), q->petBrush.Get(), q->comb.Get()};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(again[i], tools[i]);
        EXPECT_EQ(CountItemsOfKind(kinds[i]), counts[static_cast<size_t>(i)]);
    }
    EXPECT_TRUE(ToolsDockedInOrder(ItemDock(), *q));
}

TEST_F(BasicTutorial03Test, AToolWithoutATemplateIsLoggedAndEndsTheRoutine) {
    Start(1);
    game::Quest_BasicTutorial_03* q = Quest();
    ASSERT_NE(q, nullptr);
    // The brush names a kind the configuration has no template for, and the dock holds none.
    Dock()->RemoveItem(q->petBrush.Get(), false);
    q->tutorPetBrushData = game::ItemData(8, 0, 0, 25);
    q->hasStarted = false;
    q->magnifyingGlass = q->injectionNeedles = q->petBrush = q->comb = nullptr;
    log.Clear();
    RestartOnSameObject();
    EXPECT_TRUE(log.Contains("Quest BasicTutorial_03 > Init > Tutor tool tutorPetBrushData 8/0/0/25 has no item template !!"));
    EXPECT_EQ(q->petBrush.Get(), nullptr);
    EXPECT_FALSE(Pointer()->ActiveSelf()) << "the routine ended before showing anything";
    // The game goes on; the next start tries again.
    StepFor(2);
    EXPECT_TRUE(q->isRunning);
    EXPECT_FALSE(q->hasStarted);
    EXPECT_EQ(Progress(), 1);
}

// ---- the gate and completion --------------------------------------------------------------------

TEST_F(BasicTutorial03Test, TheHandTapsTheGateUntilThePlayerOpensIt) {
    RestartWithHatchedAnimal(10);
    game::Quest_BasicTutorial_03* q = Quest();
    ASSERT_NE(q, nullptr);
    StepFor(6.2);  // the glide to the gate (5 s at most) and its second of rest
    EXPECT_NEAR(CameraX(), CameraTargetFor(Gate()->GetTransform().GetPosition().x), 1.0f);
    EXPECT_FALSE(Gate()->IsLocked()) << "the gate is the player's to open";
    const engine::Vector3 gate = Gate()->GetTransform().GetPosition();
    const engine::Vector3 hand = Pointer()->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(hand.x, gate.x + 125);
    EXPECT_FLOAT_EQ(hand.y, gate.y + 150);
    EXPECT_FLOAT_EQ(hand.z, q->pointerZ);
    EXPECT_EQ(Pointer()->GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 1}));
    // However long it takes.
    StepFor(20);
    EXPECT_EQ(Progress(), 10);
    const engine::Animator* animator = q->pointer.Get();
    EXPECT_TRUE(animator->IsInState(0, "tap") || animator->IsInState(0, "tap-loop"));
    EXPECT_TRUE(Ring()->IsPlaying());

    Tap(*Find(kPartPath + "/ManorGate/Closed"));
    EXPECT_TRUE(Gate()->IsOn());
    EXPECT_EQ(Progress(), 11);
    EXPECT_TRUE(animator->IsInState(0, "idle"));
    EXPECT_FALSE(Ring()->IsPlaying());
    // A second of rest, the closing effect's 2.5 s, then completion.
    StepFor(3.6);
    EXPECT_TRUE(Record().IsCompleted);
    EXPECT_EQ(CountAnalytics("Quest_Completed"), 1);
}

TEST_F(BasicTutorial03Test, CompletionHandsOverTheAnimalAndTheItemAndGivesEverythingBack) {
    RestartWithHatchedAnimal(10);
    game::Quest_BasicTutorial_03* q = Quest();
    ASSERT_NE(q, nullptr);
    engine::Ref<game::Animal> kitten = q->hatchedAnimal;
    engine::Ref<game::Item> orb = q->tutorItem;
    const int animalId = kitten->data.AnimalCharacterId();
    const int itemId = orb->data.SpecialItemId();
    ASSERT_GE(animalId, 0);
    ASSERT_GE(itemId, 0);
    // The kitten is open from the first run (nothing unlocks it) but not found yet; the orb is neither.
    ASSERT_FALSE(game::GameData::AnimalCharacters[static_cast<size_t>(animalId)].IsDiscovered);
    ASSERT_FALSE(game::GameData::SpecialItems[static_cast<size_t>(itemId)].IsUnlocked);
    ASSERT_FALSE(game::GameData::SpecialItems[static_cast<size_t>(itemId)].IsDiscovered);
    const engine::Ref<game::Item> crystal = q->miniCaveCrystal, key = q->miniCaveKey;
    engine::SceneObject& listener = engine::SceneObject::Create("UpdateQuestListener");
    auto& counter = listener.AddComponent<UpdateQuestCounter>();
    game::GameManager::StartListening(game::GameEvent::UpdateQuest, &counter, &UpdateQuestCounter::OnUpdateQuest);
    StepFor(6.2);
    // Any way of opening counts.
    Gate()->SetDoorState(true, false);
    ASSERT_TRUE(StepUntil([&] { return Record().IsCompleted; }, 4));
    Step();

    EXPECT_EQ(counter.heard, 1) << "UpdateQuest exactly once";
    EXPECT_EQ(Quest(), nullptr);
    EXPECT_EQ(CountAnalytics("Quest_Completed"), 1);
    const auto& animalRecord = game::GameData::AnimalCharacters[static_cast<size_t>(animalId)];
    EXPECT_TRUE(animalRecord.IsUnlocked);
    EXPECT_TRUE(animalRecord.IsDiscovered);
    const auto& itemRecord = game::GameData::SpecialItems[static_cast<size_t>(itemId)];
    EXPECT_TRUE(itemRecord.IsUnlocked);
    EXPECT_TRUE(itemRecord.IsDiscovered);
    EXPECT_TRUE(game::World::IsAuthentication(kitten.Get()));
    EXPECT_TRUE(game::World::IsAuthentication(orb.Get()));
    ASSERT_FALSE(AnimalDock().empty());
    EXPECT_EQ(AnimalDock().front(), kitten.Get());
    ASSERT_FALSE(ItemDock().empty());
    EXPECT_EQ(ItemDock().front(), orb.Get());
    EXPECT_EQ(kitten->GetDraggableMode(), DraggableMode::Collect);
    EXPECT_EQ(orb->GetDraggableMode(), DraggableMode::Collect);
    // The dock's saved list has the animal.
    const auto& saved = game::GameData::Dock.AnimalCharacters;
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [&](const auto& r) { return r.AnimalCharacterId == animalId; }));

    // Everything the set-up held is given back.
    for (const char* shown : {"BridgeLeftLight", "BridgeRightLight", "BridgeFrontSecretSpot", "BridgeBackSecretSpot",
                              "BadgeSecretSpot", "ManorWarpGate", "SideRewardSpot"})
        EXPECT_TRUE(Find(kPartPath + "/" + shown)->ActiveSelf()) << shown;
    EXPECT_EQ(FindComponent<game::KeepSpot>(kPartPath + "/MiniCave/Spot")->GetControlSpotMode(),
              game::ControlSpotMode::Normal);
    for (const game::Item* item : {crystal.Get(), key.Get()}) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetDraggableMode(), DraggableMode::Child) << item->GetSceneObject().GetName();
    }
    EXPECT_FALSE(FindComponent<game::SunMoon>("Environment/SunMoon")->IsLocked());
    EXPECT_FALSE(Screen()->isLockScreen);
    EXPECT_FALSE(Screen()->isLockUiMode);
    EXPECT_TRUE(Gate()->IsOn());
    EXPECT_EQ(game::GameData::World.Cycle, game::TimeCycle::Day);
}

TEST_F(BasicTutorial03Test, AHatchedAnimalTheWorldDoesNotTakeIsDockedButNothingIsKept) {
    Start(6);
    game::Animal* stray = HatchKitten();
    ASSERT_NE(stray, nullptr);
    stray->data.animalCharacterId = -1;
    std::vector<bool> before;
    for (const auto& r : game::GameData::AnimalCharacters) {
        before.push_back(r.IsUnlocked);
        before.push_back(r.IsDiscovered);
    }
    RestartWithHatchedAnimal(11, stray);
    ASSERT_TRUE(StepUntil([&] { return Record().IsCompleted; }, 10));
    EXPECT_FALSE(game::World::IsAuthentication(stray));
    EXPECT_TRUE(InAnimalDock(stray)) << "kept as the game has it: docked all the same";
    std::vector<bool> after;
    for (const auto& r : game::GameData::AnimalCharacters) {
        after.push_back(r.IsUnlocked);
        after.push_back(r.IsDiscovered);
    }
    EXPECT_EQ(after, before) << "no character record changes";
}

TEST_F(BasicTutorial03Test, WhileItRunsTheQuestHoldsTheManorsOtherSights) {
    Start(1);
    for (const char* hidden : {"BridgeLeftLight", "BridgeRightLight", "BridgeFrontSecretSpot", "BridgeBackSecretSpot",
                               "BadgeSecretSpot", "ManorWarpGate", "SideRewardSpot"})
        EXPECT_FALSE(Find(kPartPath + "/" + hidden)->ActiveSelf()) << hidden;
    EXPECT_EQ(FindComponent<game::KeepSpot>(kPartPath + "/MiniCave/Spot")->GetControlSpotMode(),
              game::ControlSpotMode::Lock);
    const game::Quest_BasicTutorial_03* q = Quest();
    ASSERT_NE(q, nullptr);
    const game::KeepSpot* cave = FindComponent<game::KeepSpot>(kPartPath + "/MiniCave/Spot");
    for (const game::Item* item : {q->miniCaveCrystal.Get(), q->miniCaveKey.Get()}) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetDraggableMode(), DraggableMode::Lock) << item->GetSceneObject().GetName();
        EXPECT_TRUE(item->GetTransform().IsChildOf(cave->GetTransform())) << "kept in the mini cave";
    }
    EXPECT_TRUE(FindComponent<game::SunMoon>("Environment/SunMoon")->IsLocked());
    // The tutor item waits hidden under the area's objects for the key spot.
    const game::Item* orb = TutorItem();
    ASSERT_NE(orb, nullptr);
    EXPECT_FALSE(orb->GetSceneObject().ActiveSelf());
    EXPECT_EQ(orb->GetTransform().GetParent(), manor->DraggableObjectParent());
}
