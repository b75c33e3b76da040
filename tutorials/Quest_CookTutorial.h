#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game-data/IdentityRecords.h"
#include "tutorials/PointerQuest.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class TouchItem;
class Transform;
}  // namespace engine

namespace game {

class Door_Swing;
class Drawer;
class Item;
class Item_Pan;
class KeepSpot;
class MagicJuicer;
class MagicStove;
class PropLight;
class StickerSpot;
enum class TransformationTrigger : int32_t;

// The cooking tutorial: the player fills the magic stove with a fixed set of ingredients and
// starts it, then fries an egg in the pan on the cook area's stove, and gets a sticker. While it
// runs the rest of the kitchen is held still (the drawer and the fridge closed and locked, the
// juicer locked, the kitchen's sticker spot hidden), and only the lesson's own items may stay in
// the spots it uses. Its steps (saved Progress):
//   0 reach the kitchen's machines   1 fill the magic stove and start it   2 fry the egg
//   3 celebrate                      4 done
// The ingredients and the egg are not saved: a reload spawns fresh ones for the step it resumes.
//
// One class in three files: Quest_CookTutorial.cpp (set-up, resume, the camera glide and
// completion), _Stove.cpp (steps 0 and 1) and _Pan.cpp (step 2).
class Quest_CookTutorial : public PointerQuest {
public:
    // One ingredient of the magic stove: what it is, where it appears and the spot that takes it
    // when it does.
    struct TutorMagicStoveMaterialData {
        ItemData itemData;
        // A transform in the design; held by its scene object.
        engine::Ref<engine::SceneObject> spawnPoint;
        engine::Ref<KeepSpot> spawnKeepSpot;
        void VisitFields(engine::FieldVisitor& v);
    };

    // The steps, as the saved Progress counts them.
    static constexpr int32_t kStepKitchen = 0;
    static constexpr int32_t kStepFillStove = 1;
    static constexpr int32_t kStepFryEgg = 2;
    static constexpr int32_t kStepCelebrate = 3;
    static constexpr int32_t kStepDone = 4;

    // --- editor-set (pointer and pointerRing come with PointerQuest) ------------------------
    engine::Ref<engine::SceneObject> tutorLockArea;
    engine::Ref<engine::SceneObject> tutorSummonEggPoint;
    std::vector<TutorMagicStoveMaterialData> tutorMagicStoveMaterialsData;
    engine::Ref<MagicJuicer> magicJuicer;
    engine::Ref<MagicStove> magicStove;
    engine::Ref<Door_Swing> magicStoveDoor;
    engine::Ref<KeepSpot> magicStoveKeepSpot;
    engine::Ref<engine::TouchItem> magicStoveUiItem;
    engine::Ref<PropLight> cookAreaFire;
    engine::Ref<StickerSpot> cookAreaStickerSpot;
    engine::Ref<KeepSpot> cookAreaStoveKeepSpot;
    engine::Ref<KeepSpot> longTableKeepSpot;
    engine::Ref<Item_Pan> pan;
    engine::Ref<KeepSpot> panKeepSpot;
    engine::Ref<Drawer> cabinetDrawer;
    engine::Ref<Door_Swing> refrigeratorDoor;
    engine::Ref<engine::ParticleEffect> questCompleteEffect;
    engine::AssetName questCompleteShotSound;
    engine::Ref<engine::ParticleEffect> surpriseShotEffect;
    engine::AssetName surpriseShotSound;
    // The camera's area fraction the player has to reach before the lesson shows itself.
    float targetAreaSection = 0;
    ItemData tutorSummonEggData;
    StickerData tutorRewardStickerData;

    // --- run time -------------------------------------------------------------------------
    // Index-aligned with tutorMagicStoveMaterialsData; an entry may be empty or gone.
    std::vector<engine::Ref<Item>> tutorMagicStoveMaterials;
    engine::Ref<Item> tutorSummonEgg;

    // --- the quest base ---------------------------------------------------------------------
    void InitQuest() override;
    void OnQuestStopped() override;
    engine::Routine RunQuest() override;

    // --- handlers (the spots' and items' events) ----------------------------------------------
    void OnMagicStoveMaterialRecycle(Item& item);
    void OnMagicStoveAddChildItem(Item& item, bool animate);
    void OnSummonEggRecycle(Item& item);
    void OnCookAreaStoveAddChildItem(Item& item, bool animate);
    void OnPanAddChildItem(Item& item, bool animate);
    void OnSummonEggTransformation(Item& item, TransformationTrigger trigger, Item& result);

    // Every item that is not one of the lesson's released again from its spot.
    void CleanMagicStoveKeepSpot();
    void CleanCookAreaStoveKeepSpot();
    void CleanPanKeepSpot();

    // --- the routine's parts ------------------------------------------------------------------
    engine::Routine QuestRoutine();
    // The linear glide of the camera to `targetX`: min(|dx| × 0.01, 2.5) s, then the screen
    // locked and 1 s of rest.
    engine::Routine GlideCamera(float targetX);
    // Steps 0 and 1 (Quest_CookTutorial_Stove.cpp). Each ends false when the quest cannot go on
    // (a template missing), after saying why.
    engine::Routine SetUpMaterials(bool& ok);
    engine::Routine WaitForKitchen();
    engine::Routine FillMagicStove();
    // Step 2 (Quest_CookTutorial_Pan.cpp).
    engine::Routine FryEgg(bool& ok);
    // Step 3 and completion.
    engine::Routine Celebrate();
    void Complete();

    // Whether the item lies in the spot (its keep spot is that spot).
    static bool IsKeptIn(const Item* item, const KeepSpot* spot);
    // The world x and y of the transform the spot places its items under.
    static engine::Vector2 ChildParentXY(KeepSpot* spot);
    // The hand's facing while it shows a drag in the kitchen.
    static constexpr engine::Vector3 kMirrored{-1, 1, 1};

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_CookTutorial"; }

private:
    // The template of `kind`, or null after a log line naming the quest, the field and the kind.
    Item* TemplateFor(const ItemData& kind, std::string_view field) const;
    // An item thrown away comes back tiny at `point` (raised by its own bottom extent) and grows
    // into `spot`.
    void BringBack(Item& item, const engine::SceneObject* point, KeepSpot* spot);
    // One poll of teaching an item to be dragged to `target`: while it is away (inactive or on
    // its way out, when `checkAvailable`) the hand rests on it; else it is kept on screen
    // (released from a holder `allowed` refuses), the ring follows it and the drag
    // demonstration runs.
    engine::Routine TeachDrag(DragDemo& demo, Item& item, std::function<bool(Item&)> allowed,
                              std::function<engine::Vector2()> target, bool checkAvailable);
    // Every item the spot keeps that is not `ours` let go of, over a copy of its list (the spot
    // raises its events while it lets go).
    static void ReleaseAllBut(KeepSpot* spot, const std::function<bool(const Item&)>& ours);
    void HoldStoveAndDoor();
    void RemoveSpotHandlers();
    void RemoveEggHandlers();
};

}  // namespace game
