// The duchess's bedroom of the sample content, played with scripted touches: the padlocked
// cupboard refuses a garment dropped on it in the first two seconds after the bedroom first
// shows and keeps one dropped after; the garments come off the hanger in the open wardrobe into
// the finger.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "environment/Door_Swing.h"
#include "fixed-objects/Hanger.h"
#include "items/Item.h"
#include "spots/HangSpot.h"
#include "spots/KeepSpot.h"
#include "support/SampleSceneFixture.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

using engine::Vector3;

constexpr Vector3 kRail{1350, -32, 0}, kShelfTop{2080, -80, 0};

class BedroomPropsTest : public testsupport::SampleSceneTest {
protected:
    void SetUp() override {
        SampleSceneTest::SetUp();
        StartInPlayScreen();
        game::World::instance->SwitchArea(game::AreaId::DuchessBedroom);
        bedroom = game::World::instance->areas[static_cast<size_t>(game::AreaId::DuchessBedroom)].Get();
        ASSERT_NE(bedroom, nullptr);
        while (!bedroom->GetSceneObject().ActiveInHierarchy()) Step();
        shown = Now();
        // The view on the hanger, the banner and the cupboard.
        engine::Transform& cam = engine::Camera::Main()->GetTransform();
        const Vector3 at = cam.GetPosition();
        cam.SetPosition({1700, at.y, at.z});
        // The hanger stands in the wardrobe, which starts shut.
        Find("Environment/Wardrobe")->GetComponent<game::Door_DoubleSwing>()->Open(false);
        hanger = Find("Environment/WardrobeHanger")->GetComponent<game::Hanger>();
        shelf = Find("Environment/LockZone/Shelf")->GetComponent<game::KeepSpot>();
    }

    engine::SceneObject* Find(std::string_view path) const {
        engine::Transform* t = bedroom->GetTransform().Find(path);
        return t ? &t->GetSceneObject() : nullptr;
    }
    void Step() { eng.RunFrame(eng.GetTimeState().fixedDeltaTime); }
    void StepFor(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until) Step();
    }
    double Now() const { return eng.GetTimeState().unscaledTime; }
    engine::ScriptedInput& Script() { return eng.GetModule<engine::InputModule>()->Script(); }
    static engine::Vector2 Screen(Vector3 world) {
        return engine::Camera::Main()->WorldToScreenPoint(world).XY();
    }
    // A press on the rail, held still a moment, carried to `to`, held still and lifted there.
    void PullTo(Vector3 to) {
        Script().Press(Now(), 1, Screen(kRail));
        StepFor(0.3);
        for (int i = 1; i <= 10; i++) {
            Script().Move(Now(), 1, Screen(kRail + (to - kRail) * (static_cast<float>(i) / 10)));
            StepFor(0.05);
        }
        StepFor(0.2);
        Script().Release(Now(), 1, Screen(to));
        StepFor(0.1);
    }

    game::Area* bedroom = nullptr;
    game::Hanger* hanger = nullptr;
    game::KeepSpot* shelf = nullptr;
    double shown = 0;
};

TEST_F(BedroomPropsTest, TheCupboardTakesAGarmentOnlyTwoSecondsAfterTheBedroomFirstShows) {
    ASSERT_NE(hanger, nullptr);
    ASSERT_NE(shelf, nullptr);
    EXPECT_FALSE(Find("Environment/LockZone/Padlock")->ActiveSelf()) << "the padlock goes at once";
    EXPECT_TRUE(Find("Environment/LockZone/Chain")->ActiveSelf());
    const game::HangSpot& rail = *hanger->hangSpot.Get();
    StepFor(0.1);
    ASSERT_EQ(rail.ChildItems().size(), 2u) << "the two starter garments hang";
    game::Item* shirt = rail.ChildItems()[0].Get();
    game::Item* skirt = rail.ChildItems()[1].Get();

    // Pulled off the rail and let go over the cupboard within the two seconds: refused.
    const Vector3 overShelf = kShelfTop + (kRail - shirt->GetTransform().GetPosition());
    PullTo(overShelf);
    ASSERT_LT(Now() - shown, 2);
    EXPECT_EQ(rail.ChildItems().size(), 1u) << "the shirt left the rail";
    EXPECT_EQ(rail.ChildItems()[0].Get(), skirt);
    StepFor(0.5);
    EXPECT_TRUE(shelf->ChildItems().empty()) << "the cupboard is still locked";

    StepFor(2.1 - (Now() - shown));
    EXPECT_FALSE(Find("Environment/LockZone/Chain")->ActiveSelf()) << "the chain goes after 2 s";
    EXPECT_EQ(shelf->GetControlSpotMode(), game::ControlSpotMode::Normal);
    PullTo(kShelfTop + (kRail - skirt->GetTransform().GetPosition()));
    StepFor(1);
    ASSERT_EQ(shelf->ChildItems().size(), 1u) << "kept once unlocked";
    EXPECT_EQ(shelf->ChildItems()[0].Get(), skirt);
    EXPECT_TRUE(rail.ChildItems().empty());
}

}  // namespace
