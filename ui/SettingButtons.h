#pragma once

// The buttons of the settings popup: music and sound on and off, a reset of the game, a new
// connectivity check and the advertising inspector.

#include <string>

#include "engine/core/Object.h"
#include "ui/UiButton.h"

namespace engine {
class ToggleButton;
}

namespace game {

// Switches one saved volume between 0 and its configured default, and keeps the toggle button
// on its own object showing whether that sound is on. The toggle flips itself on the same click.
class SettingVolumeButton : public UiButton {
public:
    engine::Ref<engine::ToggleButton> toggle;  // found on the button's own object when made

    void ButtonAwakeHook() override { CacheToggle(); }
    void ButtonEnableHook() override { RefreshToggle(); }
    // 0 when the volume was anything else; the configured default when it was exactly 0.
    void OnClick() override;
    void CacheToggle();
    void RefreshToggle();

protected:
    virtual float& SavedVolume() = 0;
    virtual float ConfiguredVolume() const = 0;
};

class SettingMusicButton : public SettingVolumeButton {
public:
    std::string_view TypeName() const override { return "SettingMusicButton"; }

protected:
    float& SavedVolume() override;
    float ConfiguredVolume() const override;
};

class SettingSoundButton : public SettingVolumeButton {
public:
    std::string_view TypeName() const override { return "SettingSoundButton"; }

protected:
    float& SavedVolume() override;
    float ConfiguredVolume() const override;
};

// Shows the loading popup and a second later loads the running scene again, after resetting the
// saved game when `resetGameData` is set.
class ResetButton : public UiButton {
public:
    bool resetGameData = false;

    void OnClick() override;
    void ReloadScene();
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ResetButton"; }
};

// Asks the connectivity check for a new report.
class RecheckInternetButton : public UiButton {
public:
    void OnClick() override;
    std::string_view TypeName() const override { return "RecheckInternetButton"; }
};

// The advertising inspector's button. This edition shows no adverts and has no inspector to
// open, so the button does nothing; its test device ids are kept for content that sets them.
class AdInspectorButton : public UiButton {
public:
    std::string androidTestDeviceId;
    std::string iOSTestDeviceId;

    void OnClick() override {}
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "AdInspectorButton"; }
};

}  // namespace game
