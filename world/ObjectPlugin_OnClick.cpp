#include "world/ObjectPlugin_OnClick.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/ContentLimits.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/FixedObject.h"
#include "world/World.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(ObjectPlugin_OnClick::PluginMode, ClickPluginMode,
                                GAME_CLICK_PLUGIN_MODE_NAMES)
GAME_NESTED_ENUM_DEFINE_ENTRIES(ObjectPlugin_OnClick::TargetType, ClickTargetType,
                                GAME_CLICK_TARGET_TYPE_NAMES)
GAME_NESTED_ENUM_DEFINE_ENTRIES(ObjectPlugin_OnClick::PositionMode, ClickPositionMode,
                                GAME_CLICK_POSITION_MODE_NAMES)
GAME_NESTED_ENUM_DEFINE_ENTRIES(ObjectPlugin_OnClick::ActionType, ClickActionType,
                                GAME_CLICK_ACTION_TYPE_NAMES)

namespace game {

namespace {

using Action = ObjectPlugin_OnClick::ActionData;
using engine::Tweens;

// The bounces of a series whose height falls by a factor below 1 from `height` until it is 1 or
// less, counted up to one past the bound (a series that long is cut at the bound).
int BounceCount(float height, float factor) {
    int n = 0;
    for (float h = std::fabs(height); h > 1 && n <= ContentLimits::kMaxBounces; h *= factor) n++;
    return n;
}

void VisitClips(engine::FieldVisitor& v, std::string_view name, std::vector<engine::AssetName>& clips) {
    size_t size = clips.size();
    if (!v.BeginList(name, size)) return;
    if (v.Assigns()) clips.resize(size);
    for (auto& clip : clips) engine::VisitAsset(v, {}, clip, engine::AssetKind::AudioClip);
    v.EndList();
}

float SquaredDistance(engine::Color a, engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The cycle order is built at the first run (and again if the list's length changed since).
void EnsureOrder(Action& a, size_t length) {
    if (a.isSet && a.intArray.size() == length) return;
    a.intArray.resize(length);
    ObjectPlugin_OnClick::FillIndices(a.intArray);
    if (a.boolValue) ObjectPlugin_OnClick::ShuffleIndices(a.intArray);
    if (!a.isSet) a.index = 0;
    a.index = std::clamp(a.index, 0, static_cast<int>(length));
    a.isSet = true;
}

// Shows the elements in turn; after the last: back to the rest state, or round again when
// looping (boolValue3).
template <class Show, class Rest>
void SwitchCycle(Action& a, size_t length, Show&& show, Rest&& rest) {
    EnsureOrder(a, length);
    if (a.index < static_cast<int>(length)) {
        show(static_cast<size_t>(a.intArray[static_cast<size_t>(a.index)]));
        a.index++;
        return;
    }
    if (a.boolValue && a.boolValue2) ObjectPlugin_OnClick::ShuffleIndices(a.intArray);
    if (a.boolValue3 && length > 0) {
        show(static_cast<size_t>(a.intArray[0]));
        a.index = 1;
    } else {
        rest();
        a.index = 0;
    }
}

// Uses the elements in turn and always wraps.
template <class Use>
void MultiCycle(Action& a, size_t length, Use&& use) {
    EnsureOrder(a, length);
    if (length == 0) return;
    use(static_cast<size_t>(a.intArray[static_cast<size_t>(a.index)]));
    a.index++;
    if (a.index >= static_cast<int>(length)) {
        if (a.boolValue && a.boolValue2) ObjectPlugin_OnClick::ShuffleIndices(a.intArray);
        a.index = 0;
    }
}

void PlayState(engine::Animator& animator, std::string_view state) {
    animator.Play(state, -1, 0);
}

}  // namespace

void ObjectPlugin_OnClick::ActionData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "type", type);
    engine::Visit(v, "targetType", targetType);
    engine::Visit(v, "objectReference", objectReference);
    engine::Visit(v, "objectReferences", objectReferences);
    engine::Visit(v, "transformReference", transformReference);
    engine::Visit(v, "spriteReference", spriteReference);
    engine::Visit(v, "animatorReference", animatorReference);
    engine::Visit(v, "effectReference", effectReference);
    engine::Visit(v, "effectReferences", effectReferences);
    engine::VisitAsset(v, "soundReference", soundReference, engine::AssetKind::AudioClip);
    VisitClips(v, "soundReferences", soundReferences);
    engine::Visit(v, "setPositionMode", setPositionMode);
    game::Visit(v, "texture2dStringValue", texture2dStringValue);
    size_t frames = texture2dStringValues.size();
    if (v.BeginList("texture2dStringValues", frames)) {
        if (v.Assigns()) texture2dStringValues.resize(frames);
        for (auto& f : texture2dStringValues) game::Visit(v, {}, f);
        v.EndList();
    }
    engine::Visit(v, "colorValue", colorValue);
    engine::Visit(v, "colorValues", colorValues);
    engine::Visit(v, "vector3Value", vector3Value);
    engine::Visit(v, "vector3Values", vector3Values);
    engine::Visit(v, "vector2Value", vector2Value);
    engine::Visit(v, "vector2Values", vector2Values);
    engine::Visit(v, "stringValue", stringValue);
    engine::Visit(v, "stringValues", stringValues);
    engine::Visit(v, "floatValue", floatValue);
    engine::Visit(v, "floatValue2", floatValue2);
    engine::Visit(v, "floatValues", floatValues);
    engine::Visit(v, "boolValue", boolValue);
    engine::Visit(v, "boolValue2", boolValue2);
    engine::Visit(v, "boolValue3", boolValue3);
    engine::Visit(v, "bounceFactor", bounceFactor);
    engine::Visit(v, "bounceSpeed", bounceSpeed);
    engine::Visit(v, "maxBounceTime", maxBounceTime);
    engine::Visit(v, "callbackEvent", callbackEvent);
    engine::Visit(v, "delay", delay);
}

void ObjectPlugin_OnClick::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "pluginMode", pluginMode);
    engine::Visit(v, "draggableObject", draggableObject);
    engine::Visit(v, "fixedObject", fixedObject);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "usePluginUiItem", usePluginUiItem);
    engine::Visit(v, "actions", actions);
    engine::Visit(v, "clickCooldown", clickCooldown);
}

