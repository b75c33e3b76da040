// The window front end's drawing, offscreen with the software renderer as screenshots and the
// window use it: one frame of an area with 200 objects (the frame budget is 33 ms at 30 frames a
// second), the same frame when nothing changed, and start-up (fonts opened, every picture of the
// frame made, first frame drawn).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/Offscreen.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 30.0;

// An area of the sample's sprite library seen at 1280 x 720: sky, ground, a light, and 200
// objects (props, characters, a few labels and unknown names) spread over the view.
struct Area {
    engine::Engine eng;
    explicit Area(float light = 1) {
        engine::Log::SetMinLevel(engine::LogLevel::Warning);
        engine::Assets::SetContentRoot(GAME_CONTENT_DIR);
        engine::Screen::SetSize(1280, 720);
        engine::SceneObject& cam = engine::SceneObject::Create("Camera");
        cam.GetTransform().SetPosition({640, 0, -1000});
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(360);
        engine::SceneObject::Create("Light").AddComponent<engine::Light2D>().SetIntensity(light);
        auto& sky = engine::SceneObject::Create("Sky").AddComponent<engine::Sprite>();
        sky.SetSprite("sky");
        sky.SetDimensions({4000, 768});
        engine::SceneObject& groundObject = engine::SceneObject::Create("Ground");
        groundObject.GetTransform().SetPosition({640, -300, 200});
        groundObject.AddComponent<engine::SpriteRenderer>().SetSprite("ground");
        const std::vector<std::string> names{"crate",      "balloon",     "human_duchess",
                                             "block_zone", "button_home", "icon_star",
                                             "icon_heart", "button_gift", "not_in_the_library"};
        for (int i = 0; i < 200; i++) {
            engine::SceneObject& o = engine::SceneObject::Create("Object" + std::to_string(i));
            o.GetTransform().SetPosition({static_cast<float>(40 + (i * 97) % 1200),
                                          static_cast<float>(-250 + (i * 53) % 500),
                                          static_cast<float>(i % 7)});
            if (i % 20 == 19) {
                auto& t = o.AddComponent<engine::TextMesh>();
                t.SetCharacterSize(28);
                t.SetText("<#203060>Label</color> " + std::to_string(i));
            } else {
                auto& r = o.AddComponent<engine::SpriteRenderer>();
                r.SetSprite(names[static_cast<size_t>(i) % names.size()]);
                r.SetFlipX(i % 3 == 0);
            }
        }
    }
};

// Runs `frame` for the benchmark's iterations and reports the mean time of one as a fraction of
// the 33 ms frame ("of_frame", 0.1 = a tenth of the frame).
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["of_frame"] = ms / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}

// Drawn in full every time; the argument is the main light's intensity in percent (100 by day;
// below it the world is darkened, which costs one more pass over the screen, and more when
// something lit is drawn over the heads-up display).
void BM_FrameOf200Objects(benchmark::State& state) {
    Area area(static_cast<float>(state.range(0)) / 100.0f);
    engine::OffscreenCanvas canvas;
    canvas.Render();
    MeasureFrames(state, [&] { canvas.Render(true); });
}
BENCHMARK(BM_FrameOf200Objects)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

// A frame that looks like the last one is planned and compared, not drawn.
void BM_UnchangedFrameOf200Objects(benchmark::State& state) {
    Area area;
    engine::OffscreenCanvas canvas;
    canvas.Render();
    MeasureFrames(state, [&] { canvas.Render(false); });
}
BENCHMARK(BM_UnchangedFrameOf200Objects)->Unit(benchmark::kMillisecond);

void BM_FrontEndStartUp(benchmark::State& state) {
    Area area;
    for (auto _ : state) {
        engine::OffscreenCanvas canvas;
        canvas.Render();
        benchmark::DoNotOptimize(canvas.At(0, 0));
    }
}
BENCHMARK(BM_FrontEndStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
