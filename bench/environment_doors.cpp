// A door at work on the sample content (release build, headless): a swinging door whose child set
// lists 50 keep spots, each keeping an apple, closed (every spot to Lock, each apple into the Lock
// drag mode) and opened again (Normal, the Child drag mode) without animation.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/World.h"

namespace {

// Times a door's switching through direct Close and Open calls, not through touches. Each spot and
// the door are assembled while inactive and switched on once their pointers are set. The door's
// target list and the apple list are filled in the same loop, so one index pairs a spot with its
// apple. Only after the game has run briefly do the spots take their apples, and it runs again
// before timing starts.
constexpr int kSpots = 50;

// A keep spot at `x` on the area's ground line with its extent, detector and keep box.
game::KeepSpot& MakeKeepSpot(game::Area& area, float x) {
    engine::SceneObject& o = engine::SceneObject::Create("Spot", area.EnvironmentParent());
    // Stays off until the colliders, detector and sorting group below are all assigned, so the
    // spot is never active half wired.
    o.SetActive(false);
    o.GetTransform().SetPosition({x, -200, 0});
    auto& spot = o.AddComponent<game::KeepSpot>();
    engine::SceneObject& extent = engine::SceneObject::Create("Extent", &o.GetTransform());
    extent.SetLayer(12);
    // The y offset of 10 is half the box height of 20, so a box centred on its object has its
    // lower edge at the spot's own y, -200.
    extent.GetTransform().SetLocalPosition({0, 10, 5});
    auto& extentBox = extent.AddComponent<engine::BoxCollider2D>();
    extentBox.SetSize({40, 20});
    engine::SceneObject& det = engine::SceneObject::Create("Detector", &o.GetTransform());
    det.GetTransform().SetLocalPosition({0, 60, 0});
    auto& detBox = det.AddComponent<engine::BoxCollider2D>();
    detBox.SetTrigger(true);
    detBox.SetSize({40, 100});
    auto& detector = det.AddComponent<game::Detector>();
    detector.detectorCollider = &detBox;
    engine::SceneObject& space = engine::SceneObject::Create("Space", &o.GetTransform());
    space.GetTransform().SetLocalPosition({0, 40, 0});
    auto& spaceBox = space.AddComponent<engine::BoxCollider2D>();
    spaceBox.SetTrigger(true);
    spaceBox.SetSize({40, 60});
    spot.extentCollider = &extentBox;
    spot.detector = &detector;
    spot.layoutSpace = &spaceBox;
    spot.layoutMode = game::SpotLayoutMode::Space;
    spot.sortingGroup = &o.AddComponent<engine::SortingGroup>();
    o.SetActive(true);
    return spot;
}

// Adds a touch target of 100 by 100 as a child of the door. The door needs one for each state, and
// the item is told explicitly which box to use.
engine::TouchItem& MakeUiItem(engine::SceneObject& door, const char* name) {
    engine::SceneObject& o = engine::SceneObject::Create(name, &door.GetTransform());
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize({100, 100});
    auto& item = o.AddComponent<engine::TouchItem>();
    item.SetCollider(&box);
    return item;
}

void BM_Door_CloseAndOpenOver50Spots(benchmark::State& state) {
    benchsupport::SampleScene game({"Food_Apple"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::Area& area = *game::World::CurrentArea();
    engine::SceneObject& doorObject = engine::SceneObject::Create("Door", area.EnvironmentParent());
    doorObject.SetActive(false);
    auto& door = doorObject.AddComponent<game::Door_Swing>();
    door.onStateUiItem = &MakeUiItem(doorObject, "OnUi");
    door.offStateUiItem = &MakeUiItem(doorObject, "OffUi");
    door.starterDoorState = true;
    std::vector<game::Item*> apples;
    // Leaves a margin of 100 at the left end and at least that at the right. With an area length
    // of 3200 the step is 60, and the spots run from x 100 to 3040.
    const float step = (area.areaLength - 200) / kSpots;
    for (int i = 0; i < kSpots; i++) {
        game::KeepSpot& spot = MakeKeepSpot(area, 100 + step * static_cast<float>(i));
        door.childSet.targets.keepSpots.emplace_back(&spot);
        engine::SceneObject* copy =
            engine::Instantiate(engine::Assets::GetTemplate("Food_Apple"), spot.GetTransform().GetPosition(),
                                engine::Quaternion{}, area.DraggableObjectParent());
        apples.push_back(copy->GetComponent<game::Item>());
    }
    doorObject.SetActive(true);
    game.eng->Advance(0.1f);
    // False leaves out the animation, as in the timed calls.
    for (size_t i = 0; i < apples.size(); i++) {
        door.childSet.targets.keepSpots[i]->AddChildItem(apples[i], false);
    }
    game.eng->Advance(0.5f);
    int locked = 0;
    // Each pass ends with the door open, so the next Close again has a change to make.
    for (auto _ : state) {
        door.Close(false);
        state.PauseTiming();
        // Counted before Open, which takes the apples out of Lock, and with the clock stopped.
        // Each match adds 1, so three passes with all apples locked give 150, averaged to 50.
        for (game::Item* a : apples) locked += a->GetDraggableMode() == game::DraggableMode::Lock;
        state.ResumeTiming();
        door.Open(false);
    }
    // Apples in the Lock drag mode after each close: all 50 when every spot took its apple.
    state.counters["locked_per_close"] =
        benchmark::Counter(static_cast<double>(locked), benchmark::Counter::kAvgIterations);
    // Two switches per pass: 100 microseconds for a pass reads as 50 per switch.
    state.counters["per_switch"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Door_CloseAndOpenOver50Spots)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
