/*
 * Runs the configurable actions of a host object, such as showing, colouring, moving, sounding,
 * spawning and destroying. Run checks that the host has a record for the key and calls the method
 * named after the kind; that method schedules its work, which runs after the delay on a record
 * looked up again. Records keep state between runs: `isSet` marks that a starting look or order
 * was taken, `index` and `intArray` hold the place in a cycle, `invert` the direction. Cycling
 * kinds share SwitchCycle, which can end in a rest step, or MultiCycle, which has none.
 */
#include "world/ActionCore.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game-data/ContentLimits.h"
#include "world/Area.h"
#include "world/DraggableObject.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(ActionTargetType, ActionTargetType, GAME_ACTION_TARGET_TYPE_NAMES)
GAME_NESTED_ENUM_DEFINE_ENTRIES(ActionPositionMode, ActionPositionMode, GAME_ACTION_POSITION_MODE_NAMES)

namespace game {

namespace {

using Action = ActionRecord;
using engine::Tweens;
using Mode = ActionPositionMode;

// The bounces of a series whose height falls by a factor below 1 from `height` until it is 1 or
// less, counted up to one past the bound (a series that long is cut at the bound).
int BounceCount(float height, float factor) {
    int n = 0;
    // Counts the heights above 1. From 100 with a factor of 0.5 they are 100, 50, 25, 12.5, 6.25,
    // 3.125 and 1.5625, so 7 bounces if the bound allows it. With a factor of 1 or more the height
    // does not drop, and only the test on n ends the loop.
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
    // Alpha counts like the other channels, so two colours that differ only in transparency are
    // different. No root is taken: callers compare with the square of their tolerance, 1e-10 for a
    // distance of 1e-5.
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The cycle order is built at the first run (and again if the list's length changed since).
void EnsureOrder(Action& a, size_t length) {
    // The length is compared too because callers index their lists with these numbers: an order
    // built for five elements would point past the end of a list cut to three.
    if (a.isSet && a.intArray.size() == length) return;
    a.intArray.resize(length);
    ActionCore::FillIndices(a.intArray);
    if (a.boolValue) ActionCore::ShuffleIndices(a.intArray);
    if (!a.isSet) a.index = 0;
    a.index = std::clamp(a.index, 0, static_cast<int>(length));
    a.isSet = true;
}

// Shows the elements in turn; after the last: back to the rest state, or round again when
// looping (boolValue3).
template <class Show, class Rest>
void SwitchCycle(Action& a, size_t length, Show&& show, Rest&& rest) {
    // One call is one step. Three elements in plain order give 0, 1, 2, rest, 0 over five runs;
    // with boolValue3 they give 0, 1, 2, 0, 1, since looping leaves out the rest step.
    EnsureOrder(a, length);
    if (a.index < static_cast<int>(length)) {
        show(static_cast<size_t>(a.intArray[static_cast<size_t>(a.index)]));
        a.index++;
        return;
    }
    // boolValue asks for a random order and boolValue2 for a new one each round; without
    // boolValue2 the first shuffle is repeated.
    if (a.boolValue && a.boolValue2) ActionCore::ShuffleIndices(a.intArray);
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
        if (a.boolValue && a.boolValue2) ActionCore::ShuffleIndices(a.intArray);
        a.index = 0;
    }
}

void PlayState(engine::Animator& animator, std::string_view state) {
    animator.Play(state, -1, 0);
}

engine::SceneObject& Self(ActionHost& host) {
    return host.ActionOwner().GetSceneObject();
}

std::string HostName(ActionHost& host) {
    return std::string(host.ActionLogName()) + " : \"" + Self(host).GetName() + "\"";
}

// The target of a kind with a target type: self, or the custom reference; null otherwise.
engine::SceneObject* Target(ActionHost& host, const Action& action, engine::SceneObject* custom) {
    if (action.targetType == ActionTargetType::Self) return &Self(host);
    if (action.targetType == ActionTargetType::Custom) return custom;
    return nullptr;
}

// Runs `work` on the record after its delay (unscaled), unless the host has gone.
template <class F>
void Schedule(ActionHost& host, ActionKey key, const Action& action, F&& work) {
    // The callback holds a Ref to the owner and the key, not pointers to the host and the record,
    // since both may be gone or moved when the delay ends. ActionAt therefore looks the record up
    // again, and the work is dropped if either is missing. The call carries the scene object's id,
    // so Tweens::Kill on that id drops pending actions together with running motion.
    engine::Behaviour& owner = host.ActionOwner();
    Tweens::DelayedCall(action.delay,
                        [self = engine::Ref<engine::Behaviour>(owner), key, work = std::forward<F>(work)] {
                            auto* h = dynamic_cast<ActionHost*>(self.Get());
                            if (!h) return;
                            if (Action* a = h->ActionAt(key)) work(*h, *a);
                        })
        .SetId(owner.GetSceneObject().GetInstanceID())
        .SetIgnoreTimeScale(true);
}

// Schedules `work` on what the record's `field` refers to, when the field is set and `needs`
// holds for the record at the run, and the object is still there after the delay.
template <class T, class Needs, class F>
void ScheduleOn(ActionHost& host, ActionKey key, engine::Ref<T> Action::*field, Needs&& needs, F&& work) {
    const Action& action = *host.ActionAt(key);
    if (!(action.*field) || !needs(action)) return;
    Schedule(host, key, action, [field, work = std::forward<F>(work)](ActionHost&, Action& a) {
        if (T* target = (a.*field).Get()) work(a, *target);
    });
}

template <class T, class F>
void ScheduleOn(ActionHost& host, ActionKey key, engine::Ref<T> Action::*field, F&& work) {
    ScheduleOn(
        host, key, field, [](const Action&) { return true; }, std::forward<F>(work));
}

void StopAudio(ActionHost& host) {
    if (engine::AudioSource* s = host.ActionAudio()) s->Stop();
}

size_t PositionListLength(const Action& a) {
    // The length of the list that the mode reads; X, Y and Z share floatValues. ApplyPosition
    // picks its list by the same mode, so an index below this length is valid there.
    switch (a.setPositionMode) {
        case Mode::XYZ:
            return a.vector3Values.size();
        case Mode::XY:
            return a.vector2Values.size();
        default:
            return a.floatValues.size();
    }
}

constexpr size_t kSingleValue = static_cast<size_t>(-1);

// Writes the action's value (or the list element) to the coordinates of its mode.
void ApplyPosition(engine::Transform& target, const Action& a, size_t element) {
    // Starting from the present local position keeps the coordinates that the mode leaves out: in
    // XY mode an object at (1, 2, 3) given (5, 6) ends at (5, 6, 3).
    engine::Vector3 p = target.GetLocalPosition();
    const bool list = element != kSingleValue;
    switch (a.setPositionMode) {
        case Mode::XYZ:
            p = list ? a.vector3Values[element] : a.vector3Value;
            break;
        case Mode::XY: {
            const engine::Vector2 xy = list ? a.vector2Values[element] : a.vector2Value;
            p = {xy.x, xy.y, p.z};
            break;
        }
        case Mode::X:
            p.x = list ? a.floatValues[element] : a.floatValue;
            break;
        case Mode::Y:
            p.y = list ? a.floatValues[element] : a.floatValue;
            break;
        case Mode::Z:
            p.z = list ? a.floatValues[element] : a.floatValue;
            break;
    }
    target.SetLocalPosition(p);
}

void SpawnEffect(ActionHost& host, engine::ParticleEffect& effect, engine::Transform& at) {
    Area* area = host.ActionArea();
    // Without an area the copy is spawned with a null parent. The position comes from the target
    // but the rotation from the template, so a turned target does not turn the effect.
    engine::Transform* parent = area ? area->EffectParent() : nullptr;
    PoolExtensions::Spawn(&effect, parent, at.GetPosition(), effect.GetTransform().GetRotation());
}

void SpawnObject(ActionHost& host, engine::SceneObject& templateObject, engine::Transform& at) {
    Area* area = host.ActionArea();
    engine::Transform* parent = area ? area->DraggableObjectParent() : nullptr;
    PoolExtensions::Spawn(&templateObject, parent, at.GetPosition(),
                          templateObject.GetTransform().GetRotation());
}

// How many bounces to lay out, and at what speed; 0 bounces when the host skips bad content.
struct BouncePlan {
    int bounces = 0;
    float speed = 1;
};

BouncePlan PlanBounce(ActionHost& host, ActionKey key, const Action& a) {
    const float h = std::fabs(a.floatValue);
    // Problems judges the values and the host decides what follows. A host that does not repair
    // logs each problem and gets a plan of 0 bounces; one that does goes on to the corrections
    // below.
    const std::vector<std::string> problems =
        ActionCore::Problems(ActionKind::Bounce, a, host.ActionPath(key) + ".");
    if (!problems.empty() && !host.RepairsBadBounce()) {
        for (const std::string& p : problems)
            engine::Log::Warning(HostName(host) + " skips its Bounce: " + p);
        return {};
    }
    BouncePlan plan{BounceCount(h, a.bounceFactor), a.bounceSpeed};
    // The negated comparison catches NaN along with 0 and negative speeds. Bounce divides by this
    // speed, so it has to be above 0.
    if (!(plan.speed > 0)) {
        engine::Log::Warning(HostName(host) + " bounces with a bounceSpeed of " + std::to_string(plan.speed) +
                             "; using 1");
        plan.speed = 1;
    }
    // A factor that never brings the height to 1 gives one bounce only.
    if (!(a.bounceFactor < 1) && h > 1) {
        engine::Log::Warning(HostName(host) + " bounces with a bounceFactor of " +
                             std::to_string(a.bounceFactor) + ", which never ends; bouncing once");
        // For a factor of 1 or more BounceCount gave one past the bound; setting 1 here also keeps
        // the check below from reporting the same series again.
        plan.bounces = 1;
    }
    if (plan.bounces > ContentLimits::kMaxBounces) {
        engine::Log::Warning(HostName(host) + " bounces with a bounceFactor of " +
                             std::to_string(a.bounceFactor) + " from " + std::to_string(h) +
                             ", which takes more than " + std::to_string(ContentLimits::kMaxBounces) +
                             " bounces; bouncing " + std::to_string(ContentLimits::kMaxBounces) + " times");
        plan.bounces = ContentLimits::kMaxBounces;
    }
    return plan;
}

}  // namespace

// Hands the record's content fields to the visitor, with the callbacks under a name the caller
// chooses. The running state, such as isSet, index, intArray, invert and the remembered starting
// values, is not visited here, so it neither loads nor saves through this method.
void ActionRecord::VisitCommonFields(engine::FieldVisitor& v, std::string_view callbacksName,
                                     engine::BoundEvent& callbacks) {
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
    game::Visit(v, "texture2dStringValues", texture2dStringValues);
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
    engine::Visit(v, callbacksName, callbacks);
    engine::Visit(v, "delay", delay);
}

std::vector<std::string> ActionCore::Problems(ActionKind kind, const ActionRecord& a, std::string_view at) {
    std::vector<std::string> problems;
    const std::string prefix(at);
    if (kind == ActionKind::Bounce && std::fabs(a.floatValue) > 1) {
        if (!(a.bounceFactor < 1))
            problems.push_back(prefix + "bounceFactor is " + std::to_string(a.bounceFactor) +
                               ": a bounce series ends only when the factor is below 1");
        else if (BounceCount(a.floatValue, a.bounceFactor) > ContentLimits::kMaxBounces)
            problems.push_back(prefix + "bounceFactor is " + std::to_string(a.bounceFactor) +
                               " from a floatValue of " + std::to_string(a.floatValue) +
                               ": a bounce series has at most " + std::to_string(ContentLimits::kMaxBounces) +
                               " bounces");
        if (!(a.bounceSpeed > 0))
            problems.push_back(prefix + "bounceSpeed is " + std::to_string(a.bounceSpeed) +
                               ": it must be above 0");
    }
    // Move divides by floatValue when it shortens its time at the edge of an area, so 0 is not
    // merely a move that goes nowhere.
    if (kind == ActionKind::Move && a.floatValue == 0)
        problems.push_back(prefix + "floatValue is 0: a Move needs a distance");
    return problems;
}

std::vector<int>& ActionCore::FillIndices(std::vector<int>& list) {
    for (size_t i = 0; i < list.size(); i++) list[i] = static_cast<int>(i);
    return list;
}

std::vector<int>& ActionCore::ShuffleIndices(std::vector<int>& list) {
    engine::Random& random = engine::Engine::Current().GetRandom();
    const int n = static_cast<int>(list.size());
    // Position i swaps with one drawn from i onwards, itself included, so the list stays a
    // permutation and no element is lost or doubled. Range has to leave out its upper bound, since
    // list[n] does not exist.
    for (int i = 0; i < n; i++)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Range(i, n))]);
    return list;
}

