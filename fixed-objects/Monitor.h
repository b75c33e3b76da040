#pragma once

#include <vector>

#include "fixed-objects/ChannelDevice.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

// A television or computer: each tap shows the next screen, its picture and its sound or music,
// and the tap after the last screen switches it off.
class Monitor : public ChannelDevice {
public:
    struct Screen : DeviceAudio {
        // Shown while the screen is current; may be empty.
        engine::Ref<engine::SceneObject> sprite;

        void VisitFields(engine::FieldVisitor& v);
    };

    std::vector<Screen> screens;
    int starterScreen = 0;

    int CurrentScreen() const { return currentScreen; }
    void SetMonitor(bool on, int screen) { SetDevice(on, screen); }

    std::string_view TypeName() const override { return "Monitor"; }

protected:
    int EntryCount() const override { return static_cast<int>(screens.size()); }
    const DeviceAudio& EntryAudio(int index) const override { return screens[static_cast<size_t>(index)]; }
    std::string_view EntriesField() const override { return "screens"; }
    int& StarterIndex() override { return starterScreen; }
    int& CurrentIndex() override { return currentScreen; }
    void HideAllPictures() override;
    void ShowPicture(int index) override;
    void VisitEntries(engine::FieldVisitor& v) override { engine::Visit(v, "screens", screens); }
    std::string_view StarterIndexField() const override { return "starterScreen"; }

private:
    int currentScreen = 0;
};

}  // namespace game
