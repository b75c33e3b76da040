/*
 * Drives the shared body of a character: it lays out the shown state's look, answers touch and
 * drag hooks, pays rewards and takes the character out of play. Hooks set the look or position
 * first and announce the moment afterwards, so listeners see the finished result. Look changes go
 * through thin wrappers that hand this object's transform, axis, collider and instance id to the
 * character_look functions, and that id is also what KillTweens uses to find their tweens. Removal
 * is a chain of delayed calls, from locking through deactivation to recycling, guarded by
 * isRemoving until the last step clears it.
 */
#include "characters/CharacterObject.h"

#include <algorithm>

#include "app/PoolExtensions.h"
#include "characters/CharacterLook.h"
#include "characters/DropToParent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData_Money.h"
#include "ui/MoneyPanel.h"
#include "world/Detector.h"
#include "world/ShotEffects.h"

namespace game {

namespace {
// Seconds between deactivation and recycling, in unscaled time because ScheduleDelayedCall ignores
// the time scale.
constexpr float kRecycleDelay = 1;
}  // namespace

void FoodWantReward::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "normalRewardCurrencyType", normalRewardCurrencyType);
    engine::Visit(v, "normalRewardValue", normalRewardValue);
    engine::Visit(v, "matchRewardCurrencyType", matchRewardCurrencyType);
    engine::Visit(v, "matchRewardValue", matchRewardValue);
    engine::Visit(v, "matchRewardTimes", matchRewardTimes);
}

void CharacterObject::VisitFields(engine::FieldVisitor& v) {
    DraggableObject::VisitFields(v);
    engine::Visit(v, "anim", anim);
    engine::Visit(v, "sprite", sprite);
    engine::Visit(v, "shadow", shadow);
    engine::Visit(v, "rendererDetector", rendererDetector);
}

// Null when no animator is set, so callers have to check: PlayShotEffect falls back to the
// character's own position and SnapToAxis leaves the position alone.
engine::Transform* CharacterObject::Axis() const {
    engine::Animator* a = anim.Get();
    return a ? &a->GetTransform() : nullptr;
}

// ---- the body's visibility ----

void CharacterObject::OnRendererVisible() {
    EnableAnimators();
    // The look is refreshed after the animators are back on, and without animation.
    RefreshAnimator(false);
}

void CharacterObject::OnRendererInvisible() {
    DisableAnimators();
}

// Each follow(true) needs a matching follow(false) with the same two handlers. Without a detector
// this does nothing, and visibility then never switches the animators from here.
void CharacterObject::FollowRenderer(bool follow) {
    RendererDetector* r = rendererDetector.Get();
    if (!r) return;
    if (follow) {
        r->OnRendererBecameVisible.Add(this, &CharacterObject::OnRendererVisible);
        r->OnRendererBecameInvisible.Add(this, &CharacterObject::OnRendererInvisible);
    } else {
        r->OnRendererBecameVisible.Remove(this, &CharacterObject::OnRendererVisible);
        r->OnRendererBecameInvisible.Remove(this, &CharacterObject::OnRendererInvisible);
    }
}

// ---- the look ----

void CharacterObject::ApplyOffset(bool animate) {
    SetOffset(GetDisplayOffset(), animate);
}

void CharacterObject::ApplyRotation(bool animate) {
    // False means the flip is not ignored, so a character facing the other way gets the mirrored
    // angle.
    SetRotation(GetDisplayRotation(false), animate);
}

void CharacterObject::ApplyScale(bool animate) {
    SetScale(GetDisplayScale(), animate);
}

void CharacterObject::SetImage(const std::string& name) {
    if (engine::SpriteRenderer* s = sprite.Get()) s->SetSprite(name);
}

void CharacterObject::SetOffset(engine::Vector2 offset, bool animate) {
    // The collider moves along with the picture: with a default collider offset of (0, 0.5) and a
    // state offset of (0.2, 0.1) it ends at (0.2, 0.6).
    character_look::SetOffset(GetInstanceID(), Axis(), objectCollider.Get(), defaultColliderOffset, offset,
                              animate);
}

void CharacterObject::SetRotation(float z, bool animate) {
    character_look::SetRotation(GetInstanceID(), GetTransform(), z, animate);
}

void CharacterObject::SetScale(float s, bool animate) {
    character_look::SetScale(GetInstanceID(), GetTransform(), s, animate);
}

void CharacterObject::SetShadowAlpha(float alpha) {
    character_look::SetShadowAlpha(shadow.Get(), alpha);
}

void CharacterObject::SetActivateObject(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                                        bool active) {
    character_look::SetObjectsActive(objects, active);
}

void CharacterObject::RefreshRotation(bool animate) {
    ApplyRotation(animate);
}

void CharacterObject::RefreshScale(bool animate) {
    ApplyScale(animate);
}

// Moves the character to where its body is drawn, then lays the state's offset out again. The
// position has to be read from the axis before SetOffset moves it. The offset comes from
// GetOffset, the current state's own, and not from the display offset that ApplyOffset uses.
void CharacterObject::SnapToAxis() {
    if (engine::Transform* axis = Axis()) GetTransform().SetPosition(axis->GetPosition());
    SetOffset(GetOffset(), false);
}

