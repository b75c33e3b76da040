/*
 * Carries out the clicks of the settings buttons. A volume button works on the saved value through
 * the reference its subclass returns, so one OnClick serves music and sound; its toggle is found
 * at creation and set from the save at each enable. The reset button puts up the loading popup and
 * reloads the scene from a delayed call.
 */
#include "ui/SettingButtons.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ToggleButton.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"

namespace game {

void SettingVolumeButton::CacheToggle() {
    toggle = GetSceneObject().GetComponent<engine::ToggleButton>();
}

void SettingVolumeButton::RefreshToggle() {
    if (engine::ToggleButton* t = toggle.Get()) t->SetIsOn(SavedVolume() > 0);
}

void SettingVolumeButton::OnClick() {
    float& volume = SavedVolume();
    // Compares with exactly 0: a saved 0.3 goes to 0, and the next click gives the configured
    // default, not 0.3.
    volume = volume == 0 ? ConfiguredVolume() : 0;
    GameManager::TriggerEvent(GameEvent::UpdateAudioVolume);
}

float& SettingMusicButton::SavedVolume() {
    return GameData::Setting.AudioMusicVolume;
}
float SettingMusicButton::ConfiguredVolume() const {
    return GameConfig::Setting().audioMusicVolume;
}
float& SettingSoundButton::SavedVolume() {
    return GameData::Setting.AudioSoundVolume;
}
float SettingSoundButton::ConfiguredVolume() const {
    return GameConfig::Setting().audioSoundVolume;
}

void ResetButton::VisitFields(engine::FieldVisitor& v) {
    UiButton::VisitFields(v);
    engine::Visit(v, "resetGameData", resetGameData);
}

void ResetButton::OnClick() {
    if (Popup* load = GameManager::GetPopup(GamePopupId::Load)) load->SetActivate(true);
    // Ignores the time scale, so a paused game still reloads; the button may be gone when the
    // second is up, hence the check.
    engine::Tweens::DelayedCall(1.0f,
                                [self = engine::Ref<ResetButton>(this)] {
                                    if (ResetButton* b = self.Get()) b->ReloadScene();
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

void ResetButton::ReloadScene() {
    // Done before the reload, so that the scene starts from the reset data.
    if (resetGameData) GameData::ResetAll();
    engine::Assets::ReloadActiveScene();
}

void RecheckInternetButton::OnClick() {
    engine::Services::Connectivity().Refresh();
}

void AdInspectorButton::VisitFields(engine::FieldVisitor& v) {
    UiButton::VisitFields(v);
    engine::Visit(v, "androidTestDeviceId", androidTestDeviceId);
    engine::Visit(v, "iOSTestDeviceId", iOSTestDeviceId);
}

}  // namespace game
