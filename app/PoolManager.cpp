/*
 * Keeps per-template queues of inactive copies and hands them out in place of new objects. Spawn
 * takes the oldest live copy from the template's queue, or makes one when the queue is empty, and
 * records it by instance id; Recycle looks that id up to decide between queueing the copy again
 * and destroying it. The static operations reach the shared maps through Instance(), which finds
 * or creates the manager on demand. Activating, deactivating and instantiating can run other
 * objects' code that calls back in here, so several steps finish their bookkeeping first or walk a
 * private list.
 */
#include "app/PoolManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEffect.h"

GAME_ENUM_DEFINE_ENTRIES(StartupPoolMode, GAME_STARTUP_POOL_MODE_NAMES)

namespace game {

using engine::Ref;
using engine::SceneObject;

Ref<PoolManager> PoolManager::instance;
// Filled and emptied again within RecycleSpawned, so it holds nothing between calls.
std::vector<Ref<SceneObject>> PoolManager::tempList;

void PoolManager::StartupPool::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "template", template_);
    engine::Visit(v, "size", size);
}

void PoolManager::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "startupPoolMode", startupPoolMode);
    engine::Visit(v, "startupPools", startupPools);
}

// Searches only live, active root objects, in the scene's root order, and returns the first
// manager found under one; null without a running engine.
PoolManager* PoolManager::Find() {
    engine::Engine* eng = engine::Engine::CurrentOrNull();
    if (!eng) return nullptr;
    for (SceneObject* root : eng->ActiveScene().Roots()) {
        if (root->IsDestroyed() || !root->ActiveInHierarchy()) continue;
        if (PoolManager* pm = root->GetComponentInChildren<PoolManager>()) return pm;
    }
    return nullptr;
}

PoolManager& PoolManager::Instance() {
    if (PoolManager* pm = instance.Get()) return *pm;
    if (PoolManager* found = Find()) {
        // Stored at once, so later calls skip the scene search even if this manager has not woken
        // yet.
        instance = found;
        return *found;
    }
    SceneObject& holder = SceneObject::Create("Pool");
    // Awake stores the new pool manager as the instance.
    return holder.AddComponent<PoolManager>();
}

void PoolManager::Awake() {
    // Must come before the pools are made: CreateStartupPools works on Instance(), not on this
    // object. The manager that wakes last becomes the one in use.
    instance = this;
    if (startupPoolMode == StartupPoolMode::OnCreate) CreateStartupPools();
}

void PoolManager::Start() {
    if (startupPoolMode == StartupPoolMode::OnFirstFrame) CreateStartupPools();
}

void PoolManager::CreateStartupPools() {
    PoolManager& pm = Instance();
    if (pm.startupPoolsCreated) return;
    // Set before any pool is made, so a nested call from a copy's code returns at once. A later
    // manual call does nothing either.
    pm.startupPoolsCreated = true;
    // A pool made below may run code that edits the list; walk a copy.
    const std::vector<StartupPool> pools = pm.startupPools;
    for (const StartupPool& p : pools) CreatePool(p.template_.Get(), p.size);
}

PoolManager::Pool* PoolManager::PoolOf(const SceneObject* template_) {
    if (!template_) return nullptr;
    auto it = pooledObjects.find(template_->GetInstanceID());
    return it == pooledObjects.end() ? nullptr : &it->second;
}

void PoolManager::CreatePool(SceneObject* template_, int initialSize) {
    if (!template_ || template_->IsDestroyed()) return;
    PoolManager& pm = Instance();
    if (pm.PoolOf(template_)) return;
    const int id = template_->GetInstanceID();
    // The entry exists before any copy is made, so a nested CreatePool for the same template stops
    // at the check above. With a size of 0 or less the empty pool still matters: from then on
    // Spawn tracks this template's copies and Recycle keeps them.
    pm.pooledObjects[id].template_ = template_;
    if (initialSize <= 0) return;
    const bool wasActive = template_->ActiveSelf();
    // Deactivating runs the template's own code, which may make other pools: look the pool up
    // again each time rather than hold a reference into the map.
    template_->SetActive(false);
    // With the template inactive, the copies start out inactive too. A size of 3 on a fresh pool
    // makes three copies, fewer if instantiation fails.
    while (static_cast<int>(pm.pooledObjects[id].copies.size()) < initialSize) {
        SceneObject* copy = pm.MakeCopy(*template_, &pm.GetTransform(), {}, engine::Quaternion{}, false);
        if (!copy) break;
        pm.pooledObjects[id].copies.emplace_back(copy);
    }
    template_->SetActive(wasActive);
}

