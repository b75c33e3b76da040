// The sample world played end to end: the Game scene loaded from the sample content on a save
// file, the Play screen opened, and scripted touches at 30 frames a second. What is checked is
// what a player sees (where things stand, the camera) and what the save holds.
#include <gtest/gtest.h>

#include <memory>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "characters/human/Human.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Visibility.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "support/TempDir.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/World.h"
#include "support/QuestsDone.h"

using game::DraggableMode;
using game::DraggableObject;
using game::GameManager;

namespace {

// One run of the game on the sample content, from loading the Game scene to quitting.
class GameRun {
public:
    explicit GameRun(const std::string& savePath) {
        engine::Services::Reset();
        game::GameData::Shutdown();
        engine::Assets::SetContentRoot(GAME_CONTENT_DIR);
        game::GameHost::RegisterComponents();
        eng = std::make_unique<engine::Engine>();
        game::GameHost::SetUpEngine(*eng);
        game::GameHost::OpenSave(savePath);
        // As start-up leaves it: the store loaded and writable, then the Game scene.
        game::GameData::Init(false);
        testsupport::CompleteAllQuests();
        loaded = engine::Assets::LoadSceneNow("Game");
        eng->Advance(1.1f);
        // The Home screen's Play button comes with the play screen; until then the switch is asked
        // for directly.
        GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng->Advance(1.1f);
    }
    ~GameRun() {
        if (eng) Quit();
    }
    // The player closes the game: pause and quit notices (the game saves), then everything goes.
    void Quit() {
        game::GameHost::Close(*eng);
        game::GameHost::TearDown(eng);
        engine::Assets::SetContentRoot("content");
    }

    engine::Engine& Eng() { return *eng; }
    engine::Camera& Camera() { return *GameManager::GetMainCamera(); }
    game::Area& Starter() { return *game::World::CurrentArea(); }
    template <class T = DraggableObject>
    T& Object(const char* name) {
        engine::Transform* t = Starter().DraggableObjectParent()->Find(name);
        EXPECT_NE(t, nullptr) << name;
        return *t->GetSceneObject().GetComponent<T>();
    }
    engine::ScriptedInput& Script() { return eng->GetModule<engine::InputModule>()->Script(); }
    double Now() const { return eng->GetTimeState().unscaledTime; }
    engine::Vector2 ScreenOf(engine::Vector3 world) { return Camera().WorldToScreenPoint(world).XY(); }
    float PixelsToWorld() { return Camera().ScreenExtents().width / 1280.0f; }

