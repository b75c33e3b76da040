#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

namespace {
int suspendDepth = 0;

// Objects below `root` (itself included) in pre-order.
template <class F>
void PreOrder(SceneObject& root, F&& f) {
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!f(*o)) continue;  // false: skip the subtree
        const auto& ch = o->GetTransform().Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->GetSceneObject());
    }
}
}  // namespace

// ---- LifecycleBatch ----

LifecycleBatch::LifecycleBatch() { suspendDepth++; }

LifecycleBatch::~LifecycleBatch() {
    suspendDepth--;
    if (suspendDepth == 0 && !roots.empty()) Lifecycle::Sync(roots);
}

void LifecycleBatch::Wake(SceneObject& root) { roots.push_back(&root); }

// ---- Lifecycle ----

bool Lifecycle::Suspended() { return suspendDepth > 0; }

void Lifecycle::Sync(const std::vector<SceneObject*>& roots) {
    if (suspendDepth > 0) return;
    // Everything due, parent before children, then ordered by execution order (stable).
    std::vector<Ref<Component>> due;
    for (SceneObject* root : roots) {
        if (!root || root->IsDestroyed()) continue;
        PreOrder(*root, [&](SceneObject& o) {
            if (!o.ActiveInHierarchy() || o.IsDestroyed()) return false;
            for (auto& c : o.Components()) {
                if (c->IsDestroyed()) continue;
                auto* b = AsBehaviour(c.get());
                bool needs = !c->awoken || (b && b->enabled && !b->enableCalled);
                if (needs) due.emplace_back(c.get());
            }
            return true;
        });
    }
    std::stable_sort(due.begin(), due.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        auto* ba = AsBehaviour(a.Get());
        auto* bb = AsBehaviour(b.Get());
        return (ba ? ba->ExecutionOrder() : 0) < (bb ? bb->ExecutionOrder() : 0);
    });
    for (auto& ref : due) {
        Component* c = ref.Get();
        if (!c || !c->GetSceneObject().ActiveInHierarchy()) continue;
        auto* b = AsBehaviour(c);
        if (!c->awoken) {
            c->awoken = true;
            if (b) {
                if (Engine* e = Engine::CurrentOrNull()) e->RegisterBehaviour(*b);
                // A component added during Awake wakes inside it; this behaviour's own OnEnable
                // still comes after its Awake.
                b->awaking = true;
                b->Awake();
                b->awaking = false;
            }
            c = ref.Get();
            if (!c) continue;
            c->OnHierarchyActiveChanged(true);
        }
        if (b && ref.Get() && b->enabled && !b->enableCalled && !b->awaking &&
            b->GetSceneObject().ActiveInHierarchy())
            EnableBehaviour(*b);
    }
}

void Lifecycle::EnableBehaviour(Behaviour& b) {
    b.enableCalled = true;
    if (!b.started && !b.startQueued) {
        if (Engine* e = Engine::CurrentOrNull()) e->QueueStart(b);
    }
    b.OnEnable();
}

void Lifecycle::DisableBehaviour(Behaviour& b) {
    b.enableCalled = false;
    b.OnDisable();
}

