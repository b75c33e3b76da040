#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// A slot in the table of live objects. A handle names a slot and the generation it saw;
// the generation moves on when the object is destroyed and again when the slot is reused,
// so an old handle never resolves to a later object.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The table's current storage, kept in a plain pointer so that resolving a handle is inline.
extern ObjectSlot* slotTable;
inline ObjectSlot* SlotTable() { return slotTable; }
uint32_t SlotCount();
}  // namespace detail

// The root of every scene object and component: a name, an instance id from one counter
// (unique and never reused in a run), and the destroyed mark that every handle reads.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }
    const std::string& GetName() const { return objectName; }
    virtual void SetName(std::string n) { objectName = std::move(n); }
    // True once Destroy was called on it (or its owner), before teardown at the end of frame.
    bool IsDestroyed() const { return destroyed; }

    uint32_t SlotIndex() const { return slot; }
    uint32_t SlotGeneration() const { return detail::SlotTable()[slot].generation; }

    // Internal (lifecycle): marks the object gone for every handle; the memory stays until
    // teardown at the end of the frame.
    void MarkDestroyed();
    // Moves on whenever any object is marked destroyed: a consumer that saw the same value last
    // time knows nothing was destroyed since.
    static uint64_t DestroyMarks() { return destroyMarks; }

private:
    std::string objectName;
    int instanceId;
    uint32_t slot;
    bool destroyed = false;
    static inline uint64_t destroyMarks = 1;
};

// A weak handle that reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* p) { Reset(p); }  // NOLINT(google-explicit-constructor)
    Ref(T& p) { Reset(&p); }  // NOLINT(google-explicit-constructor)
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {  // NOLINT(google-explicit-constructor)
        Reset(o.Get());
    }

    T* Get() const {
        if (generation == 0) return nullptr;
        const detail::ObjectSlot& s = detail::SlotTable()[slot];
        if (s.generation != generation) return nullptr;
        return static_cast<T*>(s.object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }

    void Reset(T* p = nullptr) {
        if (p == nullptr || static_cast<const Object*>(p)->IsDestroyed()) {
            slot = 0;
            generation = 0;
            return;
        }
        const Object* o = p;
        slot = o->SlotIndex();
        generation = o->SlotGeneration();
    }

    // Two handles are equal when they name the same live object (both null counts as equal).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(o.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// The engine's own handle for lifecycle code: it resolves while the object's memory lasts,
// destroyed (marked) or not, and reads null once the object is torn down. Game code keeps a
// Ref, which reads null from the mark on.
template <class T>
class MemoryRef {
public:
    MemoryRef() = default;
    explicit MemoryRef(T* p) {
        if (!p) return;
        const Object* o = p;
        slot = o->SlotIndex();
        // A marked object's generation moved on once; keep the one it had while live.
        generation = o->SlotGeneration() - (o->IsDestroyed() ? 1u : 0u);
    }
    T* Get() const {
        if (generation == 0) return nullptr;
        const detail::ObjectSlot& s = detail::SlotTable()[slot];
        if (s.generation == generation || (s.generation == generation + 1 && s.object && s.object->IsDestroyed()))
            return static_cast<T*>(s.object);
        return nullptr;
    }

private:
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// Casts a handle down the hierarchy: null when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.Get()));
}

}  // namespace engine