    bool loaded = false;

private:
    std::unique_ptr<engine::Engine> eng;
};

float X(DraggableObject& d) {
    return d.GetTransform().GetPosition().x;
}
float Y(DraggableObject& d) {
    return d.GetTransform().GetPosition().y;
}

// Presses the object where it stands, holds still for `hold` seconds, then moves the finger by
// `by` pixels in `steps` moves over `seconds`.
void PressHoldAndMove(GameRun& run, DraggableObject& d, float hold, engine::Vector2 by, int steps,
                      float seconds) {
    const engine::Vector2 at = run.ScreenOf(d.GetTransform().GetPosition());
    const double t = run.Now() + 0.01;
    run.Script().Press(t, 1, at);
    for (int i = 1; i <= steps; i++)
        run.Script().Move(t + hold + seconds * i / steps, 1, at + by * (static_cast<float>(i) / steps));
}

TEST(SampleWorld, CrateHeldDraggedDroppedAndPushedOutCameraSwipedAndTheDuchessSavedWhereSheWasLeft) {
    testsupport::TempDir dir;
    const std::string save = dir.File("save.db");
    engine::LogCapture log;
    float duchessX = 0;
    {
        GameRun run(save);
        ASSERT_TRUE(run.loaded);
        ASSERT_EQ(game::World::CurrentArea()->areaId, 0);
        DraggableObject& crate = run.Object("Crate");
        const engine::Vector3 rest = crate.GetTransform().GetPosition();
        EXPECT_FLOAT_EQ(crate.objectRigidbody->GetGravityScale(), 0)
            << "the crate starts resting on the ground";

        // Pressed and held still: no drag before the hold is over, and the crate stays put.
        PressHoldAndMove(run, crate, 0.4f, {0, 300}, 6, 0.3f);
        run.Eng().Advance(0.2f);
        EXPECT_TRUE(crate.IsTouching());
        EXPECT_FALSE(crate.IsDragging());
        EXPECT_EQ(crate.sortingGroup->GetSortingLayerName(), "Focus");
        run.Eng().Advance(0.15f);
        EXPECT_TRUE(crate.IsDragging());
        EXPECT_FLOAT_EQ(Y(crate), rest.y);
        // Then it follows the finger 300 pixels up.
        run.Eng().Advance(0.4f);
        EXPECT_NEAR(Y(crate), rest.y + 300 * run.PixelsToWorld(), 1.0f);
        run.Script().Release(run.Now() + 0.01, 1);
        run.Eng().Advance(0.05f);
        EXPECT_FALSE(crate.IsTouching());
        EXPECT_EQ(crate.sortingGroup->GetSortingLayerName(), "Default");
        // It falls with twice the project's gravity and rests on the ground.
        const float released = Y(crate);
        run.Eng().Advance(0.2f);
        EXPECT_NEAR(released - Y(crate), 0.5f * 2 * 980 * 0.2f * 0.2f, 12.0f);
        run.Eng().Advance(1.0f);
        EXPECT_FLOAT_EQ(crate.objectRigidbody->GetGravityScale(), 0);
        EXPECT_NEAR(crate.GetBasePosition().y, -200, 25.0f);
        EXPECT_FLOAT_EQ(crate.GetTransform().GetPosition().z, crate.GetBasePosition().y / 5);

        // Dragged right into the block zone (x 1150 to 1350) and let go there: pushed out to its
        // left in a quarter of a second, 10 units clear of it.
        PressHoldAndMove(run, crate, 0.4f, {300, 0}, 6, 0.3f);
        run.Eng().Advance(0.9f);
        ASSERT_GT(X(crate) + 50, 1150);
        run.Script().Release(run.Now() + 0.01, 1);
        run.Eng().Advance(0.1f);
        EXPECT_EQ(crate.GetDraggableMode(), DraggableMode::Lock);
        EXPECT_FLOAT_EQ(crate.GetTransform().GetPosition().z, -400);
        run.Eng().Advance(0.3f);
        EXPECT_EQ(crate.GetDraggableMode(), DraggableMode::Normal);
        EXPECT_NEAR(X(crate), 1150 - 50 - 10, 0.01f);

        // A swipe on the bare ground scrolls the camera, which coasts on and comes to rest inside
        // the area.
        const float half = run.Camera().ScreenExtents().width / 2;
        const float before = run.Camera().GetTransform().GetPosition().x;
        run.Script().Press(run.Now() + 0.01, 2, {900, 60});
        run.Script().Move(run.Now() + 0.1, 2, {840, 60});
        run.Script().Release(run.Now() + 0.2, 2, {780, 60});
        game::PlayScreen& play = *GameManager::GetPlayScreen();
        run.Eng().Advance(0.05f);
        ASSERT_EQ(play.touchingScreenFingerId, 2);
        while (play.touchingScreenFingerId == 2) run.Eng().RunFrames(1);
        // The last step moved 60 pixels: the lift flings the camera on.
        const float lifted = run.Camera().GetTransform().GetPosition().x;
        EXPECT_NEAR(lifted, before + 60 * run.PixelsToWorld(), 0.01f);
        EXPECT_LT(play.touchingScreenScrollVelocity, 0);
        run.Eng().Advance(1.0f);
        const float coasted = run.Camera().GetTransform().GetPosition().x;
        EXPECT_GT(coasted, lifted);
        EXPECT_GE(coasted, half);
        EXPECT_LE(coasted, run.Starter().areaLength - half);
        run.Eng().Advance(0.5f);
        EXPECT_FLOAT_EQ(run.Camera().GetTransform().GetPosition().x, coasted);

        // The duchess, dragged 200 pixels right and let go, lands and is recorded there. The camera
        // first comes back so that she stands well inside the view, clear of the edge zones that
        // scroll it while something is dragged there.
        play.SetCameraPosition(1000);
        auto& duchess = run.Object<game::Human>("Duchess");
        PressHoldAndMove(run, duchess, 0.4f, {200, 0}, 4, 0.2f);
        run.Eng().Advance(0.8f);
        run.Script().Release(run.Now() + 0.01, 1);
        run.Eng().Advance(1.0f);
        duchessX = X(duchess);
        EXPECT_NEAR(duchessX, 700 + 200 * run.PixelsToWorld(), 1.0f);
        run.Quit();
    }
    {
        engine::PreferenceFile file(save);
        EXPECT_EQ(file.Plain().GetInt("ZUNO_World_Area_0_HumanCharacterSize", -1), 1);
        EXPECT_EQ(file.Plain().GetInt("ZUNO_World_Area_0_HumanCharacter_0_HumanCharacterId", -1), 5);
        EXPECT_NEAR(file.Plain().GetFloat("ZUNO_World_Area_0_HumanCharacter_0_AreaPosition_X", -1), duchessX,
                    0.01f);
        EXPECT_NEAR(file.Plain().GetFloat("ZUNO_World_Area_0_HumanCharacter_0_AreaPosition_Y", -1), -200 + 80,
                    1.0f);
        EXPECT_EQ(file.Plain().GetInt("ZUNO_World_Area_0_IsSetStarterHuman", -1), 1);
    }
    {
        // The second run brings her back from her record, not from the scene.
        GameRun run(save);
        auto& area = run.Starter();
        ASSERT_EQ(area.ChildHumans().size(), 1u);
        game::Human* duchess = area.ChildHumans()[0].Get();
        ASSERT_NE(duchess, nullptr);
        EXPECT_EQ(duchess->GetSceneObject().GetName(), "Human_Duchess");
        EXPECT_NEAR(duchess->GetTransform().GetPosition().x, duchessX, 0.01f);
        EXPECT_EQ(area.DraggableObjectParent()->Find("Duchess"), nullptr);
    }
    EXPECT_FALSE(log.Contains("Area :"));
    EXPECT_FALSE(log.Contains("DraggableObject :"));
}

// The food the duchess wants shows in her mind bubble: its picture is drawn over the bubble's,
// although setting the new preview up lands it on the ground first.
TEST(SampleWorld, TheFoodTheDuchessWantsIsDrawnOverHerMindBubble) {
    testsupport::TempDir dir;
    GameRun run(dir.File("save.db"));
    ASSERT_TRUE(run.loaded);
    auto& duchess = run.Object<game::Human>("Duchess");
    duchess.SetWant(game::HumanWantType::Food, false);
    run.Eng().Advance(0.2f);
    ASSERT_TRUE(duchess.mindDialog->ActiveInHierarchy());
    const engine::Transform& point = duchess.mindPoint->GetTransform();
    ASSERT_EQ(point.ChildCount(), 1);
    const auto* food = point.GetChild(0)->GetSceneObject().GetComponent<game::Item>();
    ASSERT_NE(food, nullptr);
    const engine::Renderer* bubble = duchess.mindDialog->GetComponent<engine::SpriteRenderer>();
    const engine::Renderer* picture = food->sprite.Get();
    int bubbleAt = -1, pictureAt = -1, i = 0;
    for (const engine::DrawItem& item : engine::CollectDrawList(&run.Camera())) {
        if (item.renderer == bubble) bubbleAt = i;
        if (item.renderer == picture) pictureAt = i;
        i++;
    }
    ASSERT_GE(bubbleAt, 0);
    ASSERT_GE(pictureAt, 0) << "the food's picture is not drawn";
    EXPECT_GT(pictureAt, bubbleAt) << "the bubble covers the food";
    EXPECT_NEAR(food->GetTransform().GetPosition().z, point.GetPosition().z, 0.01f);
}

}  // namespace
