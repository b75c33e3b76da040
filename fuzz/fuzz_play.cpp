// Touches from any bytes on the sample game: the game starts as the game binary starts it (the
// start-up scene on a first-run save), the bytes become touches of up to four fingers (presses,
// moves, drags, releases at screen points or at the objects of the area shown; see TouchBytes.h)
// over its first ten seconds, handed to its scripted input as their frames come, and the game
// runs a second beyond them, then closes as a player would, so it saves.
//
// `fuzz_play --encode SCRIPT OUT` writes the bytes of a touch script of the game binary's
// --script format instead, for the seed corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "SampleGame.h"
#include "TouchBytes.h"
#include "engine/render/Camera.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/World.h"

namespace {

constexpr double kTouchSeconds = 10;
constexpr double kSettleSeconds = 1;

int EncodeScript(const char* scriptPath, const char* outPath) {
    engine::ScriptedInput script;
    if (!script.LoadFile(scriptPath)) return 1;
    std::vector<engine::PointerEvent> events;
    script.Collect(1e300, events);
    const std::string bytes = touchbytes::Encode(events);
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out) return 0;
    std::fprintf(stderr, "fuzz_play: cannot write %s\n", outPath);
    return 1;
}

// Where a point is on the screen now. An aimed point is at one of the draggable objects of the
// area shown (in the hierarchy's order), or at the middle of the screen while there are none.
engine::Vector2 ScreenPoint(const touchbytes::Point& p, fuzzgame::SampleGame& game) {
    if (!p.aimed) return p.screen;
    const engine::Vector2 middle{touchbytes::kScreenWidth / 2, touchbytes::kScreenHeight / 2};
    game::Area* area = game::World::CurrentArea();
    engine::Transform* parent = area ? area->DraggableObjectParent() : nullptr;
    engine::Camera* camera = game.Camera();
    if (!parent || !camera) return middle + p.offset;
    const std::vector<game::DraggableObject*> objects =
        parent->GetSceneObject().GetComponentsInChildren<game::DraggableObject>(false);
    if (objects.empty()) return middle + p.offset;
    const game::DraggableObject& target = *objects[p.object % objects.size()];
    return camera->WorldToScreenPoint(target.GetTransform().GetPosition()).XY() + p.offset;
}

void Hand(const touchbytes::Touch& t, fuzzgame::SampleGame& game) {
    const double time = t.frame * touchbytes::kFrame;
    const engine::Vector2 at = ScreenPoint(t.point, game);
    engine::ScriptedInput& script = game.Script();
    switch (t.what) {
        case touchbytes::Press:
            script.Press(time, t.finger, at);
            break;
        case touchbytes::Move:
            script.Move(time, t.finger, at);
            break;
        case touchbytes::Release:
            script.Release(time, t.finger, at);
            break;
        case touchbytes::Drag:
            script.Drag(time, t.finger, at, ScreenPoint(t.end, game), t.length * touchbytes::kFrame,
                        t.length);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc == 4 && std::string_view((*argv)[1]) == "--encode") {
        engine::Log::SetStderr(true);
        std::exit(EncodeScript((*argv)[2], (*argv)[3]));
    }
    fuzzgame::SetUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<touchbytes::Touch> touches = touchbytes::Decode(data, size, kTouchSeconds);
    fuzzgame::SampleGame game;
    if (!game.LoadStartup()) return 0;
    size_t next = 0;
    const double end = kTouchSeconds + kSettleSeconds - 1e-9;
    while (game.Now() < end) {
        // The touches of the coming frame, aimed at where things stand after the last one.
        const double frameEnd = game.Now() + touchbytes::kFrame + 1e-9;
        for (; next < touches.size() && touches[next].frame * touchbytes::kFrame <= frameEnd; next++)
            Hand(touches[next], game);
        game.Frame();
    }
    return 0;
}