void ActionCore::Run(ActionHost& host, ActionKind kind, ActionKey key) {
    // An unknown key is ignored here. The kind methods use the result of ActionAt(key) without a
    // check of their own, so they rely on this one.
    if (!host.ActionAt(key)) return;
    switch (kind) {
// Makes one case for each name in the kind list, calling the method of the same name, so a kind
// added to the list does not compile until ActionCore has that method. Callbacks is dispatched on
// its own because the list does not contain it; a second case for it would be an error.
#define GAME_ACTION_DISPATCH(name) \
    case ActionKind::name:         \
        name(host, key);           \
        break;
        GAME_ACTION_KIND_NAMES(GAME_ACTION_DISPATCH)
        GAME_ACTION_DISPATCH(Callbacks)
#undef GAME_ACTION_DISPATCH
        default:
            break;
    }
}

// ---- the kinds ----

void ActionCore::None(ActionHost&, ActionKey) {}

void ActionCore::SetActivateObject(ActionHost& host, ActionKey key) {
    ScheduleOn(host, key, &Action::objectReference, [](Action& a, engine::SceneObject& o) {
        o.SetActive(a.boolValue3 ? !o.ActiveSelf() : a.boolValue);
    });
}

void ActionCore::SwitchActivateObject(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (action.objectReferences.empty()) return;
    Schedule(host, key, action, [](ActionHost&, Action& a) {
        // All the objects go off before the next one goes on, so a run activates at most one of
        // them. That is also why the rest step is empty: with three objects and no looping, every
        // fourth run leaves them all off.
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

void ActionCore::SetSpriteColor(ActionHost& host, ActionKey key) {
    ScheduleOn(host, key, &Action::spriteReference, [](Action& a, engine::Sprite& s) {
        // The colour found at the first run is the one a toggle goes back to. Later runs must not
        // take it again, since the sprite may by then show the action's own colour.
        if (!a.isSet) {
            a.colorValue2 = s.GetColor();
            a.isSet = true;
        }
        if (a.boolValue3)
            s.SetColor(SquaredDistance(s.GetColor(), a.colorValue) < 1e-10f ? a.colorValue2 : a.colorValue);
        else
            s.SetColor(a.colorValue);
    });
}

void ActionCore::SwitchSpriteColor(ActionHost& host, ActionKey key) {
    ScheduleOn(
        host, key, &Action::spriteReference, [](const Action& a) { return !a.colorValues.empty(); },
        [](Action& a, engine::Sprite& s) {
            // The starting colour is taken before SwitchCycle because EnsureOrder inside it sets
            // isSet; after that call this test would fail, and the rest step would have no colour
            // to return to.
            if (!a.isSet) a.colorValue2 = s.GetColor();
            SwitchCycle(
                a, a.colorValues.size(), [&](size_t i) { s.SetColor(a.colorValues[i]); },
                [&] { s.SetColor(a.colorValue2); });
        });
}

void ActionCore::SetSpriteImage(ActionHost& host, ActionKey key) {
    ScheduleOn(host, key, &Action::spriteReference, [](Action& a, engine::Sprite& s) {
        if (!a.isSet) {
            a.stringValue2 = s.CurrentSpriteName();
            a.isSet = true;
        }
        // The toggle compares names: a sprite showing the action's picture returns to the one it
        // had at the first run, and a sprite showing any other picture gets the action's.
        if (a.boolValue3 && s.CurrentSpriteName() == a.texture2dStringValue.name)
            s.SetSprite(a.stringValue2);
        else
            s.SetSprite(a.texture2dStringValue.name);
    });
}

void ActionCore::SwitchSpriteImage(ActionHost& host, ActionKey key) {
    ScheduleOn(
        host, key, &Action::spriteReference, [](const Action& a) { return !a.texture2dStringValues.empty(); },
        [](Action& a, engine::Sprite& s) {
            if (!a.isSet) a.stringValue2 = s.CurrentSpriteName();
            SwitchCycle(
                a, a.texture2dStringValues.size(),
                [&](size_t i) { s.SetSprite(a.texture2dStringValues[i].name); },
                [&] { s.SetSprite(a.stringValue2); });
        });
}

void ActionCore::SetPosition(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    // MotionAllowed is asked when the action is triggered, not again after the delay. The target
    // is looked up both times because it can be destroyed in between.
    if (!host.MotionAllowed() || !Target(host, action, action.objectReference.Get())) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::SceneObject* target = Target(h, a, a.objectReference.Get());
        if (!target) return;
        engine::Transform& t = target->GetTransform();
        if (!a.isSet) {
            a.vector3Value2 = t.GetLocalPosition();
            a.isSet = true;
        }
        // The toggle asks whether the object is away from its starting place, not whether it is at
        // the action's place. At the first run the two positions are equal, so the value is
        // applied; at a later run an object that is away goes back, even if something else moved
        // it there.
        if (a.boolValue3 && !(SquaredDistance(t.GetLocalPosition(), a.vector3Value2) < 1e-10f)) {
            t.SetLocalPosition(a.vector3Value2);
            return;
        }
        ApplyPosition(t, a, kSingleValue);
    });
}

void ActionCore::SwitchPosition(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (!host.MotionAllowed() || !Target(host, action, action.objectReference.Get()) ||
        PositionListLength(action) == 0)
        return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::SceneObject* target = Target(h, a, a.objectReference.Get());
        // An empty list is turned away here as well, since SwitchCycle would answer it with the
        // rest step and put the object back.
        if (!target || PositionListLength(a) == 0) return;
        engine::Transform& t = target->GetTransform();
        if (!a.isSet) a.vector3Value2 = t.GetLocalPosition();
        SwitchCycle(
            a, PositionListLength(a), [&](size_t i) { ApplyPosition(t, a, i); },
            [&] { t.SetLocalPosition(a.vector3Value2); });
    });
}

