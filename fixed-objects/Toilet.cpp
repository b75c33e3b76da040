/*
 * Ties a seat, a bowl and a lid together through callbacks. Seat events start and stop the
 * character's use of the toilet and lock or unlock the lid; the character is handed the toilet as
 * it sits down, and DropPoo puts an item in the bowl. A flush is a chain of timed steps, Flush,
 * ClearBowl and ResetBowl, with isFlushing set from the first to the last.
 */
#include "fixed-objects/Toilet.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"

namespace game {

std::vector<std::string_view> Toilet::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!sitSpot) missing.emplace_back("sitSpot");
    if (!keepSpot) missing.emplace_back("keepSpot");
    return missing;
}

void Toilet::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    ListenToSeat(sitSpot.Get(), this);
    Listen(flushUiitem.Get(), &engine::TouchItem::OnClick, this, &Toilet::HandleFlushClick);
}

void Toilet::DropPoo(Item* item) {
    if (!isReady || !item) return;
    KeepSpot* bowl = keepSpot.Get();
    if (!bowl) return;
    // The item goes into the bowl first, so the effect uses the position it has after
    // AddChildItem.
    bowl->AddChildItem(item, true);
    PlayShotEffect(dropPooShotEffect.Get(), item->GetTransform().GetPosition());
    PlayShotSound(dropPooShotSound);
}

// A template, so that Human and Animal share the steps by having the same StartUseToilet and
// StopUseToilet calls. It can be defined here because its callers are the handlers below.
template <class T>
void Toilet::Sit(T& user) {
    user.StartUseToilet(this);
    if (Door* d = lid.Get()) d->Lock();
}

template <class T>
void Toilet::Leave(T& user) {
    user.StopUseToilet();
    if (Door* d = lid.Get()) d->Unlock();
}

void Toilet::HandleAddChildHuman(Human& human, bool /*animate*/) {
    Sit(human);
}
void Toilet::HandleAddChildAnimal(Animal& animal, bool /*animate*/) {
    Sit(animal);
}
void Toilet::HandleRemoveChildHuman(Human& human, bool /*animate*/) {
    Leave(human);
}
void Toilet::HandleRemoveChildAnimal(Animal& animal, bool /*animate*/) {
    Leave(animal);
}
// Only a user the player put there relieves itself; one seated again at load does not.
void Toilet::HandleOrganizeChildHumanComplete(Human& human, bool animate) {
    if (animate) human.Excrete(false);
}
void Toilet::HandleOrganizeChildAnimalComplete(Animal& animal, bool animate) {
    if (animate) animal.Excrete(false);
}

void Toilet::HandleFlushClick() {
    Flush();
}

// With both durations at 1 s, a click at 0 s shrinks the bowl until 1 s, when ClearBowl empties
// it, and ResetBowl restores the scale at 2 s. Clicks before that do nothing, as isFlushing is
// still set.
void Toilet::Flush() {
    KeepSpot* bowl = keepSpot.Get();
    if (!isReady || isFlushing || !bowl || bowl->ChildItems().empty()) return;
    isFlushing = true;
    PlayEffect(flushEffect.Get(), false);
    PlayShotSound(flushShotSound);
    engine::Tweens::Scale(bowl->GetTransform(), engine::Vector3{0.1f, 0.1f, 0.1f}, kShrinkSeconds)
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .OnComplete([self = engine::Ref<Toilet>(this)] {
            if (Toilet* toilet = self.Get()) toilet->ClearBowl();
        });
}

void Toilet::ClearBowl() {
    if (KeepSpot* bowl = keepSpot.Get()) {
        // Copied, so that the loop does not depend on the bowl's own list while Remove takes items
        // out. The list is read now, not when the flush began, so an item dropped during the
        // shrinking goes too.
        const std::vector<engine::Ref<Item>> kept = bowl->ChildItems();
        for (const engine::Ref<Item>& ref : kept) {
            Item* item = ref.Get();
            if (!item) continue;
            item->GetSceneObject().SetActive(false);
            item->Remove();
        }
    }
    // Booked even when the bowl is gone, since ResetBowl is what clears isFlushing; without it no
    // later flush could start.
    engine::Tweens::DelayedCall(kRefillSeconds,
                                [self = engine::Ref<Toilet>(this)] {
                                    if (Toilet* toilet = self.Get()) toilet->ResetBowl();
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
}

void Toilet::ResetBowl() {
    if (KeepSpot* bowl = keepSpot.Get()) bowl->GetTransform().SetLocalScale({1, 1, 1});
    isFlushing = false;
}

void Toilet::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "sitSpot", sitSpot);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "flushUiitem", flushUiitem);
    engine::Visit(v, "lid", lid);
    engine::Visit(v, "flushEffect", flushEffect);
    engine::VisitAsset(v, "flushShotSound", flushShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "dropPooShotEffect", dropPooShotEffect);
    engine::VisitAsset(v, "dropPooShotSound", dropPooShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
