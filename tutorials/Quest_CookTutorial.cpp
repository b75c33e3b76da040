/*
 * Drives the cooking lesson from the saved Progress and holds the helpers that the stove and pan
 * lessons share. QuestRoutine sets the kitchen up once, then reads Progress anew before each step,
 * so a run falls through from step to step and a resumed one joins at the step it had reached.
 * Complete gives the reward and releases the locks taken at the set-up. The helpers look up item
 * templates, clear foreign items from a spot, bring thrown-away items back and run one poll of a
 * drag lesson.
 */
#include "tutorials/Quest_CookTutorial.h"

#include <string>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "environment/Door_Swing.h"
#include "environment/Drawer.h"
#include "environment/PropLight.h"
#include "environment/StickerSpot.h"
#include "fixed-objects/CookingMachine.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "items/Item_Cooking.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"
#include "ui/DiscoveriesDialog.h"

namespace game {

namespace {

// The camera comes to rest this far left of the magic stove.
constexpr float kStoveViewOffset = 250;

void SetActive(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

void Quest_CookTutorial::TutorMagicStoveMaterialData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "itemData", itemData);
    engine::Visit(v, "spawnPoint", spawnPoint);
    engine::Visit(v, "spawnKeepSpot", spawnKeepSpot);
}

// The spawned ingredients and the egg are left out, since the routine fills those references at
// run time.
void Quest_CookTutorial::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "tutorLockArea", tutorLockArea);
    engine::Visit(v, "tutorSummonEggPoint", tutorSummonEggPoint);
    engine::Visit(v, "tutorMagicStoveMaterialsData", tutorMagicStoveMaterialsData);
    engine::Visit(v, "magicJuicer", magicJuicer);
    engine::Visit(v, "magicStove", magicStove);
    engine::Visit(v, "magicStoveDoor", magicStoveDoor);
    engine::Visit(v, "magicStoveKeepSpot", magicStoveKeepSpot);
    engine::Visit(v, "magicStoveUiItem", magicStoveUiItem);
    engine::Visit(v, "cookAreaFire", cookAreaFire);
    engine::Visit(v, "cookAreaStickerSpot", cookAreaStickerSpot);
    engine::Visit(v, "cookAreaStoveKeepSpot", cookAreaStoveKeepSpot);
    engine::Visit(v, "longTableKeepSpot", longTableKeepSpot);
    engine::Visit(v, "pan", pan);
    engine::Visit(v, "panKeepSpot", panKeepSpot);
    engine::Visit(v, "cabinetDrawer", cabinetDrawer);
    engine::Visit(v, "refrigeratorDoor", refrigeratorDoor);
    engine::Visit(v, "questCompleteEffect", questCompleteEffect);
    engine::VisitAsset(v, "questCompleteShotSound", questCompleteShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "surpriseShotEffect", surpriseShotEffect);
    engine::VisitAsset(v, "surpriseShotSound", surpriseShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "targetAreaSection", targetAreaSection);
    engine::Visit(v, "tutorSummonEggData", tutorSummonEggData);
    engine::Visit(v, "tutorRewardStickerData", tutorRewardStickerData);
}

void Quest_CookTutorial::InitQuest() {
    ShowPointer(false);
    ShowRing(false);
    // The area stays off until QuestRoutine has laid out the ingredients; FryEgg turns it off
    // again.
    SetActive(tutorLockArea.Get(), false);
}

void Quest_CookTutorial::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
    RemoveSpotHandlers();
}

engine::Routine Quest_CookTutorial::RunQuest() {
    return QuestRoutine();
}

// Called when the quest stops and when FryEgg ends, so some of these handlers may not have been
// added yet or may already be gone.
void Quest_CookTutorial::RemoveSpotHandlers() {
    if (KeepSpot* s = magicStoveKeepSpot.Get())
        s->OnAddChildItem.Remove(this, &Quest_CookTutorial::OnMagicStoveAddChildItem);
    if (KeepSpot* s = cookAreaStoveKeepSpot.Get())
        s->OnAddChildItem.Remove(this, &Quest_CookTutorial::OnCookAreaStoveAddChildItem);
    if (KeepSpot* s = panKeepSpot.Get()) s->OnAddChildItem.Remove(this, &Quest_CookTutorial::OnPanAddChildItem);
}

void Quest_CookTutorial::HoldStoveAndDoor() {
    MagicStove* stove = magicStove.Get();
    if (stove) stove->Lock();
    if (Door_Swing* door = magicStoveDoor.Get()) {
        door->Unlock();
        // The first argument is true for open: the door stands open unless the stove is baking,
        // and also when no stove is set.
        door->SetDoorState(!(stove && stove->IsBaking()), false);
        door->Lock();
    }
}

