#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "world/RecordingDock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/DragItem.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"
#include "ui/Popup.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"
#include "world/World.h"

namespace worldtest {

// How a draggable object of the fixture is built.
struct DraggableSetup {
    engine::Vector3 position{1000, 0, 0};
    std::string tag = "Item";
    float gravityScale = 1;
    bool levitate = false;
    bool invertScaleOnDrag = false;
    bool forceTouchPosition = false;
    bool withPhysicalDetector = true;
    // Left inactive (a template) when false.
    bool active = true;
};

// The game scene built in code: a game manager with its camera (centred on y = 0, 768 world units
// high), the popups it expects, and a world of ten areas in AreaId order, inactive until shown.
// Every area is 3000 long and has its three parents, a main light, a sky and a ground: a "Field"
// trigger on "PhysicalObject" at depth 200 whose top is at y = -200 (the ground line) and which
// reaches below the screen. The floor (blockBottom 25 above the bottom of the view) is at y = -359.
class WorldTest : public testing::Test {
public:
    static constexpr float kAreaLength = 3000;
    static constexpr float kGroundY = -200;

    engine::Engine eng;
    engine::LogCapture log;
    engine::SceneObject* root = nullptr;
    game::GameManager* gm = nullptr;
    game::World* world = nullptr;
    engine::Camera* camera = nullptr;
    std::array<game::Area*, game::kAreaIdCount> areas{};

    void SetUp() override {
        engine::Services::Reset();
        game::GameData::Shutdown();
        game::GameHost::RegisterComponents();
        game::GameHost::SetUpEngine(eng);
        game::GameData::Init(false);
        Build();
    }

    void TearDown() override {
        eng.DestroyAllObjects();
        game::GameData::Shutdown();
        engine::Services::Reset();
    }

    static engine::SceneObject& Child(const std::string& name, engine::SceneObject& parent) {
        return engine::SceneObject::Create(name, &parent.GetTransform());
    }
    // A new child `name` of `parent` with a trigger box of `size` (a detector's sensor, a tap area).
    static engine::SceneObject& TriggerBox(const std::string& name, engine::SceneObject& parent, engine::Vector2 size) {
        engine::SceneObject& o = Child(name, parent);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize(size);
        return o;
    }
    // The same with a touch item on the box: an area the player taps or presses.
    static engine::TouchItem& TapArea(const std::string& name, engine::SceneObject& parent, engine::Vector2 size) {
        engine::SceneObject& o = TriggerBox(name, parent, size);
        auto& touch = o.AddComponent<engine::TouchItem>();
        touch.SetCollider(o.GetComponent<engine::BoxCollider2D>());
        return touch;
    }

    // The scene's objects, before the game manager wakes (called by SetUp).
    virtual void Build() {
        using engine::SceneObject;
        root = &SceneObject::Create("Game");
        root->SetActive(false);
        gm = &root->AddComponent<game::GameManager>();

        SceneObject& cam = Child("Camera", *root);
        cam.GetTransform().SetPosition({1000, 0, -1000});
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(384);
        gm->mainCamera = camera;

        SceneObject& worldObject = Child("World", *root);
        world = &worldObject.AddComponent<game::World>();
        world->cacheObjectParent = &Child("Cache", worldObject);
        for (int i = 0; i < game::kAreaIdCount; i++) {
            SceneObject& areaObject =
                Child(std::string(game::EnumNameOrNumber(static_cast<game::AreaId>(i))), worldObject);
            areaObject.SetActive(false);
            game::Area& a = areaObject.AddComponent<game::Area>();
            a.areaId = i;
            a.areaLength = kAreaLength;
            a.draggableObjectParent = &Child("Objects", areaObject);
            a.effectParent = &Child("Effects", areaObject);
            a.environmentParent = &Child("Environment", areaObject);
            SceneObject& ground = Child("Ground", areaObject);
            ground.SetTag("Field");
            ground.SetLayer(8);
            ground.GetTransform().SetPosition({kAreaLength / 2, kGroundY - 150, 200});
            auto& box = ground.AddComponent<engine::BoxCollider2D>();
            box.SetTrigger(true);
            box.SetSize({kAreaLength + 400, 300});
            a.mainLight = &Child("MainLight", areaObject).AddComponent<engine::Light2D>();
            a.sky = &Child("Sky", areaObject).AddComponent<engine::Sprite>();
            a.daySkyColor = {0.5f, 0.8f, 1, 1};
            a.nightSkyColor = {0.1f, 0.1f, 0.3f, 1};
            areas[static_cast<size_t>(i)] = &a;
            world->areas.emplace_back(&a);
        }
        gm->world = world;

        SceneObject& home = Child("Home", *root);
        SceneObject& play = Child("Play", *root);
        gm->screens.home.screenObject = &home;
        gm->screens.play.screenObject = &play;
        SceneObject& popupHolder = Child("Popups", *root);
        for (int i = 0; i < game::kGamePopupIdCount; i++)
            gm->popups.popups.emplace_back(&Child("Popup", popupHolder).AddComponent<game::Popup>());
        gm->resultPopups.resultPopups.emplace_back(
            &Child("Gate", popupHolder).AddComponent<game::ResultPopup>());
        SceneObject& audio = Child("Audio", *root);
        gm->audios.musicSource = &Child("Music", audio).AddComponent<engine::AudioSource>();
        gm->audios.soundSource = &Child("Sound", audio).AddComponent<engine::AudioSource>();
    }

