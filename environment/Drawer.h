#pragma once

#include "environment/ReadyProp.h"

namespace game {

// A lockable two-state prop pulled out and pushed in by swapping two prepared image sets; doors
// and curtains close the drawers behind them.
class Drawer : public LockableProp {
public:
    engine::Ref<engine::TouchItem> onStateUiItem;
    engine::Ref<engine::TouchItem> offStateUiItem;
    engine::Ref<engine::SceneObject> onStateDrawerObject;
    engine::Ref<engine::SceneObject> offStateDrawerObject;
    engine::Ref<engine::ParticleEffect> drawerOpenEffect;
    engine::AssetName drawerOpenShotSound;
    engine::Ref<engine::ParticleEffect> drawerCloseEffect;
    engine::AssetName drawerCloseShotSound;
    engine::Ref<engine::ParticleEffect> drawerLockEffect;
    engine::AssetName drawerLockShotSound;
    bool starterDrawerState = false;

    bool IsOn() const { return isOn; }
    // Before the drawer is ready only the starter state changes; a locked drawer refuses (an
    // animated request plays the lock effect when closed and the lock sound); otherwise the state
    // is shown, also when it is the current one.
    void SetDrawerState(bool isOn, bool animate);
    void SwitchDrawerState(bool animate);
    void HandlePress();

    std::vector<std::string_view> MissingReferences() const override {
        return Missing({{"onStateUiItem", onStateUiItem.Get() != nullptr},
                        {"offStateUiItem", offStateUiItem.Get() != nullptr}});
    }
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Drawer"; }

protected:
    void ApplyStarterState() override { SetDrawerState(starterDrawerState, false); }
    void BindTaps(bool bind) override;

private:
    bool isOn = false;
};

}  // namespace game