engine::Routine Quest_CookTutorial::QuestRoutine() {
    GameData::QuestData& record = Record();
    if (record.IsCompleted) co_return;
    // The kitchen wait tests for exactly 0, so a negative value would skip it.
    if (record.Progress < 0) {
        LogQuest("Init > Progress " + std::to_string(record.Progress) + " is below 0, starting from 0");
        record.Progress = 0;
    }
    // Guards the one-time set-up. The stove and its door are held outside it, on each run that
    // gets this far.
    if (!hasStarted) {
        Activate();
        CacheScreenValues();
        if (StickerSpot* spot = cookAreaStickerSpot.Get()) spot->GetSceneObject().SetActive(false);
        if (Drawer* drawer = cabinetDrawer.Get()) {
            // Unlocked just for the move, so that the drawer can be closed whatever lock state it
            // was in, then locked for the lesson.
            drawer->Unlock();
            drawer->SetDrawerState(false, false);
            drawer->Lock();
        }
        if (Door_Swing* fridge = refrigeratorDoor.Get()) {
            fridge->Unlock();
            fridge->SetDoorState(false, false);
            fridge->Lock();
        }
        if (MagicJuicer* juicer = magicJuicer.Get()) juicer->Lock();
        hasStarted = true;
    }
    HoldStoveAndDoor();

    // Steps 0 and 1 need the ingredients; a quest resumed at step 2 or later goes on without them.
    if (Record().Progress < kStepFryEgg) {
        bool ok = true;
        co_await SetUpMaterials(ok);
        if (!ok) co_return;
        SetActive(tutorLockArea.Get(), true);
    }
    if (Record().Progress == kStepKitchen) co_await WaitForKitchen();

    // The hand and ring appear only now, after the wait for the kitchen, so they do not show while
    // the player is still on the way.
    ShowPointer(true);
    ShowRing(true);
    ForceNormalUiMode();

    if (Record().Progress < kStepFryEgg) {
        const MagicStove* stove = magicStove.Get();
        // With the stove at x 1000 the camera goes to 750. Without a stove the target is the
        // camera's own x, so the glide covers no distance.
        co_await GlideCamera(stove ? stove->GetTransform().GetPosition().x - kStoveViewOffset : CameraX());
        co_await FillMagicStove();
    }
    // Tested with >= so that a quest resumed at the celebration also moves to the cook area first.
    if (Record().Progress >= kStepFryEgg) {
        const PropLight* fire = cookAreaFire.Get();
        co_await GlideCamera(fire ? fire->GetTransform().GetPosition().x : CameraX());
    }
    if (Record().Progress == kStepFryEgg) {
        bool ok = true;
        co_await FryEgg(ok);
        if (!ok) co_return;
    }
    if (Record().Progress == kStepCelebrate) co_await Celebrate();
    // A record saved at step 4 but not yet marked completed comes straight here after the glide,
    // and still gets its reward.
    if (Record().Progress >= kStepDone) Complete();
}

engine::Routine Quest_CookTutorial::GlideCamera(float targetX) {
    // A distance of 100 takes 1 s; from 250 on the time stays at 2.5 s.
    co_await ScrollCamera([targetX] { return targetX; }, 0.01f, 2.5f);
}

engine::Routine Quest_CookTutorial::Celebrate() {
    PlayEffect(questCompleteEffect.Get(), false);
    PlayShotSound(questCompleteShotSound);
    co_await engine::Seconds(2.5f);
    // Raised after the wait, so a celebration cut short leaves Progress at step 3 and plays again
    // on the next run.
    RaiseProgress(kStepCelebrate);
}