    // A dock on the play screen, as the scene has one; the world takes it when it wakes, so that
    // parking puts found objects into it. Call from Build.
    game::RecordingDock& AddDock() {
        engine::SceneObject& dockObject = Child("Dock", *root);
        auto& dock = dockObject.AddComponent<game::RecordingDock>();
        dock.dockObject = &Child("Boxes", dockObject);
        gm->screens.play.dockPanel = &dock;
        return dock;
    }

    // Wakes the scene: the game manager sets up the world (InitWorld restores every area).
    void Wake() {
        root->SetActive(true);
        eng.RunFrame(Step());
    }

    float Step() const { return eng.GetTimeState().fixedDeltaTime; }
    // One frame of exactly one fixed step.
    void StepOnce(int n = 1) {
        for (int i = 0; i < n; i++) eng.RunFrame(Step());
    }

    game::Area& AreaOf(game::AreaId id) { return *areas[static_cast<size_t>(id)]; }
    engine::Transform& Objects(game::AreaId id = game::AreaId::FrontManor) {
        return *AreaOf(id).DraggableObjectParent();
    }

    // Makes the area current through the world and runs frames of one fixed step until it shows.
    void ShowArea(game::AreaId id) {
        world->SwitchArea(id);
        for (int i = 0; i < 3 && !AreaOf(id).GetSceneObject().ActiveInHierarchy(); i++) StepOnce();
    }

    // A draggable object built as the templates build one: a body (editor gravity scale 1), a
    // 100x100 object collider with a touch item and a drag item on it, a sorting group, a sound
    // source and a child physical detector whose solid 80x20 box rises from its pivot, 55 below
    // the object's centre (5 below its base).
    // `prepare` runs before the object wakes (it adds the parts a character needs).
    template <class T = game::DraggableObject>
    T& MakeDraggable(engine::Transform& parent, const DraggableSetup& setup = {},
                     const char* name = "Draggable", const std::function<void(T&)>& prepare = {}) {
        using engine::SceneObject;
        SceneObject& o = SceneObject::Create(name, &parent);
        o.SetActive(false);
        o.SetTag(setup.tag);
        o.GetTransform().SetPosition(setup.position);
        auto& body = o.AddComponent<engine::RigidBody2D>();
        body.SetGravityScale(setup.gravityScale);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize({100, 100});
        auto& touch = o.AddComponent<engine::TouchItem>();
        touch.SetCollider(&box);
        auto& drag = o.AddComponent<engine::DragItem>();
        drag.SetUiItem(&touch);
        auto& group = o.AddComponent<engine::SortingGroup>();
        auto& audio = o.AddComponent<engine::AudioSource>();
        audio.SetPlayOnAwake(false);
        T& d = o.AddComponent<T>();
        if (setup.withPhysicalDetector) {
            SceneObject& pd = Child("PhysicalDetector", o);
            pd.GetTransform().SetLocalPosition({0, -55, 0});
            auto& pbox = pd.AddComponent<engine::BoxCollider2D>();
            pbox.SetSize({80, 20});
            pbox.SetOffset({0, 10});
            auto& detector = pd.AddComponent<game::Detector>();
            detector.detectorCollider = &pbox;
            d.physicalDetector = &detector;
        }
        d.uiItem = &touch;
        d.uiDragItem = &drag;
        d.objectRigidbody = &body;
        d.objectCollider = &box;
        d.sortingGroup = &group;
        d.audioSource = &audio;
        d.levitate = setup.levitate;
        d.invertScaleOnDrag = setup.invertScaleOnDrag;
        d.forceTouchPosition = setup.forceTouchPosition;
        if (prepare) prepare(d);
        o.SetActive(setup.active);
        return d;
    }

    // Screen pixels of a world point, through the main camera.
    engine::Vector2 ScreenOf(engine::Vector3 point) const { return camera->WorldToScreenPoint(point).XY(); }
    engine::RecordingMixer& Mixer() { return *eng.GetModule<engine::AudioModule>()->Recording(); }
    engine::ScriptedInput& Script() { return eng.GetModule<engine::InputModule>()->Script(); }
    double Now() const { return eng.GetTimeState().unscaledTime; }
    // A finger pressed at, moved to or lifted from a world point half a step ahead, then one
    // step run: as a player's finger reaches the game between two frames.
    void PressFingerAt(engine::Vector3 at, int finger = 1) {
        Script().Press(Now() + Step() / 2, finger, ScreenOf(at));
        StepOnce();
    }
    void MoveFingerTo(engine::Vector3 to, int finger = 1) {
        Script().Move(Now() + Step() / 2, finger, ScreenOf(to));
        StepOnce();
    }
    void LiftFinger(int finger = 1) {
        Script().Release(Now() + Step() / 2, finger);
        StepOnce();
    }
};

// Writes the six events of a draggable object into a journal, by name.
inline void JournalEvents(game::DraggableObject& d, std::vector<std::string>& journal) {
    auto add = [&journal](engine::Event<game::DraggableObject&>& e, const char* name) {
        e.AddFunction(nullptr, [&journal, name](game::DraggableObject&) { journal.push_back(name); });
    };
    add(d.objectEvents.OnTouchStart, "TouchStart");
    add(d.objectEvents.OnDragStart, "DragStart");
    add(d.objectEvents.OnClick, "Click");
    add(d.objectEvents.OnDragEnd, "DragEnd");
    add(d.objectEvents.OnTouchEnd, "TouchEnd");
}

}  // namespace worldtest
