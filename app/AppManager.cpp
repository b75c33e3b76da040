/*
 * Chains the start-up steps by callbacks: a delayed tween, a connectivity report and a dependency
 * check each hand control to the next method, and a routine ends the chain by loading the game
 * scene. The callbacks hold a Ref to the component and look it up when they run, so one that
 * arrives after the component is gone does nothing. A non-zero connectivityToken means that the
 * first report is still awaited.
 */
#include "app/AppManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"
#include "ui/Popup.h"

namespace game {

void AppManager::AppPopup::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "black", black);
    engine::Visit(v, "offline", offline);
    engine::Visit(v, "load", load);
}

void AppManager::AppAudio::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "musicSource", musicSource);
    engine::Visit(v, "soundSource", soundSource);
}

void AppManager::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "appPopup", appPopup);
    engine::Visit(v, "appAudio", appAudio);
}

void AppManager::StartApp() {
    engine::Engine::Current().SetTargetFrameRate(30);
    for (auto* popup : {appPopup.black.Get(), appPopup.offline.Get(), appPopup.load.Get()})
        if (popup) popup->SetActivate(false);
    engine::Ref<AppManager> self(this);
    // Ignoring the time scale makes this one second of real time, even while the scale is 0.
    engine::Tweens::DelayedCall(1.0f,
                                [self] {
                                    if (AppManager* app = self.Get()) app->OnStartDelay();
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

void AppManager::OnStartDelay() {
    LoadGameData();
}

void AppManager::LoadGameData() {
    // The first Init of the process decides that this run may write its save.
    GameData::Init(false);
    CheckInternet();
}

void AppManager::CheckInternet() {
    engine::IConnectivity& connectivity = engine::Services::Connectivity();
    connectivity.SetEndless(false);
    engine::Ref<AppManager> self(this);
    connectivityToken =
        connectivity.AddListener([self](bool isConnected, engine::NetworkReachability reachability) {
            if (AppManager* app = self.Get()) app->OnOnlineCheckComplete(isConnected, reachability);
        });
    // Asked for only once the token is stored: OnOnlineCheckComplete drops a report while the
    // token is 0, so one delivered from inside Refresh would otherwise be lost.
    connectivity.Refresh();
}

void AppManager::StopListeningToConnectivity() {
    // Token 0 stands for "not listening", which makes a second call harmless: OnDestroy calls this
    // again after the first report has already removed the listener.
    if (connectivityToken == 0) return;
    engine::Services::Connectivity().RemoveListener(connectivityToken);
    connectivityToken = 0;
}

void AppManager::OnOnlineCheckComplete(bool /*isConnected*/, engine::NetworkReachability /*reachability*/) {
    // Only the first report counts, whatever it says: start-up goes on offline too.
    if (connectivityToken == 0) return;
    // Removed before the chain goes on, so that a later report cannot start the analytics check a
    // second time.
    StopListeningToConnectivity();
    if (Popup* offline = appPopup.offline.Get()) offline->SetActivate(false);
    InitAnalytics();
}

void AppManager::InitAnalytics() {
    engine::Ref<AppManager> self(this);
    engine::Services::Analytics().CheckDependenciesAsync([self](engine::DependencyStatus status) {
        if (AppManager* app = self.Get()) app->OnAnalyticsDependencyChecked(status);
    });
}

void AppManager::OnAnalyticsDependencyChecked(engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all analytics dependencies: " +
                           std::string(engine::DependencyStatusName(status)));
        return;
    }
    engine::Services::Analytics().SetCollectionEnabled(true);
    InitAds();
}

void AppManager::InitAds() {
    engine::IAdverts& adverts = engine::Services::Adverts();
    adverts.SetUserConsent(false);
    adverts.SetCcpaConsent(false);
    adverts.Initialize();
    adverts.RemoveAds(true);
    adverts.SetPartnerConsent("gdpr.consent", false);
    adverts.SetPartnerConsent("privacy.consent", false);
    // The routine begins with a wait, so the scene load starts after this method has returned.
    StartRoutine(LoadGameRoutine());
}

engine::Routine AppManager::LoadGameRoutine() {
    co_await engine::Seconds(0.1f);
    // Kept in a member so that GameSceneLoad can show the running load to others. A null operation
    // ends the loop below at once.
    loadOperation = engine::Assets::LoadSceneAsync(kGameSceneName);
    if (Popup* load = appPopup.load.Get()) load->SetActivate(true);
    while (loadOperation && !loadOperation->IsDone()) co_await engine::NextFrame();
}

void AppManager::OnDestroy() {
    // Matters when the component goes before the first report; otherwise the listener would stay
    // registered.
    StopListeningToConnectivity();
}

}  // namespace game
