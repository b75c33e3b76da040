#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/Waterfall.h"

namespace engine {
class TouchItem;
}  // namespace engine

namespace game {

// A waterfall that a tap starts or stops; a tap during a change is ignored. It starts in its
// starter state, without animation.
class SecretWaterfall : public Waterfall {
public:
    engine::Ref<engine::TouchItem> uiItem;
    // Also where a state asked for before set-up waits.
    bool starterWaterfallState = false;

    // Before set-up only the starter state changes.
    void SetWaterfallState(bool isOn, bool animate) override;
    void HandleClick();

    std::vector<std::string_view> MissingReferences() const override;

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SecretWaterfall"; }

protected:
    std::string_view SolveType() const override { return "SecretWaterfall"; }

private:
    bool isSetUp = false;
};

}  // namespace game
