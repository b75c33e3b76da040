#pragma once

#include <cstdint>
#include <deque>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_STARTUP_POOL_MODE_NAMES(X) \
    X(OnCreate) X(OnFirstFrame) X(CallManually)
// clang-format on

namespace game {

// When the pool manager fills its start-up pools.
enum class StartupPoolMode : int32_t { GAME_STARTUP_POOL_MODE_NAMES(GAME_ENUM_ENUMERATOR) };

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(StartupPoolMode)
}

namespace game {

// A part of a pooled copy that starts over when the copy is handed out of its pool again (never
// for a copy made new): what its last use left behind is put right before the copy goes back
// into play, while it is still inactive (it may not have woken yet).
class PoolReuseListener {
public:
    virtual ~PoolReuseListener() = default;
    virtual void OnTakenFromPool() = 0;
};

// Copies of object templates that come and go (effects, characters, items, icons) are handed
// out of per-template pools and given back instead of being destroyed. A template without a
// pool is still served: Spawn makes a fresh copy that nobody tracks, and Recycle destroys any
// object the pools did not hand out.
//
// A copy is in exactly one state: waiting in its template's pool (inactive, under the pool
// manager), handed out (tracked), or untracked. Pools are first in, first out.
class PoolManager : public engine::Behaviour {
public:
    struct StartupPool {
        engine::Ref<engine::SceneObject> template_;  // "template" in content files
        int size = 0;
        void VisitFields(engine::FieldVisitor& v);
    };

    using SceneObject = engine::SceneObject;
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // The pool manager in use: the stored one while it lives, else the first one found in the
    // running scene, else a new one on a new root object named "Pool".
    static PoolManager& Instance();

    static void CreateStartupPools();
    // Makes the template's pool with `initialSize` inactive copies; nothing when the template is
    // missing or already has a pool. The template's own active state is left as it was.
    static void CreatePool(SceneObject* template_, int initialSize);

    // A copy under `parent` (keeping its world placement) at the world position and rotation.
    // Null, with a log line, for a missing template. A copy taken from the pool tells its
    // PoolReuseListener parts before it is switched on.
    static SceneObject* Spawn(SceneObject* template_, Transform* parent, Vector3 position,
                              Quaternion rotation);
    static SceneObject* Spawn(SceneObject* template_) { return Spawn(template_, nullptr, {}, Quaternion{}); }
    static SceneObject* Spawn(SceneObject* template_, Transform* parent) {
        return Spawn(template_, parent, {}, Quaternion{});
    }
    static SceneObject* Spawn(SceneObject* template_, Vector3 position) {
        return Spawn(template_, nullptr, position, Quaternion{});
    }
    static SceneObject* Spawn(SceneObject* template_, Transform* parent, Vector3 position) {
        return Spawn(template_, parent, position, Quaternion{});
    }
    static SceneObject* Spawn(SceneObject* template_, Vector3 position, Quaternion rotation) {
        return Spawn(template_, nullptr, position, rotation);
    }

    // Gives a handed-out copy back to its pool, or destroys an object the pools did not hand out.
    static void Recycle(SceneObject* copy);
    static void RecycleAll();
    static void RecycleAll(SceneObject* template_);

    static int CountPooled(SceneObject* template_);
    static int CountSpawned(SceneObject* template_);
    static int CountAllPooled();
    // The template's waiting copies in pool order (or its handed-out copies in hand-out order),
    // appended to `list` after emptying it unless `appendToList`; returns `list`. The forms
    // without a list return a new one.
    static std::vector<SceneObject*>& GetPooled(SceneObject* template_, std::vector<SceneObject*>& list,
                                                bool appendToList = false);
    static std::vector<SceneObject*>& GetSpawned(SceneObject* template_, std::vector<SceneObject*>& list,
                                                 bool appendToList = false);
    static std::vector<SceneObject*> GetPooled(SceneObject* template_);
    static std::vector<SceneObject*> GetSpawned(SceneObject* template_);
    static bool IsSpawned(SceneObject* copy);
    // Destroys the copies waiting in the template's pool; the pool stays, empty.
    static void DestroyPooled(SceneObject* template_);
    static void DestroyAll(SceneObject* template_);

