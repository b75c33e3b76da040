// The world's registry of unique characters and special items.
#include <gtest/gtest.h>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/content/Assets.h"
#include "game-data/AnimalConfig.h"
#include "game-data/PrefabNames.h"
#include "items/Item.h"
#include "support/TempDir.h"
#include "tests/world/WorldFixture.h"

using game::World;
using worldtest::DraggableSetup;

namespace {

// Checks who may hold a place in the world's registry: one object per character id, and one animal
// per evolution line. Tests build objects with Make, write ids into their data, then call the
// static World functions, which act on the world that SetUp has woken. IsAuthentication asks about
// the object itself, so two objects with the same id can get different answers. EvolutionLineTest
// adds a content root of its own.
class RegistryTest : public worldtest::WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        Wake();
    }
    template <class T>
    T& Make() {
        DraggableSetup setup;
        setup.gravityScale = 0;
        return MakeDraggable<T>(Objects(), setup, "Character");
    }
};

TEST_F(RegistryTest, FirstObjectKeepsItsIdUntilItLeaves) {
    auto& first = Make<game::Human>();
    auto& second = Make<game::Human>();
    first.data.humanCharacterId = second.data.humanCharacterId = 3;
    World::Authentication(&first);
    // Registering the holder again changes nothing: the list has one entry after all three calls.
    World::Authentication(&first);
    World::Authentication(&second);
    EXPECT_EQ(world->authenticationData.HumanCharacters.size(), 1u);
    EXPECT_TRUE(World::IsAuthentication(&first));
    EXPECT_FALSE(World::IsAuthentication(&second));
    // The second object was refused id 3, so its leaving must not free the id.
    World::Deauthentication(&second);
    EXPECT_TRUE(World::IsAuthentication(&first));
    World::Deauthentication(&first);
    World::Authentication(&second);
    EXPECT_TRUE(World::IsAuthentication(&second));
}

TEST_F(RegistryTest, NegativeIdsAndIgnoringItemsAreNeverRegistered) {
    auto& generic = Make<game::Spirit>();
    // The spirit's data is left as made, and that default id must not register.
    World::Authentication(&generic);
    EXPECT_FALSE(World::IsAuthentication(&generic));
    auto& item = Make<game::Item>();
    item.data.specialItemId = 1;
    // The id stays 1 throughout and only this flag changes, so the refusal comes from the flag.
    item.ignoreAuthentication = true;
    World::Authentication(&item);
    EXPECT_FALSE(World::IsAuthentication(&item));
    item.ignoreAuthentication = false;
    World::Authentication(&item);
    EXPECT_TRUE(World::IsAuthentication(&item));
}

// A plain TEST, so no fixture builds a world; only the engine exists, created before the scene
// object. Actions return without effect, and queries answer false or null.
TEST(RegistryWithoutAWorld, EveryOperationAnswersNone) {
    engine::Engine eng;
    auto& o = engine::SceneObject::Create("Human");
    auto& h = o.AddComponent<game::Human>();
    h.data.humanCharacterId = 1;
    World::Authentication(&h);
    EXPECT_FALSE(World::IsAuthentication(&h));
    World::RemoveFromAllArea(&h);
    EXPECT_EQ(World::CurrentArea(), nullptr);
    EXPECT_EQ(World::GetAreaParent(o), nullptr);
    EXPECT_FALSE(World::IsInParent(o.GetTransform()));
    EXPECT_FALSE(World::IsUpdatingCache());
    EXPECT_EQ(World::GetCacheObjectParent(), nullptr);
}

// Animals: one per evolution line, whatever the stage. A content root of its own holds a line of
// three stages whose templates carry the character ids 10, 11 and 12.
class EvolutionLineTest : public RegistryTest {
public:
    // Later stages are reached as kBaby + 1 and kBaby + 2, so the three enum values must be
    // consecutive.
    static constexpr int kBaby = static_cast<int>(game::DragonPrefab::FireDragon_Baby);
    testsupport::TempDir content;
    void SetUp() override {
        RegistryTest::SetUp();
        content.Write("settings.json", testsupport::ReadFileBytes(GAME_CONTENT_DIR "/settings.json"));
        content.Write("config/AnimalConfig.json", R"({
            "$class": "AnimalConfig",
            "prefab": {"dragon": {"FireDragon_Baby": "Baby", "FireDragon_Junior": "Junior",
                                  "FireDragon_Perfect": "Perfect"}},
            "evolution": {"lines": [{"stages": [{"animalData": "DragonPrefab:FireDragon_Baby"},
                                                {"animalData": "DragonPrefab:FireDragon_Junior"},
                                                {"animalData": "DragonPrefab:FireDragon_Perfect"}]}]}})");
        const char* stages[] = {"Baby", "Junior", "Perfect"};
        // For i = 1 this writes templates/Junior.json with character id 11 and prefab id kBaby +
        // 1.
        for (int i = 0; i < 3; i++)
            content.Write(
                std::string("templates/") + stages[i] + ".json",
                std::string(R"({"components": [{"type": "Animal", "data": {"animalCharacterId": )") +
                    std::to_string(10 + i) + R"(, "typeId": 6, "prefabId": )" + std::to_string(kBaby + i) +
                    "}}]}");
        // The root changes first and the caches are dropped after it, so the next read comes from
        // the new files and not from what was loaded earlier.
        engine::Assets::SetContentRoot(content.Path());
        engine::Assets::ClearCache();
        game::AnimalConfig::Unload();
    }
    // Content root and caches are static state, so they are put back for the tests that follow.
    void TearDown() override {
        engine::Assets::SetContentRoot("content");
        engine::Assets::ClearCache();
        game::AnimalConfig::Unload();
        RegistryTest::TearDown();
    }
    game::Animal& Animal(int id, int typeId, int prefabId) {
        auto& a = Make<game::Animal>();
        a.data.animalCharacterId = id;
        a.data.typeId = typeId;
        a.data.prefabId = prefabId;
        return a;
    }
};

TEST_F(EvolutionLineTest, LaterStageOfARegisteredLineIsRefusedAnotherLineIsNot) {
    // If this stage belonged to no line, the refusal below would prove nothing, so the test stops
    // here.
    ASSERT_GE(game::AnimalConfig::Evolution().GetLineIndex(game::AnimalData(6, 0, 0, kBaby + 2)), 0);
    auto& baby = Animal(10, 6, kBaby);
    World::Authentication(&baby);
    ASSERT_TRUE(World::IsAuthentication(&baby));
    // Ids 12 and 10 differ, so only the shared line can refuse this one.
    auto& perfect = Animal(12, 6, kBaby + 2);
    World::Authentication(&perfect);
    EXPECT_FALSE(World::IsAuthentication(&perfect));
    // An animal of no line is refused only by its own id.
    auto& cat = Animal(1, 1, 0);
    World::Authentication(&cat);
    EXPECT_TRUE(World::IsAuthentication(&cat));
    auto& otherCat = Animal(1, 1, 0);
    World::Authentication(&otherCat);
    EXPECT_FALSE(World::IsAuthentication(&otherCat));
    // Once the baby leaves, the line is free again.
    World::Deauthentication(&baby);
    // The same object refused earlier is tried again: a refusal leaves no mark.
    World::Authentication(&perfect);
    EXPECT_TRUE(World::IsAuthentication(&perfect));
}

}  // namespace
