// The validator's check that content lists each spot, crop plot, hanger and costume stand under one
// owner that switches its mode: doors and curtains by their child lists, lock zones by their lock
// lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "environment/Curtain.h"
#include "environment/Door_Swing.h"
#include "environment/LockZone.h"
#include "environment/ModeTargets.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "tools/validate/KindChecks.h"

namespace {

// Picks out the reports about owners, since CheckKinds also logs what these bare spots and doors
// lack, and those lines must not count here.
std::vector<std::string> OwnerLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& l : log.Lines())
        if (l.find("is listed by") != std::string::npos) lines.push_back(l);
    return lines;
}

TEST(ModeOwnersTest, ATargetOfTwoOwnersIsNamedOnceWithBoth) {
    engine::Engine eng;
    engine::SceneObject& room = engine::SceneObject::Create("Room");
    room.SetActive(false);
    const auto child = [&room](const char* name) -> engine::SceneObject& {
        return engine::SceneObject::Create(name, &room.GetTransform());
    };
    // The shelf is the one target with two owners: the wardrobe and the lock zone. The chair and
    // the sill each have a single owner and must stay out of the report, which is what makes the
    // expected count 1.
    auto& shelf = child("Shelf").AddComponent<game::KeepSpot>();
    auto& chair = child("Chair").AddComponent<game::SitSpot>();
    auto& sill = child("Sill").AddComponent<game::KeepSpot>();
    auto& wardrobe = child("Wardrobe").AddComponent<game::Door_Swing>();
    wardrobe.childSet.targets.keepSpots = {&shelf, &shelf};  // twice by one owner: no conflict
    wardrobe.childSet.targets.sitSpots = {&chair};
    auto& zone = child("Zone").AddComponent<game::LockZone>();
    zone.targets.keepSpots = {&shelf};
    // An empty entry in a list has to be passed over, neither followed nor counted as a target.
    zone.targets.sitSpots = {nullptr};
    auto& curtain = child("Curtain").AddComponent<game::Curtain>();
    curtain.childSet.targets.keepSpots = {&sill};

    engine::LogCapture log;
    validate::CheckKinds("areas/Room.json", room);
    const std::vector<std::string> lines = OwnerLines(log);
    // An ASSERT, because lines[0] is read next and must exist.
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(log.Lines());
    // Each owner is given with its type, its path and the name of the list, which differs by kind:
    // childKeepSpots for a door, lockKeepSpots for a zone.
    EXPECT_NE(
        lines[0].find("\"Room/Shelf\" KeepSpot is listed by Door_Swing Room/Wardrobe (childKeepSpots) and "
                      "by LockZone Room/Zone (lockKeepSpots)"),
        std::string::npos)
        << lines[0];
}

}  // namespace