    // The same operations for a component: its scene object serves as template or copy, and the
    // spawning forms return the copy's component of the same type.
    template <class T>
    static T* Spawn(T* template_, Transform* parent, Vector3 position, Quaternion rotation) {
        return ComponentOf<T>(Spawn(ObjectOf(template_), parent, position, rotation));
    }
    template <class T>
    static T* Spawn(T* template_) {
        return Spawn(template_, nullptr, {}, Quaternion{});
    }
    template <class T>
    static T* Spawn(T* template_, Transform* parent) {
        return Spawn(template_, parent, {}, Quaternion{});
    }
    template <class T>
    static T* Spawn(T* template_, Vector3 position) {
        return Spawn(template_, nullptr, position, Quaternion{});
    }
    template <class T>
    static T* Spawn(T* template_, Transform* parent, Vector3 position) {
        return Spawn(template_, parent, position, Quaternion{});
    }
    template <class T>
    static T* Spawn(T* template_, Vector3 position, Quaternion rotation) {
        return Spawn(template_, nullptr, position, rotation);
    }
    template <class T>
    static void CreatePool(T* template_, int initialSize) {
        CreatePool(ObjectOf(template_), initialSize);
    }
    template <class T>
    static void Recycle(T* copy) {
        Recycle(ObjectOf(copy));
    }
    template <class T>
    static void RecycleAll(T* template_) {
        RecycleAll(ObjectOf(template_));
    }
    template <class T>
    static int CountPooled(T* template_) {
        return CountPooled(ObjectOf(template_));
    }
    template <class T>
    static int CountSpawned(T* template_) {
        return CountSpawned(ObjectOf(template_));
    }
    template <class T>
    static std::vector<T*>& GetPooled(T* template_, std::vector<T*>& list, bool appendToList = false) {
        return ComponentsOf(GetPooled(ObjectOf(template_)), list, appendToList);
    }
    template <class T>
    static std::vector<T*>& GetSpawned(T* template_, std::vector<T*>& list, bool appendToList = false) {
        return ComponentsOf(GetSpawned(ObjectOf(template_)), list, appendToList);
    }
    template <class T>
    static std::vector<T*> GetPooled(T* template_) {
        std::vector<T*> list;
        return GetPooled(template_, list);
    }
    template <class T>
    static std::vector<T*> GetSpawned(T* template_) {
        std::vector<T*> list;
        return GetSpawned(template_, list);
    }
    template <class T>
    static void DestroyPooled(T* template_) {
        DestroyPooled(ObjectOf(template_));
    }
    template <class T>
    static void DestroyAll(T* template_) {
        DestroyAll(ObjectOf(template_));
    }

    // Editor fields.
    StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
    std::vector<StartupPool> startupPools;

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "PoolManager"; }

private:
    struct Pool {
        engine::Ref<SceneObject> template_;
        std::deque<engine::Ref<SceneObject>> copies;
    };
    struct Spawned {
        engine::Ref<SceneObject> copy;
        int templateId = 0;
        uint64_t order = 0;  // when it was handed out: keeps the map in hand-out order
    };

    template <class T>
    static SceneObject* ObjectOf(T* c) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return c;
        } else {
            return c ? &c->GetSceneObject() : nullptr;
        }
    }
    template <class T>
    static T* ComponentOf(SceneObject* o) {
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T>
    static std::vector<T*>& ComponentsOf(const std::vector<SceneObject*>& objects, std::vector<T*>& list,
                                         bool appendToList) {
        if (!appendToList) list.clear();
        for (SceneObject* o : objects)
            if (T* c = o->GetComponent<T>()) list.push_back(c);
        return list;
    }

    static PoolManager* Find();
    Pool* PoolOf(const SceneObject* template_);
    SceneObject* MakeCopy(SceneObject& template_, Transform* parent, Vector3 position, Quaternion rotation,
                          bool placed);
    void Place(SceneObject& copy, Transform* parent, Vector3 position, Quaternion rotation);
    // Handed-out copies of the template (of every template for null), in hand-out order.
    std::vector<Spawned*> SpawnedInOrder(const SceneObject* template_);
    static void RecycleSpawned(const SceneObject* template_);
    void RecycleTracked(SceneObject& copy);

    static engine::Ref<PoolManager> instance;
    static std::vector<engine::Ref<SceneObject>> tempList;

    std::unordered_map<int, Pool> pooledObjects;      // by template instance id
    std::unordered_map<int, Spawned> spawnedObjects;  // by copy instance id
    uint64_t nextOrder = 0;
    bool startupPoolsCreated = false;
};

}  // namespace game