// Position and rotation count only when `placed` is true; copies made to wait in a pool leave them
// unused.
SceneObject* PoolManager::MakeCopy(SceneObject& template_, Transform* parent, Vector3 position,
                                   Quaternion rotation, bool placed) {
    SceneObject* copy = placed ? engine::Instantiate(&template_, position, rotation, parent)
                               : engine::Instantiate(&template_, parent, true);
    if (!copy) return nullptr;
    // A one-shot effect gives itself back once it has played out.
    if (auto* effect = copy->GetComponent<engine::ParticleEffect>()) {
        // The handler holds a Ref, so it does nothing if the copy is gone by then. It is added
        // once, when the copy is made, and stays through every reuse; adding it in Spawn would
        // stack up handlers.
        Ref<SceneObject> self(copy);
        effect->OnFinished.AddFunction(effect, [self](engine::ParticleEffect&) {
            if (SceneObject* o = self.Get()) Recycle(o);
        });
    }
    return copy;
}

void PoolManager::Place(SceneObject& copy, Transform* parent, Vector3 position, Quaternion rotation) {
    Transform& t = copy.GetTransform();
    // The parent is set first, so the world position and rotation that follow are final whatever
    // the parent's own placement.
    t.SetParent(parent, true);
    t.SetPosition(position);
    t.SetRotation(rotation);
}

SceneObject* PoolManager::Spawn(SceneObject* template_, Transform* parent, Vector3 position,
                                Quaternion rotation) {
    if (!template_ || template_->IsDestroyed()) {
        engine::Log::Warning("PoolManager : Spawn without a template");
        return nullptr;
    }
    PoolManager& pm = Instance();
    Pool* pool = pm.PoolOf(template_);
    // Without a pool the copy is not recorded: IsSpawned answers false for it and Recycle destroys
    // it.
    if (!pool) return pm.MakeCopy(*template_, parent, position, rotation, true);

    SceneObject* copy = nullptr;
    // Entries whose object was destroyed while waiting are dropped on the way. A queue of gone,
    // gone, C pops three times and hands out C.
    while (!pool->copies.empty() && !copy) {
        copy = pool->copies.front().Get();
        pool->copies.pop_front();
    }
    if (copy) {
        pm.Place(*copy, parent, position, rotation);
        for (PoolReuseListener* part : copy->GetComponentsInChildren<PoolReuseListener>(true))
            part->OnTakenFromPool();
        copy->SetActive(true);
    } else {
        copy = pm.MakeCopy(*template_, parent, position, rotation, true);
        if (!copy) return nullptr;
    }
    // A reused copy gets a fresh number. Handed out as 0, recycled and handed out again as 4, it
    // sorts behind 1 to 3.
    pm.spawnedObjects[copy->GetInstanceID()] = Spawned{copy, template_->GetInstanceID(), pm.nextOrder++};
    return copy;
}

// The copy must be tracked, since the lookup result is used unchecked; Recycle tests that first.
// The template id is read before the entry is erased, and the copy already counts as waiting when
// its deactivation code runs.
void PoolManager::RecycleTracked(SceneObject& copy) {
    auto it = spawnedObjects.find(copy.GetInstanceID());
    Pool& pool = pooledObjects[it->second.templateId];
    pool.copies.emplace_back(&copy);
    spawnedObjects.erase(it);
    copy.GetTransform().SetParent(&GetTransform(), true);
    copy.SetActive(false);
}

void PoolManager::Recycle(SceneObject* copy) {
    if (!copy || copy->IsDestroyed()) return;
    PoolManager& pm = Instance();
    if (pm.spawnedObjects.count(copy->GetInstanceID())) {
        pm.RecycleTracked(*copy);
    } else {
        engine::Destroy(*copy);
    }
}

