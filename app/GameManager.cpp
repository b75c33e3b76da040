/*
 * Runs the game scene from one component, which publishes itself in `instance` for the static
 * operations to find. Waking sets up the store, world, play screen, popups and audio in that
 * order, and Start then enters the Home screen. Screen and area switches share one path:
 * BeginSwitch quiets the old state, the world and play screen are changed, and StartGuard finishes
 * the job a second later. The guard's running tween is itself the lock that drops further
 * switches. A day/night switch respects that lock but takes none of its own.
 */
#include "app/GameManager.h"

#include "app/WorldService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Money.h"
#include "ui/Popup.h"

GAME_ENUM_DEFINE_ENTRIES(GameEvent, GAME_GAME_EVENT_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ScreenType, GAME_SCREEN_TYPE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(GamePopupId, GAME_GAME_POPUP_ID_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ResultPopupId, GAME_RESULT_POPUP_ID_NAMES)

namespace game {

using engine::Ref;
using engine::Tweens;

Ref<GameManager> GameManager::instance;
Ref<WorldService> WorldService::current;

namespace {
// Null when the reference leads to no object; GetEffectParent passes that null on to its callers.
engine::Transform* TransformOf(const Ref<engine::SceneObject>& o) {
    engine::SceneObject* obj = o.Get();
    return obj ? &obj->GetTransform() : nullptr;
}
}  // namespace

// ---- records ----

engine::Transform* GameManager::GameScreen::HomeScreen::EffectParent() const {
    return TransformOf(effectParent);
}

void GameManager::GameScreen::HomeScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "screenObject", screenObject);
    engine::Visit(v, "effectParent", effectParent);
    engine::VisitAsset(v, "screenMusic", screenMusic, engine::AssetKind::AudioClip);
}

void GameManager::GameScreen::SetScreen(ScreenType screen) {
    // Set before the event is raised, because events carry no data: a listener that asks for the
    // current screen must already get the new one. The old screen's object is still active at that
    // moment, so listeners that unsubscribe when disabled hear the event too.
    currentScreen = screen;
    TriggerEvent(GameEvent::SwitchScreen);
    engine::SceneObject* homeObject = home.screenObject.Get();
    engine::SceneObject* playObject = play.screenObject.Get();
    if (screen == ScreenType::Play) {
        // The old screen goes off before the new one comes on, so the two are not active together
        // during the swap.
        if (homeObject) homeObject->SetActive(false);
        if (playObject) playObject->SetActive(true);
    } else {
        if (playObject) playObject->SetActive(false);
        if (homeObject) homeObject->SetActive(true);
    }
}

void GameManager::GameScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "home", home);
    engine::Visit(v, "play", play);
}

namespace {
// Uses the enumeration value as the list index, so the order of the scene's list must match the
// enumeration. For example, Load is the third popup name, value 2: a list of two entries fails the
// range check, and the warning names the popup Load. An entry in range that leads to no object
// ends in the same warning and null.
template <class T, class Id>
T* Entry(const std::vector<Ref<T>>& list, Id id, const char* what) {
    const int index = static_cast<int>(id);
    if (index >= 0 && index < static_cast<int>(list.size()))
        if (T* p = list[static_cast<size_t>(index)].Get()) return p;
    engine::Log::Warning(std::string("GameManager : no ") + what + " " + EnumNameOrNumber(id));
    return nullptr;
}
}  // namespace

Popup* GameManager::GamePopup::GetPopup(GamePopupId id) const {
    return Entry(popups, id, "popup");
}

void GameManager::GamePopup::Init() {
    // Walks the list directly instead of through GetPopup, so an entry without an object is passed
    // over with no warning.
    for (auto& p : popups)
        if (Popup* popup = p.Get()) popup->SetActivate(false);
}

void GameManager::GamePopup::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "popups", popups);
}

ResultPopup* GameManager::GameResultPopup::GetResultPopup(ResultPopupId id) const {
    return Entry(resultPopups, id, "result popup");
}

