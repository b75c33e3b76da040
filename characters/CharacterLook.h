#pragma once

// What animals and spirits share of their look: presentation tables with one row per state (and
// a `touching` row), the tweens that lay a state's offset, rotation and scale out, the shadow,
// the objects, effects and sounds switched by state, and the footprint geometry that spots,
// hands and flights measure. Each character keeps its own tables and rows; the steps are here
// once.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game-data/ConfigRecords.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The getters of one row of a character's seven presentation tables (the rotation mirrored while
// the character faces the other way, unless `ignoreFlip`), declared and defined for a class with
// the tables `images` ... `loopSounds` and an IsMirrored test.
#define GAME_CHARACTER_ROW_GETTER_DECLARATIONS(Row)                                    \
    virtual std::string Get##Row##Image();                                             \
    virtual engine::Vector2 Get##Row##Offset();                                        \
    virtual float Get##Row##Rotation(bool ignoreFlip);                                 \
    virtual float Get##Row##Scale();                                                   \
    virtual std::vector<engine::Ref<engine::SceneObject>> Get##Row##ActivateObjects(); \
    virtual engine::ParticleEffect* Get##Row##LoopEffect();                            \
    virtual engine::AssetName Get##Row##LoopSound();
#define GAME_CHARACTER_ROW_GETTER_DEFINITIONS(Class, Row, index)                              \
    std::string Class::Get##Row##Image() {                                                    \
        return images[index].Name();                                                          \
    }                                                                                         \
    engine::Vector2 Class::Get##Row##Offset() {                                               \
        return offsets[index];                                                                \
    }                                                                                         \
    float Class::Get##Row##Rotation(bool ignoreFlip) {                                        \
        return character_look::FacingRotation(rotations[index], !ignoreFlip && IsMirrored()); \
    }                                                                                         \
    float Class::Get##Row##Scale() {                                                          \
        return scales[index];                                                                 \
    }                                                                                         \
    std::vector<engine::Ref<engine::SceneObject>> Class::Get##Row##ActivateObjects() {        \
        return activateObjects[index];                                                        \
    }                                                                                         \
    engine::ParticleEffect* Class::Get##Row##LoopEffect() {                                   \
        return loopEffects[index].Get();                                                      \
    }                                                                                         \
    engine::AssetName Class::Get##Row##LoopSound() {                                          \
        return loopSounds[index];                                                             \
    }
// The fixed look of the Custom state (and of any value outside the states): no picture, no
// offset, rotation 0, scale 1, no objects, effect or sound.
#define GAME_CHARACTER_CUSTOM_GETTER_DEFINITIONS(Class)                               \
    std::string Class::GetCustomImage() {                                             \
        return "blank";                                                               \
    }                                                                                 \
    engine::Vector2 Class::GetCustomOffset() {                                        \
        return {};                                                                    \
    }                                                                                 \
    float Class::GetCustomRotation(bool /*ignoreFlip*/) {                             \
        return 0;                                                                     \
    }                                                                                 \
    float Class::GetCustomScale() {                                                   \
        return 1;                                                                     \
    }                                                                                 \
    std::vector<engine::Ref<engine::SceneObject>> Class::GetCustomActivateObjects() { \
        return {};                                                                    \
    }                                                                                 \
    engine::ParticleEffect* Class::GetCustomLoopEffect() {                            \
        return nullptr;                                                               \
    }                                                                                 \
    engine::AssetName Class::GetCustomLoopSound() {                                   \
        return {};                                                                    \
    }
