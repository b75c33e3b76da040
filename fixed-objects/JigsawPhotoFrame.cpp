/*
 * Keeps a photo object and the animator's shake flag in step with what hangs on a spot. Removing,
 * organizing or pressing an item leads to RefreshPhoto, which works out the answer afresh from the
 * spot instead of tracking changes. A hung item carries the frame's press listener from its add
 * until its removal or the frame's destruction.
 */
#include "fixed-objects/JigsawPhotoFrame.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "items/Item.h"
#include "spots/HangSpot.h"

namespace game {

std::vector<std::string_view> JigsawPhotoFrame::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!hangSpot) missing.emplace_back("hangSpot");
    if (!jigsawPhotoObject) missing.emplace_back("jigsawPhotoObject");
    return missing;
}

void JigsawPhotoFrame::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    animator->SetKeepAnimatorStateOnDisable(true);
    // Brings the photo in line with the hook's present contents; this needs isReady to be true
    // already.
    RefreshPhoto();
    ListenToItems(hangSpot.Get(), this);
}

void JigsawPhotoFrame::DestroyHook() {
    SpotListener::DestroyHook();
    // The pieces still hanging stop telling a frame that is gone.
    if (HangSpot* spot = hangSpot.Get())
        for (const engine::Ref<Item>& r : spot->ChildItems())
            if (Item* item = r.Get()) item->itemEvents.OnTouchStart.Remove(this, &JigsawPhotoFrame::HandleItemTouchStart);
}

void JigsawPhotoFrame::HandleAddChildItem(Item& item, bool) {
    // The photo is not refreshed here; that is left to HandleOrganizeChildItemComplete.
    item.itemEvents.OnTouchStart.Add(this, &JigsawPhotoFrame::HandleItemTouchStart);
}

void JigsawPhotoFrame::HandleRemoveChildItem(Item& item, bool) {
    // Pairs with the Add above, so an item that has left the hook no longer refreshes this frame
    // when pressed.
    item.itemEvents.OnTouchStart.Remove(this, &JigsawPhotoFrame::HandleItemTouchStart);
    RefreshPhoto();
}

void JigsawPhotoFrame::HandleOrganizeChildItemComplete(Item&, bool) {
    RefreshPhoto();
}

void JigsawPhotoFrame::HandleItemTouchStart(Item&) {
    RefreshPhoto();
}

void JigsawPhotoFrame::RefreshPhoto() {
    if (!isReady) return;
    const HangSpot* spot = hangSpot.Get();
    // Only the front item counts: with two pieces hung, pressing the second leaves the photo
    // showing. An empty spot or an item that has gone gives null and hides it.
    const Item* first = spot && !spot->ChildItems().empty() ? spot->ChildItems().front().Get() : nullptr;
    const bool showing = first && !first->IsTouching();
    if (engine::Animator* a = animator.Get()) a->SetBool("isShake", showing);
    if (engine::SceneObject* photo = jigsawPhotoObject.Get()) photo->SetActive(showing);
}

void JigsawPhotoFrame::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "hangSpot", hangSpot);
    engine::Visit(v, "jigsawPhotoObject", jigsawPhotoObject);
}

}  // namespace game
