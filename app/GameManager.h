#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/GameEvent.h"
#include "app/PlayScreen.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/BoundOperations.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "ui/Popup.h"

// clang-format off
#define GAME_SCREEN_TYPE_NAMES(X) \
    X(Home) X(Play)
#define GAME_GAME_POPUP_ID_NAMES(X) \
    X(Black) X(Offline) X(Load) X(RateUs) X(Info) X(Setting) X(Book) X(Map)
#define GAME_RESULT_POPUP_ID_NAMES(X) \
    X(ParentalGate)
// clang-format on

namespace game {

class WorldService;

enum class ScreenType : int32_t { GAME_SCREEN_TYPE_NAMES(GAME_ENUM_ENUMERATOR) };
// The popup registry's entries, in list order.
enum class GamePopupId : int32_t { GAME_GAME_POPUP_ID_NAMES(GAME_ENUM_ENUMERATOR) };
inline constexpr int kGamePopupIdCount = 8;
static_assert(kGamePopupIdCount == 0 GAME_GAME_POPUP_ID_NAMES(GAME_ENUM_PLUS_ONE));
enum class ResultPopupId : int32_t { GAME_RESULT_POPUP_ID_NAMES(GAME_ENUM_ENUMERATOR) };

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(ScreenType)
GAME_ENUM_TRAITS(GamePopupId)
GAME_ENUM_TRAITS(ResultPopupId)
}  // namespace engine

namespace game {

// The single coordinator of the game scene: the event bus, the Home and Play screens, the main
// camera, the world, the popup registries and the music and sound. The rest of the game reaches
// it through static operations, which do nothing (or answer none) while no game manager exists.
//
// Screen and area switches show the loading popup for one second, during which further screen,
// area and day/night switches are dropped (the switch guard). The store is saved whenever the
// application is paused or quits.
class GameManager : public engine::Behaviour {
public:
    struct GameScreen {
        struct HomeScreen {
            engine::Ref<engine::SceneObject> screenObject;
            engine::Ref<engine::SceneObject> effectParent;
            engine::AssetName screenMusic;

            const engine::AssetName& ScreenMusic() const { return screenMusic; }
            engine::Transform* EffectParent() const;
            void VisitFields(engine::FieldVisitor& v);
        };
        using PlayScreen = game::PlayScreen;

        HomeScreen home;
        PlayScreen play;
        ScreenType currentScreen = ScreenType::Home;

        HomeScreen& Home() { return home; }
        PlayScreen& Play() { return play; }
        ScreenType CurrentScreen() const { return currentScreen; }

        // Sets the current screen, tells the bus, then swaps the screen objects.
        void SetScreen(ScreenType screen);
        void VisitFields(engine::FieldVisitor& v);
    };

    struct GamePopup {
        // One popup per GamePopupId value, in the enumeration's order.
        std::vector<engine::Ref<Popup>> popups;

        // Null (with a log line) when the list has no live entry for the id.
        Popup* GetPopup(GamePopupId id) const;
        // Closes every popup, in list order.
        void Init();
        void VisitFields(engine::FieldVisitor& v);
    };

    struct GameResultPopup {
        std::vector<engine::Ref<ResultPopup>> resultPopups;

        ResultPopup* GetResultPopup(ResultPopupId id) const;
        void Init();
        void VisitFields(engine::FieldVisitor& v);
    };

    // The two global sources: music (looped) and one-shot sounds, at the saved volumes. Forced
    // music (a radio's, say) is not replaced by a play request without force.
    struct GameAudio {
        engine::Ref<engine::AudioSource> musicSource;
        engine::Ref<engine::AudioSource> soundSource;
        bool isForceMusic = false;