std::vector<std::string> ObjectPlugin_OnClick::ContentProblems() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < actions.size(); i++) {
        const ActionData& a = actions[i];
        const std::string at = "actions[" + std::to_string(i) + "].";
        if (a.type == ActionType::Bounce && std::fabs(a.floatValue) > 1) {
            if (!(a.bounceFactor < 1))
                problems.push_back(at + "bounceFactor is " + std::to_string(a.bounceFactor) +
                                   ": a bounce series ends only when the factor is below 1");
            else if (BounceCount(a.floatValue, a.bounceFactor) > ContentLimits::kMaxBounces)
                problems.push_back(at + "bounceFactor is " + std::to_string(a.bounceFactor) +
                                   " from a floatValue of " + std::to_string(a.floatValue) +
                                   ": a bounce series has at most " +
                                   std::to_string(ContentLimits::kMaxBounces) + " bounces");
            if (!(a.bounceSpeed > 0))
                problems.push_back(at + "bounceSpeed is " + std::to_string(a.bounceSpeed) +
                                   ": it must be above 0");
        }
        if (a.type == ActionType::Move && a.floatValue == 0)
            problems.push_back(at + "floatValue is 0: a Move needs a distance");
    }
    return problems;
}

// ---- life ----

void ObjectPlugin_OnClick::Awake() {
    if (pluginMode == PluginMode::FixedObject) {
        isValid = fixedObject && uiItem;
    } else {
        isValid = draggableObject && (!usePluginUiItem || uiItem);
    }
    if (isValid) Setup();
}

void ObjectPlugin_OnClick::Setup() {
    if (pluginMode == PluginMode::FixedObject) {
        if (FixedObject* f = fixedObject.Get()) audioSource = f->audioSource;
    } else if (DraggableObject* d = draggableObject.Get()) {
        audioSource = d->audioSource;
    }
}

void ObjectPlugin_OnClick::OnEnable() {
    Subscribe(true);
}

