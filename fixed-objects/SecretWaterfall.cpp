/*
 * Lets a tap toggle a waterfall: AwakeHook applies the starter state, and HandleClick asks the
 * base class for the opposite of the current flow.
 */
#include "fixed-objects/SecretWaterfall.h"

#include "engine/ui/TouchItem.h"

namespace game {

std::vector<std::string_view> SecretWaterfall::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    for (std::string_view field : Waterfall::MissingReferences()) missing.push_back(field);
    return missing;
}

void SecretWaterfall::AwakeHook() {
    // Must come before the call below, which would otherwise only store the state in
    // starterWaterfallState and leave the waterfall unchanged.
    isSetUp = true;
    if (SetUp()) SetWaterfallState(starterWaterfallState, false);
}

void SecretWaterfall::SetWaterfallState(bool isOn, bool animate) {
    if (!isSetUp) {
        starterWaterfallState = isOn;
        return;
    }
    Waterfall::SetWaterfallState(isOn, animate);
}

void SecretWaterfall::EnableHook() {
    // Without a button or a ready waterfall no handler is added; DisableHook repeats the test to
    // match.
    if (engine::TouchItem* item = uiItem.Get(); item && isReady) item->OnClick.Add(this, &SecretWaterfall::HandleClick);
}

void SecretWaterfall::DisableHook() {
    if (engine::TouchItem* item = uiItem.Get(); item && isReady)
        item->OnClick.Remove(this, &SecretWaterfall::HandleClick);
}

void SecretWaterfall::HandleClick() {
    SetWaterfallState(!isFlowing, true);
}

void SecretWaterfall::VisitFields(engine::FieldVisitor& v) {
    Waterfall::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "starterWaterfallState", starterWaterfallState);
}

}  // namespace game
