#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "ui/Popup.h"
#include "world/Area.h"
#include "world/World.h"

namespace shelltest {

// Something that listens to the bus and writes what it heard into a shared journal.
struct BusListener : engine::Behaviour {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void OnEvent() {
        if (journal) journal->push_back(label);
    }
};

// The game scene built in code: a game manager with its camera, a world of ten areas in AreaId
// order (Garden is the starter, at the middle of its length), both screens, the eight popups and
// the parental gate, and the two audio sources. Clips: "HomeMusic", "Day<i>" and "Night<i>" for
// area i, "Radio" and "Click".
class GameSceneTest : public testing::Test {
public:
    engine::Engine eng;
    engine::LogCapture log;
    engine::SceneObject* root = nullptr;
    game::GameManager* gm = nullptr;
    game::World* world = nullptr;
    std::array<game::Area*, game::kAreaIdCount> areas{};
    std::vector<game::Popup*> popups;
    game::ResultPopup* gate = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* homeScreen = nullptr;
    engine::SceneObject* playScreen = nullptr;

    void SetUp() override {
        engine::Services::Reset();
        game::GameData::Shutdown();
        game::GameHost::SetUpEngine(eng);
        engine::AudioClip::Register("HomeMusic", 120);
        engine::AudioClip::Register("Radio", 120);
        engine::AudioClip::Register("Click", 0.2f);
        for (int i = 0; i < game::kAreaIdCount; i++) {
            engine::AudioClip::Register("Day" + std::to_string(i), 120);
            engine::AudioClip::Register("Night" + std::to_string(i), 120);
        }
        // As the start-up scene would have: the store is loaded, writable.
        game::GameData::Init(false);
        Build();
    }

    void TearDown() override {
        eng.DestroyAllObjects();
        game::GameData::Shutdown();
        engine::Services::Reset();
    }

    engine::SceneObject& Child(const char* name, engine::SceneObject& parent) {
        return engine::SceneObject::Create(name, &parent.GetTransform());
    }

    void Build() {
        using engine::SceneObject;
        root = &SceneObject::Create("Game");
        root->SetActive(false);
        gm = &root->AddComponent<game::GameManager>();

        SceneObject& rig = Child("CameraRig", *root);
        camera = &Child("Camera", rig).AddComponent<engine::Camera>();
        gm->mainCamera = camera;

        SceneObject& worldObject = Child("World", *root);
        world = &worldObject.AddComponent<game::World>();
        world->starterArea = game::AreaId::Garden;
        world->starterAreaSection = 0.5f;
        world->cacheObjectParent = &Child("Cache", worldObject);
        for (int i = 0; i < game::kAreaIdCount; i++) {
            game::Area& a = Child("Area", worldObject).AddComponent<game::Area>();
            a.areaId = i;
            a.areaLength = 2000;
            a.dayMusic = {"Day" + std::to_string(i)};
            a.nightMusic = {"Night" + std::to_string(i)};
            areas[static_cast<size_t>(i)] = &a;
            world->areas.emplace_back(&a);
        }
        gm->world = world;

        homeScreen = &Child("Home", *root);
        playScreen = &Child("Play", *root);
        gm->screens.home.screenObject = homeScreen;
        gm->screens.home.effectParent = &Child("HomeEffects", *homeScreen);
        gm->screens.home.screenMusic = {"HomeMusic"};
        gm->screens.play.screenObject = playScreen;
        gm->screens.play.effectParent = &Child("PlayEffects", *playScreen);

        SceneObject& popupHolder = Child("Popups", *root);
        for (int i = 0; i < game::kGamePopupIdCount; i++) {
            auto& p = Child("Popup", popupHolder).AddComponent<game::Popup>();
            popups.push_back(&p);
            gm->popups.popups.emplace_back(&p);
        }
        gate = &Child("Gate", popupHolder).AddComponent<game::ResultPopup>();
        gm->resultPopups.resultPopups.emplace_back(gate);

        SceneObject& audio = Child("Audio", *root);
        music = &Child("Music", audio).AddComponent<engine::AudioSource>();
        sound = &Child("Sound", audio).AddComponent<engine::AudioSource>();
        gm->audios.musicSource = music;
        gm->audios.soundSource = sound;

        root->SetActive(true);
    }

    game::Popup* PopupOf(game::GamePopupId id) const { return popups[static_cast<size_t>(id)]; }
    bool LoadShown() const { return PopupOf(game::GamePopupId::Load)->IsActivate(); }
    game::PlayScreen& Play() const { return gm->screens.play; }
    float CameraX() const { return camera->GetTransform().GetPosition().x; }
    // Half the visible width in world units.
    float HalfView() const { return camera->ScreenExtents().width / 2; }

    engine::RecordingMixer& Mixer() { return *eng.GetModule<engine::AudioModule>()->Recording(); }
    int Plays(std::string_view clip) { return Mixer().Count(engine::AudioRecord::Kind::Play, clip); }
    bool MusicPlays(std::string_view clip) const { return music->IsPlaying() && music->GetClip() == clip; }

    // The first frame (Home opens) and its one-second guard.
    void OpenHome() {
        eng.RunFrame(1.0f / 30);
        eng.Advance(1.1f);
    }
    // From Home, the Play screen and its guard.
    void OpenPlay() {
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(1.1f);
    }
};

}  // namespace shelltest