void ObjectPlugin_OnClick::OnDisable() {
    Subscribe(false);
}

void ObjectPlugin_OnClick::Subscribe(bool subscribe) {
    if (!isValid) return;
    const auto onItem = static_cast<void (ObjectPlugin_OnClick::*)()>(&ObjectPlugin_OnClick::HandleClick);
    const auto onObject =
        static_cast<void (ObjectPlugin_OnClick::*)(DraggableObject&)>(&ObjectPlugin_OnClick::HandleClick);
    if (pluginMode == PluginMode::FixedObject || usePluginUiItem) {
        engine::TouchItem* item = uiItem.Get();
        if (!item) return;
        subscribe ? item->OnClick.Add(this, onItem) : item->OnClick.Remove(this, onItem);
    } else if (DraggableObject* d = draggableObject.Get()) {
        subscribe ? d->AddOnClick(this, onObject) : d->RemoveOnClick(this, onObject);
    }
}

void ObjectPlugin_OnClick::HandleClick() {
    RunActions();
}

void ObjectPlugin_OnClick::HandleClick(DraggableObject& /*obj*/) {
    RunActions();
}

void ObjectPlugin_OnClick::RunActions() {
    if (isClickCooldown) return;
    for (size_t i = 0; i < actions.size(); i++) {
        ActionData& a = actions[i];
        switch (a.type) {
#define GAME_CLICK_DISPATCH(kind) \
    case ActionType::kind:        \
        kind(a);                  \
        break;
            GAME_CLICK_DISPATCH(SetActivateObject)
            GAME_CLICK_DISPATCH(SwitchActivateObject)
            GAME_CLICK_DISPATCH(SetSpriteColor)
            GAME_CLICK_DISPATCH(SwitchSpriteColor)
            GAME_CLICK_DISPATCH(SetSpriteImage)
            GAME_CLICK_DISPATCH(SwitchSpriteImage)
            GAME_CLICK_DISPATCH(SetPosition)
            GAME_CLICK_DISPATCH(SwitchPosition)
            GAME_CLICK_DISPATCH(SetAnimatorBool)
            GAME_CLICK_DISPATCH(SwitchAnimatorBool)
            GAME_CLICK_DISPATCH(PlayAnimation)
            GAME_CLICK_DISPATCH(SwitchAnimation)
            GAME_CLICK_DISPATCH(PlayShotEffect)
            GAME_CLICK_DISPATCH(PlayMultiShotEffect)
            GAME_CLICK_DISPATCH(PlayEffect)
            GAME_CLICK_DISPATCH(StopEffect)
            GAME_CLICK_DISPATCH(SwitchEffect)
            GAME_CLICK_DISPATCH(PlayShotSound)
            GAME_CLICK_DISPATCH(PlayMultiShotSound)
            GAME_CLICK_DISPATCH(PlaySound)
            GAME_CLICK_DISPATCH(StopSound)
            GAME_CLICK_DISPATCH(SwitchSound)
            GAME_CLICK_DISPATCH(CreateObject)
            GAME_CLICK_DISPATCH(CreateMultiObject)
            GAME_CLICK_DISPATCH(DestroyObject)
            GAME_CLICK_DISPATCH(Bounce)
            GAME_CLICK_DISPATCH(Move)
            GAME_CLICK_DISPATCH(Flip)
            GAME_CLICK_DISPATCH(CallbackEvent)
#undef GAME_CLICK_DISPATCH
            default:
                break;
        }
    }
    StartClickCooldown(clickCooldown);
}

void ObjectPlugin_OnClick::StartClickCooldown(float seconds) {
    isClickCooldown = true;
    CancelInvoke("OnClickCooldownComplete");
    Invoke("OnClickCooldownComplete", seconds, [this] { OnClickCooldownComplete(); });
}

void ObjectPlugin_OnClick::EndClickCooldown() {
    isClickCooldown = false;
    CancelInvoke("OnClickCooldownComplete");
}

void ObjectPlugin_OnClick::OnClickCooldownComplete() {
    EndClickCooldown();
}