void CharacterObject::TriggerAnimate() {
    character_look::TriggerAnimate(GetInstanceID(), GetTransform(),
                                   [self = engine::Ref<CharacterObject>(this)] {
                                       CharacterObject* c = self.Get();
                                       return c ? c->GetDisplayScale() : 1.0f;
                                   });
}

void CharacterObject::AwakeHook() {
    SetUpKind();
    StageHook(CharacterStage::Init);
}

void CharacterObject::Init() {
    DraggableObject::Init();
    // AwakeHook calls SetUpKind too, so it should stay repeatable.
    SetUpKind();
}

void CharacterObject::EnableHook() {
    SwitchEnabled(true);
    StageHook(CharacterStage::Enable);
}

void CharacterObject::DisableHook() {
    SwitchEnabled(false);
    StageHook(CharacterStage::Disable);
}

void CharacterObject::TouchStartHook() {
    Announce(CharacterMoment::TouchStart, true);
}

void CharacterObject::DragStartHook() {
    ShowState(true);
    Announce(CharacterMoment::DragStart, true);
}

void CharacterObject::DragEndHook() {
    if (SnapsToAxisAfterDrag()) SnapToAxis();
    Announce(CharacterMoment::DragEnd, true);
}

void CharacterObject::ClickHook() {
    ClickReaction();
    Announce(CharacterMoment::Click, true);
}

void CharacterObject::TouchEndHook() {
    ShowState(true);
    Announce(CharacterMoment::TouchEnd, true);
}

void CharacterObject::StateEntered(bool selfAction, bool interaction, bool animate) {
    // Self action and interaction are settled before the look is shown, and the announcement comes
    // last, so a listener finds all three matching the new state.
    if (selfAction)
        EnableSelfAction();
    else
        DisableSelfAction();
    if (interaction)
        EnableInteraction();
    else
        DisableInteraction();
    ShowState(animate);
    Announce(CharacterMoment::StateChange, animate);
}

void CharacterObject::Flip(float direction, bool force) {
    // Facing changes the displayed angle, so the rotation is laid out again at once: a row of 30
    // becomes 330 when mirrored.
    character_look::Flip(*this, direction, force, [this] { ApplyRotation(false); });
}

void CharacterObject::KillTweens() {
    DraggableObject::KillTweens();
    character_look::KillLookTweens(GetInstanceID());
}

void CharacterObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent) {
    engine::Transform* axis = Axis();
    PlayShotEffect(effect, parent, axis ? axis->GetPosition() : GetTransform().GetPosition());
}

void CharacterObject::PlayShotEffect(engine::ParticleEffect* effect) {
    PlayShotEffect(effect, ShotEffects::AreaEffectParent(GetSceneObject()));
}

// ---- drops ----

void CharacterObject::DropToDragObjectParent(Item* item, bool animate) {
    // The game:: qualifier is needed, since the member functions of this name hide the free
    // function. A null item is ignored, as in the overloads below.
    if (item) game::DropToDragObjectParent(*this, *item, animate);
}
void CharacterObject::DropToDragObjectParent(Human* human, bool animate) {
    if (human) game::DropToDragObjectParent(*this, *human, animate);
}
void CharacterObject::DropToDragObjectParent(Animal* animal, bool animate) {
    if (animal) game::DropToDragObjectParent(*this, *animal, animate);
}
void CharacterObject::DropToDragObjectParent(Spirit* spirit, bool animate) {
    if (spirit) game::DropToDragObjectParent(*this, *spirit, animate);
}

// ---- rewards ----

void CharacterObject::PayMoney(CurrencyType currency, int amount, engine::Vector3 from) {
    // The money is credited first and does not depend on the panel; without one, just the flying
    // display is skipped.
    GameMoney::Reward(currency, amount);
    if (MoneyPanel* panel = MoneyPanel::Of(currency)) panel->MagnetizeMoney(amount, from);
}

int CharacterObject::DrawRewardAmount(Vector2Int range) {
    // Both ends can be drawn: a range of (2, 4) gives 2, 3 or 4.
    return engine::Random::Shared().RangeInclusive(range.x, range.y);
}

int CharacterObject::ContentCount(int value, CountBound bound, std::string_view field) const {
    return ClampedCount(value, bound, std::string(TypeName()) + " : \"" + GetSceneObject().GetName() + "\"",
                        field);
}

