#pragma once

// The cooking tools: the pan fries and the pot boils what their own keep spot holds while they
// are heated from outside (a stove calls SetHeatState), and the toaster toasts what hangs in its
// own hang spot, without heat. A cooking turns each held item that has a transformation for the
// tool's trigger into its cooked form, a fixed time after it started.

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "items/Item_Tool.h"
#include "spots/ControlSpot.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class HangSpot;
class ItemListSpot;
class KeepSpot;

// What the three tools share: the spot that holds the contents, the cooking delay, the
// contents removed and collected with the tool, and nothing ever stacked on it.
class Item_CookingTool : public Item_Tool {
public:
    // ---- run time ----
    bool isSetUp = false;
    // A cooking delay is pending.
    bool isCooking = false;

    bool IsSetUp() const { return isSetUp; }
    bool IsCooking() const { return isCooking; }

    // Once per tool object: nothing may be stacked on it.
    virtual void SetUpTool();
    // An item has settled in the tool's spot: a cooking starts.
    void OnContentsSettled(Item& item, bool animate);
    // What the template leaves out that the tool cannot work without (its spot), or empty; the
    // set-up logs it once, naming the object.
    std::string MissingPartProblem() const;

    void Init() override;
    void OnItemInit() override;
    void OnItemDestroy() override;
    bool IsDoingSomething() override;
    void OnItemRemoveEnd() override;
    void RefreshChildMode() override;
    void RemoveChildObjects() override;
    using Item::CollectChildObject;
    void CollectChildObject(bool onlySpecialItems, bool animate) override;

protected:
    // One kind of cooking: what it fires on the contents, how long it takes, and the tool's
    // answer when something was cooked.
    struct Recipe {
        TransformationTrigger trigger;
        float duration;
        const std::string& animationState;
        engine::ParticleEffect* shotEffect;
        const engine::AssetName& shotSound;
    };
    // The spot that holds the contents (none when the template sets none), and its field.
    virtual ItemListSpot* ContentsSpot() const = 0;
    virtual std::string_view ContentsSpotField() const = 0;
    virtual Recipe CookingRecipe() = 0;
    // The kind's own start and drop (Fried, DropAllItemInPan ...), for the steps shared here.
    virtual void StartCooking(bool animate) = 0;
    virtual void DropContents(bool animate) = 0;
    // Whether a cooking may start now, besides the busy and stacked tests (the vessel: heated).
    virtual bool CanCook() { return true; }
    // The spot's mode while the tool rests in Normal, Child or Fixed mode.
    virtual ControlSpotMode RestingSpotMode() { return ControlSpotMode::Normal; }

    // A cooking: after the recipe's duration (unscaled, under the "_delayed-call" id) every held
    // item that accepts the trigger is transformed.
    void Cook(bool animate);
    void CompleteCooking(bool animate);
    // Every held item taken off the spot and dropped below the tool's top-most carrier.
    void DropAllContents(bool animate);
    void VisitRecipe(engine::FieldVisitor& v, std::string_view effectName,
                     engine::Ref<engine::ParticleEffect>& effect, std::string_view soundName,
                     engine::AssetName& sound, std::string_view durationName, float& duration,
                     std::string_view stateName, std::string& state);

private:
    void ListenToSpot(bool listen);
};

// The pan and the pot: a keep spot, and a heated look (an object shown, a loop effect and sound)
// that replaces the per-state objects, loop effect and loop sound while a stove heats it. A drag
// or any change of state cools it; hanging it drops what it holds and locks its keep spot.
class Item_CookingVessel : public Item_CookingTool {
public:
    engine::Ref<KeepSpot> keepSpot;
    engine::Ref<engine::SceneObject> heatedObject;
    engine::Ref<engine::ParticleEffect> heatedLoopEffect;
    engine::AssetName heatedLoopSound;
    // ---- run time ----
    bool isHeated = false;

    bool IsHeated() const { return isHeated; }

    // On: the heated look, and a cooking starts. Off: the current state's look again.
    virtual void SetHeatState(bool heated, bool animate);
    // When heated: off, animated.
    virtual void CoolDown();

    void SetUpTool() override;
    void OnItemDragStart() override;
    void OnItemStateChange(bool animate) override;
    void ApplyActivateObjects() override;
    void ApplyLoopEffect() override;
    void ApplyLoopSound() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    ItemListSpot* ContentsSpot() const override;
    std::string_view ContentsSpotField() const override { return "keepSpot"; }
    bool CanCook() override { return isHeated; }
    // A hanging vessel neither holds nor takes contents.
    ControlSpotMode RestingSpotMode() override;
};

// A tool's own recipe fields, start and drop: `prefix` names the fields (friedDuration ...),
// `Start` the start (Fried), `Tool` the drop (DropAllItemInPan).
#define GAME_COOKING_TOOL_CLASS(Class, Base, Start, Tool, prefix, Trigger, seconds, ...)      \
    class Class : public Base {                                                               \
    public:                                                                                   \
        __VA_ARGS__                                                                           \
        engine::Ref<engine::ParticleEffect> prefix##ShotEffect;                               \
        engine::AssetName prefix##ShotSound;                                                  \
        float prefix##Duration = seconds;                                                     \
        std::string prefix##AnimationState = "idle";                                          \
                                                                                              \
        virtual void Start(bool animate) { Cook(animate); }                                   \
        virtual void DropAllItemIn##Tool(bool animate) { DropAllContents(animate); }          \
        void VisitFields(engine::FieldVisitor& v) override;                                   \
        std::string_view TypeName() const override { return #Class; }                         \
                                                                                              \
    protected:                                                                                \
        Recipe CookingRecipe() override {                                                     \
            return {TransformationTrigger::Trigger, prefix##Duration, prefix##AnimationState, \
                    prefix##ShotEffect.Get(), prefix##ShotSound};                             \
        }                                                                                     \
        void StartCooking(bool animate) override { Start(animate); }                          \
        void DropContents(bool animate) override { DropAllItemIn##Tool(animate); }            \
    };

// The stove heats only these two exact kinds.
GAME_COOKING_TOOL_CLASS(Item_Pan, Item_CookingVessel, Fried, Pan, fried, OnFried, 1)
GAME_COOKING_TOOL_CLASS(Item_Pot, Item_CookingVessel, Boil, Pot, boil, OnBoil, 2)
// Toasts whatever hangs in it; it needs no heat.
// clang-format off
GAME_COOKING_TOOL_CLASS(Item_Toaster, Item_CookingTool, Toast, Toaster, toast, OnToast, 1,
                        engine::Ref<HangSpot> hangSpot;
                        protected: ItemListSpot* ContentsSpot() const override;
                        std::string_view ContentsSpotField() const override { return "hangSpot"; }
                        public:)
// clang-format on
#undef GAME_COOKING_TOOL_CLASS

}  // namespace game
