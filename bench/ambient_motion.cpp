// The sky land's ambient motion at work on the sample content (release build, headless): one frame
// while the camera scrolls to and fro across the area, with 40 wandering objects (copies of the
// wandering bird and cloud) and 10 parallax layers (copies of the three layers), against the same
// scrolling frame with the area's own ambience alone. The frames are also given as a fraction of
// the game's 33 ms frame.
#include <benchmark/benchmark.h>


#include "app/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr const char* kWanderers[] = {"WanderingBird", "WanderingCloud"};
constexpr const char* kLayers[] = {"ParallaxFar", "ParallaxMid", "ParallaxNear"};

// `count` copies, in turn, of the named objects of the area's environment; false when one is
// missing.
template <size_t N>
bool Copies(game::Area& area, const char* const (&names)[N], int count) {
    engine::Transform* parent = area.EnvironmentParent();
    for (int i = 0; i < count; i++) {
        engine::Transform* original = parent->Find(names[static_cast<size_t>(i) % N]);
        if (!original) return false;
        engine::SceneObject* copy = engine::Instantiate(&original->GetSceneObject(), parent);
        const engine::Vector3 at = original->GetPosition();
        copy->GetTransform().SetPosition({at.x + 70.0f * static_cast<float>(i), at.y, at.z});
    }
    return true;
}

void BM_SkyLand_ScrollingFrame(benchmark::State& state) {
    benchsupport::SampleScene game({});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::World::instance->SwitchArea(game::AreaId::SkyLand);
    game.eng->Advance(1.5f);
    game::Area* sky = game::World::CurrentArea();
    if (!sky || sky->areaId != static_cast<int>(game::AreaId::SkyLand))
        return state.SkipWithError("the sky land is not shown");
    const bool extra = state.range(0) != 0;
    // The area's own two wanderers and three layers, and as many copies as make 40 and 10.
    if (extra && (!Copies(*sky, kWanderers, 38) || !Copies(*sky, kLayers, 7)))
        return state.SkipWithError("the sky land's ambience is missing");
    game.eng->Advance(0.5f);
    game::PlayScreen* play = game::GameManager::GetPlayScreen();
    float x = 700, step = 40;
    for (auto _ : state) {
        // The camera runs along the area and back, as a finger's drag would move it.
        if (x + step > sky->areaLength - 700 || x + step < 700) step = -step;
        x += step;
        play->SetCameraPosition(x);
        game.eng->RunFrame(kFrame);
    }
    state.counters["wanderers"] = extra ? 40 : 2;
    state.counters["layers"] = extra ? 10 : 3;
    state.counters["frame_fraction"] =
        benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkyLand_ScrollingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
