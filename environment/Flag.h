#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "environment/ReadyProp.h"

namespace engine {
class Sprite;
class TouchItem;
}  // namespace engine

namespace game {

// A lockable prop that shows one image of a list and steps to the next on each tap (a banner, a
// pennant; the secret tower reads two as a combination). Nothing of it is saved: it starts from
// its starter index and lock each time the scene loads.
class Flag : public LockableProp {
public:
    // Raised with the new index after every accepted change, also at start.
    engine::Event<int> OnSwitchFlag;

    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::Sprite> flagSprite;
    std::vector<Texture2dString> flagImages;
    int starterFlagIndex = 0;

    int CurrentIndex() const { return currentIndex; }
    std::vector<std::string_view> MissingReferences() const override;

    // Before set-up only the starter index changes; while locked nothing does. An index outside
    // the images shows the first.
    void SetFlag(int index);
    void HandleClick();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Flag"; }

protected:
    void ApplyStarterState() override { SetFlag(starterFlagIndex); }
    void BindTaps(bool bind) override { BindClick(uiItem.Get(), bind, this, &Flag::HandleClick); }

private:
    int currentIndex = 0;
};

}  // namespace game
