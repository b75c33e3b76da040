// The animal's records, lifecycle, states and presentation.
#include <gtest/gtest.h>

#include "app/PoolManager.h"
#include "characters/CharacterFixture.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SortingGroup.h"
#include "game-data/AnimalConfig.h"
#include "world/World.h"

namespace {

using charactertest::CharacterTest;
using engine::SceneObject;
using game::AnimalState;

// Checks what each animal state switches on and shows, and how an animal is set up, dragged,
// removed and reused from a pool. State setters are called without animation where the result
// should be there at once; fades, drags and removal are followed by moving the clock. Several
// tests fill image, scale or rotation rows through MakeAnimal's setup callback and then compare
// what the sprite and transform show. The removal tests depend on order: lock first, then
// switching off, then the return to the pool.
class AnimalStatesTest : public CharacterTest {};

// One row per state setter: what the state switches and what it shows (set without animation).
TEST_F(AnimalStatesTest, EachStateSwitchesItsCommandsAnimatorsShadowAndRows) {
    struct Row {
        void (game::Animal::*setter)(bool);
        AnimalState state;
        bool movement, destroy;
        bool bodyIdle, bodyCollect, bodySleep, faceSleep;
        const char* bodyClip;
        const char* faceClip;
        const char* image;
        float scale;
        bool shadow;
    };
    // The order of these rows matters: row i also supplies image and scale slot i of the animal,
    // so the sitting row must stay fourth to fill slot 3. Moving a row would give its state
    // another state's picture and size.
    const Row rows[] = {
        {&game::Animal::IdleState, AnimalState::Idle, true, true, true, false, false, false, "idle", "idle",
         "img_idle", 1.0f, true},
        {&game::Animal::PreviewState, AnimalState::Preview, false, false, true, false, false, false, "idle",
         "idle", "img_previewing", 1.1f, false},
        {&game::Animal::CollectState, AnimalState::Collect, false, false, false, true, false, false,
         "collect", "idle", "img_collecting", 0.8f, false},
        {&game::Animal::SitState, AnimalState::Sit, false, true, true, false, false, false, "idle", "idle",
         "img_sitting", 1.5f, false},
        {&game::Animal::SleepState, AnimalState::Sleep, false, true, false, false, true, true, "sleep",
         "sleep", "img_sleeping", 0.9f, false},
        {&game::Animal::SwimState, AnimalState::Swim, false, true, true, false, false, false, "idle", "idle",
         "img_swimming", 1.2f, false},
        {&game::Animal::ClingState, AnimalState::Cling, false, true, true, false, false, false, "idle",
         "idle", "img_clinging", 0.7f, false},
        {&game::Animal::HoldState, AnimalState::Hold, false, true, true, false, false, false, "idle", "idle",
         "img_holding", 0.6f, false},
    };
    game::Animal& a = MakeAnimal({.position = {1000, 0, 0}, .gravityScale = 0}, true, [&](game::Animal& x) {
        // Fills slots 0 to 7, one for each state; the touching row in slot 8 is not part of this
        // test.
        for (size_t i = 0; i < std::size(rows); i++) {
            x.images[i] = game::Texture2dString(rows[i].image);
            x.scales[i] = rows[i].scale;
        }
    });
    int changes = 0;
    a.animalEvents.OnStateChange.AddFunction(nullptr, [&changes](game::Animal&, bool) { changes++; });
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(r.state)));
        // The animal carries over from row to row, so each state is entered from the one before
        // it. The first row sets Idle on an animal that is idle already and still expects one
        // change event.
        const AnimalState before = a.CurrentState();
        changes = 0;
        (a.*r.setter)(false);
        EXPECT_EQ(a.CurrentState(), r.state);
        EXPECT_EQ(a.PreviousState(), before);
        EXPECT_EQ(a.IsEnableMovementCommand(), r.movement);
        EXPECT_EQ(a.IsEnableDestroyCommand(), r.destroy);
        EXPECT_EQ(a.anim->GetBool("isIdleState"), r.bodyIdle);
        EXPECT_EQ(a.anim->GetBool("isCollectState"), r.bodyCollect);
        EXPECT_EQ(a.anim->GetBool("isSleepState"), r.bodySleep);
        EXPECT_EQ(a.faceAnim->GetBool("isSleepState"), r.faceSleep);
        // The face knows just two poses here, so its idle flag is the opposite of its sleep flag,
        // even while the body collects.
        EXPECT_EQ(a.faceAnim->GetBool("isIdleState"), !r.faceSleep);
        EXPECT_EQ(a.anim->GetCurrentStateName(0), r.bodyClip);
        EXPECT_EQ(a.faceAnim->GetCurrentStateName(0), r.faceClip);
        EXPECT_EQ(a.sprite->GetSprite(), r.image);
        // Measured on y because the sign of x carries the facing side.
        EXPECT_FLOAT_EQ(a.GetTransform().GetLocalScale().y, r.scale);
        EXPECT_EQ(a.shadow->GetSceneObject().ActiveSelf(), r.shadow);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(AnimalStatesTest, SetUpOnceTaggedIdleWithAnimatorsOffUntilSeen) {
    game::Animal& a = MakeAnimal();
    int changes = 0;
    a.animalEvents.OnStateChange.AddFunction(nullptr, [&changes](game::Animal&, bool) { changes++; });
    // MakeAnimal has set the animal up already, so this second Init must do nothing; a repeated
    // setup would show as a state change.
    a.Init();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(a.IsInitAnimal());
    EXPECT_TRUE(a.GetSceneObject().CompareTag("Animal"));
    EXPECT_EQ(a.CurrentState(), AnimalState::Idle);
    // Both animators start disabled and are switched on by the renderer's visible callback, which
    // the test calls itself.
    EXPECT_FALSE(a.anim->IsEnabled());
    EXPECT_FALSE(a.faceAnim->IsEnabled());
    a.OnRendererVisible();
    EXPECT_TRUE(a.anim->IsEnabled());
    EXPECT_TRUE(a.faceAnim->IsEnabled());
}

