/*
 * Drives the frame loop and carries objects from waking to being freed. RunFrame advances the
 * clocks, then calls behaviours, modules and schedulers in a fixed order. Destroy marks an object
 * and queues it; ProcessDestroyed later runs the callbacks for all that is queued and frees the
 * objects afterwards, so pointers held by callbacks stay valid meanwhile. Behaviours enter the
 * update list through pendingJoin and leave it by having their slot set to null, which lets a walk
 * by index go on while callbacks change things. Static helpers reach their engine through one
 * global pointer that engines set and restore.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

// ---- Time ----

static TimeState& T() { return Engine::Current().GetTimeState(); }
float Time::GetTime() {
    const TimeState& t = T();
    // Inside a fixed step the fixed clock answers, so code shared by Update and FixedUpdate reads
    // the time that fits its caller.
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::DeltaTime() {
    const TimeState& t = T();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::FixedTime() { return static_cast<float>(T().fixedTime); }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
float Time::TimeScale() { return T().timeScale; }
// Negative, infinite and NaN scales all become 0, which stops scaled time while unscaled time runs
// on.
void Time::SetTimeScale(float scale) { T().timeScale = scale >= 0 && std::isfinite(scale) ? scale : 0.0f; }
int64_t Time::FrameCount() { return T().frameCount; }
bool Time::InFixedStep() { return T().inFixedStep; }
float Time::RealtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }

// ---- Engine ----

Engine::Engine()
    : active(std::make_unique<Scene>("", false)),
      assets(std::make_unique<Scene>("(assets)", true)),
      persistent(std::make_unique<Scene>("(persistent)", false)),
      routines(std::make_unique<RoutineScheduler>()),
      invokes(std::make_unique<InvokeScheduler>()),
      tweens(std::make_unique<TweenEngine>()) {
    previous = currentEngine;
    currentEngine = this;
    MainThread::Clear();
}

Engine::~Engine() {
    Engine* saved = currentEngine;
    // Teardown callbacks find their engine through Current(), so it must be this one while its
    // objects die.
    currentEngine = this;
    // Objects go before the schedulers are reset, because their teardown still cancels invocations
    // and stops routines.
    DestroyAllObjects();
    tweens->KillAll(false);
    modules.clear();
    active.reset();
    persistent.reset();
    assets.reset();
    routines.reset();
    invokes.reset();
    tweens.reset();
    MainThread::Clear();
    // If another engine was current when this one was destroyed, that one stays current.
    currentEngine = saved == this ? previous : saved;
}

Engine& Engine::Current() {
    if (!currentEngine) {
        Log::Error("Engine: no engine is running");
        std::abort();
    }
    return *currentEngine;
}

Engine* Engine::CurrentOrNull() { return currentEngine; }

void Engine::SetFixedDeltaTime(float seconds) {
    // NaN fails every comparison, so the negated test refuses it along with zero and negative
    // values.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Warning("Engine: fixed step must be positive; keeping " + std::to_string(time.fixedDeltaTime));
        return;
    }
    time.fixedDeltaTime = seconds;
}

void Engine::SetTargetFrameRate(int fps) {
    if (fps <= 0) {
        Log::Warning("Engine: target frame rate must be positive; keeping " + std::to_string(targetFrameRate));
        return;
    }
    targetFrameRate = fps;
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n; i++) RunFrame(1.0f / static_cast<float>(targetFrameRate));
}

void Engine::Advance(float seconds) {
    // The small slack keeps rounding in the summed time from costing an extra frame. From time 0
    // at 30 frames a second, Advance(0.5) runs 15 frames.
    double end = time.unscaledTime + seconds - 1e-9;
    while (time.unscaledTime < end) RunFrame(1.0f / static_cast<float>(targetFrameRate));
}

void Engine::RunFrame(float unscaledDeltaTime) {
    Engine* saved = currentEngine;
    currentEngine = this;
    inFrame = true;
    // A negative, NaN or infinite delta counts as 0: every phase still runs, but the clocks stand
    // still.
    if (!(unscaledDeltaTime >= 0) || !std::isfinite(unscaledDeltaTime)) unscaledDeltaTime = 0;

    time.frameCount++;
    time.unscaledDeltaTime = unscaledDeltaTime;
    time.unscaledTime += unscaledDeltaTime;
    // A long frame is clamped: the game slows down rather than jumping.
    float scaled = std::min(unscaledDeltaTime, time.maximumDeltaTime) * time.timeScale;
    // With a maximum of 0.1 and a time scale of 0.5, a frame of 0.3 gives a scaled delta of 0.05,
    // while unscaled time has moved by the full 0.3.
    time.deltaTime = scaled;
    time.time += scaled;

    routines->BeginFrame();
    tweens->BeginFrame();
    RunStarts();
    RunFixedSteps();
    for (auto& m : modules) m->RouteInput();
    ForEachBehaviour(&Behaviour::Update);
    MainThread::RunPosted();
    routines->RunFramePhase(time.time, time.unscaledTime);
    invokes->RunDue(time.time);
    RunDelayedDestroys();
    tweens->Update(scaled, unscaledDeltaTime);
    ForEachBehaviour(&Behaviour::LateUpdate);
    for (auto& m : modules) m->UpdateVisibility();
    ProcessDestroyed();
    // A task may queue further tasks, so this repeats until none are left. Each batch is moved out
    // first, since adding to the vector being walked would invalidate the loop. Destroying after
    // each batch clears what the tasks destroyed before rendering.
    while (!endOfFrame.empty()) {
        auto tasks = std::move(endOfFrame);
        endOfFrame.clear();
        for (auto& t : tasks) t();
        ProcessDestroyed();
    }
    for (auto& m : modules) m->Render();
    inFrame = false;
    currentEngine = saved;
}

void Engine::RunStarts() {
    // Merging comes first, so that behaviours registered since the last frame can already be
    // updated in this one.
    CompactBehaviours();
    // Working on a moved batch means a behaviour queued from inside a Start waits for the next
    // frame.
    auto batch = std::move(pendingStarts);
    pendingStarts.clear();
    for (auto& ref : batch) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Cleared before the checks below, so a behaviour skipped as inactive no longer counts as
        // queued.
        b->startQueued = false;
        if (b->started) continue;
        if (!b->IsActiveAndEnabled()) continue;  // queued again when it is next enabled
        b->started = true;
        b->Start();
    }
}

// Turns scaled frame time into whole fixed steps and carries the rest over. With a step of 0.02, a
// delta of 0.05 on an empty accumulator runs two steps and leaves 0.01 for the next frame.
void Engine::RunFixedSteps() {
    time.fixedAccumulator += time.deltaTime;
    int steps = 0;
    while (time.fixedAccumulator >= time.fixedDeltaTime - 1e-7) {
        // With a limit of 5 and a step of 0.02, a delta of 0.2 runs five steps and discards the
        // remaining 0.1.
        if (steps >= maxFixedSteps) {
            // Drop the backlog rather than spiral.
            time.fixedAccumulator = 0;
            break;
        }
        time.fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        // While this is set, Time answers with the fixed clock for FixedUpdate, the modules and
        // the routines alike.
        time.inFixedStep = true;
        ForEachBehaviour(&Behaviour::FixedUpdate);
        for (auto& m : modules) m->FixedStep(time.fixedDeltaTime);
        routines->RunFixedStep();
        time.inFixedStep = false;
        steps++;
    }
    // The tolerance in the loop test can let a step run slightly early and leave a tiny negative
    // remainder.
    if (time.fixedAccumulator < 0) time.fixedAccumulator = 0;
}

void Engine::ForEachBehaviour(void (Behaviour::*fn)()) {
    // New behaviours join at the next frame, so the list is stable while it is walked.
    size_t n = behaviours.size();
    for (size_t i = 0; i < n; i++) {
        Behaviour* b = behaviours[i];
        // Checked for each entry just before its call, because an earlier callback may have
        // destroyed, disabled or deactivated it, or set its slot to null. Requiring started keeps
        // Update from running before Start.
        if (!b || b->IsDestroyed() || !b->started || !b->enabled || !b->GetSceneObject().ActiveInHierarchy())
            continue;
        (b->*fn)();
    }
}

void Engine::RegisterBehaviour(Behaviour& b) {
    pendingJoin.push_back(&b);
    behavioursDirty = true;
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty) return;
    // Null slots must go before the search below, whose comparison dereferences the elements it
    // looks at.
    behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
    for (Behaviour* b : pendingJoin) {
        if (!b) continue;
        int order = b->ExecutionOrder();
        // Inserting after equal orders keeps registration order among them: with orders 0, 0, 10
        // in the list, a new 0 lands just before the 10.
        auto it = std::upper_bound(behaviours.begin(), behaviours.end(), order,
                                   [](int o, Behaviour* x) { return o < x->ExecutionOrder(); });
        behaviours.insert(it, b);
    }
    pendingJoin.clear();
    behavioursDirty = false;
}

// Sets slots to null instead of erasing them, so the indexes of a walk in progress stay valid. The
// next CompactBehaviours closes the gaps.
void Engine::Unregister(Behaviour* b) {
    for (auto& x : behaviours)
        if (x == b) x = nullptr;
    for (auto& x : pendingJoin)
        if (x == b) x = nullptr;
    behavioursDirty = true;
}

void Engine::QueueStart(Behaviour& b) {
    b.startQueued = true;
    pendingStarts.emplace_back(&b);
}

void Engine::QueueDestroy(SceneObject& o) {
    // The set filters duplicates, so an object already waiting is not queued twice.
    if (pendingObjects.insert(&o).second) destroyQueue.push_back(&o);
}
void Engine::QueueDestroy(Component& c) {
    if (pendingComponents.insert(&c).second) componentDestroyQueue.push_back(&c);
}

void Engine::AddDelayedDestroy(float delay, Ref<SceneObject> object) {
    // Due times count on the scaled frame clock, even when asked for in a fixed step, so a time
    // scale of 0 holds them back.
    delayedDestroys.push_back({time.time + delay, object});
}

void Engine::RunDelayedDestroys() {
    if (delayedDestroys.empty()) return;
    // The list is moved out because entries not yet due are pushed back into the member during the
    // walk. Entries whose object is already gone are dropped.
    auto due = std::move(delayedDestroys);
    delayedDestroys.clear();
    for (auto& d : due) {
        if (!d.object) continue;
        if (d.due <= time.time) Destroy(*d.object);
        else delayedDestroys.push_back(d);
    }
}

void Engine::AtEndOfFrame(std::function<void()> fn) {
    if (!inFrame) {
        fn();
        ProcessDestroyed();
        return;
    }
    endOfFrame.push_back(std::move(fn));
}

void Engine::SwitchScene(std::string name, std::function<void(Scene&)> build) {
    AtEndOfFrame([this, name = std::move(name), build = std::move(build)]() mutable {
        // Modules are told first, while the old scene's objects are still there.
        for (auto& m : modules) m->OnSceneUnloading(*active);
        bool emptied = DestroyEverythingIn(*active);
        auto old = std::move(active);
        active = std::make_unique<Scene>(name, false);
        // What the old scene's teardown would not stop creating is kept whole, in the new one.
        if (!emptied)
            for (SceneObject* r : std::vector<SceneObject*>(old->Roots())) MoveSubtree(*r, *active);
        // Scenes own their objects, so the old one may go only after anything kept has been moved
        // out of it.
        old.reset();
        {
            LifecycleBatch batch;
            if (build) build(*active);
            // Waking waits until build has returned, so the roots wake in a filled scene.
            for (SceneObject* r : active->Roots()) batch.Wake(*r);
        }
    });
}

void Engine::DontDestroyOnLoad(SceneObject& root) {
    // Child objects and objects outside the running scene are ignored without a log line.
    if (root.GetTransform().GetParent() || root.GetScene() != active.get()) return;
    MoveSubtree(root, *persistent);  // it stays awake
}

void Engine::SendApplicationPause(bool paused) {
    for (auto& m : modules) m->OnApplicationPause(paused);
    CompactBehaviours();
    // Unlike the update walk, this does not ask for started, so an enabled behaviour hears the
    // notice even before its Start.
    for (size_t i = 0; i < behaviours.size(); i++)
        if (Behaviour* b = behaviours[i]; b && !b->IsDestroyed() && b->IsActiveAndEnabled()) b->OnApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
    CompactBehaviours();
    for (size_t i = 0; i < behaviours.size(); i++)
        if (Behaviour* b = behaviours[i]; b && !b->IsDestroyed() && b->IsActiveAndEnabled()) b->OnApplicationFocus(focused);
}

void Engine::SendApplicationQuit() {
    CompactBehaviours();
    for (size_t i = 0; i < behaviours.size(); i++)
        if (Behaviour* b = behaviours[i]; b && !b->IsDestroyed() && b->IsActiveAndEnabled()) b->OnApplicationQuit();
}

void Engine::ProcessDestroyed() {
    // Callbacks may destroy more, and a callback outside a frame may ask for this again: the
    // outer pass picks that up.
    if (processingDestroys) return;
    processingDestroys = true;
    std::vector<SceneObject*> dying;  // callbacks done, freed together at the end
    // Callbacks can refill either queue, so both are drained in rounds until a whole round adds
    // nothing. Single components go before objects in each round.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        auto comps = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (Component* c : comps) TearDownComponent(*c);
        auto objs = std::move(destroyQueue);
        destroyQueue.clear();
        for (SceneObject* o : objs) {
            // Erasing from the set claims the entry. An object already covered by the teardown of
            // an ancestor is skipped, so its callbacks do not run twice.
            if (pendingObjects.erase(o) == 0 || o->tornDown) continue;
            RunTeardownCallbacks(*o, dying);
        }
        // Whatever a callback created under a dying object, or moved there, dies with it.
        for (SceneObject* o : dying)
            for (Transform* c : o->GetTransform().Children())
                if (SceneObject& child = c->GetSceneObject(); !child.tornDown) {
                    if (!child.IsDestroyed()) Lifecycle::MarkDestroyedRecursive(child);
                    // Queueing here makes the outer loop run again, which gives the child its own
                    // teardown before anything is freed.
                    QueueDestroy(child);
                }
    }
    FreeTornDown(dying);
    processingDestroys = false;
}

void Engine::TearDownComponent(Component& c) {
    // A component no longer in the set has been dealt with already, so its queue entry is ignored.
    if (pendingComponents.erase(&c) == 0) return;
    SceneObject& o = c.GetSceneObject();
    if (o.tornDown) return;  // its object's teardown covers it
    auto* b = AsBehaviour(&c);
    if (b) {
        if (b->enableCalled) Lifecycle::DisableBehaviour(*b);
        b->StopAllRoutines();
        invokes->CancelAll(*b);
        // OnDestroy is owed only to a behaviour that woke, and the flag is set before the call so
        // that it cannot be sent twice.
        if (b->IsAwake() && !b->destroyNoticed) {
            b->destroyNoticed = true;
            b->OnDestroy();
        }
        Unregister(b);
    }
    c.OnTeardown();
    // This list holds plain pointers, so the component must leave it before its memory goes.
    std::erase_if(o.contactHearers, [&c](const Behaviour* h) { return h == &c; });
    auto& list = o.components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Erasing the owning pointer frees the component, so c must not be used after this.
            list.erase(it);
            break;
        }
}

void Engine::RunTeardownCallbacks(SceneObject& root, std::vector<SceneObject*>& dying) {
    // The subtree as it stands now, less what an earlier teardown already covered.
    std::vector<SceneObject*> subtree;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->tornDown) {
            o->tornDown = true;
            subtree.push_back(o);
            dying.push_back(o);
        }
        // Children are visited even below an object torn down earlier, so newer ones under it are
        // found. Pushing them in reverse makes the first child come off the stack first, which
        // puts parents before children in subtree.
        const auto& ch = o->GetTransform().Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->GetSceneObject());
    }
    // Components as they are now: callbacks may add more (which never woke, so are owed
    // nothing) but free none until the end of the teardown.
    std::vector<std::vector<Component*>> comps(subtree.size());
    for (size_t i = 0; i < subtree.size(); i++)
        for (auto& c : subtree[i]->components) comps[i].push_back(c.get());

    // OnDisable for what is still enabled, then the subtree goes inactive, then OnDestroy
    // children first.
    for (auto& list : comps)
        for (Component* c : list)
            if (auto* b = AsBehaviour(c); b && b->enableCalled) Lifecycle::DisableBehaviour(*b);
    for (size_t i = 0; i < subtree.size(); i++) {
        // Set for one object at a time, parents first, so a component told of the change already
        // sees its own object as inactive.
        subtree[i]->activeInHierarchy = false;
        for (Component* c : comps[i]) {
            if (auto* b = AsBehaviour(c)) {
                b->StopAllRoutines();
                invokes->CancelAll(*b);
            }
            if (c->IsAwake()) c->OnHierarchyActiveChanged(false);
        }
    }
    // Walking the parents-first list backwards reaches children before parents: A, B, C with B and
    // C under A is handled as C, B, A. The decrement inside the test ends the unsigned loop at 0
    // without wrapping.
    for (size_t i = subtree.size(); i-- > 0;)
        for (Component* c : comps[i])
            if (auto* b = AsBehaviour(c); b && b->IsAwake() && !b->destroyNoticed) {
                b->destroyNoticed = true;
                b->OnDestroy();
            }
}

void Engine::FreeTornDown(std::vector<SceneObject*>& dying) {
    // No callback runs from here on. Every child of a dying object is dying too, so each
    // group hangs from one object whose parent (if any) lives on: detach it there, then free
    // the group children first.
    std::vector<SceneObject*> tops;
    // An object is the top of a group when it has no parent or its parent lives on. If A and its
    // child B are both dying, A alone is a top and B is freed through it.
    for (SceneObject* o : dying)
        if (Transform* p = o->GetTransform().parent; !p || !p->GetSceneObject().tornDown) tops.push_back(o);
    dying.clear();
    for (SceneObject* top : tops) {
        Transform& tt = top->GetTransform();
        if (Transform* p = tt.parent) {
            auto& l = p->children;
            // Relies on the parent and child links agreeing: a transform with a parent must be
            // found in that parent's list.
            l.erase(std::find(l.begin(), l.end(), &tt));
            tt.parent = nullptr;
        } else {
            top->GetScene()->RemoveRoot(top);
        }
        std::vector<SceneObject*> group{top};
        // The list grows while it is walked, adding each object's children behind it, so the
        // reverse pass below frees children before parents.
        for (size_t i = 0; i < group.size(); i++)
            for (Transform* c : group[i]->GetTransform().Children()) group.push_back(&c->GetSceneObject());
        for (auto it = group.rbegin(); it != group.rend(); ++it) {
            SceneObject* o = *it;
            for (auto& c : o->components) {
                c->MarkDestroyed();
                // Repeated here for behaviours that callbacks added after the component snapshot
                // was taken. Without it, the schedulers or update lists could keep pointers to
                // them.
                if (auto* b = AsBehaviour(c.get())) {
                    b->StopAllRoutines();
                    invokes->CancelAll(*b);
                    Unregister(b);
                }
                c->OnTeardown();
                pendingComponents.erase(c.get());
            }
            // The children were freed earlier in this reverse pass, so these pointers must be
            // dropped before the transform itself goes.
            o->GetTransform().children.clear();
            o->GetTransform().parent = nullptr;
            pendingObjects.erase(o);
            // Release hands over the scene's ownership, and the reset then frees the object with
            // its components.
            auto owned = o->GetScene()->Release(o);
            owned.reset();
        }
    }
}

// If an OnDestroy creates one plain root object, the first round removes the original, the second
// removes the new one, and the third finds no roots and returns true.
bool Engine::DestroyEverythingIn(Scene& scene) {
    // Teardown callbacks may spawn more into the scene; those go too, a bounded number of times.
    for (int round = 0; round < kMaxTeardownRounds; round++) {
        if (scene.Roots().empty()) return true;
        for (SceneObject* r : std::vector<SceneObject*>(scene.Roots())) Destroy(*r);
        ProcessDestroyed();
    }
    if (scene.Roots().empty()) return true;
    Log::Error("Engine: teardown callbacks keep creating objects in \"" + scene.GetName() + "\"; " +
               std::to_string(scene.Roots().size()) + " kept");
    return false;
}

// Moves ownership and the scene pointer for every object in the subtree, leaving its parent links
// alone. The root must have no parent, since it is taken from one root list and put on the other.
void Engine::MoveSubtree(SceneObject& root, Scene& to) {
    Scene& from = *root.GetScene();
    std::vector<SceneObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); i++)
        for (Transform* c : subtree[i]->GetTransform().Children()) subtree.push_back(&c->GetSceneObject());
    for (SceneObject* o : subtree) {
        auto owned = from.Release(o);
        o->scene = &to;
        to.Adopt(std::move(owned));
    }
    from.RemoveRoot(&root);
    to.AddRoot(&root);
}

void Engine::DestroyAllObjects() {
    bool saved = inFrame;
    // With no frame marked as running, end-of-frame work requested by teardown callbacks runs at
    // once instead of waiting for a frame that may not come.
    inFrame = false;
    // Twice over: the persistent scene's teardown may spawn into the running one.
    for (int pass = 0; pass < 2; pass++)
        for (Scene* s : {active.get(), persistent.get()})
            if (s && !s->Roots().empty()) DestroyEverythingIn(*s);
    inFrame = saved;
    if (assets) assets->DeleteAllNow();
}

// ---- Destroy ----

void Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    // The whole subtree reads as destroyed as soon as this returns, though its memory stays until
    // the queue is processed.
    Lifecycle::MarkDestroyedRecursive(object);
    Engine::Current().QueueDestroy(object);
}

void Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    component.MarkDestroyed();
    // Routines stop at once, while OnDisable and OnDestroy wait for the queued teardown.
    if (auto* b = AsBehaviour(&component)) b->StopAllRoutines();
    Engine::Current().QueueDestroy(component);
}

void Destroy(SceneObject& object, float delay) {
    // Zero, negative and NaN delays all destroy without waiting.
    if (!(delay > 0)) {
        Destroy(object);
        return;
    }
    Engine& e = Engine::Current();
    // A Ref is stored because the object may be destroyed by other means before the delay ends.
    e.AddDelayedDestroy(delay, Ref<SceneObject>(&object));
}

}  // namespace engine