void ActionCore::SetAnimatorBool(ActionHost& host, ActionKey key) {
    ScheduleOn(host, key, &Action::animatorReference, [](Action& a, engine::Animator& anim) {
        anim.SetBool(a.stringValue, a.boolValue3 ? !anim.GetBool(a.stringValue) : a.boolValue);
    });
}

void ActionCore::SwitchAnimatorBool(ActionHost& host, ActionKey key) {
    ScheduleOn(
        host, key, &Action::animatorReference, [](const Action& a) { return !a.stringValues.empty(); },
        [](Action& a, engine::Animator& anim) {
            // Clearing all the named parameters first leaves at most one of them true, and the
            // rest step has nothing more to do.
            for (const std::string& name : a.stringValues) anim.SetBool(name, false);
            SwitchCycle(
                a, a.stringValues.size(), [&](size_t i) { anim.SetBool(a.stringValues[i], true); }, [] {});
        });
}

void ActionCore::PlayAnimation(ActionHost& host, ActionKey key) {
    ScheduleOn(host, key, &Action::animatorReference, [](Action& a, engine::Animator& anim) {
        // With boolValue3, a run that finds the named state current on layer 0 plays "idle"
        // instead, so the animator needs a state of that name.
        const bool playing = a.boolValue3 && anim.GetCurrentStateName(0) == a.stringValue;
        PlayState(anim, playing ? "idle" : a.stringValue);
    });
}