Area* ObjectPlugin_OnClick::GetHostArea() {
    if (pluginMode == PluginMode::FixedObject) {
        if (FixedObject* f = fixedObject.Get()) return f->GetAreaParent();
    } else if (DraggableObject* d = draggableObject.Get()) {
        return d->GetAreaParent();
    }
    return World::CurrentArea();
}

std::vector<int>& ObjectPlugin_OnClick::FillIndices(std::vector<int>& list) {
    for (size_t i = 0; i < list.size(); i++) list[i] = static_cast<int>(i);
    return list;
}

std::vector<int>& ObjectPlugin_OnClick::ShuffleIndices(std::vector<int>& list) {
    engine::Random& random = engine::Engine::Current().GetRandom();
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; i++)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Range(i, n))]);
    return list;
}

void ObjectPlugin_OnClick::StopAudio() {
    if (engine::AudioSource* s = audioSource.Get()) s->Stop();
}

// ---- scheduling ----

ObjectPlugin_OnClick::ActionData* ObjectPlugin_OnClick::ActionAt(size_t index) {
    return index < actions.size() ? &actions[index] : nullptr;
}

template <class F>
void ObjectPlugin_OnClick::Schedule(ActionData& action, F&& work) {
    const size_t index = static_cast<size_t>(&action - actions.data());
    Tweens::DelayedCall(
        action.delay,
        [self = engine::Ref<ObjectPlugin_OnClick>(this), index, work = std::forward<F>(work)] {
            ObjectPlugin_OnClick* p = self.Get();
            if (!p) return;
            if (ActionData* a = p->ActionAt(index)) work(*p, *a);
        })
        .SetId(GetSceneObject().GetInstanceID())
        .SetIgnoreTimeScale(true);
}

bool ObjectPlugin_OnClick::MovementAllowed() const {
    if (pluginMode == PluginMode::FixedObject) return true;
    const DraggableObject* d = draggableObject.Get();
    return d && d->isEnableMovementCommand;
}

bool ObjectPlugin_OnClick::DestroyAllowed() const {
    if (pluginMode == PluginMode::FixedObject) return true;
    const DraggableObject* d = draggableObject.Get();
    return d && d->isEnableDestroyCommand;
}

engine::SceneObject* ObjectPlugin_OnClick::Target(const ActionData& action, engine::SceneObject* custom) {
    if (action.targetType == TargetType::Self) return &GetSceneObject();
    if (action.targetType == TargetType::Custom) return custom;
    return nullptr;
}

// ---- the kinds ----

void ObjectPlugin_OnClick::SetActivateObject(ActionData& action) {
    if (!action.objectReference) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::SceneObject* o = a.objectReference.Get();
        if (!o) return;
        o->SetActive(a.boolValue3 ? !o->ActiveSelf() : a.boolValue);
    });
}

void ObjectPlugin_OnClick::SwitchActivateObject(ActionData& action) {
    if (action.objectReferences.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        for (auto& r : a.objectReferences)
            if (engine::SceneObject* o = r.Get()) o->SetActive(false);
        SwitchCycle(
            a, a.objectReferences.size(),
            [&](size_t i) {
                if (engine::SceneObject* o = a.objectReferences[i].Get()) o->SetActive(true);
            },
            [] {});
    });
}

void ObjectPlugin_OnClick::SetSpriteColor(ActionData& action) {
    if (!action.spriteReference) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::Sprite* s = a.spriteReference.Get();
        if (!s) return;
        if (!a.isSet) {
            a.colorValue2 = s->GetColor();
            a.isSet = true;
        }
        if (a.boolValue3)
            s->SetColor(SquaredDistance(s->GetColor(), a.colorValue) < 1e-10f ? a.colorValue2 : a.colorValue);
        else
            s->SetColor(a.colorValue);
    });
}

void ObjectPlugin_OnClick::SwitchSpriteColor(ActionData& action) {
    if (!action.spriteReference || action.colorValues.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::Sprite* s = a.spriteReference.Get();
        if (!s) return;
        if (!a.isSet) a.colorValue2 = s->GetColor();
        SwitchCycle(
            a, a.colorValues.size(), [&](size_t i) { s->SetColor(a.colorValues[i]); },
            [&] { s->SetColor(a.colorValue2); });
    });
}

