/*
 * Fills the current area with working items and keeps them busy from frame to frame. Each Add
 * method places its items, lists them and advances the game so they settle. If a placement fails,
 * it clears ok and returns early, leaving earlier items in place. After that, Work is the
 * per-frame step and moves the frame count that ToysDue reads.
 */
#include "support/ItemsAtWork.h"

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "items/Item_Cooking.h"
#include "items/Item_Egg.h"
#include "items/Item_MusicInstrument.h"
#include "items/Item_Toy.h"
#include "items/Item_Weapon.h"
#include "spots/KeepSpot.h"
#include "world/Area.h"
#include "world/World.h"

namespace benchsupport {

namespace {

constexpr int kReplayEvery = 15;
constexpr int kEmotionEvery = 60;

// Null when no copy is made or the copy has no T, so callers test one pointer for both. A current
// area must already exist.
template <class T>
T* Place(const char* templateName, float x, float y) {
    game::Area& area = *game::World::CurrentArea();
    engine::SceneObject* copy = engine::Instantiate(engine::Assets::GetTemplate(templateName), {x, y, 0},
                                                    engine::Quaternion{}, area.DraggableObjectParent());
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace

void ItemsAtWork::AddToys(SampleScene& game, int count) {
    for (int i = 0; i < count; i++) {
        auto* toy = Place<game::Item_Toy>(i % 2 == 0 ? "Toy_Duck" : "Toy_Drum", 300.0f + 70.0f * static_cast<float>(i),
                                          -150);
        if (!toy) {
            ok = false;
            return;
        }
        toys.push_back(toy);
    }
    game.eng->Advance(1.5f);
}

void ItemsAtWork::AddHeatedPans(SampleScene& game, int count) {
    for (int i = 0; i < count; i++) {
        const float x = 700 + 110.0f * static_cast<float>(i);
        auto* pan = Place<game::Item_Pan>("Tool_Pan_01", x, -170);
        auto* egg = Place<game::Item>("Food_Egg", x, 0);
        if (!pan || !egg || !pan->keepSpot) {
            ok = false;
            return;
        }
        pans.push_back(pan);
        // This runs once per pan, so with three pans the first has had 0.2 s more than the last
        // before the final wait.
        game.eng->Advance(0.1f);
        pan->keepSpot->AddChildItem(egg, false);
        pan->SetHeatState(true, true);
    }
    // The eggs fry and the fried eggs settle back into their pans.
    game.eng->Advance(3);
}

void ItemsAtWork::AddWeaponsOverEggs(SampleScene& game, int count) {
    // Eggs and weapons are pushed in pairs, so one index fits both lists. Starting at the old size
    // prepares just this call's pairs.
    const size_t first = weapons.size();
    for (int i = 0; i < count; i++) {
        const float x = 400 + 300.0f * static_cast<float>(i);
        auto* egg = Place<game::Item_Egg>("Egg_CommonEgg_01", x, -160);
        auto* w = Place<game::Item_Weapon>(i % 2 == 0 ? "Weapon_Sword_01" : "Weapon_Slingshot", x, -158);
        if (!egg || !w) {
            ok = false;
            return;
        }
        eggs.push_back(egg);
        weapons.push_back(w);
    }
    game.eng->Advance(0.5f);
    for (size_t i = first; i < weapons.size(); i++) {
        // About a billion taps, so the egg outlasts a long run of hits.
        eggs[i]->remainingTapTimes = 1 << 30;
        game::Item_Weapon& w = *weapons[i];
        w.attackCooldown = 0;
        w.isTouching = true;
        w.isDragging = true;
        w.GetTransform().SetPosition(eggs[i]->GetTransform().GetPosition());
        w.RefreshTargetDetector();
    }
    game.eng->Advance(1.0f);
}

void ItemsAtWork::AddPlayingGuitars(SampleScene& game, int count) {
    for (int i = 0; i < count; i++) {
        auto* g = Place<game::Item_MusicInstrument>("Instrument_Guitar_01", 700.0f + 900.0f * static_cast<float>(i),
                                                    -148);
        if (!g) {
            ok = false;
            return;
        }
        guitars.push_back(g);
    }
    game.eng->Advance(0.5f);
    // Starts the whole list, including guitars from an earlier call.
    for (game::Item_MusicInstrument* g : guitars) g->StartPlayMusic();
    game.eng->Advance(1.0f);
}

// True at counts such as 15, 30 and 45; asking does not move the count, so the answer holds until
// the next Work.
bool ItemsAtWork::ToysDue() const {
    return !toys.empty() && frame % kReplayEvery == 0;
}

void ItemsAtWork::ReplayToys() {
    for (game::Item_Toy* t : toys) {
        t->EndToyCooldown();
        t->Play();
    }
}

void ItemsAtWork::Work() {
    // A pan that has stopped cooking is started again here, which keeps the load steady.
    for (game::Item_Pan* pan : pans)
        if (!pan->IsCooking()) pan->Fried(true);
    if (++frame % kEmotionEvery == 0)
        for (game::Item_MusicInstrument* g : guitars) g->TriggerDisplayEmotion();
}

}  // namespace benchsupport
