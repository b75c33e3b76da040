// The validator's checks of the bin, the item spawner and the mines: each missing reference and a
// mine's weights beyond its finds are named with the object, and a sound machine says nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "fixed-objects/Bin.h"
#include "fixed-objects/ItemSpawner.h"
#include "fixed-objects/Mine.h"
#include "spots/KeepSpot.h"
#include "tools/validate/KindChecks.h"

namespace {

// Matches by plain substring, so a part such as "Room/Stone" also picks up lines about
// "Room/StoneDetector".
std::vector<std::string> LinesNaming(const engine::LogCapture& log, const std::string& part) {
    std::vector<std::string> lines;
    for (const std::string& l : log.Lines())
        if (l.find(part) != std::string::npos) lines.push_back(l);
    return lines;
}

TEST(BinSpawnerMinesChecksTest, MissingPartsAndStrayWeightsAreNamed) {
    engine::Engine eng;
    engine::SceneObject& room = engine::SceneObject::Create("Room");
    // Switched off before the children are made, so their components are added under an inactive
    // parent and can have their fields set afterwards without having woken half built.
    room.SetActive(false);
    const auto child = [&room](const char* name) -> engine::SceneObject& {
        return engine::SceneObject::Create(name, &room.GetTransform());
    };
    child("Bin").AddComponent<game::Bin>();
    child("Spawner").AddComponent<game::ItemSpawner>();
    auto& spot = child("Spot").AddComponent<game::KeepSpot>();
    auto& pile = child("Pile").AddComponent<game::MineSand>();
    // One find against two weights: the second weight, 1, belongs to nothing. The cooldown below
    // runs from 8 down to 5, so both are reported besides the missing references of the pile.
    pile.resultItemsData = {game::ItemData(1, 0, 0, 7)};
    pile.resultItemChances = {3, 1};
    pile.spawnCooldown = {8, 5};
    // A sound stone: every part, as many weights as finds.
    auto& stone = child("Stone").AddComponent<game::MineStone>();
    stone.detector = &child("StoneDetector").AddComponent<game::Detector>();
    stone.keepSpot = &spot;
    stone.fullObject = &child("Full");
    stone.halfObject = &child("Half");
    stone.resultItemsData = {game::ItemData(1, 0, 0, 7)};
    stone.resultItemChances = {1};

    // Starts once the room is built, so that the lines compared below come from the check alone.
    engine::LogCapture log;
    validate::CheckKinds("areas/Room.json", room);
    // Both texts must stand in the same line; a message about one object cannot satisfy an
    // expectation about another.
    const auto has = [&log](const std::string& who, const std::string& what) {
        for (const std::string& l : LinesNaming(log, who))
            if (l.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Room/Bin", "Bin sets no extentCollider, detector, dropPoint, removePoint"))
        << testing::PrintToString(log.Lines());
    EXPECT_TRUE(has("Room/Spawner", "sets no keepSpot; it offers nothing"));
    EXPECT_TRUE(has("Room/Pile", "MineSand sets no detector, keepSpot, fullObject, halfObject"));
    EXPECT_TRUE(has("Room/Pile", "MineSand has 2 resultItemChances but 1 resultItemsData"));
    EXPECT_TRUE(has("Room/Pile", "MineSand has spawnCooldown (8, 5)"));
    // By the substring match this also demands silence about the stone's detector object, whose
    // path starts the same way.
    EXPECT_TRUE(LinesNaming(log, "Room/Stone").empty()) << testing::PrintToString(log.Lines());
}

}  // namespace
