#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"
#include "world/FixedObject.h"

namespace engine {
class Animator;
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

class DiscoveriesDialog;
class Door_Swing;
class Item;
class KeepSpot;

// The magic stove and the magic juicer are one machine: a keep spot behind a swinging door and a
// click area. A tap closes and locks the door, consumes everything kept (and everything stacked on
// it), and after `duration` seconds of real time opens again with one new item in the spot: what
// the food configuration cooks of those ingredients by the machine's method, or the method's
// waste. A special food made for the first time is announced.
//
// The two differ only by what the table of their method holds (names, animator bool and states,
// analytics event, smoke) and by the names their fields have in content, which each kind gives
// its own fields below.
//
// A missing template never leaves the machine shut: a result without one gives the waste
// instead, and with no waste template either the spot stays empty; the door opens and the
// machine is free again either way.
class CookingMachine : public FixedObject {
public:
    // What tells the two kinds apart.
    struct MethodTable {
        CookMethod method;
        // The kind's name for its run, as its log lines write it ("Bake", "Crush").
        std::string_view start;
        std::string_view animatorBool;
        std::string_view successState;
        std::string_view failState;
        std::string_view analyticsEvent;
    };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<KeepSpot> keepSpot;
    engine::Ref<Door_Swing> door;
    bool starterLockState = false;
    // Taken from the play screen at initialisation.
    engine::Ref<DiscoveriesDialog> discoveriesDialog;

    // Starts a run when the machine is initialised, not locked, not cooking and its spot holds
    // an item; otherwise does nothing.
    void Cook();
    void Lock();
    void Unlock();
    // False before initialisation, whatever the starter state holds.
    bool IsLocked() const { return isLocked; }
    bool IsCooking() const { return isCooking; }
    bool IsInitialized() const { return isInitialized; }
    CookMethod Method() const { return kind.method; }
    // The ingredients of the current or last run, stacked items before the item they sit on.
    const std::vector<ItemData>& Materials() const { return materials; }
    // The required references that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleClick();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    std::string_view TypeName() const override { return "CookingMachine"; }

protected:
    explicit CookingMachine(const MethodTable& table) : kind(table) {}

    // The fields of both kinds, in declaration order, named by the kind.
    struct FieldNames {
        const char* loopEffect;
        const char* loopSound;
        const char* successEffect;
        const char* successShotSound;
        const char* failEffect;
        const char* failShotSound;
        const char* duration;
    };
    void VisitMachineFields(engine::FieldVisitor& v, const FieldNames& names, bool withSmoke);

    engine::Ref<engine::ParticleEffect> loopEffect;
    engine::AssetName loopSound;
    engine::Ref<engine::ParticleEffect> successEffect;
    engine::AssetName successShotSound;
    engine::Ref<engine::ParticleEffect> failEffect;
    engine::AssetName failShotSound;
    // The stove's only.
    engine::Ref<engine::ParticleEffect> smokeLightEffect;
    engine::Ref<engine::ParticleEffect> smokeDarkEffect;
    float duration = 5;
    bool isCooking = false;

private:
    void FinishCooking();
    // A copy of the template of `kind` into the keep spot, Idle first; null (logged, naming
    // `field`) when there is no template.
    Item* SpawnIntoSpot(const ItemData& kind, std::string_view field);
    void SendAnalytics(const ItemData& result, bool success);

    const MethodTable& kind;
    std::vector<ItemData> materials;
    bool isLocked = false;
    bool isInitialized = false;
};

class MagicStove : public CookingMachine {
public:
    static const MethodTable kTable;
    MagicStove() : CookingMachine(kTable) {}

    engine::Ref<engine::ParticleEffect>& bakingLoopEffect = loopEffect;
    engine::AssetName& bakingLoopSound = loopSound;
    engine::Ref<engine::ParticleEffect>& bakeSuccessEffect = successEffect;
    engine::AssetName& bakeSuccessShotSound = successShotSound;
    engine::Ref<engine::ParticleEffect>& bakeFailEffect = failEffect;
    engine::AssetName& bakeFailShotSound = failShotSound;
    // One-shot smoke over a result: light on success, dark on waste.
    engine::Ref<engine::ParticleEffect>& smokeLightShotEffect = smokeLightEffect;
    engine::Ref<engine::ParticleEffect>& smokeDarkShotEffect = smokeDarkEffect;
    float& bakeDuration = duration;

    void Bake() { Cook(); }
    bool IsBaking() const { return isCooking; }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicStove"; }
};

class MagicJuicer : public CookingMachine {
public:
    static const MethodTable kTable;
    MagicJuicer() : CookingMachine(kTable) {}

    engine::Ref<engine::ParticleEffect>& crushingLoopEffect = loopEffect;
    engine::AssetName& crushingLoopSound = loopSound;
    engine::Ref<engine::ParticleEffect>& crushSuccessEffect = successEffect;
    engine::AssetName& crushSuccessShotSound = successShotSound;
    engine::Ref<engine::ParticleEffect>& crushFailEffect = failEffect;
    engine::AssetName& crushFailShotSound = failShotSound;
    float& crushDuration = duration;

    void Crush() { Cook(); }
    bool IsCrushing() const { return isCooking; }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicJuicer"; }
};

}  // namespace game
