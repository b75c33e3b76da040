#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterLook.h"
#include "characters/CharacterInfo.h"
#include "characters/CharacterObject.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"
#include "world/DraggableObject.h"
#include "world/World.h"

// clang-format off
#define GAME_SPIRIT_STATE_NAMES(X) \
    X(Idle) X(Preview) X(Collect) X(Custom)
#define GAME_SPIRIT_STRENGTH_NAMES(X) \
    X(Cute) X(Strong) X(Smart) X(Magic) X(Lucky) X(Bravery) X(Mystery)
// The rows of the spirit's presentation tables that belong to a state: (Getter part, state).
#define GAME_SPIRIT_STATE_ROWS(X) \
    X(Idle, Idle) X(Previewing, Preview) X(Collecting, Collect)
// clang-format on

namespace engine {
class Animator;
class Collider2D;
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// Idle in the world, Preview on a book page, Collect in a dock box; Custom has no entry.
GAME_ENUM(SpiritState, GAME_SPIRIT_STATE_NAMES, 4)
// A spirit's strength, shown in the book by its upper-cased name.
GAME_ENUM(SpiritStrength, GAME_SPIRIT_STRENGTH_NAMES, 7)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(SpiritState)
GAME_ENUM_TRAITS(SpiritStrength)
}  // namespace engine

namespace game {

class Animal;
class RendererDetector;
class Human;
class IdleSpot;
class Item;

// The names of the four rows of every spirit presentation table.
struct SpiritStateRows {
    static constexpr std::array<std::string_view, 4> kNames{"idle", "previewing", "collecting", "touching"};
};

// The third character kind: a draggable object with four states and a look per state, held
// only by idle spots, that reacts to nothing. A dragged item passing over it is drawn in front
// of it. Removal locks it, switches it off one fixed step later and gives it back to its pool
// (reset for its next use) one second after that. The fairies are its subclasses.
class Spirit : public CharacterObject {
public:
    // typeId 0: a general spirit, 1: a fairy.
    struct SpiritInfo : CharacterIdentityInfo<SpiritStrength, SpiritStrength::Cute>, CharacterTypeInfo {
        // The position of the spirit's entry in SpiritConfig's list and in the saved list; -1 for
        // a spirit that is no character of the collection.
        int spiritCharacterId = -1;

        int SpiritCharacterId() const { return spiritCharacterId; }
        SpiritData GetSpiritData() const { return SpiritData(typeId, subtypeId, subtype2Id, prefabId); }
        void VisitFields(engine::FieldVisitor& v);
    };
    struct SpiritEvent : RemovableEvents<Spirit> {};
    using SpiritImage = StateTable<Texture2dString, SpiritStateRows>;
    using SpiritOffset = StateTable<engine::Vector2, SpiritStateRows>;
    using SpiritRotation = StateTable<float, SpiritStateRows>;
    using SpiritScale = StateTable<float, SpiritStateRows>;
    using SpiritActivateObject = StateTable<std::vector<engine::Ref<engine::SceneObject>>, SpiritStateRows>;
    using SpiritLoopEffect = StateTable<engine::Ref<engine::ParticleEffect>, SpiritStateRows>;
    using SpiritLoopSound = StateTable<engine::AssetName, SpiritStateRows>;

    // ---- set on the template ----
    engine::Ref<Detector> specialDetector;
    SpiritEvent spiritEvents;
    SpiritInfo data;
    SpiritImage images;
    SpiritOffset offsets;
    SpiritRotation rotations;
    SpiritScale scales{1.0f};
    SpiritActivateObject activateObjects;
    SpiritLoopEffect loopEffects;
    SpiritLoopSound loopSounds;
    bool allowCollect = true;

    // ---- kept at run time ----
    engine::Ref<Item> hoverItem;
    engine::Ref<IdleSpot> idleSpotParent;
    bool isInitSpirit = false;
    SpiritState currentState = SpiritState::Idle;
    SpiritState previousState = SpiritState::Idle;

    // ---- properties ----
    bool AllowCollect() const { return allowCollect; }
    IdleSpot* IdleSpotParent() const;
    bool IsInitSpirit() const { return isInitSpirit; }
    SpiritState CurrentState() const { return currentState; }
    // The body animator's transform: the visual pivot.

    // ---- records and lifecycle ----
    virtual void InitSpirit();
    virtual void InitAnimators();
    void EnableAnimators() override;
    void DisableAnimators() override;
    virtual void SetParent(IdleSpot* spot);
    void ClearParents() override;
    void ReleaseParent() override;
    virtual bool IsHasParent();
    // The area cache: what holds the spirit now, copied into its record when its area is parked;
    // and the spirit given back, without animation, to each recorded holder that still stands in
    // `area` when the area is shown again.
    virtual void RecordParents(World::WorldCacheData::SpiritCacheData& record);
    virtual void ReattachParents(const World::WorldCacheData::SpiritCacheData& record, Area& area);
    virtual bool IsDoingSomething();
    virtual void Remove();
    void HandleSpecialTriggerEnter(engine::Collider2D& collider);
    void HandleSpecialTriggerExit(engine::Collider2D& collider);
    void OnHoverItemRelease(DraggableObject& item);