void ActionCore::SwitchAnimation(ActionHost& host, ActionKey key) {
    ScheduleOn(
        host, key, &Action::animatorReference, [](const Action& a) { return !a.stringValues.empty(); },
        [](Action& a, engine::Animator& anim) {
            SwitchCycle(
                a, a.stringValues.size(), [&](size_t i) { PlayState(anim, a.stringValues[i]); },
                [&] { PlayState(anim, "idle"); });
        });
}

void ActionCore::PlayShotEffect(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (!Target(host, action, action.transformReference.Get()) || !action.effectReference) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::SceneObject* target = Target(h, a, a.transformReference.Get());
        engine::ParticleEffect* effect = a.effectReference.Get();
        if (target && effect) SpawnEffect(h, *effect, target->GetTransform());
    });
}

void ActionCore::PlayMultiShotEffect(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (!Target(host, action, action.transformReference.Get()) || action.effectReferences.empty()) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::SceneObject* target = Target(h, a, a.transformReference.Get());
        if (!target) return;
        // The index moves on even when the chosen effect is gone, so a lost entry costs one empty
        // run and does not hold up the cycle.
        MultiCycle(a, a.effectReferences.size(), [&](size_t i) {
            if (engine::ParticleEffect* e = a.effectReferences[i].Get())
                SpawnEffect(h, *e, target->GetTransform());
        });
    });
}

