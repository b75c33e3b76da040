// The ability tools as the player uses them: the tip works only while the player holds the tool
// free or in a hand (Normal or Child mode), the tool answers each success with its gesture, effect
// and sound, and a cooldown (the glass's fixed 1.5 s) switches the tip off for that long.
#include <gtest/gtest.h>

#include <string>

#include "characters/human/HumanFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item_AbilityTool.h"

namespace {

using engine::AudioRecord;
using engine::SceneObject;
using game::Ability;
using game::Item_AbilityTool;
using game::Item_MagicMagnifyingGlass;

// What a secret spot, an animal or an egg does with a tip it reacts to: it tells the tip that it
// worked, each time the tip comes in.
class Receiver : public engine::Behaviour {
public:
    int reacted = 0;
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (!other.GetSceneObject().CompareTag("Ability")) return;
        if (auto* point = other.GetSceneObject().GetComponent<game::AbilityPoint>()) {
            reacted++;
            point->TriggerOnAbilityWork();
        }
    }
    std::string_view TypeName() const override { return "Receiver"; }
};

class AbilityToolTest : public humantest::HumanTest {
public:
    void SetUp() override {
        HumanTest::SetUp();
        engine::AudioClip::Register("Worked", 0.3f);
    }
    // A tool whose tip stands 120 above its centre; it floats (no gravity).
    template <class T>
    T& MakeTool(Ability ability, engine::Vector3 at = {1000, 0, 0}) {
        return MakeItem<T>({.position = at, .gravityScale = 0}, [this, ability](T& t) {
            SceneObject& o = t.GetSceneObject();
            t.anim = &Child("Anim", o).AddComponent<engine::Animator>();
            t.anim->SetController("ItemMagic");
            game::AbilityPoint& point = MakeAbility(ability);
            point.GetTransform().SetParent(&o.GetTransform(), false);
            point.GetTransform().SetLocalPosition({0, 120, 0});
            t.abilityPoint = &point;
        });
    }
    Item_AbilityTool& MakeAbilityTool(Ability ability, float cooldown, engine::Vector3 at = {1000, 0, 0}) {
        Item_AbilityTool& t = MakeTool<Item_AbilityTool>(ability, at);
        t.abilityCooldown = cooldown;
        t.abilityAnimationState = "jelly";
        t.abilityEffect = &Child("Bubbles", t.GetSceneObject()).AddComponent<engine::ParticleEffect>();
        t.abilityShotSound = {"Worked"};
        return t;
    }
    // A receiver with a 40 x 40 trigger (static) at `at`.
    Receiver& MakeReceiver(engine::Vector3 at) {
        SceneObject& o = SceneObject::Create("Receiver", &Objects());
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize({40, 40});
        box.SetTrigger(true);
        return o.AddComponent<Receiver>();
    }
    static bool TipLive(game::Item_PointTool& t) { return t.abilityPoint->abilityCollider->IsEnabled(); }
    // The player picks the tool up at its centre and holds it (the press becomes a drag).
    void PickUp(game::DraggableObject& tool) {
        finger = ScreenOf(tool.GetTransform().GetPosition() + engine::Vector3{0, -20, 0});
        Script().Press(Now() + 0.01, 1, finger);
        RunFor(0.4f);
    }
    // The held finger moves by `dx` world units.
    void MoveBy(float dx) {
        finger = finger + engine::Vector2{ScreenOf({dx, 0, 0}).x - ScreenOf({0, 0, 0}).x, 0};
        Script().Move(Now() + 0.01, 1, finger);
        StepOnce(3);
    }
    void LetGo() {
        Script().Release(Now() + 0.01, 1, finger);
        StepOnce(3);
    }
    int Answers() { return Mixer().Count(AudioRecord::Kind::OneShot, "Worked"); }

    engine::Vector2 finger;
};

// The tip is live exactly while the player holds the tool in Normal or Child mode.
TEST_F(AbilityToolTest, TheTipIsLiveOnlyWhileTheToolIsHeldInNormalOrChildMode) {
    Item_AbilityTool& soap = MakeAbilityTool(Ability::Soap, 0);
    StepOnce(2);
    EXPECT_FALSE(TipLive(soap)) << "lying in the world";
    struct Row {
        void (game::DraggableObject::*mode)();
        bool live;
    };
    const Row rows[] = {{&game::DraggableObject::ChildMode, true},
                        {&game::DraggableObject::CollectMode, false},
                        {&game::DraggableObject::FixedMode, false},
                        {&game::DraggableObject::NormalMode, true}};
    for (const Row& r : rows) {
        (soap.*r.mode)();
        EXPECT_FALSE(TipLive(soap)) << "not held";
    }
    PickUp(soap);
    EXPECT_TRUE(soap.IsDragging());
    EXPECT_TRUE(TipLive(soap));
    for (const Row& r : rows) {
        (soap.*r.mode)();
        EXPECT_EQ(TipLive(soap), r.live) << "held";
    }
    LetGo();
    EXPECT_FALSE(TipLive(soap)) << "let go";
    PickUp(soap);
    soap.LockMode();
    EXPECT_FALSE(TipLive(soap)) << "locked while held";
}

