#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace engine {
class Animator;
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

// A telephone that rings for `ringDuration` seconds when tapped; taps while it rings are ignored.
class Telephone : public FixedObject {
public:
    // Its controller has the bool parameter "isRinging".
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::ParticleEffect> ringingLoopEffect;
    engine::AssetName ringingLoopSound;
    float ringDuration = 2;

    bool IsReady() const { return isReady; }
    bool IsPhoneRinging() const { return isPhoneRinging; }
    std::vector<std::string_view> MissingReferences() const;

    void Ring();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Telephone"; }

private:
    void StopRinging();

    bool isReady = false;
    bool isPhoneRinging = false;
};

}  // namespace game
