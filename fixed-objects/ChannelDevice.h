#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/EnumNames.h"
#include "world/FixedObject.h"

// clang-format off
#define GAME_AUDIO_TYPE_NAMES(X) \
    X(Music) X(Sound)
// clang-format on

namespace game {

// How a screen or channel sounds: as music that replaces the area's for as long as it plays, or
// as a looping sound of the device itself.
GAME_ENUM(AudioType, GAME_AUDIO_TYPE_NAMES, 2)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(AudioType)
class TouchItem;
}  // namespace engine

namespace game {

class Speaker;

// What one screen of a monitor or one channel of a radio plays.
struct DeviceAudio {
    AudioType audioType = AudioType::Sound;
    engine::AssetName audioClip;
    // The device's speakers pulse while this one plays.
    bool useSpeaker = false;

    void VisitFields(engine::FieldVisitor& v);
};

// The monitor and the radio: a tap steps through the entries (screens, channels) and, after the
// last, switches the device off, so taps go off, 0, 1, ..., last, off. An entry plays as forced
// music (the game manager's music until the entry is left) or as a loop on the device's own
// source, and drives the speakers. Nothing is saved: every scene start shows the starter state.
//
// A kind names its entries, starter and current index in its own fields and answers through the
// accessors below; the monitor also shows a picture per entry.
class ChannelDevice : public FixedObject {
public:
    engine::Ref<engine::TouchItem> uiItem;
    std::vector<engine::Ref<Speaker>> speakers;
    bool starterState = false;

    bool IsReady() const { return isReady; }
    bool IsOn() const { return isOn; }
    bool IsForcingMusic() const { return isForcingMusic; }
    // The required references that are not set (the tap item, the entry list), by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleClick();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;

protected:
    // Switches on at entry `index` (out of range: entry 0), or off. Before the device is set up,
    // and for a device that is not ready, only the starter values change.
    void SetDevice(bool on, int index);

    virtual int EntryCount() const = 0;
    virtual const DeviceAudio& EntryAudio(int index) const = 0;
    virtual std::string_view EntriesField() const = 0;
    virtual int& StarterIndex() = 0;
    virtual int& CurrentIndex() = 0;
    // Every entry's picture hidden, or entry `index`'s shown; a device without pictures has none.
    virtual void HideAllPictures() {}
    virtual void ShowPicture(int /*index*/) {}

    // The entry list under its field name (screens, channels) and the starter index's name.
    virtual void VisitEntries(engine::FieldVisitor& v) = 0;
    virtual std::string_view StarterIndexField() const = 0;

public:
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowEntry(int index);
    void ReleaseForcedMusic();
    void ForceMusic(const DeviceAudio& audio);
    void SetSpeakers(bool play);

    bool isReady = false;
    bool isOn = false;
    bool isForcingMusic = false;
};

}  // namespace game
