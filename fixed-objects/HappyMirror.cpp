/*
 * Feeds presses on the mirror's touch area into the Serve step inherited from RadiusEmotion, and
 * adds the sparkle and sound. AwakeHook must set readiness before EnableHook runs, or the press
 * handler is not attached.
 */
#include "fixed-objects/HappyMirror.h"

#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"

namespace game {

std::vector<std::string_view> HappyMirror::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    return missing;
}

void HappyMirror::AwakeHook() {
    SetReady(MissingReferences().empty());
}

void HappyMirror::EnableHook() {
    if (!IsReady()) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnDown.Add(this, &HappyMirror::HandlePress);
}

void HappyMirror::DisableHook() {
    if (!IsReady()) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnDown.Remove(this, &HappyMirror::HandlePress);
}

void HappyMirror::HandlePress() {
    Tap(true);
}

void HappyMirror::Tap(bool animate) {
    Serve(animate);
}

void HappyMirror::AtTouch(bool animate) {
    // Tap(false) still goes through Serve; a touch without animation just leaves out the effect
    // and sound.
    if (!animate) return;
    PlayEffect(tapEffect.Get(), false);
    PlayShotSound(tapShotSound);
}

void HappyMirror::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "tapEffect", tapEffect);
    engine::VisitAsset(v, "tapShotSound", tapShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "happyDelay", happyDelay);
    // The key is visited with this exact spelling, the same as the field's; changing the string
    // changes the name content has to use.
    engine::Visit(v, "happyDurtaion", happyDurtaion);
    engine::Visit(v, "happyRadius", happyRadius);
}

}  // namespace game