void ObjectPlugin_OnClick::SetSpriteImage(ActionData& action) {
    if (!action.spriteReference) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::Sprite* s = a.spriteReference.Get();
        if (!s) return;
        if (!a.isSet) {
            a.stringValue2 = s->CurrentSpriteName();
            a.isSet = true;
        }
        if (a.boolValue3 && s->CurrentSpriteName() == a.texture2dStringValue.name)
            s->SetSprite(a.stringValue2);
        else
            s->SetSprite(a.texture2dStringValue.name);
    });
}

void ObjectPlugin_OnClick::SwitchSpriteImage(ActionData& action) {
    if (!action.spriteReference || action.texture2dStringValues.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::Sprite* s = a.spriteReference.Get();
        if (!s) return;
        if (!a.isSet) a.stringValue2 = s->CurrentSpriteName();
        SwitchCycle(
            a, a.texture2dStringValues.size(),
            [&](size_t i) { s->SetSprite(a.texture2dStringValues[i].name); },
            [&] { s->SetSprite(a.stringValue2); });
    });
}

void ObjectPlugin_OnClick::ApplyPosition(engine::Transform& target, const ActionData& a, size_t element) {
    engine::Vector3 p = target.GetLocalPosition();
    const bool list = element != static_cast<size_t>(-1);
    switch (a.setPositionMode) {
        case PositionMode::XYZ:
            p = list ? a.vector3Values[element] : a.vector3Value;
            break;
        case PositionMode::XY: {
            const engine::Vector2 xy = list ? a.vector2Values[element] : a.vector2Value;
            p = {xy.x, xy.y, p.z};
            break;
        }
        case PositionMode::X:
            p.x = list ? a.floatValues[element] : a.floatValue;
            break;
        case PositionMode::Y:
            p.y = list ? a.floatValues[element] : a.floatValue;
            break;
        case PositionMode::Z:
            p.z = list ? a.floatValues[element] : a.floatValue;
            break;
    }
    target.SetLocalPosition(p);
}

void ObjectPlugin_OnClick::SetPosition(ActionData& action) {
    if (!MovementAllowed() || !Target(action, action.objectReference.Get())) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::SceneObject* target = p.Target(a, a.objectReference.Get());
        if (!target) return;
        engine::Transform& t = target->GetTransform();
        if (!a.isSet) {
            a.vector3Value2 = t.GetLocalPosition();
            a.isSet = true;
        }
        if (a.boolValue3 && !(SquaredDistance(t.GetLocalPosition(), a.vector3Value2) < 1e-10f)) {
            t.SetLocalPosition(a.vector3Value2);
            return;
        }
        p.ApplyPosition(t, a, static_cast<size_t>(-1));
    });
}

void ObjectPlugin_OnClick::SwitchPosition(ActionData& action) {
    auto length = [](const ActionData& a) {
        switch (a.setPositionMode) {
            case PositionMode::XYZ:
                return a.vector3Values.size();
            case PositionMode::XY:
                return a.vector2Values.size();
            default:
                return a.floatValues.size();
        }
    };
    if (!MovementAllowed() || !Target(action, action.objectReference.Get()) || length(action) == 0) return;
    Schedule(action, [length](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::SceneObject* target = p.Target(a, a.objectReference.Get());
        if (!target || length(a) == 0) return;
        engine::Transform& t = target->GetTransform();
        if (!a.isSet) a.vector3Value2 = t.GetLocalPosition();
        SwitchCycle(
            a, length(a), [&](size_t i) { p.ApplyPosition(t, a, i); },
            [&] { t.SetLocalPosition(a.vector3Value2); });
    });
}

void ObjectPlugin_OnClick::SetAnimatorBool(ActionData& action) {
    if (!action.animatorReference) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::Animator* anim = a.animatorReference.Get();
        if (!anim) return;
        anim->SetBool(a.stringValue, a.boolValue3 ? !anim->GetBool(a.stringValue) : a.boolValue);
    });
}