TEST_F(AnimalStatesTest, MirroredRotationAndBlankImagesKeepTheTemplateSprite) {
    // Only the rotation is filled in. The image rows stay blank, which is why the template's
    // sprite must survive the state change.
    game::Animal& a = MakeAnimal({}, true, [](game::Animal& x) { x.rotations[3] = 30; });
    a.Flip(-1, false);
    a.SitState(false);
    EXPECT_FLOAT_EQ(a.GetTransform().GetLocalEulerAngles().z, 330);
    // The transform shows 360 - 30 = 330 for the mirrored side, while the getter called with true
    // returns the row's own 30.
    EXPECT_FLOAT_EQ(a.GetSittingRotation(true), 30);
    EXPECT_EQ(a.sprite->GetSprite(), "template_sprite");
    // Turned back, the rotation follows at once.
    a.Flip(0, false);
    EXPECT_FLOAT_EQ(a.GetTransform().GetLocalEulerAngles().z, 30);
}

TEST_F(AnimalStatesTest, ReturnToPreviousStateAfterSleepingWhileClinging) {
    game::Animal& a = MakeAnimal();
    a.ClingState(false);
    a.SleepState(false);
    // Sleep was entered from Cling, so the way back leads to Cling and not to the default Idle.
    a.ReturnToPreviousState(false);
    EXPECT_EQ(a.CurrentState(), AnimalState::Cling);
}

TEST_F(AnimalStatesTest, ShadowFadesInAfterADropAndAtOnceWithoutGravity) {
    game::Animal& falling = MakeAnimal({.position = {800, 0, 0}});
    game::Animal& floating = MakeAnimal({.position = {1200, 0, 0}, .gravityScale = 0});
    falling.IdleState(true);
    floating.IdleState(true);
    // After 0.5 s the falling animal's shadow is still fully clear while the floating one's is
    // nearly opaque. By 1.3 s the falling one has caught up.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(falling.shadow->GetColor().a, 0);
    EXPECT_GT(floating.shadow->GetColor().a, 0.9f);
    RunFor(0.8f);
    EXPECT_GT(falling.shadow->GetColor().a, 0.9f);
}

TEST_F(AnimalStatesTest, DragShowsTheTouchingRowsFromTheDragOnAndReleaseRestoresThem) {
    game::Animal& a = MakeAnimal({.position = {1000, 0, 0}, .gravityScale = 0}, true, [](game::Animal& x) {
        // Slot 0 holds the idle picture and slot 8 the one shown during a drag, so the sprite name
        // tells which row is active.
        x.images[0] = game::Texture2dString("img_idle");
        x.images[8] = game::Texture2dString("img_touching");
    });
    const engine::Vector2 at = ScreenOf(a.GetTransform().GetPosition());
    // The finger never moves: holding it down is enough to start the drag. At 0.1 s the press has
    // not become a drag yet, at 0.4 s it has.
    Script().Press(Now(), 0, at);
    RunFor(0.1f);
    EXPECT_EQ(a.sprite->GetSprite(), "img_idle");
    RunFor(0.3f);
    EXPECT_TRUE(a.IsDragging());
    EXPECT_EQ(a.sprite->GetSprite(), "img_touching");
    Script().Release(Now(), 0, at);
    RunFor(0.1f);
    EXPECT_EQ(a.sprite->GetSprite(), "img_idle");
}

