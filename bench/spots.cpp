// The holding spots at work on the sample content (release build, headless):
//  - 100 drags released over an area with 30 spots: each release is offered to the spot under
//    it (the drop test on the detector's range), refused because the seat is taken, and pushed
//    out of the spot's extent (the extent cast, the ground cast and the 0.25 s move started);
//  - the water area's layout with 30 occupants: every swimmer placed again, each placing followed
//    by the depth pass over its kind.
#include <benchmark/benchmark.h>

#include <vector>

#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "spots/SitSpot.h"
#include "spots/WaterArea.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/World.h"

namespace {

constexpr int kSpots = 30;
constexpr int kReleases = 100;
constexpr int kSwimmers = 30;

// A spot of kind T at `x` on the ground line of the area, with an extent 60 wide, a detector
// above it and its layout point or box; awake when returned.
template <class T>
T& MakeSpot(game::Area& area, float x, float width) {
    engine::SceneObject& o = engine::SceneObject::Create("Spot", area.EnvironmentParent());
    o.SetActive(false);
    o.GetTransform().SetPosition({x, -200, 0});
    T& spot = o.AddComponent<T>();
    engine::SceneObject& extent = engine::SceneObject::Create("Extent", &o.GetTransform());
    extent.SetLayer(12);
    extent.GetTransform().SetLocalPosition({0, 50, 5});
    auto& extentBox = extent.AddComponent<engine::BoxCollider2D>();
    extentBox.SetSize({width, 100});
    engine::SceneObject& det = engine::SceneObject::Create("Detector", &o.GetTransform());
    det.GetTransform().SetLocalPosition({0, 150, 0});
    auto& detBox = det.AddComponent<engine::BoxCollider2D>();
    detBox.SetTrigger(true);
    detBox.SetSize({width, 300});
    auto& detector = det.AddComponent<game::Detector>();
    detector.detectorCollider = &detBox;
    engine::SceneObject& point = engine::SceneObject::Create("Point", &o.GetTransform());
    spot.extentCollider = &extentBox;
    spot.detector = &detector;
    spot.sortingGroup = &o.AddComponent<engine::SortingGroup>();
    if constexpr (std::is_same_v<T, game::SitSpot>) spot.seatPoint = &point;
    if constexpr (std::is_same_v<T, game::WaterArea>) {
        auto& space = point.AddComponent<engine::BoxCollider2D>();
        space.SetSize({width, 300});
        point.GetTransform().SetLocalPosition({0, 150, 0});
        spot.waterSpace = &space;
    }
    o.SetActive(true);
    return spot;
}

game::Human& MakeHuman(game::Area& area, engine::Vector3 at) {
    engine::SceneObject* t = engine::Assets::GetTemplate("Human_Princess");
    engine::SceneObject* copy =
        engine::Instantiate(t, at, engine::Quaternion{}, area.DraggableObjectParent());
    return *copy->GetComponent<game::Human>();
}

void BM_Release_100Drags_OverAnAreaWith30Spots(benchmark::State& state) {
    benchsupport::SampleScene game({"Human_Princess"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::Area& area = *game::World::CurrentArea();
    std::vector<game::SitSpot*> spots;
    const float step = (area.areaLength - 200) / kSpots;
    for (int i = 0; i < kSpots; i++) spots.push_back(&MakeSpot<game::SitSpot>(area, 100 + step * i, 60));
    game.eng->Advance(0.1f);
    for (game::SitSpot* s : spots)
        s->AddChildHuman(&MakeHuman(area, s->GetTransform().GetPosition() + engine::Vector3{0, 100, 0}),
                         false);
    std::vector<game::Human*> dropped;
    for (int i = 0; i < kReleases; i++) {
        const engine::Vector3 over = spots[static_cast<size_t>(i % kSpots)]->GetTransform().GetPosition();
        dropped.push_back(&MakeHuman(area, over + engine::Vector3{0, 100, 0}));
    }
    game.eng->Advance(0.5f);
    int pushed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kReleases; i++) {
            game::Human& h = *dropped[static_cast<size_t>(i)];
            engine::Tweens::Kill(h.MoveTweenId());
            h.NormalMode();
            const engine::Vector3 over = spots[static_cast<size_t>(i % kSpots)]->GetTransform().GetPosition();
            h.GetTransform().SetPosition(over + engine::Vector3{0, 100, 0});
        }
        state.ResumeTiming();
        for (int i = 0; i < kReleases; i++)
            spots[static_cast<size_t>(i % kSpots)]->OnTrackedObjectDrop(*dropped[static_cast<size_t>(i)]);
        state.PauseTiming();
        for (game::Human* h : dropped) pushed += h->GetDraggableMode() == game::DraggableMode::Lock;
        state.ResumeTiming();
    }
    state.counters["pushed_per_release"] =
        benchmark::Counter(static_cast<double>(pushed) / kReleases, benchmark::Counter::kAvgIterations);
    state.counters["per_release"] = benchmark::Counter(
        kReleases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Release_100Drags_OverAnAreaWith30Spots)->Unit(benchmark::kMicrosecond);

void BM_WaterLayout_30Occupants(benchmark::State& state) {
    benchsupport::SampleScene game({"Human_Princess"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::Area& area = *game::World::CurrentArea();
    game::WaterArea& water = MakeSpot<game::WaterArea>(area, 1200, 1200);
    game.eng->Advance(0.1f);
    for (int i = 0; i < kSwimmers; i++)
        water.AddChildHuman(&MakeHuman(area, {700.0f + 33 * i, -150.0f + 8 * (i % 30), 0}), false);
    for (auto _ : state) water.OrganizeAllChildHuman(false);
    state.counters["occupants"] = static_cast<double>(water.childHumans.size());
}
BENCHMARK(BM_WaterLayout_30Occupants)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