void ActionCore::PlayEffect(ActionHost& host, ActionKey key) {
    ScheduleOn(host, key, &Action::effectReference, [](Action& a, engine::ParticleEffect& e) {
        // As a toggle, a playing effect is stopped and loses looping and play-on-awake, so
        // enabling it again does not restart it.
        if (a.boolValue3 && e.IsPlaying()) {
            e.SetPlayOnAwake(false);
            e.SetLooping(false);
            e.Stop();
            return;
        }
        e.SetPlayOnAwake(a.boolValue);
        e.SetLooping(a.boolValue);
        e.SetLoopingInChildren(a.boolValue);
        e.Play();
    });
}

void ActionCore::StopEffect(ActionHost& host, ActionKey key) {
    ScheduleOn(host, key, &Action::effectReference,
               [](Action&, engine::ParticleEffect& e) { e.Stop(true, false); });
}

void ActionCore::SwitchEffect(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (action.effectReferences.empty()) return;
    Schedule(host, key, action, [](ActionHost&, Action& a) {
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

void ActionCore::PlayShotSound(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (action.soundReference.Empty()) return;
    // The clip is played through GameManager, so this kind also works for a host whose ActionAudio
    // is null, unlike PlaySound.
    Schedule(host, key, action, [](ActionHost&, Action& a) { GameManager::PlayShotSound(a.soundReference); });
}

void ActionCore::PlayMultiShotSound(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (action.soundReferences.empty()) return;
    Schedule(host, key, action, [](ActionHost&, Action& a) {
        MultiCycle(a, a.soundReferences.size(), [&](size_t i) {
            if (!a.soundReferences[i].Empty()) GameManager::PlayShotSound(a.soundReferences[i]);
        });
    });
}

void ActionCore::PlaySound(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (action.soundReference.Empty()) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::AudioSource* s = h.ActionAudio();
        if (!s) return;
        // The toggle asks only whether the source is playing, not which clip, so it also silences
        // a different sound that was started on the same source.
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

void ActionCore::StopSound(ActionHost& host, ActionKey key) {
    Schedule(host, key, *host.ActionAt(key), [](ActionHost& h, Action&) { StopAudio(h); });
}

void ActionCore::SwitchSound(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (action.soundReferences.empty()) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        // Stopping first silences the last clip even when this run lands on an empty entry or on
        // the rest step.
        StopAudio(h);
        engine::AudioSource* s = h.ActionAudio();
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

void ActionCore::CreateObject(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (!action.objectReference || !action.transformReference) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::SceneObject* t = a.objectReference.Get();
        engine::SceneObject* at = a.transformReference.Get();
        if (t && at) SpawnObject(h, *t, at->GetTransform());
    });
}

void ActionCore::CreateMultiObject(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (action.objectReferences.empty() || !action.transformReference) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::SceneObject* at = a.transformReference.Get();
        if (!at) return;
        // With two templates in plain order the runs make the first, the second, then the first
        // again; a lost template makes nothing in its turn.
        MultiCycle(a, a.objectReferences.size(), [&](size_t i) {
            if (engine::SceneObject* t = a.objectReferences[i].Get()) SpawnObject(h, *t, at->GetTransform());
        });
    });
}

void ActionCore::DestroyObject(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (!host.DestroyAllowed() || !Target(host, action, action.objectReference.Get())) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::SceneObject* target = Target(h, a, a.objectReference.Get());
        if (!target) return;
        const engine::Ref<engine::SceneObject> gone(target);
        // A draggable object leaves what holds it, its area's list and the world's registry
        // first, as a removal would make it, so that nothing keeps an entry for it.
        if (DraggableObject* d = target->GetComponent<DraggableObject>()) d->ReleaseForDestroy();
        // If the release itself ends the object, the plain pointer can no longer be used; the Ref
        // shows this, and the work stops before touching it.
        if (!gone) return;
        // Tweens tagged with the object's id are ended before the object goes. Delayed actions it
        // has scheduled carry the same id and are dropped too.
        Tweens::Kill(target->GetInstanceID());
        engine::Destroy(*target);
    });
}