    // Hooks of the subclasses, empty here.
    virtual void OnSpiritEnable() {}
    virtual void OnSpiritTouchStart() {}
    virtual void OnSpiritDragStart() {}
    virtual void OnSpiritRemoveEnd() {}
    virtual void OnSpiritDragEnd() {}
    virtual void OnSpiritDisable() {}
    virtual void OnSpiritClick() {}
    virtual void OnSpiritTouchEnd() {}
    virtual void OnSpiritParentChange() {}
    virtual void OnSpiritDestroy() {}
    virtual void OnSpiritRecycle() {}
    virtual void OnSpiritStateChange(bool /*animate*/) {}
    virtual void OnSpiritRemove() {}
    virtual void OnSpiritStart() {}
    virtual void OnSpiritInit() {}

    void StartHook() override;
    void DestroyHook() override;
    void EnableSpecialDetectors() override;
    void DisableSpecialDetectors() override;
    void ScheduleTouchRefresh() override;
    GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_DECLARATIONS)
    // At the axis's world position, under the parent or the area's effect parent.

    // ---- states and presentation ----
    virtual void IdleState(bool animate);
    virtual void PreviewState(bool animate);
    virtual void CollectState(bool animate);

#define GAME_SPIRIT_ROW_GETTERS(Row) GAME_CHARACTER_ROW_GETTER_DECLARATIONS(Row)
    GAME_SPIRIT_ROW_GETTERS(Idle)
    GAME_SPIRIT_ROW_GETTERS(Previewing)
    GAME_SPIRIT_ROW_GETTERS(Collecting)
    GAME_SPIRIT_ROW_GETTERS(Touching)
    GAME_SPIRIT_ROW_GETTERS(Custom)
#undef GAME_SPIRIT_ROW_GETTERS

    GAME_CHARACTER_LOOKUP_DECLARATIONS(SpiritState)

    virtual void ApplyStateVisuals(bool animate);
    void RefreshAnimator(bool animate) override;
    virtual void ResetAnimator();
    virtual void ApplyShadow(bool animate);
    virtual void ApplyImage();
    virtual bool HasStateImage();
    virtual void ApplyActivateObjects();
    virtual void DeactivateAllStateObjects();
    virtual void ActivateCurrentStateObjects();
    virtual void ApplyLoopEffect();
    virtual void StopAllLoopEffects();
    virtual void PlayCurrentLoopEffect();
    virtual void ApplyLoopSound();
    virtual void StopLoopSound();
    virtual void PlayCurrentLoopSound();
    // The content editor's preview; nothing while the game runs.
    virtual void StateSimulation(SpiritState state);

    // ---- geometry ----
    virtual bool IsSideways();
    virtual bool IsSideways(SpiritState state);
    virtual bool IsTouchingSideways();
    engine::Vector3 GetSize() override;
    virtual engine::Vector3 GetSize(SpiritState state);
    virtual engine::Vector3 GetSizeTouch();
    float GetLeftExtents(bool ignoreFlip) override;
    float GetRightExtents(bool ignoreFlip) override;
    float GetTopExtents(bool ignoreFlip) override;
    float GetBottomExtents(bool ignoreFlip) override;
    virtual engine::Vector2 GetAxisOffset();
    virtual engine::Vector3 GetAxisPosition();
    virtual engine::Vector3 GetAxisLocalPosition();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override {
        return "Spirit";
    }

protected:
    void Deauthenticate() override;
    void LeaveAllAreas() override;
    void RaiseRemove() override;
    void AfterRemovalStop() override;
    bool HasRecycleListeners() override;
    void RaiseRecycle() override;
    void Announce(CharacterMoment moment, bool animate) override;
    void SetUpKind() override;
    void StageHook(CharacterStage stage) override;
    void SwitchEnabled(bool on) override;
    void ShowState(bool animate) override;
    void EnterState(SpiritState state, bool interactive, bool animate);
    bool IsMirrored() const;
    // Lets go of the hovering item: its focus depth released, its touch end no longer followed.
    void ReleaseHoverItem();
};

// The two families of spirit templates (type 0 and 1); they add nothing.
class Spirit_General : public Spirit {
public:
    std::string_view TypeName() const override { return "Spirit_General"; }
};
class Spirit_Fairy : public Spirit {
public:
    std::string_view TypeName() const override { return "Spirit_Fairy"; }
};

struct AreaKind;
// What the areas and the area cache do with spirits (the game registers it at start-up).
const AreaKind& SpiritAreaKind();

}  // namespace game
