// Detectors and the environment and fixed object bases.
#include <gtest/gtest.h>

#include "app/GameEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "tests/world/WorldFixture.h"
#include "world/EnvironmentObject.h"
#include "world/FixedObject.h"

using game::AreaId;
using game::GameManager;

namespace {

// Runs on a woken scene with FrontManor shown, so a component added under that area wakes at once
// and its results can be checked on the next line.
class SceneBasesTest : public worldtest::WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        // Waking comes first because the game manager sets up the world there, and ShowArea then
        // switches through that world and runs up to three steps until the area is active.
        Wake();
        ShowArea(AreaId::FrontManor);
    }
    engine::SceneObject& Env() { return AreaOf(AreaId::FrontManor).EnvironmentParent()->GetSceneObject(); }
};

TEST_F(SceneBasesTest, DetectorTellsWhatItsColliderMeetsAndFallsSilentWhileItIsOff) {
    engine::SceneObject& sensorObject = Child("Sensor", Env());
    sensorObject.GetTransform().SetPosition({1500, 0, 50});
    auto& box = sensorObject.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({200, 200});
    auto& sensor = sensorObject.AddComponent<game::Detector>();
    EXPECT_FALSE(sensor.IsInRange({1500, 0, 0})) << "no collider set";
    sensor.detectorCollider = &box;
    // The 200x200 box around (1500, 0) covers x 1400 to 1600 and y -100 to 100, so (1550, 50) is
    // inside whatever its z, while x = 1700 below is 100 past the right edge.
    EXPECT_TRUE(sensor.IsInRange({1550, 50, -999})) << "depth plays no part";
    EXPECT_FALSE(sensor.IsInRange({1700, 0, 50}));
    int enters = 0, exits = 0;
    sensor.OnDetectorTriggerEnter.AddFunction(nullptr, [&enters](engine::Collider2D&) { enters++; });
    sensor.OnDetectorTriggerExit.AddFunction(nullptr, [&exits](engine::Collider2D&) { exits++; });
    worldtest::DraggableSetup setup;
    setup.position = {1500, 0, 0};
    // With no gravity on the body the object is not pulled away from y = 0, where its 100x100 box
    // (x 1450 to 1550) and its foot (y -55 to -35) both fit inside the sensor.
    setup.gravityScale = 0;
    game::DraggableObject& d = MakeDraggable(Objects(), setup);
    StepOnce();
    // The object's trigger collider and its solid foot both lie inside.
    EXPECT_EQ(enters, 2);
    // The sensor goes off before the object moves away, so the two colliders leave unnoticed and
    // the exit count stays at 0.
    box.SetEnabled(false);
    d.GetTransform().SetPosition({900, 0, 0});
    StepOnce(2);
    EXPECT_EQ(exits, 0);
    d.GetTransform().SetPosition({1500, 0, 0});
    // Switched on again with the object back inside, the sensor reports both colliders as new
    // arrivals: 2 earlier enters plus 2 make 4.
    box.SetEnabled(true);
    StepOnce();
    EXPECT_EQ(enters, 4);
}

TEST_F(SceneBasesTest, AbilityPointAnswersWhoeverUsesIt) {
    auto& tip = Child("Tip", Env()).AddComponent<game::AbilityPoint>();
    tip.ability = game::Ability::Soap;
    // Used before anyone listens: the event has no functions yet, and the call must pass without
    // effect.
    tip.TriggerOnAbilityWork();
    game::Ability heard = game::Ability::None;
    tip.OnAbilityWork.AddFunction(nullptr, [&heard](game::Ability a) { heard = a; });
    tip.TriggerOnAbilityWork();
    EXPECT_EQ(heard, game::Ability::Soap);
    EXPECT_EQ(tip.GetAbility(), game::Ability::Soap);
}