        void Init();
        void UpdateVolume();
        // Restarts the music source on `clip`, looped (also when it is the clip playing already);
        // ignored while music is forced unless `force`. An empty clip leaves the music stopped.
        void PlayMusic(const engine::AssetName& clip, bool force);
        void StopMusic();
        void PlayShotSound(const engine::AssetName& clip);
        void StopShotSound();
        void EnableForceMusic() { isForceMusic = true; }
        void DisableForceMusic() { isForceMusic = false; }
        void VisitFields(engine::FieldVisitor& v);
    };

    static engine::Ref<GameManager> instance;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<WorldService> world;
    GameScreen screens;
    GamePopup popups;
    GameResultPopup resultPopups;
    GameAudio audios;
    bool isPlayStarted = false;
    // From the start of a screen or area switch to its end, while the play screen is set up anew.
    bool isSwitching = false;

    static engine::Camera* GetMainCamera();
    // Whether a screen or area switch is under way (objects it wakes see the play screen before
    // the switch has placed the camera and reset the UI mode).
    static bool IsSwitching();
    static PlayScreen* GetPlayScreen();
    static ScreenType GetCurrentScreen();
    static engine::Transform* GetEffectParent();
    static Popup* GetPopup(GamePopupId id);
    static ResultPopup* GetResultPopup(ResultPopupId id);

    static void SwitchScreen(ScreenType screen, bool showAds);
    // `section`: the camera position as a fraction of the area's length.
    static void SwitchArea(AreaId area, float section, bool showAds);
    static void SwitchTimeCycle(TimeCycle cycle, bool delayMusic);

    // The event bus: one parameterless event per GameEvent, made on first listen. A handler is an
    // object and one of its methods; listeners run in the order they were added.
    template <class C>
    static void StartListening(GameEvent gameEvent, C* owner, void (C::*handler)()) {
        if (GameManager* gm = instance.Get()) gm->EventFor(gameEvent, true)->Add(owner, handler);
    }
    template <class C>
    static void StopListening(GameEvent gameEvent, C* owner, void (C::*handler)()) {
        if (GameManager* gm = instance.Get())
            if (engine::Event<>* e = gm->EventFor(gameEvent, false)) e->Remove(owner, handler);
    }
    static void TriggerEvent(GameEvent gameEvent);

    static void PlayMusic(const engine::AssetName& clip, bool force);
    static void StopMusic();
    static void PlayShotSound(const engine::AssetName& clip);
    static void StopShotSound();
    static void EnableForceMusic();
    static void DisableForceMusic();

    // The game manager wakes before anything that listens to its bus.
    int ExecutionOrder() const override { return -1000; }
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void VisitFields(engine::FieldVisitor& v) override;
    // Content may switch areas ("GameManager.SwitchArea" with the AreaId as a number; the camera
    // lands in the middle of the area).
    static void DeclareOperations(engine::OperationList<GameManager>& ops);
    std::string_view TypeName() const override { return "GameManager"; }

    // The switch guard and the delayed area music (ids of this game manager's tweens).
    engine::TweenId GuardTweenId() const { return engine::TweenId::Text(GetInstanceID(), "_delayed-call"); }
    engine::TweenId MusicTweenId() const { return engine::TweenId::Text(GetInstanceID(), "_delayed-music"); }
    // Number of events that anybody has listened to (entries are never removed).
    int EventEntryCount() const { return static_cast<int>(eventDictionary.size()); }

private:
    void InitGame();
    void OnUpdateAudioVolume();
    void OnOnlineCheckComplete(bool isConnected);
    engine::Event<>* EventFor(GameEvent gameEvent, bool create);
    // What every screen and area switch does first: the music delay killed, touch scrolling
    // ended, the loading popup up, the music stopped (forced or not).
    void BeginSwitch();
    // Every switch into the Play screen or an area lands in the Normal mode with no dialog open.
    void ResetPlayUiMode();
    // The one-second switch guard; when it ends the loading popup goes and the music starts.
    void StartGuard(ScreenType after, bool areaSwitch);
    void PlayAreaMusic();

    std::map<std::string, engine::Event<>, std::less<>> eventDictionary;
    int connectivityToken = 0;
};

}  // namespace game
