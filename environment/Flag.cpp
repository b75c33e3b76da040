/*
 * Shows one image from a list and steps to the next on a click, with both routes passing through
 * SetFlag.
 */
#include "environment/Flag.h"

#include "engine/render/Sprite.h"
#include "engine/ui/TouchItem.h"

namespace game {

std::vector<std::string_view> Flag::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    if (!flagSprite) missing.emplace_back("flagSprite");
    if (flagImages.empty()) missing.emplace_back("flagImages");
    return missing;
}

void Flag::SetFlag(int index) {
    if (!IsReady()) {
        // Stored unchecked; the range test below applies only once the flag is ready.
        starterFlagIndex = index;
        return;
    }
    if (IsLocked()) return;
    // Any index outside the list falls back to the first image.
    if (index < 0 || static_cast<size_t>(index) >= flagImages.size()) index = 0;
    currentIndex = index;
    if (engine::Sprite* sprite = flagSprite.Get()) sprite->SetSprite(flagImages[static_cast<size_t>(index)].name);
    // Raised even when the index is the one already shown.
    OnSwitchFlag.Raise(currentIndex);
}

void Flag::HandleClick() {
    const int next = currentIndex + 1;
    // With three images, index 2 steps to 3 and wraps to 0.
    SetFlag(static_cast<size_t>(next) >= flagImages.size() ? 0 : next);
}

void Flag::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "flagSprite", flagSprite);
    game::Visit(v, "flagImages", flagImages);
    engine::Visit(v, "starterFlagIndex", starterFlagIndex);
    engine::Visit(v, "starterLockState", starterLockState);
}

}  // namespace game