TEST_F(SceneBasesTest, RendererDetectorTellsWhenItsRendererComesIntoAndLeavesTheView) {
    engine::SceneObject& flower = Child("Flower", Env());
    // The flower starts at x = 1000, where the fixture places the camera, and later goes to x =
    // 5000, well past the end of the 3000 long area. A frame runs after each placing before the
    // counts are read.
    flower.GetTransform().SetPosition({1000, 0, 0});
    flower.AddComponent<engine::SpriteRenderer>().SetSprite("flower");
    auto& seen = flower.AddComponent<game::RendererDetector>();
    int visible = 0, invisible = 0;
    seen.OnRendererBecameVisible.AddFunction(nullptr, [&visible] { visible++; });
    seen.OnRendererBecameInvisible.AddFunction(nullptr, [&invisible] { invisible++; });
    StepOnce();
    EXPECT_EQ(visible, 1);
    flower.GetTransform().SetPosition({5000, 0, 0});
    StepOnce();
    EXPECT_EQ(invisible, 1);
}

// Counts what reaches the hooks.
struct Prop : game::EnvironmentObject {
    int areaSwitches = 0;
    int awakes = 0;
    void OnSwitchArea() override { areaSwitches++; }
    void AwakeHook() override { awakes++; }
};

// The override does nothing but count, so any change of the source's volume in the test comes from
// the base class.
struct Machine : game::FixedObject {
    int volumeChanges = 0;
    void OnUpdateAudioVolume() override { volumeChanges++; }
};

TEST_F(SceneBasesTest, EnvironmentObjectListensOnceWhileEnabledAndSitsOnTheEnvironmentLayer) {
    auto& prop = Child("Prop", Env()).AddComponent<Prop>();
    EXPECT_EQ(prop.awakes, 1);
    // The test sets no layer itself; the base class has put the object on layer 9 by the time
    // AddComponent returns.
    EXPECT_EQ(prop.GetSceneObject().GetLayer(), 9);
    // Going off and on again would leave a doubled listener if disabling did not remove the first
    // one, and the single event below would then count 2.
    prop.SetEnabled(false);
    prop.SetEnabled(true);
    GameManager::TriggerEvent(game::GameEvent::SwitchArea);
    EXPECT_EQ(prop.areaSwitches, 1);
    prop.SetEnabled(false);
    GameManager::TriggerEvent(game::GameEvent::SwitchArea);
    EXPECT_EQ(prop.areaSwitches, 1);
}

TEST_F(SceneBasesTest, FixedObjectGetsASilentSourceThatFollowsTheSoundVolume) {
    // Set before the component is added, because the new source takes its starting volume from
    // this setting.
    game::GameData::Setting.AudioSoundVolume = 0.4f;
    auto& machine = Child("Machine", Env()).AddComponent<Machine>();
    ASSERT_NE(machine.AudioSource(), nullptr);
    EXPECT_FALSE(machine.AudioSource()->GetPlayOnAwake());
    EXPECT_FLOAT_EQ(machine.AudioSource()->GetVolume(), 0.4f);
    game::GameData::Setting.AudioSoundVolume = 0.7f;
    // The event is what makes the machine take up the changed setting; the hook is called once for
    // it as well.
    GameManager::TriggerEvent(game::GameEvent::UpdateAudioVolume);
    EXPECT_FLOAT_EQ(machine.AudioSource()->GetVolume(), 0.7f);
    EXPECT_EQ(machine.volumeChanges, 1);
    // Missing effects and clips are skipped.
    machine.PlayShotEffect(nullptr);
    machine.PlaySound({}, true);
    machine.PlayShotSound({});
}

TEST_F(SceneBasesTest, DestroyingTheObjectCancelsItsTimedCallsAndTweens) {
    auto& prop = Child("Prop", Env()).AddComponent<Prop>();
    int fired = 0;
    prop.Invoke("Later", 0.1f, [&fired] { fired++; });
    // Nothing but the id ties this call to the object: it is built from the instance id and a
    // fixed ending, and destroying the object has to cancel the tween under that same text.
    engine::Tweens::DelayedCall(0.1f, [&fired] {
        fired++;
    }).SetId(engine::TweenId::Text(prop.GetInstanceID(), "_delayed-call"));
    engine::Destroy(prop.GetSceneObject());
    // Both calls were due after 0.1 seconds, so 0.3 outlasts them; as they share one counter,
    // either of them surviving would show.
    eng.Advance(0.3f);
    EXPECT_EQ(fired, 0);
}

}  // namespace
