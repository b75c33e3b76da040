#pragma once

#include <vector>

#include "fixed-objects/ChannelDevice.h"

namespace game {

// The monitor without pictures: each tap tunes the next channel, and the tap after the last
// switches it off.
class Radio : public ChannelDevice {
public:
    struct Channel : DeviceAudio {};

    std::vector<Channel> channels;
    int starterChannel = 0;

    int CurrentChannel() const { return currentChannel; }
    void SetRadio(bool on, int channel) { SetDevice(on, channel); }

    std::string_view TypeName() const override { return "Radio"; }

protected:
    int EntryCount() const override { return static_cast<int>(channels.size()); }
    const DeviceAudio& EntryAudio(int index) const override { return channels[static_cast<size_t>(index)]; }
    std::string_view EntriesField() const override { return "channels"; }
    int& StarterIndex() override { return starterChannel; }
    int& CurrentIndex() override { return currentChannel; }
    void VisitEntries(engine::FieldVisitor& v) override { engine::Visit(v, "channels", channels); }
    std::string_view StarterIndexField() const override { return "starterChannel"; }

private:
    int currentChannel = 0;
};

}  // namespace game