void Lifecycle::RefreshActive(SceneObject& object) {
    Transform* p = object.GetTransform().GetParent();
    bool parentActive = p ? p->GetSceneObject().ActiveInHierarchy() : true;
    bool now = object.ActiveSelf() && parentActive && !object.GetScene()->IsAsset() && !object.IsDestroyed();
    if (now == object.ActiveInHierarchy()) return;

    std::vector<SceneObject*> changed;
    PreOrder(object, [&](SceneObject& o) {
        if (&o != &object && !o.ActiveSelf()) return false;  // stays inactive, and so does its subtree
        o.activeInHierarchy = now;
        changed.push_back(&o);
        return true;
    });

    if (now) {
        Sync({&object});
        return;
    }
    // Deactivation: OnDisable of every enabled behaviour, then stop routines, then notify plain
    // components (colliders leave the world).
    // Memory handles, not Refs: a behaviour that an OnDisable destroys in the same pass is
    // marked but still here, and gets its own OnDisable now, while it goes inactive.
    std::vector<MemoryRef<Component>> comps;
    for (SceneObject* o : changed)
        for (auto& c : o->Components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        auto* b = AsBehaviour(ref.Get());
        if (b && b->enableCalled && !b->GetSceneObject().ActiveInHierarchy()) DisableBehaviour(*b);
    }
    for (auto& ref : comps) {
        auto* b = AsBehaviour(ref.Get());
        if (b && b->routineCount > 0 && !b->GetSceneObject().ActiveInHierarchy()) b->StopAllRoutines();
    }
    for (auto& ref : comps)
        if (Component* c = ref.Get(); c && c->awoken && !c->GetSceneObject().ActiveInHierarchy())
            c->OnHierarchyActiveChanged(false);
}

void Lifecycle::MarkDestroyedRecursive(SceneObject& object) {
    Engine* e = Engine::CurrentOrNull();
    PreOrder(object, [e](SceneObject& o) {
        if (o.IsDestroyed()) return true;
        o.MarkDestroyed();
        // Each marked object is queued on its own, so one moved out of its dying parent before
        // the end of the frame is still torn down there.
        if (e) e->QueueDestroy(o);
        for (auto& c : o.Components()) {
            c->MarkDestroyed();
            // A destroyed object's routines end at once: the scheduler never resumes a routine
            // whose owner is gone, so it need not check each time.
            if (auto* b = AsBehaviour(c.get())) b->StopAllRoutines();
        }
        return true;
    });
}

// ---- SceneObject ----

SceneObject::SceneObject(Scene& owner, std::string n) : transform(*this), scene(&owner) { SetName(std::move(n)); }

SceneObject::~SceneObject() {
    // Components go first, in reverse order of adding, while the object is still whole.
    contactHearers.clear();
    while (!components.empty()) components.pop_back();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    Scene& s = parent ? *parent->GetSceneObject().GetScene() : Engine::Current().ActiveScene();
    return CreateIn(s, std::move(name), parent);
}

SceneObject& SceneObject::CreateIn(Scene& s, std::string name, Transform* parent) {
    if (parent && parent->GetSceneObject().GetScene() != &s) parent = nullptr;
    std::unique_ptr<SceneObject> owned(new SceneObject(s, std::move(name)));
    SceneObject& o = *owned;
    s.Adopt(std::move(owned));
    if (parent) {
        o.transform.parent = parent;
        parent->children.push_back(&o.transform);
    } else {
        s.AddRoot(&o);
    }
    bool parentActive = parent ? parent->GetSceneObject().ActiveInHierarchy() : true;
    o.activeInHierarchy = parentActive && !s.IsAsset();
    return o;
}

void SceneObject::SetLayer(int l) {
    if (l < 0 || l > 31) {
        Log::Warning("SceneObject: layer " + std::to_string(l) + " out of range on \"" + GetName() + "\"");
        return;
    }
    if (layer != l) layerChanges++;
    layer = l;
}

void SceneObject::SetActive(bool active) {
    if (IsDestroyed() && active) return;
    if (activeSelf == active) return;
    activeSelf = active;
    Lifecycle::RefreshActive(*this);
}

bool SceneObject::IsGone(const Component* c) { return c->IsDestroyed(); }
const std::type_info& SceneObject::TypeOf(const Component& c) { return typeid(c); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    if (IsDestroyed()) c->MarkDestroyed();  // reads as gone with its object
    components.push_back(std::move(component));
    if (auto* b = AsBehaviour(c); b && b->HearsContacts()) contactHearers.push_back(b);
    c->OnAttached();
    if (activeInHierarchy && !IsDestroyed()) Lifecycle::Sync({this});
}

}  // namespace engine