void GameManager::GameResultPopup::Init() {
    for (auto& p : resultPopups)
        if (ResultPopup* popup = p.Get()) popup->SetActivate(false);
}

void GameManager::GameResultPopup::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "resultPopups", resultPopups);
}

// ---- audio ----

void GameManager::GameAudio::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "musicSource", musicSource);
    engine::Visit(v, "soundSource", soundSource);
}

void GameManager::GameAudio::Init() {
    for (auto* source : {musicSource.Get(), soundSource.Get()}) {
        if (!source) continue;
        // Keeps the sources quiet on waking; sound starts only when one of the play methods asks
        // for it.
        source->SetPlayOnAwake(false);
        source->SetSpatialBlend(0);
    }
    UpdateVolume();
}

// Copies the saved volumes to the sources. A changed setting is not heard until this runs again,
// so whoever changes one has to raise UpdateAudioVolume.
void GameManager::GameAudio::UpdateVolume() {
    if (auto* music = musicSource.Get()) music->SetVolume(GameData::Setting.AudioMusicVolume);
    if (auto* sound = soundSource.Get()) sound->SetVolume(GameData::Setting.AudioSoundVolume);
}

void GameManager::GameAudio::PlayMusic(const engine::AssetName& clip, bool force) {
    // `force` lets this one request past the lock but does not set it. Music that must hold
    // against later requests also needs EnableForceMusic.
    if (!force && isForceMusic) return;
    engine::AudioSource* music = musicSource.Get();
    if (!music) return;
    music->Stop();
    music->SetLoop(true);
    music->SetClip(clip.name);
    if (!clip.Empty()) music->Play();
}

// Stops forced music as well and leaves the force flag as it was; BeginSwitch clears the flag
// separately.
void GameManager::GameAudio::StopMusic() {
    engine::AudioSource* music = musicSource.Get();
    if (!music) return;
    music->SetLoop(false);
    music->SetClip("");
    music->Stop();
}

void GameManager::GameAudio::PlayShotSound(const engine::AssetName& clip) {
    if (clip.Empty()) return;
    if (auto* sound = soundSource.Get()) sound->PlayOneShot(clip.name, GameData::Setting.AudioSoundVolume);
}

void GameManager::GameAudio::StopShotSound() {
    if (auto* sound = soundSource.Get()) sound->Stop();
}

void GameManager::PlayMusic(const engine::AssetName& clip, bool force) {
    if (GameManager* gm = instance.Get()) gm->audios.PlayMusic(clip, force);
}
void GameManager::StopMusic() {
    if (GameManager* gm = instance.Get()) gm->audios.StopMusic();
}
void GameManager::PlayShotSound(const engine::AssetName& clip) {
    if (GameManager* gm = instance.Get()) gm->audios.PlayShotSound(clip);
}
void GameManager::StopShotSound() {
    if (GameManager* gm = instance.Get()) gm->audios.StopShotSound();
}
void GameManager::EnableForceMusic() {
    if (GameManager* gm = instance.Get()) gm->audios.EnableForceMusic();
}
void GameManager::DisableForceMusic() {
    if (GameManager* gm = instance.Get()) gm->audios.DisableForceMusic();
}

// ---- the component ----

void GameManager::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "mainCamera", mainCamera);
    engine::Visit(v, "world", world);
    engine::Visit(v, "screens", screens);
    engine::Visit(v, "popups", popups);
    engine::Visit(v, "resultPopups", resultPopups);
    engine::Visit(v, "audios", audios);
}

void GameManager::Awake() {
    InitGame();
}