TEST_F(AnimalStatesTest, RemovalRaisesOnceLocksThenSwitchesOffAndPoolsASecondLater) {
    game::Animal& a = MakeAnimal();
    int removed = 0;
    a.animalEvents.OnRemove.AddFunction(nullptr, [&removed](game::Animal&) { removed++; });
    a.Remove();
    // The second call must be ignored, or listeners would count the same animal as removed twice.
    a.Remove();
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(a.IsRemoving());
    EXPECT_TRUE(a.IsDoingSomething());
    EXPECT_EQ(a.GetDraggableMode(), game::DraggableMode::Lock);
    // Removal locks the animal at once but leaves its object active for the moment; it is found
    // switched off two steps later.
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
    StepOnce(2);
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(a.IsRemoving());
    // A Ref turns false once its object is destroyed. The plain reference must not be used after
    // the wait below.
    const engine::Ref<game::Animal> ref(a);
    RunFor(1.1f);
    // Spawned from no pool, it is destroyed at its return.
    EXPECT_FALSE(ref);
}

// A pooled animal taken again starts as a fresh one: not locked, sorted at 0, without statuses,
// lasting effects or wants.
TEST_F(AnimalStatesTest, APooledAnimalTakenAgainStartsClean) {
    // The template stays inactive, so it serves only as the source for copies and takes no part in
    // the scene itself.
    game::Animal& templ = MakeAnimal({.active = false});
    SceneObject& effectTemplate = SceneObject::Create("Glow");
    effectTemplate.SetActive(false);
    auto& glow = effectTemplate.AddComponent<engine::ParticleEffect>();
    // The pool starts with no ready copies, so the first Spawn has to create one.
    game::PoolManager::CreatePool(&templ.GetSceneObject(), 0);
    SceneObject* copy = game::PoolManager::Spawn(&templ.GetSceneObject(), &Objects(), {900, 0, 0}, {});
    ASSERT_NE(copy, nullptr);
    auto* a = copy->GetComponent<game::Animal>();
    // The burn lasts 5 s, longer than the 1.2 s until reuse, so a clear status later comes from
    // the reset and not from the timer.
    a->SetBurnedStatus(true, 5);
    a->SetSickStatus(true);
    a->AddEnhanceEffect("FinalEvolution", &glow);
    a->SetWant(game::AnimalWantType::Food, true);
    // Confirms that the effect was really attached; without this, the empty check at the end would
    // prove nothing.
    ASSERT_EQ(a->enhanceEffects.size(), 1u);
    a->Remove();
    RunFor(1.2f);
    ASSERT_EQ(game::PoolManager::CountPooled(&templ.GetSceneObject()), 1);
    SceneObject* again = game::PoolManager::Spawn(&templ.GetSceneObject(), &Objects(), {900, 0, 0}, {});
    // The pool has to hand back the same object. That keeps the pointer a valid and makes the
    // checks below about reuse, not about a new copy.
    ASSERT_EQ(again, copy);
    EXPECT_EQ(a->GetDraggableMode(), game::DraggableMode::Normal);
    EXPECT_EQ(a->sortingGroup->GetSortingOrder(), 0);
    EXPECT_FALSE(a->IsRemoving());
    EXPECT_FALSE(a->IsBurnedStatus());
    EXPECT_FALSE(a->IsSickStatus());
    EXPECT_TRUE(a->enhanceEffects.empty());
    EXPECT_EQ(a->CurrentWant(), game::AnimalWantType::None);
    EXPECT_TRUE(a->uiItem->IsEnabled());
}

TEST_F(AnimalStatesTest, ATemplateMissingADetectorIsNamedAndTheAnimalStillWorks) {
    // The second argument leaves the detectors out. Each missing one is logged exactly once, and
    // the state and mode changes below must run without them.
    game::Animal& a = MakeAnimal({}, false);
    EXPECT_EQ(log.Count("\"Kitten\" sets no specialDetectors.head"), 1);
    EXPECT_EQ(log.Count("\"Kitten\" sets no specialDetectors.body"), 1);
    a.SitState(false);
    a.IdleState(false);
    a.CollectMode();
    a.NormalMode();
    EXPECT_EQ(a.CurrentState(), AnimalState::Idle);
}

TEST_F(AnimalStatesTest, GlobalFoodsWinOverTheRecordsOwnWhileTheFlagIsSet) {
    game::Animal& a = MakeAnimal();
    a.data.favFoodsData = {game::FoodData(7)};
    // Addresses are compared, so the getter has to return the config's own list and not an equal
    // copy. The record's list with food 7 is ignored until the flag is cleared.
    EXPECT_EQ(&a.data.FavFoodsData(), &game::AnimalConfig::Data().FavFoodsData());
    a.data.useGlobalFavFoods = false;
    ASSERT_EQ(a.data.FavFoodsData().size(), 1u);
    EXPECT_EQ(a.data.FavFoodsData()[0].prefabId, 7);
}

}  // namespace
