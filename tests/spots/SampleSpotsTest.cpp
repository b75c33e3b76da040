// The sample content's spots as the game builds them: every spot of the areas is ready when its
// area first shows, and the starters placed on them in the scene are taken.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "spots/HoldingSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "support/SampleSceneFixture.h"
#include "world/Area.h"
#include "world/World.h"
#include "support/QuestsDone.h"

namespace {

class SampleSpotsTest : public testsupport::SampleSceneTest {
protected:
    void SetUp() override {
        SampleSceneTest::SetUp();
        StartInPlayScreen();
    }
    game::Area& Show(game::AreaId id) {
        game::World::instance->SwitchArea(id);
        eng.Advance(1.0f);
        return *game::World::instance->areas[static_cast<size_t>(id)];
    }
    template <class T>
    std::vector<T*> SpotsOf(game::Area& area) {
        return area.GetSceneObject().GetComponentsInChildren<T>(true);
    }
};

TEST_F(SampleSpotsTest, EverySpotIsReadyWhenItsAreaShowsAndHoldsItsStarters) {
    for (game::AreaId id :
         {game::AreaId::FrontManor, game::AreaId::RoyalHall, game::AreaId::DuchessBedroom}) {
        game::Area& area = Show(id);
        const auto spots = SpotsOf<game::HoldingSpot>(area);
        EXPECT_FALSE(spots.empty()) << area.GetSceneObject().GetName();
        for (game::HoldingSpot* s : spots) EXPECT_TRUE(s->isReady) << s->GetSceneObject().GetName();
    }
    game::Area& hall = Show(game::AreaId::RoyalHall);
    const auto shelves = SpotsOf<game::KeepBookSpot>(hall);
    ASSERT_EQ(shelves.size(), 1u);
    EXPECT_EQ(shelves[0]->childBooks.size(), 2u) << "the two books stand on the shelf";

    const auto tables = SpotsOf<game::KeepSpot>(hall);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->childItems.size(), 3u) << "the cup and the two apples are on the table";

    game::Area& bedroom = Show(game::AreaId::DuchessBedroom);
    const auto chairs = SpotsOf<game::SitSpot>(bedroom);
    ASSERT_EQ(chairs.size(), 1u);
    EXPECT_LT(chairs[0]->GetChildParent()->GetLossyScale().x, 0) << "the mirrored chair";
}

// A chair pushes what lies on it untouched out to beside it, onto whatever stands there: so the
// starter area places nothing on its chair, and once the area has settled every item still
// stands where the scene put it along the area (the ones before the bed are only pushed down,
// in front of it).
class SampleSceneSettlingTest : public testsupport::SampleSceneTest {};

TEST_F(SampleSceneSettlingTest, ItemsPlacedInTheStarterAreaStayWhereTheyWerePut) {
    engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    game::GameData::Init(false);
    testsupport::CompleteAllQuests();
    ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
    game::Area& area = *game::World::instance->areas[static_cast<size_t>(game::AreaId::FrontManor)];
    std::vector<std::pair<game::Item*, float>> placed;  // as the scene put them
    for (engine::Transform* t : area.DraggableObjectParent()->Children())
        if (auto* item = t->GetSceneObject().GetComponent<game::Item>())
            placed.emplace_back(item, t->GetPosition().x);
    ASSERT_GT(placed.size(), 20u);
    eng.Advance(1.1f);
    game::GameManager::SwitchScreen(game::ScreenType::Play, false);
    eng.Advance(3.0f);
    ASSERT_TRUE(area.GetSceneObject().ActiveInHierarchy());
    for (auto [item, x] : placed)
        EXPECT_NEAR(item->GetTransform().GetPosition().x, x, 1) << item->GetSceneObject().GetName();
}

}  // namespace