void GameManager::InitGame() {
    // Comes first because the static operations, the event bus among them, do nothing until it is
    // set, and the set-up below may already use them.
    instance = this;
    // Money changes made anywhere reach the money panels through the bus.
    GameMoney::SetUpdateMoneyHook([] { TriggerEvent(GameEvent::UpdateMoney); });
    // Recycling and safe mode are how the tweening engine is set up elsewhere; here tweens never
    // outlive their targets anyway, so only the room matters.
    Tweens::SetCapacity(1000, 500);
    // Comes before the steps that read the store, such as the volumes in audios.Init. After a
    // normal start AppManager has already made the store writable, and this later call does not
    // change that; a game scene started on its own gets a read-only store.
    GameData::Init(true);
    // Only start-up makes the store writable; a game scene started without it would look fine
    // and never save.
    if (GameData::ReadOnly())
        engine::Log::Warning("GameManager : the save store was loaded read-only; this run saves nothing");
    if (WorldService* w = world.Get()) {
        w->InitWorld();
    } else {
        // Set-up goes on without a world: the switches below check the reference and then leave
        // out the area work.
        engine::Log::Error("GameManager : the scene sets no world");
    }
    screens.play.Init();
    popups.Init();
    resultPopups.Init();
    audios.Init();
    const engine::ApplicationInfo& app = engine::Services::AppInfo();
    engine::Services::Analytics().LogEvent("Game_Information",
                                           {{"Identifier", app.identifier}, {"Version", app.version}});
}

void GameManager::OnEnable() {
    // Volume changes raised while the component was disabled reached no handler, so the saved
    // values are fetched before listening starts.
    audios.UpdateVolume();
    StartListening(GameEvent::UpdateAudioVolume, this, &GameManager::OnUpdateAudioVolume);
    Ref<GameManager> self(this);
    connectivityToken =
        engine::Services::Connectivity().AddListener([self](bool isConnected, engine::NetworkReachability) {
            if (GameManager* gm = self.Get()) gm->OnOnlineCheckComplete(isConnected);
        });
}

// Mirrors OnEnable. The event handler is found by the same object and method it was added with, so
// the two pairs must stay alike.
void GameManager::OnDisable() {
    StopListening(GameEvent::UpdateAudioVolume, this, &GameManager::OnUpdateAudioVolume);
    engine::Services::Connectivity().RemoveListener(connectivityToken);
    connectivityToken = 0;
}

void GameManager::OnUpdateAudioVolume() {
    audios.UpdateVolume();
}

void GameManager::OnOnlineCheckComplete(bool /*isConnected*/) {
    // The result of the report does not matter: connected or not, the popup is closed.
    if (Popup* offline = popups.GetPopup(GamePopupId::Offline)) offline->SetActivate(false);
}

void GameManager::Start() {
    // Goes through the full switch although Home is already the default value, since the switch
    // also activates the screen object and starts the music. It sets the guard too, so a request
    // for Play within the first second is dropped.
    SwitchScreen(ScreenType::Home, false);
}

void GameManager::Update() {
    if (screens.currentScreen == ScreenType::Play) screens.play.UpdateTouchScroll();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // The connection may have changed while the application was in the background, so a new report
    // is asked for on return.
    engine::Services::Connectivity().Refresh();
    if (screens.currentScreen == ScreenType::Play) screens.play.RefreshUnlockAreaDialog();
}

void GameManager::OnApplicationPause(bool paused) {
    // On mobile systems a paused application can be ended without a quit call, so progress has to
    // be stored here as well as on quit.
    if (paused) GameData::SaveAll();
}

void GameManager::OnApplicationQuit() {
    GameData::SaveAll();
}

void GameManager::OnDestroy() {
    // Reaches beyond this object's own two tweens to those of other owners.
    Tweens::KillAll(false);
}

// ---- static operations ----

engine::Camera* GameManager::GetMainCamera() {
    GameManager* gm = instance.Get();
    return gm ? gm->mainCamera.Get() : nullptr;
}

PlayScreen* GameManager::GetPlayScreen() {
    GameManager* gm = instance.Get();
    return gm ? &gm->screens.play : nullptr;
}

ScreenType GameManager::GetCurrentScreen() {
    GameManager* gm = instance.Get();
    return gm ? gm->screens.currentScreen : ScreenType::Home;
}

engine::Transform* GameManager::GetEffectParent() {
    GameManager* gm = instance.Get();
    if (!gm) return nullptr;
    return gm->screens.currentScreen == ScreenType::Play ? gm->screens.play.EffectParent()
                                                         : gm->screens.home.EffectParent();
}

