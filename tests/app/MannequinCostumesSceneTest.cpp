// The top deck's mannequin in the sample game scene: its starter outfit drawn from the human
// configuration's adult lists, the shirt lying beside it worn over the starter shirt (which
// falls as a costume item), and a press on its upper body that puts the shirt into the finger,
// carried until the finger lifts. The stand's own start-up and its body point's drop are not
// built yet: the test dresses it and hands it the shirt as those will.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/Mannequin.h"
#include "game-data/GameDataChecks.h"
#include "items/Item_Accessory.h"
#include "support/SampleSceneFixture.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

using game::Item_Human_Costume;
using game::Mannequin;

class MannequinCostumesSceneTest : public testsupport::SampleSceneTest {
protected:
    void SetUp() override {
        SampleSceneTest::SetUp();
        // The sample's configuration, not one an earlier test of this program left loaded.
        game::UnloadConfigs();
        StartInPlayScreen();
        game::GameManager::SwitchArea(game::AreaId::TopDeck, 0.885f, false);
        eng.Advance(1.1f);
        area = game::World::CurrentArea();
        ASSERT_NE(area, nullptr);
        const auto stands = area->GetSceneObject().GetComponentsInChildren<Mannequin>(true);
        ASSERT_EQ(stands.size(), 1u);
        stand = stands[0];
    }
    std::vector<Item_Human_Costume*> Garments() const {
        std::vector<Item_Human_Costume*> all;
        for (auto* c : area->GetSceneObject().GetComponentsInChildren<Item_Human_Costume>())
            if (!c->IsRemoving()) all.push_back(c);
        return all;
    }
    Item_Human_Costume* Named(const char* name) const {
        for (auto* c : Garments())
            if (c->GetSceneObject().GetName() == name) return c;
        return nullptr;
    }
    engine::Vector2 ScreenOf(const engine::SceneObject& o) const {
        return game::GameManager::GetMainCamera()->WorldToScreenPoint(o.GetTransform().GetPosition()).XY();
    }
    engine::ScriptedInput& Script() { return eng.GetModule<engine::InputModule>()->Script(); }
    double Now() const { return eng.GetTimeState().unscaledTime; }

    game::Area* area = nullptr;
    Mannequin* stand = nullptr;
};

TEST_F(MannequinCostumesSceneTest, StarterOutfitShowsAndAShirtWornOverItDropsTheOldOneWhichAPressTakesOff) {
    const auto& c = stand->costumes;
    EXPECT_EQ(c.shirtCenterFrontSprite->GetSprite(), "a_shirt1_centerFront");
    EXPECT_EQ(c.pantCenterFrontSprite->GetSprite(), "a_pant1_centerFront");
    EXPECT_EQ(c.shoeLeftSprite->GetSprite(), "a_shoe1_left");
    EXPECT_FALSE(c.skirtCenterFrontSprite->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(stand->fullPartUiItem->GetSceneObject().ActiveSelf()) << "no onesie to take off";
    EXPECT_TRUE(stand->topPartUiItem->GetSceneObject().ActiveSelf());

    Item_Human_Costume* shirt = Named("MannequinShirt");
    ASSERT_NE(shirt, nullptr);
    const size_t before = Garments().size();
    stand->WearCostume(shirt, true);
    eng.Advance(1.5f);
    EXPECT_EQ(Named("MannequinShirt"), nullptr) << "the shirt lying there went on";
    EXPECT_EQ(c.shirtId, 1);
    EXPECT_EQ(Garments().size(), before) << "the shirt went on and the old one fell";
    Item_Human_Costume* fallen = nullptr;
    for (auto* g : Garments())
        if (g->data.subtype2Id == 1) fallen = g;
    ASSERT_NE(fallen, nullptr);
    EXPECT_LT(fallen->GetTransform().GetPosition().y, -150) << "on the floor";

    // The finger presses the upper body and carries the shirt off to the left.
    const engine::Vector2 top = ScreenOf(stand->topPartUiItem->GetSceneObject());
    Script().Press(Now(), 1, top);
    eng.Advance(0.1f);
    Item_Human_Costume* taken = stand->topPartCostume.Get();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(c.shirtId, 0);
    EXPECT_EQ(c.shirtCenterFrontSprite->GetSprite(), "blank");
    EXPECT_TRUE(taken->uiItem->IsPressedByCode());
    eng.Advance(0.3f);
    for (int i = 1; i <= 10; i++) {
        Script().Move(Now(), 1, {top.x - 15.0f * i, top.y});
        eng.Advance(1.0f / 30);
    }
    eng.Advance(0.2f);
    const float carriedTo = taken->GetTransform().GetPosition().x;
    EXPECT_LT(carriedTo, stand->topPartUiItem->GetTransform().GetPosition().x - 100) << "it follows the finger";
    Script().Release(Now(), 1, {top.x - 150, top.y});
    eng.Advance(1.5f);
    EXPECT_EQ(stand->topPartCostume.Get(), nullptr);
    EXPECT_FALSE(taken->uiItem->IsPressed());
    EXPECT_FALSE(stand->topPartUiItem->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(log.Contains("Mannequin \"")) << "nothing refused or missing";
}

}  // namespace