// Also clears out entries of destroyed copies. The pointers lead into the map, so each is good
// only until its entry is erased.
std::vector<PoolManager::Spawned*> PoolManager::SpawnedInOrder(const SceneObject* template_) {
    std::vector<Spawned*> out;
    for (auto it = spawnedObjects.begin(); it != spawnedObjects.end();) {
        if (!it->second.copy) {  // destroyed by someone else while handed out
            it = spawnedObjects.erase(it);
            continue;
        }
        if (!template_ || it->second.templateId == template_->GetInstanceID()) out.push_back(&it->second);
        ++it;
    }
    std::sort(out.begin(), out.end(), [](const Spawned* a, const Spawned* b) { return a->order < b->order; });
    return out;
}

void PoolManager::RecycleSpawned(const SceneObject* template_) {
    PoolManager& pm = Instance();
    // References are copied out first because each Recycle erases the map entry that the pointer
    // leads to.
    for (Spawned* s : pm.SpawnedInOrder(template_)) tempList.push_back(s->copy);
    // Deactivating a copy runs its code, which may recycle in turn: walk a list of our own.
    std::vector<Ref<SceneObject>> list;
    list.swap(tempList);
    for (auto& r : list) Recycle(r.Get());
}

void PoolManager::RecycleAll() {
    RecycleSpawned(nullptr);
}

void PoolManager::RecycleAll(SceneObject* template_) {
    // Null has to stop here, as RecycleSpawned takes it to mean every template.
    if (template_) RecycleSpawned(template_);
}

int PoolManager::CountPooled(SceneObject* template_) {
    Pool* pool = Instance().PoolOf(template_);
    // Counts queue entries, including those whose object has since been destroyed, which GetPooled
    // leaves out.
    return pool ? static_cast<int>(pool->copies.size()) : 0;
}

int PoolManager::CountSpawned(SceneObject* template_) {
    if (!template_) return 0;
    return static_cast<int>(Instance().SpawnedInOrder(template_).size());
}

int PoolManager::CountAllPooled() {
    int n = 0;
    for (auto& [id, pool] : Instance().pooledObjects) n += static_cast<int>(pool.copies.size());
    return n;
}

std::vector<SceneObject*>& PoolManager::GetPooled(SceneObject* template_, std::vector<SceneObject*>& list,
                                                  bool appendToList) {
    if (!appendToList) list.clear();
    if (Pool* pool = Instance().PoolOf(template_))
        for (auto& r : pool->copies)
            if (SceneObject* o = r.Get()) list.push_back(o);
    return list;
}

std::vector<SceneObject*>& PoolManager::GetSpawned(SceneObject* template_, std::vector<SceneObject*>& list,
                                                   bool appendToList) {
    if (!appendToList) list.clear();
    if (!template_) return list;
    for (Spawned* s : Instance().SpawnedInOrder(template_))
        if (SceneObject* o = s->copy.Get()) list.push_back(o);
    return list;
}

std::vector<SceneObject*> PoolManager::GetPooled(SceneObject* template_) {
    std::vector<SceneObject*> list;
    return GetPooled(template_, list);
}

std::vector<SceneObject*> PoolManager::GetSpawned(SceneObject* template_) {
    std::vector<SceneObject*> list;
    return GetSpawned(template_, list);
}

bool PoolManager::IsSpawned(SceneObject* copy) {
    if (!copy) return false;
    return Instance().spawnedObjects.count(copy->GetInstanceID()) > 0;
}

void PoolManager::DestroyPooled(SceneObject* template_) {
    Pool* pool = Instance().PoolOf(template_);
    if (!pool) return;
    std::deque<Ref<SceneObject>> copies;
    // The pool is emptied before anything is destroyed, so code run by the destruction cannot be
    // handed one of these copies.
    copies.swap(pool->copies);
    for (auto& r : copies)
        if (SceneObject* o = r.Get()) engine::Destroy(*o);
}

void PoolManager::DestroyAll(SceneObject* template_) {
    // Recycling first moves the handed-out copies into the pool, where the next call destroys them
    // along with the waiting ones.
    RecycleAll(template_);
    DestroyPooled(template_);
}

}  // namespace game