// The lookups of each table by state, for the current state and as shown now.
#define GAME_CHARACTER_LOOKUP_DECLARATIONS(State)                                          \
    virtual std::string GetImage(State state);                                             \
    virtual engine::Vector2 GetOffset(State state);                                        \
    virtual float GetRotation(State state, bool ignoreFlip);                               \
    virtual float GetScale(State state);                                                   \
    virtual std::vector<engine::Ref<engine::SceneObject>> GetActivateObjects(State state); \
    virtual engine::ParticleEffect* GetLoopEffect(State state);                            \
    virtual engine::AssetName GetLoopSound(State state);                                   \
    virtual std::string GetImage();                                                        \
    engine::Vector2 GetOffset() override;                                                  \
    virtual float GetRotation(bool ignoreFlip);                                            \
    virtual float GetScale();                                                              \
    virtual std::vector<engine::Ref<engine::SceneObject>> GetActivateObjects();            \
    virtual engine::ParticleEffect* GetLoopEffect();                                       \
    virtual engine::AssetName GetLoopSound();                                              \
    virtual std::string GetDisplayImage();                                                 \
    engine::Vector2 GetDisplayOffset() override;                                           \
    float GetDisplayRotation(bool ignoreFlip) override;                                    \
    float GetDisplayScale() override;                                                      \
    virtual std::vector<engine::Ref<engine::SceneObject>> GetDisplayActivateObjects();     \
    virtual engine::ParticleEffect* GetDisplayLoopEffect();                                \
    virtual engine::AssetName GetDisplayLoopSound();

namespace game {

class DraggableObject;

// The content form of one row of a presentation table.
void VisitRow(engine::FieldVisitor& v, std::string_view name, Texture2dString& row);
void VisitRow(engine::FieldVisitor& v, std::string_view name, engine::Vector2& row);
void VisitRow(engine::FieldVisitor& v, std::string_view name, float& row);
void VisitRow(engine::FieldVisitor& v, std::string_view name,
              std::vector<engine::Ref<engine::SceneObject>>& row);
void VisitRow(engine::FieldVisitor& v, std::string_view name, engine::Ref<engine::ParticleEffect>& row);
void VisitRow(engine::FieldVisitor& v, std::string_view name, engine::AssetName& row);

// One presentation table: a row per name of `Rows` (a type with `static constexpr
// std::array<std::string_view, N> kNames`), each starting at `initial`.
template <class T, class Rows>
struct StateTable {
    static constexpr size_t kRowCount = Rows::kNames.size();
    std::array<T, kRowCount> rows{};