// A torch lying with its flame on a raw egg does nothing to it; picked up there, the flame
// cooks the egg and the torch answers with its gesture, its effect and its sound.
TEST_F(AbilityToolTest, ATorchLyingOnAnEggDoesNothingPickedUpItCooksItAndAnswers) {
    game::Item_Food& egg = MakeFood(27, {1000, 120, 0});
    egg.transformations.events = {{false, {}}, {true, game::ItemData(1, 0, 0, 39)}};
    Item_AbilityTool& torch = MakeAbilityTool(Ability::Fire, 0);
    RunFor(1);
    EXPECT_FALSE(egg.IsRemoving());
    EXPECT_EQ(Answers(), 0);
    PickUp(torch);
    EXPECT_EQ(Answers(), 1);
    EXPECT_EQ(torch.anim->GetCurrentStateName(0), "jelly");
    EXPECT_TRUE(torch.abilityEffect->IsPlaying());
    EXPECT_FALSE(torch.abilityEffect->GetPlayOnAwake()) << "played, not set to start by itself";
    RunFor(0.5f);
    EXPECT_TRUE(egg.IsRemoving());
    LetGo();
}

// Two receivers side by side, the tool held over the first and then moved over the second:
// without a cooldown both react at once; with 2 s the second only once the pause is over (the
// player still holding the tool), and the tool answered each success once.
TEST_F(AbilityToolTest, ACooldownPausesTheTipAndItComesBackWhileTheToolIsStillHeld) {
    struct Case {
        float cooldown;
        int secondAtOnce;
    };
    float x = 400;
    for (const Case c : {Case{0, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.cooldown);
        x += 600;
        camera->GetTransform().SetPosition({x + 150, 0, -1000});
        Receiver& first = MakeReceiver({x, 120, 0});
        Receiver& second = MakeReceiver({x + 300, 120, 0});
        Item_AbilityTool& brush = MakeAbilityTool(Ability::PetBrush, c.cooldown, {x, 0, 0});
        const int before = Answers();
        StepOnce(2);
        PickUp(brush);
        EXPECT_EQ(first.reacted, 1);
        EXPECT_EQ(TipLive(brush), c.cooldown == 0);
        MoveBy(300);
        RunFor(0.5f);
        EXPECT_EQ(second.reacted, c.secondAtOnce);
        RunFor(c.cooldown);
        EXPECT_EQ(second.reacted, 1) << "after the pause, still held";
        EXPECT_EQ(Answers() - before, 2);
        LetGo();
        RunFor(c.cooldown + 0.1f);
        EXPECT_FALSE(TipLive(brush)) << "a pause that ends after the release leaves the tip off";
    }
}

// The glass answers only MagicMagnification, always with "trigger", and pauses 1.5 s after each.
TEST_F(AbilityToolTest, TheMagnifyingGlassPausesOneAndAHalfSecondsAndIgnoresOtherKinds) {
    Receiver& spot = MakeReceiver({1000, 120, 0});
    Item_MagicMagnifyingGlass& glass = MakeTool<Item_MagicMagnifyingGlass>(Ability::MagicMagnification);
    glass.magnifyingEffect = &Child("Shine", glass.GetSceneObject()).AddComponent<engine::ParticleEffect>();
    glass.magnifyingShotSound = {"Worked"};
    StepOnce(2);
    PickUp(glass);
    EXPECT_EQ(spot.reacted, 1);
    EXPECT_EQ(Answers(), 1);
    EXPECT_EQ(glass.anim->GetCurrentStateName(0), "trigger");
    EXPECT_TRUE(glass.magnifyingEffect->IsPlaying());
    EXPECT_FALSE(TipLive(glass));
    RunFor(1.4f);
    EXPECT_FALSE(TipLive(glass)) << "paused at 1.4 s";
    EXPECT_EQ(spot.reacted, 1);
    RunFor(0.2f);
    EXPECT_EQ(spot.reacted, 2) << "back at 1.5 s, still held: the spot under the glass feels it again";
    EXPECT_EQ(Answers(), 2);
    EXPECT_FALSE(TipLive(glass)) << "and the glass rests again";

    MoveBy(300);
    RunFor(1.6f);
    EXPECT_TRUE(TipLive(glass));
    glass.abilityPoint->OnAbilityWork.Raise(Ability::Soap);
    EXPECT_EQ(Answers(), 2) << "another kind is ignored";
    EXPECT_TRUE(TipLive(glass));
    LetGo();
}

}  // namespace