void ActionCore::Bounce(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (!host.MotionAllowed()) return;
    Schedule(host, key, action, [key](ActionHost& h, Action& a) {
        const BouncePlan plan = PlanBounce(h, key, a);
        engine::Transform& t = Self(h).GetTransform();
        const int id = Self(h).GetInstanceID();
        // All the legs are laid out from the height read here, so each fall ends at y0. A negative
        // floatValue still bounces upwards, as only its size is used.
        const float y0 = t.GetLocalPosition().y;
        const float z0 = t.GetLocalPosition().z;
        float h0 = std::fabs(a.floatValue);
        float time = 0;
        // The whole series is created now, each leg with its own delay. From a floatValue of 100
        // with factor 0.5, speed 1 and a maxBounceTime of at least 0.5, the first rise takes 0.5 s
        // and the fall as long; the second bounce, to 50, starts at 1 s and takes 0.25 s each way.
        for (int n = 0; n < plan.bounces; n++, h0 *= a.bounceFactor) {
            const float d = std::min(h0 * 0.005f, a.maxBounceTime) / plan.speed;
            Tweens::MoveLocalY(t, y0 + h0, d).SetDelay(time).SetId(id);
            Tweens::MoveLocalZ(t, z0, d).SetDelay(time).SetId(id);
            Tweens::MoveLocalY(t, y0, d).SetDelay(time + d).SetId(id);
            Tweens::MoveLocalZ(t, z0, d).SetDelay(time + d).SetId(id);
            time += 2 * d;
        }
    });
}