    StateTable() = default;
    explicit StateTable(const T& initial) { rows.fill(initial); }
    T& operator[](size_t row) { return rows[row]; }
    const T& operator[](size_t row) const { return rows[row]; }
    void VisitFields(engine::FieldVisitor& v) {
        for (size_t i = 0; i < kRowCount; i++) VisitRow(v, Rows::kNames[i], rows[i]);
    }
};

// The seven presentation tables of a kind with a look per state (its images, offsets, rotations,
// scales, activateObjects, loopEffects and loopSounds), read in this order by every such kind.
template <class Kind>
void VisitStateTables(engine::FieldVisitor& v, Kind& kind) {
    engine::Visit(v, "images", kind.images);
    engine::Visit(v, "offsets", kind.offsets);
    engine::Visit(v, "rotations", kind.rotations);
    engine::Visit(v, "scales", kind.scales);
    engine::Visit(v, "activateObjects", kind.activateObjects);
    engine::Visit(v, "loopEffects", kind.loopEffects);
    engine::Visit(v, "loopSounds", kind.loopSounds);
}

namespace character_look {

// Tween ids of a character's presentation: its component instance id and the purpose.
engine::TweenId ShadowTweenId(int ownerId);
engine::TweenId OffsetTweenId(int ownerId);
engine::TweenId RotationTweenId(int ownerId);
engine::TweenId ScaleTweenId(int ownerId);
// Kills the four presentation tweens of a character.
void KillLookTweens(int ownerId);

// The rotation a state row shows: r facing the default way, 360 - r mirrored.
float FacingRotation(float r, bool mirrored);
// Lying on its side: 45 < r < 135 or 225 < r < 315.
bool IsSideways(float r);
// The footprint of a state: the object size times the scale, width and height swapped when the
// state lies on its side.
engine::Vector3 StateSize(engine::Vector3 objectSize, float r, float s);

// What the extents of a footprint are measured from.
struct Footprint {
    float width = 0;
    float height = 0;
    engine::Vector2 offset;
    float rotation = 0;
    float scale = 1;
    bool mirrored = false;
};
// The distances from the pivot to each side: bands A (45 < r < 135) and B (225 < r < 315) swap
// the axes, upside down (134 < r < 226) turns the offset round.
float LeftExtent(const Footprint& f);
float RightExtent(const Footprint& f);
float TopExtent(const Footprint& f);
float BottomExtent(const Footprint& f);

// Where the axis of `object` will be once a state's offset, rotation r and scale s are laid
// out: the pose at the object's world position under its parent (the area's object parent when
// it has none), with the object's x and y rotation and the sign of its x scale.
engine::Vector3 AxisPosition(const DraggableObject& object, engine::Vector2 offset, float r, float s);

// The axis (the body animator's transform) to (offset, 0) and the object collider to offset plus
// its own offset, over 0.25 s when animated.
void SetOffset(int ownerId, engine::Transform* axis, engine::Collider2D* collider,
               engine::Vector2 colliderBase, engine::Vector2 offset, bool animate);
// The local z rotation to z (x and y kept), the shortest way over 0.25 s when animated.
void SetRotation(int ownerId, engine::Transform& t, float z, bool animate);
// The local scale to (+-s, s, s), the sign of x kept, over 0.25 s when animated.
void SetScale(int ownerId, engine::Transform& t, float s, bool animate);
// Grows the absolute scale to `factor` times in 0.25 s, then back to `back()` in 0.25 s.
void TriggerAnimate(int ownerId, engine::Transform& t, std::function<float()> back, float factor = 1.1f);

// The shadow: shown (in the free resting state, neither touched nor levitating) or hidden.
// Shown with animation it fades in over 0.5 s, after 0.75 s unless the object floats.
void ApplyShadow(int ownerId, engine::SpriteRenderer* shadow, bool shown, bool animate, bool noGravity,
                 float opacity = 1.0f, bool stopRunningFade = true);
void SetShadowAlpha(engine::SpriteRenderer* shadow, float alpha);

// Every object of every row off, then the shown row's on; empty entries skipped.
template <class Table>
void ApplyObjects(Table& table, const std::vector<engine::Ref<engine::SceneObject>>& shown);
void SetObjectsActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active);
// Every loop effect of the rows stopped without clearing, then the shown one played.
template <class Table>
void ApplyLoopEffects(DraggableObject& owner, Table& table, engine::ParticleEffect* shown);

// The lasting effects of a character or item, at most one per key: the first effect added under
// a key stays. Spawned through the pools under `parent` at a world position, scaled by `scale`;
// removing a key gives its effect back to the pools.
using EnhanceEffects = std::map<std::string, engine::Ref<engine::ParticleEffect>, std::less<>>;
void AddEnhanceEffect(EnhanceEffects& effects, const std::string& key, engine::ParticleEffect* effect,
                      engine::Transform* parent, engine::Vector3 position, float scale);
void RemoveEnhanceEffect(EnhanceEffects& effects, const std::string& key);
void RemoveAllEnhanceEffects(EnhanceEffects& effects);

// The particle effect of a configured effect template, or none.
engine::ParticleEffect* EffectOf(const TemplateRef& ref);

// Sets a bool on an animator that may be missing.
void SetBool(engine::Animator* animator, std::string_view name, bool value);
void Play(engine::Animator* animator, std::string_view state);
// Animators: events and warnings off, their state kept while disabled, then switched off.
void InitAnimator(engine::Animator* animator);
void EnableAnimator(engine::Animator* animator, bool enabled);

// The sign rule of every character's facing, then `reapply` when the side changed or forced.
void Flip(DraggableObject& object, float direction, bool force, const std::function<void()>& reapply);

}  // namespace character_look

}  // namespace game

#include "characters/CharacterLook.inl"
