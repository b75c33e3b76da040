#pragma once

#include <functional>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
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

class Animal;
class Animal_Tutor;
class BlockArea;
class DockService;
class Door_Swing;
class GameUiControlButton;
class Item;
class Item_Egg;
class KeepSpot;
class RewardSpot;
class SecretSpot;
class SunMoon;
class WarpGate;

// The third tutorial, the longest: the player heals, feeds and brushes a sick tutor animal with
// tools from the dock, switches day to night and sees the animal leave, hatches an egg, finds a
// hidden spot with the magnifying glass, puts what was found and the hatched animal into the
// dock and opens the manor gate. Its steps (saved Progress):
//   0 scroll to the quest      1 heal      2 feed       3 brush      4 night      5 farewell
//   6 hatch the egg            7 find the key spot      8 the tutor item into the dock
//   9 the hatched animal into the dock      10 open the gate     11 the closing effect   12 done
// The hatched animal is not saved, so after a restart the quest resumes at 6 at the latest.
//
// One class in several files: Quest_BasicTutorial_03.cpp (set-up, restore, the shared
// procedures, the gate and completion), _Care.cpp (1 to 3), _Night.cpp (4 to 6) and
// _Dock.cpp (7 to 9).
class Quest_BasicTutorial_03 : public PointerQuest {
public:
    // --- editor-set ----------------------------------------------------------------------
    engine::Ref<Animal_Tutor> tutorAnimal;
    engine::Ref<BlockArea> tutorAnimalBlockArea;
    engine::Ref<Item> tutorItem;
    engine::Ref<engine::SceneObject> tutorMagnifyingGlassHint;
    engine::Ref<SecretSpot> tutorKeySecretSpot;
    // Points are objects: a transform is no engine object and so cannot be held by a Ref.
    engine::Ref<engine::SceneObject> tutorSummonFoodPoint;
    engine::Ref<engine::SceneObject> tutorSummonEggPoint;
    engine::Ref<engine::TouchItem> manorBridgeLeftLightUiItem;
    engine::Ref<engine::TouchItem> manorBridgeRightLightUiItem;
    engine::Ref<SecretSpot> manorBridgeFrontSecretSpot;
    engine::Ref<SecretSpot> manorBridgeBackSecretSpot;
    engine::Ref<SecretSpot> manorBadgeSecretSpot;
    engine::Ref<Door_Swing> manorGate;
    engine::Ref<WarpGate> manorWarpGate;
    engine::Ref<KeepSpot> miniCaveKeepSpot;
    engine::Ref<Item> miniCaveCrystal;
    engine::Ref<Item> miniCaveKey;
    engine::Ref<SunMoon> sunMoon;
    engine::Ref<RewardSpot> sideManorRewardSpot;
    engine::Ref<engine::ParticleEffect> moonMagicEffect;
    engine::AssetName moonMagicShotSound;
    engine::Ref<engine::ParticleEffect> warpMagicEffect;
    engine::AssetName warpMagicShotSound;
    engine::Ref<engine::ParticleEffect> questCompleteEffect;
    engine::AssetName questCompleteShotSound;
    engine::Ref<engine::ParticleEffect> surpriseShotEffect;
    engine::AssetName surpriseShotSound;
    // A threshold here: the quest waits until the player has scrolled at least this far.
    float targetAreaSection = 0;
    ItemData tutorSummonFoodData;
    ItemData tutorSummonEggData;
    ItemData tutorMagnifyingGlassData;
    ItemData tutorInjectionNeedlesData;
    ItemData tutorPetBrushData;
    ItemData tutorCombData;

    // --- runtime (never saved) -----------------------------------------------------------
    engine::Ref<DockService> dockPanel;
    engine::Ref<engine::TouchItem> itemDockUiItem;
    engine::Ref<GameUiControlButton> openMenuButton;
    engine::Ref<Item> magnifyingGlass;
    engine::Ref<Item> injectionNeedles;
    engine::Ref<Item> petBrush;
    engine::Ref<Item> comb;
    engine::Ref<Item> summonedFood;
    engine::Ref<Item_Egg> summonedEgg;
    engine::Ref<Animal> hatchedAnimal;

    // The guidance loops' timers, set by each phase as it starts.
    float pointerCooldown = 0;
    float pointerDelay = 0;
    float buttonWait = 0;
    float buttonTapTimer = 0;
    // The camera scroll's.
    float startScreenXPosition = 0;
    float scrollScreenDuration = 0;
    float scrollTime = 0;

    // --- the quest -----------------------------------------------------------------------
    void InitQuest() override;
    void OnQuestStopped() override;
    engine::Routine RunQuest() override;

    // --- handlers ------------------------------------------------------------------------
    // Each raises Progress from its own phase only. The food's and the egg's stay on their
    // items (they do nothing once this quest is gone).
    void OnTutorAnimalHealComplete(Animal& animal);
    void OnTutorAnimalEatWhileWanted(Animal& animal);
    void OnTutorAnimalBrushCompleteWhileWanted(Animal& animal);
    void OnTutorAnimalNightWhileWanted(Animal& animal);
    void OnSummonedFoodRecycle(Item& item);
    void OnSummonedEggHatchComplete(Item& egg, Animal& animal);
    void OnTutorKeySecretSpotDiscovery(SecretSpot& spot);

    // --- shared procedures (Quest_BasicTutorial_03.cpp) ------------------------------------
    engine::Routine OneTimeSetUp();
    // Restores the world for the saved Progress (after the Progress 0 wait).
    void RestoreWorld();
    // The four tools' touches released, out of the item dock and back at 0..3, scrolled to 0.
    void RedockTools();
    // The sun/moon control set to night or day, then the camera to the target's x.
    engine::Routine ScrollTo(std::function<float()> targetX, bool night);
    // The dock-tool guidance loop for one phase (Progress 1, 3 and 7); it polls until Progress
    // has moved past `step`. `demo` carries the phase's target gesture, cooldown and extras.
    engine::Routine DockToolGuidance(int32_t step, engine::Ref<Item> tool, std::function<engine::Vector2()> target,
                                     DragDemo demo, bool refreshBlockArea, bool hideHintOnPrompts);
    // The closing of a guided phase (Progress 1, 3 and 7).
    engine::Routine CloseGuidedPhase();
    // The open-menu button's pulse: twice, 0.5 s apart, after the button wait and then every
    // further second; one poll of it.
    engine::Routine PulseOpenMenuButton();
    // A tool found in the item dock by its identity, else spawned far off and docked.
    Item* FindOrSpawnTool(const ItemData& data);
    bool IsInDock(const engine::Transform& t) const;

    // --- phases ----------------------------------------------------------------------------
    engine::Routine HealPhase();          // Progress 1 (_Care.cpp)
    engine::Routine FeedPhase();          // Progress 2 (_Care.cpp)
    engine::Routine BrushPhase();         // Progress 3 (_Care.cpp)
    engine::Routine NightPhase();         // Progress 4 (_Night.cpp)
    engine::Routine FarewellPhase();      // Progress 5 (_Night.cpp)
    engine::Routine EggPhase();           // Progress 6 (_Night.cpp)
    engine::Routine GlassPhase();         // Progress 7 (_Dock.cpp)
    engine::Routine IntoDockPhase(int32_t step);  // Progress 8 and 9 (_Dock.cpp)
    engine::Routine GatePhase();          // Progress 10 (Quest_BasicTutorial_03.cpp)
    engine::Routine CompleteEffectPhase();  // Progress 11
    void Complete();                      // Progress 12

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_BasicTutorial_03"; }
};

}  // namespace game
