#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace engine {
class ParticleEffect;
}  // namespace engine

namespace game {

// A loudspeaker that pulses while a monitor or radio plays through it; the devices drive it.
class Speaker : public FixedObject {
public:
    engine::Ref<engine::ParticleEffect> openedLoopEffect;

    // Ready once its effect is set; a device may drive it before it has woken.
    bool IsReady() const;
    std::vector<std::string_view> MissingReferences() const;
    // The effect plays, and replays whenever it is enabled again.
    void Play();
    // The effect stops emitting; what is out lives on.
    void Stop();

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Speaker"; }
};

}  // namespace game
