#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/EnumNames.h"
#include "environment/ReadyProp.h"

// clang-format off
#define GAME_OBJECT_SWITCHER_SWITCH_MODE_NAMES(X) X(Single) X(NextPrevious)
// clang-format on

namespace engine {
class SceneObject;
class TouchItem;
}  // namespace engine

namespace game {

// A lockable prop that shows exactly one of a list of scene objects (menu boards, labels,
// decorations): one tap item steps on and wraps (Single), or a next and a previous tap item step
// either way, up to the ends or round them (NextPrevious). Nothing of it is saved.
class ObjectSwitcher : public LockableProp {
public:
    enum class SwitchMode : int32_t { GAME_OBJECT_SWITCHER_SWITCH_MODE_NAMES(GAME_ENUM_ENUMERATOR) };

    // Raised with the new index after every accepted change, also at start.
    engine::Event<int> OnSwitchObject;

    SwitchMode switchMode = SwitchMode::Single;
    engine::Ref<engine::TouchItem> singleUiItem;
    engine::Ref<engine::TouchItem> nextUiItem;
    engine::Ref<engine::TouchItem> previousUiItem;
    // Arrows, shown while a step that way exists.
    engine::Ref<engine::SceneObject> nextObject;
    engine::Ref<engine::SceneObject> previousObject;
    // One shown at a time; an empty entry shows nothing.
    std::vector<engine::Ref<engine::SceneObject>> targetObjects;
    // NextPrevious: stepping past either end wraps round.
    bool infinityLoop = false;
    int starterObjectIndex = 0;

    int CurrentIndex() const { return currentIndex; }
    // In its mode.
    std::vector<std::string_view> MissingReferences() const override;

    // Before set-up only the starter index changes; while locked nothing does. An index outside
    // the targets shows the first.
    void SetObject(int index);
    void HideAllObject();

    void HandleClick();
    void HandleNextClick();
    void HandlePreviousClick();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ObjectSwitcher"; }

protected:
    void ApplyStarterState() override { SetObject(starterObjectIndex); }
    // The tap handlers of the current mode, bound or unbound.
    void BindTaps(bool bind) override;

private:
    int LastIndex() const { return static_cast<int>(targetObjects.size()) - 1; }

    int currentIndex = 0;
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(ObjectSwitcher::SwitchMode, SwitchMode)
}