void ObjectPlugin_OnClick::SwitchAnimatorBool(ActionData& action) {
    if (!action.animatorReference || action.stringValues.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::Animator* anim = a.animatorReference.Get();
        if (!anim) return;
        for (const std::string& name : a.stringValues) anim->SetBool(name, false);
        SwitchCycle(
            a, a.stringValues.size(), [&](size_t i) { anim->SetBool(a.stringValues[i], true); }, [] {});
    });
}

void ObjectPlugin_OnClick::PlayAnimation(ActionData& action) {
    if (!action.animatorReference) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::Animator* anim = a.animatorReference.Get();
        if (!anim) return;
        if (a.boolValue3 && anim->GetCurrentStateName(0) == a.stringValue)
            PlayState(*anim, "idle");
        else
            PlayState(*anim, a.stringValue);
    });
}

void ObjectPlugin_OnClick::SwitchAnimation(ActionData& action) {
    if (!action.animatorReference || action.stringValues.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::Animator* anim = a.animatorReference.Get();
        if (!anim) return;
        SwitchCycle(
            a, a.stringValues.size(), [&](size_t i) { PlayState(*anim, a.stringValues[i]); },
            [&] { PlayState(*anim, "idle"); });
    });
}

void ObjectPlugin_OnClick::SpawnEffect(engine::ParticleEffect& effect, engine::Transform& at) {
    Area* area = GetHostArea();
    engine::Transform* parent = area ? area->EffectParent() : nullptr;
    PoolExtensions::Spawn(&effect, parent, at.GetPosition(), effect.GetTransform().GetRotation());
}

void ObjectPlugin_OnClick::SpawnObject(engine::SceneObject& templateObject, engine::Transform& at) {
    Area* area = GetHostArea();
    engine::Transform* parent = area ? area->DraggableObjectParent() : nullptr;
    PoolExtensions::Spawn(&templateObject, parent, at.GetPosition(),
                          templateObject.GetTransform().GetRotation());
}

void ObjectPlugin_OnClick::PlayShotEffect(ActionData& action) {
    if (!Target(action, action.transformReference.Get()) || !action.effectReference) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::SceneObject* target = p.Target(a, a.transformReference.Get());
        engine::ParticleEffect* effect = a.effectReference.Get();
        if (target && effect) p.SpawnEffect(*effect, target->GetTransform());
    });
}

void ObjectPlugin_OnClick::PlayMultiShotEffect(ActionData& action) {
    if (!Target(action, action.transformReference.Get()) || action.effectReferences.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::SceneObject* target = p.Target(a, a.transformReference.Get());
        if (!target) return;
        MultiCycle(a, a.effectReferences.size(), [&](size_t i) {
            if (engine::ParticleEffect* e = a.effectReferences[i].Get())
                p.SpawnEffect(*e, target->GetTransform());
        });
    });
}

void ObjectPlugin_OnClick::PlayEffect(ActionData& action) {
    if (!action.effectReference) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        engine::ParticleEffect* e = a.effectReference.Get();
        if (!e) return;
        if (a.boolValue3 && e->IsPlaying()) {
            e->SetPlayOnAwake(false);
            e->SetLooping(false);
            e->Stop();
            return;
        }
        e->SetPlayOnAwake(a.boolValue);
        e->SetLooping(a.boolValue);
        e->SetLoopingInChildren(a.boolValue);
        e->Play();
    });
}

void ObjectPlugin_OnClick::StopEffect(ActionData& action) {
    if (!action.effectReference) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        if (engine::ParticleEffect* e = a.effectReference.Get()) e->Stop(true, false);
    });
}

void ObjectPlugin_OnClick::SwitchEffect(ActionData& action) {
    if (action.effectReferences.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        for (auto& r : a.effectReferences)
            if (engine::ParticleEffect* e = r.Get()) e->Stop();
        SwitchCycle(
            a, a.effectReferences.size(),
            [&](size_t i) {
                if (engine::ParticleEffect* e = a.effectReferences[i].Get()) e->Play();
            },
            [] {});
    });
}

void ObjectPlugin_OnClick::PlayShotSound(ActionData& action) {
    if (action.soundReference.Empty()) return;
    Schedule(action,
             [](ObjectPlugin_OnClick&, ActionData& a) { GameManager::PlayShotSound(a.soundReference); });
}