void Quest_CookTutorial::Complete() {
    // Guards the reward alone; the unlocking below runs whatever MarkCompleted returns.
    if (MarkCompleted()) {
        const StickerData& reward = tutorRewardStickerData;
        const auto collection = static_cast<size_t>(reward.stickerCollection);
        // The collection index is checked before it is used to reach the sticker list, and the id
        // is tested for below 0 before the cast to size_t would turn it into a huge number. With
        // 10 stickers the ids 0 to 9 pass.
        if (collection < GameData::StickerCollections.size() && reward.stickerId >= 0 &&
            static_cast<size_t>(reward.stickerId) < GameData::StickerCollections[collection].Stickers.size()) {
            // Set before the event and the dialog, so both find the sticker already discovered.
            GameData::StickerCollections[collection].Stickers[static_cast<size_t>(reward.stickerId)].IsDiscovered =
                true;
            GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
            if (DiscoveriesDialog* dialog = discoveriesDialog.Get()) {
                dialog->DiscoverySticker(reward.stickerCollection, reward.stickerId);
                dialog->Show(false);
            }
        } else {
            LogQuest("Complete > tutorRewardStickerData " + EnumNameOrNumber(reward.stickerCollection) + " " +
                     std::to_string(reward.stickerId) + " is no sticker of the sticker book; none is given");
        }
    }
    ShowPointer(false);
    ShowRing(false);
    if (StickerSpot* spot = cookAreaStickerSpot.Get()) spot->GetSceneObject().SetActive(true);

    // Counterpart of the locks from the one-time set-up and HoldStoveAndDoor; a fixture newly
    // locked there needs its release here.
    if (Drawer* drawer = cabinetDrawer.Get()) drawer->Unlock();
    if (Door_Swing* fridge = refrigeratorDoor.Get()) fridge->Unlock();
    if (MagicJuicer* juicer = magicJuicer.Get()) juicer->Unlock();
    if (MagicStove* stove = magicStove.Get()) stove->Unlock();
    if (Door_Swing* door = magicStoveDoor.Get()) door->Unlock();
    UnlockUiMode();
    UnlockScreen();
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

bool Quest_CookTutorial::IsKeptIn(const Item* item, const KeepSpot* spot) {
    // The test of spot matters: an item lying free has a null parent, which would otherwise equal
    // an unset spot.
    return item && spot && item->KeepSpotParent() == spot;
}

void Quest_CookTutorial::ReleaseAllBut(KeepSpot* spot, const std::function<bool(const Item&)>& ours) {
    if (!spot) return;
    const std::vector<engine::Ref<Item>> kept = spot->ChildItems();
    // Each reference is resolved when its turn comes, so an item that went away while an earlier
    // one was released is skipped.
    for (const engine::Ref<Item>& ref : kept)
        if (Item* item = ref.Get(); item && !ours(*item)) spot->RemoveChildItem(item, true);
}

engine::Vector2 Quest_CookTutorial::ChildParentXY(KeepSpot* spot) {
    const engine::Transform* t = spot ? spot->GetChildParent() : nullptr;
    // An unset spot or a missing transform gives (0, 0), which callers then use as the hand's
    // target.
    return t ? t->GetPosition().XY() : engine::Vector2{};
}

Item* Quest_CookTutorial::TemplateFor(const ItemData& kind, std::string_view field) const {
    engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(kind);
    // A missing prefab and a prefab without an Item component end the same way, in the log line
    // and null. The field text comes from the caller, for example
    // "tutorMagicStoveMaterialsData[2].itemData".
    Item* item = prefab ? prefab->GetComponent<Item>() : nullptr;
    if (!item)
        LogQuest("Spawn > " + std::string(field) + " ItemData " + item_reveal::KindText(kind) +
                 " has no item template; the quest stops here");
    return item;
}

void Quest_CookTutorial::BringBack(Item& item, const engine::SceneObject* point, KeepSpot* spot) {
    // The parent is changed first, so that the position and local scale set below hold under the
    // new parent.
    if (engine::Transform* parent = DraggableParent()) item.GetTransform().SetParent(parent);
    const engine::Vector3 at = (point ? point->GetTransform() : item.GetTransform()).GetPosition();
    // A point at y 100 and a bottom extent of 12 put the item at y 112. Without a point, the
    // item's current position is the base.
    item.GetTransform().SetPosition({at.x, at.y + item.GetBottomExtents(false), at.z});
    item.GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
    item.NormalMode();
    item.IdleState(true);
    item.GetSceneObject().SetActive(true);
    // Comes last, once the item is active and back in its idle state, as a spot may refuse an item
    // in another state.
    if (spot) spot->AddChildItem(&item, true);
}

// The callers loop over this until the item lies in its target. The two functions are taken by
// value, so they live in the routine's frame across its waits; demo and item are references and
// must outlive the call.
engine::Routine Quest_CookTutorial::TeachDrag(DragDemo& demo, Item& item, std::function<bool(Item&)> allowed,
                                              std::function<engine::Vector2()> target, bool checkAvailable) {
    if (checkAvailable && (!item.GetSceneObject().ActiveInHierarchy() || item.IsDoingSomething())) {
        // Clears the wait, so the demonstration need not sit out an old cooldown once the item is
        // back.
        demo.cooldown = 0;
        const engine::Vector3 p = item.GetTransform().GetPosition();
        PointAndRest({p.x, p.y}, demo.facing);
        co_await engine::NextFixedStep();
        co_return;
    }
    // An item the player is holding is left alone. Otherwise the second argument asks for a
    // release only if something holds the item and `allowed` refuses that holder.
    if (!item.IsTouching()) KeepOnScreen(item, item.IsHasParent() && !allowed(item));
    FollowRing(item);
    // The callers' loops have no wait of their own, so time passes for them in this await.
    co_await DragDemoStep(demo, engine::Ref<DraggableObject>(&item), std::move(target));
}

}  // namespace game
