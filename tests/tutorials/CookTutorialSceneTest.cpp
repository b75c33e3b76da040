// The cooking tutorial played as a player resuming a save at its egg lesson: the camera glides
// to the cook area, an egg appears on the long table, the player lights the stove with a tap on
// its knob and drags the egg into the pan; the egg fries, the kitchen's sticker is given and the
// quest is done, as the analytics and the saved store show.
#include <gtest/gtest.h>

#include "CookTutorialFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "items/Item_Food.h"
#include "ui/DiscoveriesDialog.h"

namespace cooktest {
namespace {

class CookTutorialSceneTest : public CookTutorialTest {
protected:
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        return game::GameManager::GetMainCamera()->WorldToScreenPoint(world).XY();
    }
    // A finger down on `from`, carried to `to` in small moves, and lifted.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        engine::ScriptedInput& script = eng.GetModule<engine::InputModule>()->Script();
        const engine::Vector2 a = ScreenOf(from), b = ScreenOf(to);
        script.Press(eng.GetTimeState().unscaledTime, 0, a);
        eng.Advance(0.2f);
        for (int i = 1; i <= 20; i++) {
            script.Move(eng.GetTimeState().unscaledTime, 0, a + (b - a) * (static_cast<float>(i) / 20));
            eng.Advance(1.0f / 30);
        }
        script.Release(eng.GetTimeState().unscaledTime, 0, b);
        eng.Advance(0.5f);
    }
};

TEST_F(CookTutorialSceneTest, ResumedAtTheEggTheLitPanFriesItAndTheStickerIsGiven) {
    StartAt(2, 3000);
    // The glide of 2.5 s, its rest of 1 s and the egg's entrance of 2.5 s.
    eng.Advance(6.5f);
    ASSERT_NEAR(CameraX(), 4470, 1) << "glided to the cook area's stove";
    Item* egg = quest->tutorSummonEgg.Get();
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(egg, quest->longTableKeepSpot.Get()));
    EXPECT_FALSE(quest->cookAreaFire->IsOn());

    // The hand taps the knob, and so does the player.
    const engine::Vector3 knob = quest->cookAreaFire->GetTransform().GetPosition();
    EXPECT_NEAR(PointerAt().x, knob.x, 1);
    Tap(quest->cookAreaFire->GetSceneObject());
    eng.Advance(0.5f);
    ASSERT_TRUE(quest->cookAreaFire->IsOn());

    // The hand shows the egg going into the pan; the player drags it there.
    const engine::Vector3 pan = quest->panKeepSpot->GetChildParent()->GetPosition();
    Drag(egg->GetTransform().GetPosition(), pan + engine::Vector3{0, 35, 0});
    EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(egg, quest->panKeepSpot.Get())) << LogText();

    // The pan fries within a few seconds; the fried egg stays in the pan.
    StepUntil([] { return Record().Progress >= 3; }, 8);
    EXPECT_EQ(Record().Progress, 3);
    eng.Advance(1);
    const auto kept = Kept(quest->panKeepSpot.Get());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->data.prefabId, 39) << "a fried egg";

    // The celebration, then the sticker and the quest done.
    eng.Advance(6);
    EXPECT_EQ(QuestEvents("Quest_Completed"), 1);
    game::GameData::SaveAll();
    engine::IPreferenceStorage& save = engine::Services::PlainPreferences();
    EXPECT_EQ(save.GetInt("ZUNO_Quest_10_IsCompleted", 0), 1);
    EXPECT_EQ(save.GetInt("ZUNO_Quest_10_Progress", 0), 4);
    EXPECT_EQ(save.GetInt("ZUNO_StickerCollection_8_Sticker_2_IsDiscovered", 0), 1);
    EXPECT_FALSE(ScreenLocked());
    EXPECT_FALSE(FindQuest()) << "the completed quest's object is gone";
}

}  // namespace
}  // namespace cooktest