void ObjectPlugin_OnClick::PlayMultiShotSound(ActionData& action) {
    if (action.soundReferences.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) {
        MultiCycle(a, a.soundReferences.size(), [&](size_t i) {
            if (!a.soundReferences[i].Empty()) GameManager::PlayShotSound(a.soundReferences[i]);
        });
    });
}

void ObjectPlugin_OnClick::PlaySound(ActionData& action) {
    if (action.soundReference.Empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::AudioSource* s = p.audioSource.Get();
        if (!s) return;
        if (a.boolValue3 && s->IsPlaying()) {
            s->Stop();
            return;
        }
        s->Stop();
        s->SetLoop(a.boolValue);
        s->SetClip(a.soundReference.name);
        s->Play();
    });
}

void ObjectPlugin_OnClick::StopSound(ActionData& action) {
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData&) { p.StopAudio(); });
}

void ObjectPlugin_OnClick::SwitchSound(ActionData& action) {
    if (action.soundReferences.empty()) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        p.StopAudio();
        engine::AudioSource* s = p.audioSource.Get();
        SwitchCycle(
            a, a.soundReferences.size(),
            [&](size_t i) {
                if (!s || a.soundReferences[i].Empty()) return;
                s->SetClip(a.soundReferences[i].name);
                s->Play();
            },
            [] {});
    });
}

void ObjectPlugin_OnClick::CreateObject(ActionData& action) {
    if (!action.objectReference || !action.transformReference) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::SceneObject* t = a.objectReference.Get();
        engine::SceneObject* at = a.transformReference.Get();
        if (t && at) p.SpawnObject(*t, at->GetTransform());
    });
}

void ObjectPlugin_OnClick::CreateMultiObject(ActionData& action) {
    if (action.objectReferences.empty() || !action.transformReference) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::SceneObject* at = a.transformReference.Get();
        if (!at) return;
        MultiCycle(a, a.objectReferences.size(), [&](size_t i) {
            if (engine::SceneObject* t = a.objectReferences[i].Get()) p.SpawnObject(*t, at->GetTransform());
        });
    });
}

void ObjectPlugin_OnClick::DestroyObject(ActionData& action) {
    if (!DestroyAllowed() || !Target(action, action.objectReference.Get())) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::SceneObject* target = p.Target(a, a.objectReference.Get());
        if (!target) return;
        Tweens::Kill(target->GetInstanceID());
        engine::Destroy(*target);
    });
}

void ObjectPlugin_OnClick::Bounce(ActionData& action) {
    if (!MovementAllowed()) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::Transform& t = p.GetTransform();
        const int id = p.GetSceneObject().GetInstanceID();
        const float y0 = t.GetLocalPosition().y;
        const float z0 = t.GetLocalPosition().z;
        float speed = a.bounceSpeed;
        if (!(speed > 0)) {
            engine::Log::Warning("ObjectPlugin_OnClick : \"" + p.GetSceneObject().GetName() +
                                 "\" bounces with a bounceSpeed of " + std::to_string(speed) + "; using 1");
            speed = 1;
        }
        float h = std::fabs(a.floatValue);
        // A factor that never brings the height to 1 gives one bounce only.
        const bool endless = !(a.bounceFactor < 1) && h > 1;
        if (endless)
            engine::Log::Warning("ObjectPlugin_OnClick : \"" + p.GetSceneObject().GetName() +
                                 "\" bounces with a bounceFactor of " + std::to_string(a.bounceFactor) +
                                 ", which never ends; bouncing once");
        int bounces = endless ? 1 : BounceCount(h, a.bounceFactor);
        if (bounces > ContentLimits::kMaxBounces) {
            engine::Log::Warning("ObjectPlugin_OnClick : \"" + p.GetSceneObject().GetName() +
                                 "\" bounces with a bounceFactor of " + std::to_string(a.bounceFactor) +
                                 " from " + std::to_string(h) + ", which takes more than " +
                                 std::to_string(ContentLimits::kMaxBounces) + " bounces; bouncing " +
                                 std::to_string(ContentLimits::kMaxBounces) + " times");
            bounces = ContentLimits::kMaxBounces;
        }
        float time = 0;
        for (int n = 0; n < bounces; n++, h *= a.bounceFactor) {
            const float d = std::min(h * 0.005f, a.maxBounceTime) / speed;
            Tweens::MoveLocalY(t, y0 + h, d).SetDelay(time).SetId(id);
            Tweens::MoveLocalZ(t, z0, d).SetDelay(time).SetId(id);
            Tweens::MoveLocalY(t, y0, d).SetDelay(time + d).SetId(id);
            Tweens::MoveLocalZ(t, z0, d).SetDelay(time + d).SetId(id);
            time += 2 * d;
        }
    });
}