// Collects every problem instead of stopping at the first. With chances {0, -1, 0, 5} and 3 wants
// it returns three: entry 1 is negative, no usable chance is above 0 because the 5 sits at index
// 3, past the last want, and there are 4 entries for 3 wants. An empty list yields just the
// missing chance.
std::vector<std::string> CharacterObject::WantChanceProblems(const std::vector<float>& chances, int wants) {
    std::vector<std::string> problems;
    bool someAboveZero = false;
    for (size_t i = 0; i < chances.size(); i++) {
        if (chances[i] < 0)
            problems.push_back("wants.chances[" + std::to_string(i) + "] is " + std::to_string(chances[i]) +
                               "; a chance cannot be negative (it is drawn as none)");
        someAboveZero |= chances[i] > 0 && static_cast<int>(i) < wants;
    }
    if (!someAboveZero) problems.emplace_back("wants.chances has no chance above 0, so no want ever comes");
    if (chances.size() > static_cast<size_t>(wants))
        problems.push_back("wants.chances has " + std::to_string(chances.size()) + " entries; there are " +
                           std::to_string(wants) + " wants, and the others are never drawn");
    return problems;
}

void CharacterObject::ReportWantChances(const std::vector<float>& chances, int wants) const {
    for (const std::string& problem : WantChanceProblems(chances, wants))
        engine::Log::Warning(std::string(TypeName()) + " : \"" + GetSceneObject().GetName() + "\" " +
                             problem);
}

// An empty result means the id is valid. With a count of 5, ids 0 to 4 pass, while 5 and -1 are
// reported.
std::string CharacterObject::TypeIdProblem(int typeId, int count, std::string_view enumName) {
    if (typeId >= 0 && typeId < count) return {};
    return "data.typeId is " + std::to_string(typeId) + "; " + std::string(enumName) + " is 0 to " +
           std::to_string(count - 1);
}

void CharacterObject::ReportTypeId(int typeId, int count, std::string_view enumName) const {
    const std::string problem = TypeIdProblem(typeId, count, enumName);
    if (!problem.empty())
        engine::Log::Warning(std::string(TypeName()) + " : \"" + GetSceneObject().GetName() + "\" " +
                             problem);
}

void CharacterObject::PayMoneyAboveHead(CurrencyType currency, int amount,
                                        const engine::SceneObject* headPoint) {
    const engine::Vector3 here = GetTransform().GetPosition();
    // The head point supplies x alone; height is still the character's y plus its top extent. At
    // (2, 1, 0) with a top extent of 1.5 and a head at x 2.4, the money starts from (2.4, 2.5,
    // -1).
    const float x = headPoint ? headPoint->GetTransform().GetPosition().x : here.x;
    PayMoney(currency, amount, {x, here.y + GetTopExtents(false), here.z - 1});
}

// ---- removal ----

void CharacterObject::ScheduleDelayedCall(float seconds, void (CharacterObject::*step)()) {
    // The reference is checked when the call fires, so a character destroyed meanwhile is skipped.
    // Ignoring the time scale lets removal finish while game time is stopped.
    engine::Tweens::DelayedCall(seconds,
                                [self = engine::Ref<CharacterObject>(this), step] {
                                    if (CharacterObject* c = self.Get()) (c->*step)();
                                })
        .SetId(DelayedCallTweenId())
        .SetIgnoreTimeScale(true);
}

void CharacterObject::RemoveInStages() {
    if (isRemoving) return;
    // Set before anything is released or raised, so a remove listener that asks for removal again
    // returns at once. Recycle clears it.
    isRemoving = true;
    ReleaseForRemoval();
    RaiseRemove();
    DisableFocusZPosition();
    BeforeRemovalStop();
    // Timers and tweens are stopped before LockForRemoval schedules its delayed call; stopping
    // them afterwards could cancel the removal itself.
    CancelTimers();
    KillTweens();
    AfterRemovalStop();
    LockForRemoval();
}

// The immediate counterpart of RemoveInStages: no delayed calls and no isRemoving guard, and it
// also lets go of the parent and the areas.
void CharacterObject::ReleaseForDestroy() {
    ReleaseParent();
    ReleaseForRemoval();
    RaiseRemove();
    Deauthenticate();
    LeaveAllAreas();
}

void CharacterObject::LockForRemoval() {
    Deauthenticate();
    LockMode();
    SetSortingOrder(-1);
    // The character stays active but locked for one fixed time step before it is switched off.
    ScheduleDelayedCall(engine::Time::FixedDeltaTime(), &CharacterObject::DeactivateForRecycle);
}

void CharacterObject::DeactivateForRecycle() {
    GetSceneObject().SetActive(false);
    // Scheduled after the deactivation, so nothing that runs on being disabled can cancel it.
    ScheduleDelayedCall(kRecycleDelay, &CharacterObject::Recycle);
}

void CharacterObject::Recycle() {
    isRemoving = false;
    // Recycle listeners take the character over completely: neither the reset nor the return to
    // the pool happens here, so a listener that reuses it has to see to both.
    if (HasRecycleListeners()) {
        RaiseRecycle();
        return;
    }
    // The reset comes before the pool gets the character, so it is not handed out still locked.
    ResetForReuse();
    PoolExtensions::Recycle(this);
}

// Undoes the locked mode and the sorting order of -1 set by LockForRemoval; anything further that
// LockForRemoval changes needs its reverse here.
void CharacterObject::ResetForReuse() {
    NormalMode();
    SetSortingOrder(0);
}

}  // namespace game
