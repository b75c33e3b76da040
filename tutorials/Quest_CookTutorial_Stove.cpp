// The cooking tutorial's first lesson: the ingredients laid out, the wait until the player has
// come to the kitchen's machines, and the magic stove filled, ingredient by ingredient, and
// started; then the new food's dialog closed.
#include <string>

#include "app/PlayScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/CookingMachine.h"
#include "items/Item.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"
#include "tutorials/Quest_CookTutorial.h"

namespace game {

// Can be run again: entries whose item still exists are kept. If entries 0 and 1 were made and 2
// failed, the next call goes on at 2.
engine::Routine Quest_CookTutorial::SetUpMaterials(bool& ok) {
    ok = true;
    if (tutorMagicStoveMaterials.size() != tutorMagicStoveMaterialsData.size()) {
        co_await engine::NextFixedStep();
        tutorMagicStoveMaterials.resize(tutorMagicStoveMaterialsData.size());
    }
    for (size_t i = 0; i < tutorMagicStoveMaterialsData.size(); i++) {
        if (tutorMagicStoveMaterials[i].Get()) continue;
        const TutorMagicStoveMaterialData& entry = tutorMagicStoveMaterialsData[i];
        const std::string field = "tutorMagicStoveMaterialsData[" + std::to_string(i) + "]";
        Item* prefab = TemplateFor(entry.itemData, field + ".itemData");
        if (!prefab) {
            ok = false;
            co_return;
        }
        const engine::SceneObject* point = entry.spawnPoint.Get();
        if (!point) {
            LogQuest("Spawn > " + field + ".spawnPoint is not set; the quest stops here");
            ok = false;
            co_return;
        }
        engine::Vector3 at = point->GetTransform().GetPosition();
        // A point at y 40 and a bottom extent of 15 give y 55, so the item stands on the point
        // instead of being centred there.
        at.y += item_reveal::BottomExtentOf(*prefab);
        Item* made = item_reveal::SpawnItem(*prefab, area.Get(), at);
        if (!made) {
            LogQuest("Spawn > " + field + ".itemData " + item_reveal::KindText(entry.itemData) +
                     " could not be spawned; the quest stops here");
            ok = false;
            co_return;
        }
        tutorMagicStoveMaterials[i] = made;
        // Added just for newly made items, so a repeated call does not register the handler twice;
        // FillMagicStove removes it once the stove bakes.
        made->AddOnRecycle(this, &Quest_CookTutorial::OnMagicStoveMaterialRecycle);
        // A copy back from the pool may wear another state, which the spot would refuse.
        made->IdleState(false);
        if (KeepSpot* spot = entry.spawnKeepSpot.Get()) spot->AddChildItem(made, false);
    }
}

engine::Routine Quest_CookTutorial::WaitForKitchen() {
    while (true) {
        const PlayScreen* screen = Screen();
        // No screen counts as not there yet. With a target of 0.6, a fraction of 0.59 keeps
        // waiting and 0.6 goes on.
        if (screen && screen->GetCameraAreaFraction() >= targetAreaSection) break;
        co_await engine::NextFixedStep();
    }
    RaiseProgress(kStepKitchen);
}

engine::Routine Quest_CookTutorial::FillMagicStove() {
    DragDemo demo;
    demo.facing = kMirrored;
    // Cleared before the handler is added, because items already in the spot will raise no add
    // event.
    CleanMagicStoveKeepSpot();
    if (KeepSpot* spot = magicStoveKeepSpot.Get())
        spot->OnAddChildItem.Add(this, &Quest_CookTutorial::OnMagicStoveAddChildItem);

    // An ingredient may lie in any keep spot; every other holder gives it up.
    const auto inAnyKeepSpot = [](Item& item) { return item.KeepSpotParent() != nullptr; };
    const auto intoStove = [this] { return ChildParentXY(magicStoveKeepSpot.Get()); };

    while (true) {
        MagicStove* stove = magicStove.Get();
        // Progress stays at kStepFillStove here, so QuestRoutine passes over the later steps.
        if (!stove) co_return;
        // Tested before the ingredients are counted, so a stove that has started ends the lesson
        // even if its contents change.
        if (stove->IsBaking()) {
            // Raised as soon as baking starts, so from here the recycle handler no longer brings
            // ingredients back, and a reload resumes at the egg.
            RaiseProgress(kStepFillStove);
            EndPointing();
            stove->Lock();
            if (KeepSpot* spot = magicStoveKeepSpot.Get())
                spot->OnAddChildItem.Remove(this, &Quest_CookTutorial::OnMagicStoveAddChildItem);
            for (const engine::Ref<Item>& ref : tutorMagicStoveMaterials)
                if (Item* item = ref.Get()) item->RemoveOnRecycle(this, &Quest_CookTutorial::OnMagicStoveMaterialRecycle);
            break;
        }
        // Counted afresh on each poll, so an ingredient taken out again is noticed. An empty list
        // gives 0 of 0 and leads straight to the start button.
        size_t inStove = 0;
        for (const engine::Ref<Item>& ref : tutorMagicStoveMaterials)
            if (IsKeptIn(ref.Get(), magicStoveKeepSpot.Get())) inStove++;

        if (inStove < tutorMagicStoveMaterials.size()) {
            if (!stove->IsLocked()) stove->Lock();
            // One pass teaches the missing ingredients in list order. If number 0 is pulled out
            // while number 1 is being taught, the pass still runs to its end; the next count then
            // falls short and a new pass returns to number 0.
            for (size_t i = 0; i < tutorMagicStoveMaterials.size(); i++) {
                // A copy of the reference, resolved again on each poll below, since the item may
                // go away during the waits.
                const engine::Ref<Item> tutorItem = tutorMagicStoveMaterials[i];
                if (!tutorItem.Get() || IsKeptIn(tutorItem.Get(), magicStoveKeepSpot.Get())) continue;
                demo.cooldown = 0;
                while (Item* item = tutorItem.Get()) {
                    if (IsKeptIn(item, magicStoveKeepSpot.Get())) break;
                    co_await TeachDrag(demo, *item, inAnyKeepSpot, intoStove, true);
                }
                EndPointing();
                co_await engine::Seconds(1);
            }
            co_await engine::NextFixedStep();
            continue;
        }
        // Unlocked once the full set is in. If an ingredient leaves before the start, the branch
        // above locks the stove again.
        if (stove->IsLocked()) stove->Unlock();
        demo.cooldown = 0;
        if (const engine::TouchItem* button = magicStoveUiItem.Get())
            PointAndTap(button->GetTransform().GetPosition().XY(), {1, 1, 1});
        co_await engine::NextFixedStep();
    }

    // After the baking: the new food's dialog comes a second after the stove opens.
    while (const MagicStove* stove = magicStove.Get()) {
        // The loop also ends if the stove itself goes away.
        if (!stove->IsBaking()) break;
        co_await engine::NextFixedStep();
    }
    // Half a second longer than the dialog needs to appear.
    co_await engine::Seconds(1.5f);
    co_await DialogWalkThrough(false, 0, 1);
}

void Quest_CookTutorial::OnMagicStoveMaterialRecycle(Item& item) {
    if (Record().Progress > kStepFillStove) return;
    // Bounded by both lists, as they match in size only after SetUpMaterials has resized the
    // run-time one.
    for (size_t i = 0; i < tutorMagicStoveMaterials.size() && i < tutorMagicStoveMaterialsData.size(); i++) {
        if (tutorMagicStoveMaterials[i].Get() != &item) continue;
        const TutorMagicStoveMaterialData& entry = tutorMagicStoveMaterialsData[i];
        BringBack(item, entry.spawnPoint.Get(), entry.spawnKeepSpot.Get());
        return;
    }
}

void Quest_CookTutorial::OnMagicStoveAddChildItem(Item& /*item*/, bool /*animate*/) {
    // Runs after an item has been added, so a foreign one is put out again rather than refused.
    if (Record().Progress < kStepFryEgg) CleanMagicStoveKeepSpot();
}

void Quest_CookTutorial::CleanMagicStoveKeepSpot() {
    ReleaseAllBut(magicStoveKeepSpot.Get(), [this](const Item& item) {
        // Compares the item itself, not its kind: another copy of the same ingredient is released
        // too.
        for (const engine::Ref<Item>& material : tutorMagicStoveMaterials)
            if (material.Get() == &item) return true;
        return false;
    });
}

}  // namespace game
