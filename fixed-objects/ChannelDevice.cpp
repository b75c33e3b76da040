/*
 * Runs a device that steps through a list of entries, each with a picture and a sound or music.
 * Changes of state go through SetDevice, which clears the previous entry completely before
 * ShowEntry starts the next. Music entries take over the game's music, and isForcingMusic
 * remembers that this device did so, so that it gives back only what it took.
 */
#include "fixed-objects/ChannelDevice.h"

#include "app/GameManager.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/DeviceParts.h"
#include "fixed-objects/Speaker.h"
#include "world/Area.h"
#include "world/World.h"

GAME_ENUM_DEFINE_ENTRIES(AudioType, GAME_AUDIO_TYPE_NAMES)

namespace game {

void DeviceAudio::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "audioType", audioType);
    engine::VisitAsset(v, "audioClip", audioClip, engine::AssetKind::AudioClip);
    engine::Visit(v, "useSpeaker", useSpeaker);
}

std::vector<std::string_view> ChannelDevice::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    // An empty list keeps the device from becoming ready, so entry 0 exists whenever SetDevice
    // falls back to it.
    if (EntryCount() == 0) missing.emplace_back(EntriesField());
    return missing;
}

void ChannelDevice::AwakeHook() {
    isReady = ReadyOrLogged(*this, MissingReferences());
    if (isReady) SetDevice(starterState, StarterIndex());
}

void ChannelDevice::EnableHook() {
    if (!isReady) return;
    // An area switch stops the forced music; back in the device's area, it takes over again.
    if (isOn) {
        if (const DeviceAudio& audio = EntryAudio(CurrentIndex()); audio.audioType == AudioType::Music)
            ForceMusic(audio);
    }
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Add(this, &ChannelDevice::HandleClick);
}

void ChannelDevice::DisableHook() {
    if (!isReady) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Remove(this, &ChannelDevice::HandleClick);
}

// Each click moves one step and the last one turns the device off: with three entries the order is
// off, 0, 1, 2, off.
void ChannelDevice::HandleClick() {
    if (!isOn)
        SetDevice(true, 0);
    else if (CurrentIndex() + 1 < EntryCount())
        SetDevice(true, CurrentIndex() + 1);
    else
        SetDevice(false, 0);
}

void ChannelDevice::SetDevice(bool on, int index) {
    if (!isReady) {
        // Before readiness the request only replaces the starter values, which AwakeHook then
        // applies.
        starterState = on;
        StarterIndex() = index;
        return;
    }
    // An index outside the list becomes 0: with three entries, both -1 and 3 show the first.
    if (index < 0 || index >= EntryCount()) index = 0;
    HideAllPictures();
    SetSpeakers(false);
    // Comes before ShowEntry, which may force music again; released afterwards, the new entry's
    // music would be lost.
    ReleaseForcedMusic();
    StopSound();
    isOn = on;
    if (on) ShowEntry(index);
}

void ChannelDevice::ShowEntry(int index) {
    CurrentIndex() = index;
    ShowPicture(index);
    const DeviceAudio& audio = EntryAudio(index);
    SetSpeakers(audio.useSpeaker);
    if (audio.audioType == AudioType::Music)
        ForceMusic(audio);
    else
        PlaySound(audio.audioClip, true);
}

void ChannelDevice::ForceMusic(const DeviceAudio& audio) {
    isForcingMusic = true;
    GameManager::PlayMusic(audio.audioClip, true);
    GameManager::EnableForceMusic();
}

void ChannelDevice::ReleaseForcedMusic() {
    // Without this check, switching a device that plays a plain sound would restart the area's
    // music and end forcing begun by another device.
    if (!isForcingMusic) return;
    isForcingMusic = false;
    // Forcing ends before the area's track is asked for, the reverse of ForceMusic, which starts
    // its track and then turns forcing on.
    GameManager::DisableForceMusic();
    static const engine::AssetName none;
    const Area* area = World::CurrentArea();
    GameManager::PlayMusic(area ? area->GetMusic() : none, false);
}

void ChannelDevice::SetSpeakers(bool play) {
    for (const engine::Ref<Speaker>& s : speakers)
        if (Speaker* speaker = s.Get()) play ? speaker->Play() : speaker->Stop();
}

void ChannelDevice::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    VisitEntries(v);
    engine::Visit(v, "speakers", speakers);
    engine::Visit(v, "starterState", starterState);
    // Both the field's name and the index come from accessors; StarterIndex() gives the stored
    // value itself, so a visitor can write it.
    engine::Visit(v, StarterIndexField(), StarterIndex());
}

}  // namespace game
