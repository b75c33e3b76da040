#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/services/Analytics.h"
#include "engine/services/Connectivity.h"

namespace engine {
class AudioSource;
class SceneLoadOperation;
}  // namespace engine

namespace game {

class Popup;

// The start-up scene's one working component. It sets the frame rate, hides its popups and runs
// one fixed sequence, each step started by the one before: one second later it loads the save
// store (writable for the whole run), waits for the first connectivity report, checks the
// analytics service, switches collection on, sets up the advertising service with every consent
// off and adverts removed, waits 0.1 s and loads the scene "Game" behind the loading popup. When
// the analytics service is not available, start-up stops there and says so in the log.
class AppManager : public engine::Behaviour {
public:
    struct AppPopup {
        engine::Ref<Popup> black;
        engine::Ref<Popup> offline;
        engine::Ref<Popup> load;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The start-up sequence plays nothing on these.
    struct AppAudio {
        engine::Ref<engine::AudioSource> musicSource;
        engine::Ref<engine::AudioSource> soundSource;
        void VisitFields(engine::FieldVisitor& v);
    };

    static constexpr const char* kGameSceneName = "Game";

    AppPopup appPopup;
    AppAudio appAudio;

    // The game scene's load once it has been started (null before).
    const engine::SceneLoadOperation* GameSceneLoad() const { return loadOperation.get(); }

    void Awake() override { StartApp(); }
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "AppManager"; }

private:
    void StartApp();
    void OnStartDelay();
    void LoadGameData();
    void CheckInternet();
    void OnOnlineCheckComplete(bool isConnected, engine::NetworkReachability reachability);
    void InitAnalytics();
    void OnAnalyticsDependencyChecked(engine::DependencyStatus status);
    void InitAds();
    engine::Routine LoadGameRoutine();
    void StopListeningToConnectivity();

    int connectivityToken = 0;
    std::shared_ptr<engine::SceneLoadOperation> loadOperation;
};

}  // namespace game
