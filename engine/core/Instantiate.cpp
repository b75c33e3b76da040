/*
 * Deep-copies a scene object with its components and children, then wakes the copy. CopyTree first
 * builds the whole new hierarchy, filling a map from old objects to new ones and a list of
 * component pairs. Only then does each pair go through VisitFields twice: TapeRecorder lists the
 * source's values in visiting order, and TapePlayer hands them to the copy in that order, swapping
 * references through the map. The caller's placing step follows. A LifecycleBatch around it all
 * holds back Awake and OnEnable until fields and pose are set.
 */
#include <unordered_map>
#include <variant>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

using TapeValue = std::variant<bool, int, int64_t, float, double, std::string, Vector2, Vector3, Color, Rect,
                               AssetName, Object*, size_t>;

// Reads every field of a component onto a tape, in visiting order.
class TapeRecorder final : public FieldVisitor {
public:
    // Field names are not stored, so a value is known only by its position and type. A list of
    // three ints takes four slots: the size_t 3, then the ints. Records leave no mark; their
    // fields just follow.
    std::vector<TapeValue> tape;
    bool Assigns() const override { return false; }
    void Value(std::string_view, bool& v) override { tape.emplace_back(v); }
    void Value(std::string_view, int& v) override { tape.emplace_back(v); }
    void Value(std::string_view, int64_t& v) override { tape.emplace_back(v); }
    void Value(std::string_view, float& v) override { tape.emplace_back(v); }
    void Value(std::string_view, double& v) override { tape.emplace_back(v); }
    void Value(std::string_view, std::string& v) override { tape.emplace_back(v); }
    void Value(std::string_view, Vector2& v) override { tape.emplace_back(v); }
    void Value(std::string_view, Vector3& v) override { tape.emplace_back(v); }
    void Value(std::string_view, Color& v) override { tape.emplace_back(v); }
    void Value(std::string_view, Rect& v) override { tape.emplace_back(v); }
    void Enum(std::string_view, int& v, std::string_view, std::span<const EnumEntry>) override { tape.emplace_back(v); }
    void Asset(std::string_view, AssetName& v, AssetKind) override { tape.emplace_back(v); }
    void Reference(std::string_view, RefSlot& slot) override { tape.emplace_back(slot.Get()); }
    bool BeginRecord(std::string_view) override { return true; }
    void EndRecord() override {}
    bool BeginList(std::string_view, size_t& size) override {
        tape.emplace_back(size);
        return true;
    }
    void EndList() override {}
};

// Writes a tape into a fresh component of the same type, remapping references that point
// into the copied subtree.
class TapePlayer final : public FieldVisitor {
public:
    // Both arguments are held by reference and must outlive the player.
    TapePlayer(const std::vector<TapeValue>& t, const std::unordered_map<const Object*, Object*>& m)
        : tape(t), remap(m) {}
    bool Assigns() const override { return true; }
    void Value(std::string_view, bool& v) override { Take(v); }
    void Value(std::string_view, int& v) override { Take(v); }
    void Value(std::string_view, int64_t& v) override { Take(v); }
    void Value(std::string_view, float& v) override { Take(v); }
    void Value(std::string_view, double& v) override { Take(v); }
    void Value(std::string_view, std::string& v) override { Take(v); }
    void Value(std::string_view, Vector2& v) override { Take(v); }
    void Value(std::string_view, Vector3& v) override { Take(v); }
    void Value(std::string_view, Color& v) override { Take(v); }
    void Value(std::string_view, Rect& v) override { Take(v); }
    void Enum(std::string_view, int& v, std::string_view, std::span<const EnumEntry>) override { Take(v); }
    void Asset(std::string_view, AssetName& v, AssetKind) override { Take(v); }
    // A target inside the copied tree is swapped for its copy. One outside is not in the map, so
    // original and copy then refer to the same object.
    void Reference(std::string_view, RefSlot& slot) override {
        Object* target = nullptr;
        Take(target);
        if (target) {
            auto it = remap.find(target);
            if (it != remap.end()) target = it->second;
        }
        slot.Set(target);
    }
    bool BeginRecord(std::string_view) override { return true; }
    void EndRecord() override {}
    // Visit resizes the field to the size taken here before it reaches the elements, so as many
    // are asked for as were recorded.
    bool BeginList(std::string_view, size_t& size) override {
        Take(size);
        return true;
    }
    void EndList() override {}
    bool ok = true;

private:
    // The slot must hold exactly T: a recorded int does not satisfy an int64_t field. On a
    // mismatch the field keeps its value and ok turns false, but the slot is still used up, so
    // later fields stay in step.
    template <class T>
    void Take(T& out) {
        if (pos >= tape.size()) {
            ok = false;
            return;
        }
        if (const T* v = std::get_if<T>(&tape[pos])) out = *v;
        else ok = false;
        pos++;
    }
    const std::vector<TapeValue>& tape;
    const std::unordered_map<const Object*, Object*>& remap;
    size_t pos = 0;
};

