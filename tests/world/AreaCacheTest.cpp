/*
 * Drives area switches and checks what becomes of the humans, animals, spirits and items of the
 * area that is left. SetUp wakes the world, shows FrontManor, adds one object of each kind and
 * hands each to a spot. The tests then call ShowArea and compare the area's child lists, the
 * world's cacheData and the calls the dock recorded. Whether an object counts as found is read
 * from the global GameData tables, so those flags have to be set before the switch that parks it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "world/RecordingDock.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "support/SpotParts.h"
#include "world/World.h"

using game::AreaId;
using game::GameData;
using game::World;
using worldtest::DraggableSetup;

namespace {

// The starter area (FrontManor) holds one registered object of each kind, each held by a spot
// of the area; the world has a dock, so switching away parks them, and the found ones go into
// the dock.
class AreaCacheTest : public worldtest::WorldTest {
public:
    // None of these pointers owns anything. The dock is set in Build and the rest in SetUp, so
    // they are null until those have run.
    game::RecordingDock* dock = nullptr;
    game::Human* human = nullptr;
    game::Animal* animal = nullptr;
    game::Spirit* spirit = nullptr;
    game::Item* item = nullptr;
    game::IdleSpot* idle = nullptr;
    game::SitSpot* sit = nullptr;
    game::KeepSpot* keep = nullptr;

    // The base builds the world first, and the dock is added to it afterwards. SetUp uses the dock
    // pointer at its end, so this has to have run by then.
    void Build() override {
        WorldTest::Build();
        dock = &AddDock();
    }

    // Makes an object at rest 5 units above its standing height: with the ground at -200 and a
    // half height of 50 it would stand at -150, and this puts it at -145. Gravity is off so that
    // it stays at that place until a spot takes it. The tag serves as the object's name too.
    template <class T>
    T& Make(const char* tag, float x) {
        DraggableSetup setup;
        setup.tag = tag;
        setup.gravityScale = 0;
        setup.position = {x, kGroundY + 55, 0};
        return MakeDraggable<T>(Objects(), setup, tag);
    }
    // Builds a spot under the area's environment parent. The object is inactive while the
    // component and its parts are put together, and is switched on only when the spot is complete.
    template <class Spot>
    Spot& MakeSpot(const char* name, float x) {
        engine::SceneObject& o =
            Child(name, AreaOf(AreaId::FrontManor).EnvironmentParent()->GetSceneObject());
        o.SetActive(false);
        o.GetTransform().SetPosition({x, kGroundY + 20, 0});
        Spot& spot = o.AddComponent<Spot>();
        spottest::BuildSpotParts(o, spot);
        o.SetActive(true);
        return spot;
    }

    // The order matters. The area must be shown before objects join it, an area refuses objects
    // that World::Authentication has not registered, and the spots take their children after the
    // area has them.
    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        ShowArea(AreaId::FrontManor);
        game::Area& area = AreaOf(AreaId::FrontManor);
        human = &Make<game::Human>("Human", 700);
        // The ids tie each object to its GameData entry; the flags set near the end of this method
        // use the same indexes.
        human->data.humanCharacterId = 5;
        animal = &Make<game::Animal>("Animal", 1100);
        animal->data.animalCharacterId = 0;
        spirit = &Make<game::Spirit>("Spirit", 1500);
        spirit->data.spiritCharacterId = 0;
        item = &Make<game::Item>("Item", 1900);
        item->data.specialItemId = 0;
        item->allowKeep = true;
        World::Authentication(human);
        World::Authentication(animal);
        World::Authentication(spirit);
        World::Authentication(item);
        area.AddHuman(human);
        area.AddAnimal(animal);
        area.AddSpirit(spirit);
        area.AddItem(item);
        idle = &MakeSpot<game::IdleSpot>("Idle", 600);
        sit = &MakeSpot<game::SitSpot>("Sit", 1000);
        keep = &MakeSpot<game::KeepSpot>("Keep", 2000);
        // This spot holds both the human and the spirit, so it needs room for two.
        idle->maxChildObject = 2;
        idle->AddChildHuman(human, false);
        sit->AddChildAnimal(animal, false);
        idle->AddChildSpirit(spirit, false);
        keep->AddChildItem(item, false);
        // Three different states of being found: the human and the animal are discovered, the
        // spirit is only unlocked for a time, and the item is neither. The parking tests depend on
        // this mix.
        GameData::HumanCharacters[5].IsDiscovered = true;
        GameData::AnimalCharacters[0].IsDiscovered = true;
        GameData::SpiritCharacters[0].IsTemporaryUnlocked = true;
        GameData::SpecialItems[0].IsDiscovered = false;
        // Drops what the dock recorded during the setup, so that the counts in the tests cover
        // only the switches they make.
        dock->calls.clear();
    }

    // Gives the live record, not a copy: a test can change it to steer the next switch.
    game::World::WorldCacheData::AreaCacheData& Cache(AreaId id) {
        return world->cacheData.areas[static_cast<size_t>(id)];
    }
    engine::Vector3 Local(const game::DraggableObject& d) const {
        return d.GetTransform().GetLocalPosition();
    }
};

TEST_F(AreaCacheTest, SwitchingAwayParksEveryKindWithWhatHeldIt) {
    // Read before the switch, because parking moves the human out of the area and into the dock.
    const engine::Vector3 humanAt = AreaOf(AreaId::FrontManor).GetAreaPosition(*human);
    ShowArea(AreaId::Kitchen);
    auto& c = Cache(AreaId::FrontManor);
    EXPECT_TRUE(c.isCached);
    ASSERT_EQ(c.humans.size(), 1u);
    ASSERT_EQ(c.animals.size(), 1u);
    ASSERT_EQ(c.spirits.size(), 1u);
    ASSERT_EQ(c.items.size(), 1u);
    EXPECT_EQ(c.humans[0].idleSpotParent.Get(), idle);
    EXPECT_FLOAT_EQ(c.humans[0].areaPosition.x, humanAt.x);
    EXPECT_EQ(c.animals[0].sitSpotParent.Get(), sit);
    EXPECT_EQ(c.spirits[0].idleSpotParent.Get(), idle);
    EXPECT_EQ(c.items[0].keepSpotParent.Get(), keep);
    // Out of the area; the found ones (discovered, or temporarily unlocked in an area that was set
    // up) are in the dock, the special item that is not found is under the cache parent.
    game::Area& front = AreaOf(AreaId::FrontManor);
    EXPECT_TRUE(front.ChildHumans().empty());
    EXPECT_TRUE(front.ChildItems().empty());
    EXPECT_TRUE(dock->IsInParent(human->GetTransform()));
    EXPECT_TRUE(dock->IsInParent(animal->GetTransform()));
    EXPECT_TRUE(dock->IsInParent(spirit->GetTransform()));
    EXPECT_FALSE(dock->IsInParent(item->GetTransform()));
    EXPECT_TRUE(item->GetTransform().IsChildOf(*World::GetCacheObjectParent()));
    // The single human is docked once, and the item that is not found is never offered to the dock
    // at all.
    EXPECT_EQ(dock->CountCalls("AddHumanAtIndex"), 1);
    EXPECT_EQ(dock->CountCalls("AddItemAtIndex"), 0);
    // Resetting the scroll section comes last, after the objects have been put in.
    EXPECT_EQ(dock->calls.back(), "SetAllDockScrollSection(0)");
    // Every other area was parked too, even those never visited.
    for (int i = 0; i < game::kAreaIdCount; i++)
        EXPECT_EQ(Cache(static_cast<AreaId>(i)).isCached, i != static_cast<int>(AreaId::Kitchen)) << i;
}

TEST_F(AreaCacheTest, ComingBackRestoresPlacesAndParentsAndEmptiesTheDock) {
    // The positions are taken while the spots still hold the objects; after the round trip x may
    // differ by up to one unit.
    const engine::Vector3 humanAt = human->GetTransform().GetPosition();
    const engine::Vector3 itemAt = item->GetTransform().GetPosition();
    ShowArea(AreaId::Kitchen);
    ShowArea(AreaId::FrontManor);
    game::Area& front = AreaOf(AreaId::FrontManor);
    // Coming back uses the record up: the flag is cleared and the list is emptied, which leaves
    // the area ready to be parked again.
    EXPECT_FALSE(Cache(AreaId::FrontManor).isCached);
    EXPECT_TRUE(Cache(AreaId::FrontManor).humans.empty());
    EXPECT_EQ(front.ChildHumans().size(), 1u);
    EXPECT_EQ(front.ChildAnimals().size(), 1u);
    EXPECT_EQ(front.ChildSpirits().size(), 1u);
    EXPECT_EQ(front.ChildItems().size(), 1u);
    for (game::DraggableObject* d : std::vector<game::DraggableObject*>{human, animal, spirit, item})
        EXPECT_FALSE(dock->IsInParent(d->GetTransform())) << d->GetSceneObject().GetName();
    EXPECT_EQ(human->idleSpotParent.Get(), idle);
    EXPECT_EQ(animal->sitSpotParent.Get(), sit);
    EXPECT_EQ(spirit->idleSpotParent.Get(), idle);
    EXPECT_EQ(item->keepSpotParent.Get(), keep);
    // The spots hold them again, where they stood when parked.
    EXPECT_TRUE(human->GetTransform().IsChildOf(idle->GetTransform()));
    EXPECT_TRUE(item->GetTransform().IsChildOf(keep->GetTransform()));
    EXPECT_NEAR(human->GetTransform().GetPosition().x, humanAt.x, 1);
    EXPECT_NEAR(item->GetTransform().GetPosition().x, itemAt.x, 1);
    // The saved placement still holds the human (the cache writes none while it works).
    EXPECT_EQ(GameData::World.Areas[0].HumanCharacters.size(), 1u);
}

// Coming back must cope with records whose object has been destroyed or has moved to another area.
// The untouched animal is the control: it returns while the other two do not.
TEST_F(AreaCacheTest, ObjectsGoneOrTakenElsewhereWhileParkedAreLeftOut) {
    ShowArea(AreaId::Kitchen);
    engine::Destroy(spirit->GetSceneObject());
    StepOnce();
    // The human is carried from the dock into the kitchen: its parked record and its saved
    // placement in the old area go.
    dock->RemoveHuman(human, false);
    EXPECT_TRUE(Cache(AreaId::FrontManor).humans.empty());
    EXPECT_TRUE(GameData::World.Areas[0].HumanCharacters.empty());
    ASSERT_EQ(AreaOf(AreaId::Kitchen).ChildHumans().size(), 1u);
    ShowArea(AreaId::FrontManor);
    EXPECT_TRUE(AreaOf(AreaId::FrontManor).ChildHumans().empty()) << "it does not come back";
    EXPECT_TRUE(AreaOf(AreaId::FrontManor).ChildSpirits().empty());
    EXPECT_EQ(AreaOf(AreaId::FrontManor).ChildAnimals().size(), 1u);
}

TEST_F(AreaCacheTest, AnAreaNeverSetUpParksItsStartersAndDocksOnlyDiscoveredOnes) {
    game::Area& garden = AreaOf(AreaId::Garden);
    ASSERT_FALSE(garden.IsInitArea());
    // Parked once already at the first switch; parked again, it keeps its records.
    const size_t before = Cache(AreaId::Garden).spirits.size();
    auto& fairy = MakeDraggable<game::Spirit>(Objects(AreaId::Garden), DraggableSetup{}, "Fairy");
    fairy.data.spiritCharacterId = 0;
    // Entry 0 is still temporarily unlocked from SetUp. That was enough to dock the spirit of
    // FrontManor, which was set up, so the only difference here is the state of the area.
    GameData::SpiritCharacters[0].IsDiscovered = false;
    garden.starterSpirits.emplace_back(&fairy);
    // Clearing the flag makes the next switch park the garden again, this time with the fairy
    // among its starters.
    Cache(AreaId::Garden).isCached = false;
    ShowArea(AreaId::Kitchen);
    EXPECT_EQ(Cache(AreaId::Garden).spirits.size(), before + 1);
    // Parking takes the starters out of this list and into the records.
    EXPECT_TRUE(garden.starterSpirits.empty());
    EXPECT_TRUE(fairy.GetTransform().IsChildOf(*World::GetCacheObjectParent()));
    EXPECT_FALSE(dock->IsInParent(fairy.GetTransform())) << "temporarily unlocked is not enough here";
}

}  // namespace