Popup* GameManager::GetPopup(GamePopupId id) {
    GameManager* gm = instance.Get();
    return gm ? gm->popups.GetPopup(id) : nullptr;
}

ResultPopup* GameManager::GetResultPopup(ResultPopupId id) {
    GameManager* gm = instance.Get();
    return gm ? gm->resultPopups.GetResultPopup(id) : nullptr;
}

// Finds the event by its name. Only listening passes `create`, so raising or unsubscribing an
// event nobody has listened to adds no entry. A value outside the enumeration has no name and gets
// null even with `create`. The map's transparent comparison allows the lookup by string_view; a
// string is built only for a new entry.
engine::Event<>* GameManager::EventFor(GameEvent gameEvent, bool create) {
    const std::string_view key = EnumName(gameEvent).value_or("");
    auto it = eventDictionary.find(key);
    if (it != eventDictionary.end()) return &it->second;
    if (!create || key.empty()) return nullptr;
    return &eventDictionary.emplace(std::string(key), engine::Event<>{}).first->second;
}

void GameManager::TriggerEvent(GameEvent gameEvent) {
    GameManager* gm = instance.Get();
    if (!gm) return;
    // A listener may subscribe to another event meanwhile: the raise works on its own snapshot,
    // and map entries never move.
    if (engine::Event<>* e = gm->EventFor(gameEvent, false)) e->Raise();
}

namespace {
void ShowLoadPopup(GameManager& gm, bool show) {
    if (Popup* load = gm.popups.GetPopup(GamePopupId::Load)) load->SetActivate(show);
}
}  // namespace

void GameManager::PlayAreaMusic() {
    // Asks without force, so forced music that an object started during the guard second is left
    // playing.
    if (const WorldService* w = WorldService::Current())
        if (const engine::AssetName* music = w->CurrentAreaMusic()) PlayMusic(*music, false);
}

// The tween is the lock: while it runs, the switches find it by its id and return. With a switch
// at 0 s, a request at 0.6 s is dropped, not queued, and one made after the call at 1 s goes
// through. The time scale is ignored so that a stopped game clock cannot hold the loading popup
// open.
void GameManager::StartGuard(ScreenType after, bool areaSwitch) {
    Ref<GameManager> self(this);
    Tweens::DelayedCall(1.0f,
                        [self, after, areaSwitch] {
                            GameManager* gm = self.Get();
                            if (!gm) return;
                            if (after == ScreenType::Play) {
                                // Only an area switch updates the progress here; entering the Play
                                // screen does not.
                                if (areaSwitch) gm->screens.play.UpdateGameProgress();
                                gm->screens.play.RefreshUnlockAreaDialog();
                                // Cuts off sounds that began behind the loading popup before the
                                // music starts.
                                StopShotSound();
                                gm->PlayAreaMusic();
                            } else {
                                StopShotSound();
                                PlayMusic(gm->screens.home.screenMusic, false);
                            }
                            ShowLoadPopup(*gm, false);
                        })
        .SetId(GuardTweenId())
        .SetIgnoreTimeScale(true);
}

bool GameManager::IsSwitching() {
    const GameManager* gm = instance.Get();
    return gm && gm->isSwitching;
}

void GameManager::BeginSwitch() {
    isSwitching = true;
    // A day/night switch may have left area music waiting; without this it could start in the
    // middle of the switch.
    Tweens::Kill(MusicTweenId());
    screens.play.ResetTouchScroll();
    ShowLoadPopup(*this, true);
    // Were the force flag left on, the unforced request at the end of the guard would be ignored
    // and the new screen would stay without music.
    audios.DisableForceMusic();
    audios.StopMusic();
}

void GameManager::ResetPlayUiMode() {
    PlayScreen& play = screens.play;
    play.isLockUiMode = false;
    play.EndModeAnimation();
    play.SwitchUiMode(UiMode::Normal, false);
    play.HideAllDialogs(false);
}