struct CopyPair {
    Component* from;
    Component* to;
};

// Leaves the visited fields alone, because a component may refer to one that is copied later: if a
// root's component points at a child's, the map has the child's copy only after the recursion.
// Pairs are added parent before children.
SceneObject& CopyTree(const SceneObject& src, Scene& scene, Transform* parent,
                      std::unordered_map<const Object*, Object*>& map, std::vector<CopyPair>& pairs) {
    SceneObject& dst = SceneObject::CreateIn(scene, src.GetName(), parent);
    map[&src] = &dst;
    dst.SetTag(src.GetTag());
    dst.SetLayer(src.GetLayer());
    const Transform& st = src.GetTransform();
    Transform& dt = dst.GetTransform();
    dt.SetLocalPosition(st.GetLocalPosition());
    dt.SetLocalEulerAngles(st.GetLocalEulerAngles());
    dt.SetLocalScale(st.GetLocalScale());
    if (!src.ActiveSelf()) dst.SetActive(false);
    for (auto& c : src.Components()) {
        if (c->IsDestroyed()) continue;
        auto copy = c->CreateSameType();
        // A component left out here gets no map entry, so references to it are not remapped.
        if (!copy) {
            Log::Warning("Instantiate: component of \"" + src.GetName() + "\" cannot be copied (type not registered)");
            continue;
        }
        // The address is taken now because the move into Attach empties copy, while the map and
        // the pairs still need it.
        Component* raw = copy.get();
        if (auto* sb = dynamic_cast<const Behaviour*>(c.get())) {
            if (auto* db = dynamic_cast<Behaviour*>(raw)) db->SetEnabled(sb->IsEnabled());
        }
        map[c.get()] = raw;
        pairs.push_back({c.get(), raw});
        dst.Attach(std::move(copy));
    }
    for (Transform* child : st.Children()) {
        const SceneObject& co = child->GetSceneObject();
        if (co.IsDestroyed()) continue;
        CopyTree(co, scene, &dt, map, pairs);
    }
    return dst;
}

}  // namespace

// Copies the tree, plays every component's fields into its copy, lets `place` set the pose,
// then wakes the copy.
template <class Place>
SceneObject* InstantiateWith(const SceneObject* original, Transform* parent, Place&& place) {
    if (!original || original->IsDestroyed()) {
        Log::Warning("Instantiate: the original object is missing or destroyed");
        return nullptr;
    }
    if (parent && parent->GetSceneObject().IsDestroyed()) parent = nullptr;
    // Without a parent the copy goes into the active scene, even if the original lives in another.
    // A parent must belong to a scene, as its scene pointer is dereferenced.
    Scene& scene = parent ? *parent->GetSceneObject().GetScene() : Engine::Current().ActiveScene();
    std::unordered_map<const Object*, Object*> map;
    std::vector<CopyPair> pairs;
    SceneObject* copy = nullptr;
    {
        // Must exist before the first object is created. It ends before the return, so unless an
        // outer batch lives, the copy is already awake when the caller gets it.
        LifecycleBatch batch;
        copy = &CopyTree(*original, scene, parent, map, pairs);
        for (auto& p : pairs) {
            TapeRecorder rec;
            p.from->VisitFields(rec);
            TapePlayer player(rec.tape, map);
            p.to->VisitFields(player);
            // A mismatch only warns; the copy is still placed, woken and returned.
            if (!player.ok)
                Log::Warning("Instantiate: fields of a component on \"" + original->GetName() +
                             "\" did not copy cleanly");
        }
        // Runs after the fields are played and before waking, so Awake already sees the final
        // pose.
        place(copy->GetTransform());
        batch.Wake(*copy);
    }
    return copy;
}

// By default the local pose set in CopyTree stands: a local position of (1,0,0) under an
// unrotated, unscaled parent at (10,0,0) ends up at (11,0,0). With worldPositionStays the
// original's world position and rotation are put back instead.
SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    return InstantiateWith(original, parent, [&](Transform& t) {
        if (worldPositionStays && parent) {
            t.SetPosition(original->GetTransform().GetPosition());
            t.SetRotation(original->GetTransform().GetRotation());
        }
    });
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent) {
    return Instantiate(original, parent, false);
}

// Position and rotation are world values, with or without a parent.
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return InstantiateWith(original, parent, [&](Transform& t) {
        // A placed copy has its original's size wherever it goes, as one moved under its parent
        // keeping its world placement would.
        t.SetLossyScale(original->GetTransform().GetLossyScale());
        t.SetPosition(position);
        t.SetRotation(rotation);
    });
}

}  // namespace engine
