// The costume stand at work on the sample content (release build, headless): one frame of the top
// deck with 30 cups held by fingers and moved over the stand's eight detectors (each frame the
// cups step from one detector to the next, so that every frame brings enters, exits, tracking and
// focus depth), against the same frame with the cups resting beside the stand. The frame is also
// given as a fraction of the game's 33 ms frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "fixed-objects/Mannequin.h"
#include "items/Item.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;

game::Mannequin* OpenTopDeck(benchsupport::SampleScene& game) {
    game::World::instance->SwitchArea(game::AreaId::TopDeck);
    game.eng->Advance(1.5f);
    game::Area* deck = game::World::CurrentArea();
    engine::Transform* t = deck ? deck->EnvironmentParent()->Find("TopDeckMannequin/Mannequin") : nullptr;
    game::Mannequin* m = t ? t->GetSceneObject().GetComponent<game::Mannequin>() : nullptr;
    return m && m->IsInitialized() ? m : nullptr;
}

void BM_Mannequin_FrameWithObjectsDraggedOverItsDetectors(benchmark::State& state) {
    benchsupport::SampleScene game({"Misc_Cup_01"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::Mannequin* m = OpenTopDeck(game);
    if (!m) return state.SkipWithError("the top deck has no ready costume stand");
    const auto& d = m->specialDetectors;
    const std::vector<engine::Vector3> over = {
        d.head->GetTransform().GetPosition(),     d.eye->GetTransform().GetPosition(),
        d.leftEar->GetTransform().GetPosition(),  d.rightEar->GetTransform().GetPosition(),
        d.back->GetTransform().GetPosition(),     d.body->GetTransform().GetPosition(),
        d.leftHand->GetTransform().GetPosition(), d.rightHand->GetTransform().GetPosition()};
    const bool dragged = state.range(0) != 0;
    std::vector<game::Item*> cups;
    game::Area* deck = game::World::CurrentArea();
    for (int i = 0; i < 30; i++) {
        engine::SceneObject* o = engine::Instantiate(engine::Assets::GetTemplate("Misc_Cup_01"),
                                                     {3500.0f + 10.0f * static_cast<float>(i), -175, 0},
                                                     engine::Quaternion{}, deck->DraggableObjectParent());
        if (auto* c = o ? o->GetComponent<game::Item>() : nullptr) cups.push_back(c);
    }
    game.eng->Advance(1.0f);
    // Held by a finger: gravity off while carried, as a drag has it.
    for (game::Item* c : cups) {
        c->isTouching = dragged;
        c->isDragging = dragged;
        if (dragged) c->SuspendGravity();
    }
    size_t frame = 0;
    for (auto _ : state) {
        if (dragged)
            for (size_t i = 0; i < cups.size(); i++) {
                engine::Vector3 at = over[(i + frame) % over.size()];
                at.z = -400;
                cups[i]->GetTransform().SetPosition(at);
            }
        game.eng->RunFrame(kFrame);
        frame++;
    }
    size_t tracked = m->trackedHeadObjects.size() + m->trackedEyeObjects.size() +
                     m->trackedLeftEarObjects.size() + m->trackedRightEarObjects.size() +
                     m->trackedBackObjects.size() + m->trackedBodyObjects.size() +
                     m->trackedLeftHandObjects.size() + m->trackedRightHandObjects.size();
    state.counters["tracked"] = static_cast<double>(tracked);
    state.counters["frame_fraction"] = benchmark::Counter(
        kFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mannequin_FrameWithObjectsDraggedOverItsDetectors)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