void GameManager::SwitchScreen(ScreenType screen, bool /*showAds*/) {
    GameManager* gm = instance.Get();
    if (!gm) return;
    if (Tweens::IsTweening(gm->GuardTweenId())) return;
    gm->BeginSwitch();
    // Makes Play the current screen and activates its object before the world and camera are set
    // up below.
    gm->screens.SetScreen(screen);
    PlayScreen& play = gm->screens.play;
    WorldService* w = gm->world.Get();
    if (screen == ScreenType::Play) {
        if (w) {
            // Later visits return to the area the world last had and leave the camera position
            // alone. The first visit opens the starter area and places the camera at its section.
            if (gm->isPlayStarted) {
                w->SwitchArea(w->CurrentWorldArea());
                play.isLockScreen = false;
            } else {
                gm->isPlayStarted = true;
                w->SwitchArea(w->StarterArea());
                play.isLockScreen = false;
                play.SetCameraAreaFraction(w->StarterAreaSection());
            }
        }
        gm->ResetPlayUiMode();
    } else if (w) {
        w->HideAllArea();
    }
    engine::Services::Connectivity().Refresh();
    // Cleared before the guard begins, so IsSwitching covers only this call while the guard goes
    // on blocking for another second.
    gm->isSwitching = false;
    gm->StartGuard(screen, false);
}

void GameManager::DeclareOperations(engine::OperationList<GameManager>& ops) {
    ops.AddCall("SwitchArea", engine::BoundArgumentKind::Int,
                [](GameManager&, const engine::BoundArgument& a) {
                    // The number comes from content, so it is checked before the cast: 0 to
                    // kAreaIdCount - 1 pass, while -1 or kAreaIdCount itself is logged and
                    // dropped.
                    if (a.intValue < 0 || a.intValue >= kAreaIdCount) {
                        engine::Log::Warning("GameManager : SwitchArea asked for area " +
                                             std::to_string(a.intValue) + ", which does not exist");
                        return;
                    }
                    SwitchArea(static_cast<AreaId>(a.intValue), 0.5f, false);
                });
}

void GameManager::SwitchArea(AreaId area, float section, bool /*showAds*/) {
    GameManager* gm = instance.Get();
    if (!gm) return;
    // Outside the Play screen the request is dropped before anything has changed.
    if (gm->screens.currentScreen != ScreenType::Play) return;
    if (Tweens::IsTweening(gm->GuardTweenId())) return;
    gm->BeginSwitch();
    if (WorldService* w = gm->world.Get()) w->SwitchArea(area);
    gm->screens.play.isLockScreen = false;
    // Follows the area change because the section is a fraction of the new area's length: 0.5 in
    // an area 2000 long means 1000.
    gm->screens.play.SetCameraAreaFraction(section);
    gm->ResetPlayUiMode();
    engine::Services::Connectivity().Refresh();
    gm->isSwitching = false;
    gm->StartGuard(ScreenType::Play, true);
}

void GameManager::SwitchTimeCycle(TimeCycle cycle, bool delayMusic) {
    GameManager* gm = instance.Get();
    if (!gm) return;
    if (gm->screens.currentScreen != ScreenType::Play) return;
    if (Tweens::IsTweening(gm->GuardTweenId())) return;
    // Read before the world is told, since its switch may change the saved cycle and the
    // comparison below needs the old value.
    const TimeCycle saved = GameData::World.Cycle;
    if (WorldService* w = gm->world.Get()) w->SwitchTimeCycle(cycle);
    // Asking for the cycle already saved still reaches the world, but the music plays on instead
    // of starting over.
    if (cycle == saved) return;
    // Of two quick switches only the last may start music, so the earlier one's waiting call is
    // removed.
    Tweens::Kill(gm->MusicTweenId());
    if (delayMusic) {
        Ref<GameManager> self(gm);
        Tweens::DelayedCall(1.0f,
                            [self] {
                                // The area and its music are looked up when the delay ends, not
                                // when the switch was asked for.
                                if (GameManager* g = self.Get()) g->PlayAreaMusic();
                            })
            .SetId(gm->MusicTweenId())
            .SetIgnoreTimeScale(true);
    } else {
        gm->PlayAreaMusic();
    }
}

}  // namespace game