void ActionCore::Move(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (!host.MotionAllowed()) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        if (a.floatValue == 0) {
            engine::Log::Warning(HostName(h) + " has a Move of floatValue 0; not moving");
            return;
        }
        engine::Transform& t = Self(h).GetTransform();
        const float x0 = t.GetLocalPosition().x;
        float goal = x0 + a.floatValue;
        float duration = a.floatValue2;
        if (a.boolValue3) {
            // `invert` picks the direction of this run and is flipped for the next, so the object
            // goes one way, then the other, measured from wherever it stands.
            if (a.invert) goal = x0 - a.floatValue;
            a.invert = !a.invert;
        }
        DraggableObject* slider = h.SlidingObject();
        // Only a sliding object is held inside its area, and boolValue lifts that limit. Both ends
        // keep 100 clear of the area's edge beyond the object's own extents, and a missing area
        // counts as length 0.
        if (slider && !a.boolValue) {
            Area* area = h.ActionArea();
            const float start = slider->GetLeftExtents(false) + 100;
            const float end = (area ? area->areaLength : 0) - 100 - slider->GetRightExtents(false);
            if (end < start) {
                engine::Log::Warning(HostName(h) + " has no room to move in its area; not moving");
                return;
            }
            // A goal cut short takes a matching share of the time, so the speed stays the same:
            // from x 300 with a floatValue of 400 and a floatValue2 of 2 s, an end at 500 leaves
            // 200 of the 400, so the move takes 1 s.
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
        // Held by shared pointer, so the flag and the stamp carry over from update to update even
        // if the tween copies its callback.
        auto slide = std::make_shared<Slide>();
        slide->stamp = engine::Time::FixedTime();
        engine::Ref<engine::SceneObject> self(Self(h));
        engine::Ref<DraggableObject> sliderRef(slider);
        Tweens::Value(0.0f, 1.0f, duration,
                      [self, sliderRef, slide, x0, goal, dragged = slider != nullptr](float v) {
                          engine::SceneObject* o = self.Get();
                          if (!o || slide->stopped) return;
                          DraggableObject* d = sliderRef.Get();
                          // `dragged` tells a slider that has gone from a host that had none: the
                          // first ends the slide, the second goes on without these checks. Once
                          // the object is touched or leaves Normal mode the slide stays stopped,
                          // even if it is let go before the tween ends.
                          if (dragged && (!d || d->isTouching || d->draggableMode != DraggableMode::Normal)) {
                              slide->stopped = true;
                              return;
                          }
                          engine::Transform& tr = o->GetTransform();
                          // y and z are read afresh at each update and written back unchanged, so
                          // a Bounce can run on the same object at the same time.
                          const engine::Vector3 pos = tr.GetLocalPosition();
                          tr.SetLocalPosition({x0 + engine::math::Clamp01(v) * (goal - x0), pos.y, pos.z});
                          // The collider is refreshed at the first update and then about every 0.1
                          // s of fixed time, not at each update.
                          if (d && engine::Time::FixedTime() >= slide->stamp) {
                              slide->stamp += 0.1f;
                              d->RefreshObjectCollider();
                          }
                      })
            .SetId(Self(h).GetInstanceID());
    });
}

void ActionCore::Flip(ActionHost& host, ActionKey key) {
    const Action& action = *host.ActionAt(key);
    if (!host.MotionAllowed()) return;
    Schedule(host, key, action, [](ActionHost& h, Action& a) {
        engine::Transform& t = Self(h).GetTransform();
        engine::Vector3 s = t.GetLocalScale();
        // With both flags the side is set by `invert`, whatever the present sign; with boolValue3
        // alone the present sign is turned, so 2 becomes -2 and then 2 again.
        if (a.boolValue3 && a.boolValue) {
            s.x = a.invert ? -std::fabs(s.x) : std::fabs(s.x);
            a.invert = !a.invert;
        } else if (a.boolValue3) {
            s.x = -s.x;
        } else {
            // Without toggling the result depends only on boolValue: true gives a negative x,
            // false a positive one, and running it again changes nothing.
            s.x = a.boolValue ? -std::fabs(s.x) : std::fabs(s.x);
        }
        t.SetLocalScale(s);
    });
}

void ActionCore::Callbacks(ActionHost& host, ActionKey key) {
    Schedule(host, key, *host.ActionAt(key), [](ActionHost& h, Action& a) { h.InvokeCallbacks(a); });
}

}  // namespace game