void ObjectPlugin_OnClick::Move(ActionData& action) {
    if (!MovementAllowed()) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        const std::string name = p.GetSceneObject().GetName();
        if (a.floatValue == 0) {
            engine::Log::Warning("ObjectPlugin_OnClick : \"" + name +
                                 "\" has a Move of floatValue 0; not moving");
            return;
        }
        engine::Transform& t = p.GetTransform();
        const float x0 = t.GetLocalPosition().x;
        float goal = x0 + a.floatValue;
        float duration = a.floatValue2;
        if (a.boolValue3) {
            if (a.invert) goal = x0 - a.floatValue;
            a.invert = !a.invert;
        }
        DraggableObject* host =
            p.pluginMode == PluginMode::DraggableObject ? p.draggableObject.Get() : nullptr;
        if (host && !a.boolValue) {
            Area* area = p.GetHostArea();
            const float start = host->GetLeftExtents(false) + 100;
            const float end = (area ? area->areaLength : 0) - 100 - host->GetRightExtents(false);
            if (end < start) {
                engine::Log::Warning("ObjectPlugin_OnClick : \"" + name +
                                     "\" has no room to move in its area; not moving");
                return;
            }
            if (goal < start)
                duration *= std::fabs((x0 - start) / a.floatValue);
            else if (goal > end)
                duration *= std::fabs((end - x0) / a.floatValue);
            goal = std::max(std::min(goal, end), start);
        }
        struct Slide {
            bool stopped = false;
            float stamp = 0;
        };
        auto slide = std::make_shared<Slide>();
        slide->stamp = engine::Time::FixedTime();
        engine::Ref<engine::SceneObject> self(p.GetSceneObject());
        engine::Ref<DraggableObject> hostRef(host);
        Tweens::Value(0.0f, 1.0f, duration,
                      [self, hostRef, slide, x0, goal, dragged = host != nullptr](float v) {
                          engine::SceneObject* o = self.Get();
                          if (!o || slide->stopped) return;
                          DraggableObject* d = hostRef.Get();
                          if (dragged && (!d || d->isTouching || d->draggableMode != DraggableMode::Normal)) {
                              slide->stopped = true;
                              return;
                          }
                          engine::Transform& tr = o->GetTransform();
                          const engine::Vector3 pos = tr.GetLocalPosition();
                          tr.SetLocalPosition({x0 + engine::math::Clamp01(v) * (goal - x0), pos.y, pos.z});
                          if (d && engine::Time::FixedTime() >= slide->stamp) {
                              slide->stamp += 0.1f;
                              d->RefreshObjectCollider();
                          }
                      })
            .SetId(p.GetSceneObject().GetInstanceID());
    });
}

void ObjectPlugin_OnClick::Flip(ActionData& action) {
    if (!MovementAllowed()) return;
    Schedule(action, [](ObjectPlugin_OnClick& p, ActionData& a) {
        engine::Transform& t = p.GetTransform();
        engine::Vector3 s = t.GetLocalScale();
        if (a.boolValue3 && a.boolValue) {
            s.x = a.invert ? -std::fabs(s.x) : std::fabs(s.x);
            a.invert = !a.invert;
        } else if (a.boolValue3) {
            s.x = -s.x;
        } else {
            s.x = a.boolValue ? -std::fabs(s.x) : std::fabs(s.x);
        }
        t.SetLocalScale(s);
    });
}

void ObjectPlugin_OnClick::CallbackEvent(ActionData& action) {
    Schedule(action, [](ObjectPlugin_OnClick&, ActionData& a) { a.callbackEvent.Invoke(); });
}

}  // namespace game
