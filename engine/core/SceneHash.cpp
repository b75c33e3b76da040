/*
 * Folds a scene or a single object into one 64-bit value, fed byte by byte in a fixed order.
 * Hasher is a field visitor that only reads: Walk feeds an object's own state, has its live
 * components pass their fields to the visitor callbacks, then recurses into the live children. All
 * of it ends in Bytes, which updates the one running state h, so changing the order of calls
 * changes the result.
 */
#include "engine/core/SceneHash.h"

#include <cstring>
#include <string_view>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

class Hasher final : public FieldVisitor {
public:
    uint64_t h = 1469598103934665603ull;

    // Xor first, then multiply, as in FNV-1a. The product wraps modulo 2^64, which is well defined
    // for unsigned types.
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; i++) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // The closing zero byte keeps neighbouring strings apart: "ab" then "c" feeds a b 0 c 0, while
    // "a" then "bc" feeds a 0 b c 0.
    void Text(std::string_view s) {
        Bytes(s.data(), s.size());
        Bytes("\0", 1);
    }
    // Hashes the raw memory of v, so T must have no padding bytes, whose content is not fixed.
    template <class T>
    void Pod(const T& v) {
        Bytes(&v, sizeof(T));
    }
    void Float(float f) {
        if (f == 0) f = 0;  // -0 and 0 hash alike
        Pod(f);
    }

    bool Assigns() const override { return false; }
    void Value(std::string_view n, bool& v) override { Text(n); Pod(v); }
    void Value(std::string_view n, int& v) override { Text(n); Pod(v); }
    void Value(std::string_view n, int64_t& v) override { Text(n); Pod(v); }
    void Value(std::string_view n, float& v) override { Text(n); Float(v); }
    void Value(std::string_view n, double& v) override { Text(n); Pod(v); }
    void Value(std::string_view n, std::string& v) override { Text(n); Text(v); }
    void Value(std::string_view n, Vector2& v) override { Text(n); Float(v.x); Float(v.y); }
    void Value(std::string_view n, Vector3& v) override { Text(n); Float(v.x); Float(v.y); Float(v.z); }
    void Value(std::string_view n, Color& v) override { Text(n); Float(v.r); Float(v.g); Float(v.b); Float(v.a); }
    void Value(std::string_view n, Rect& v) override { Text(n); Float(v.x); Float(v.y); Float(v.width); Float(v.height); }
    // Feeds the number, not the entry's name, so renaming an entry leaves the hash alone.
    void Enum(std::string_view n, int& v, std::string_view, std::span<const EnumEntry>) override { Text(n); Pod(v); }
    void Asset(std::string_view n, AssetName& v, AssetKind) override { Text(n); Text(v.name); }
    void Reference(std::string_view n, RefSlot& slot) override {
        Text(n);
        Object* o = slot.Get();
        // Names, not ids: ids differ between runs that create objects in another order.
        Text(o ? o->GetName() : std::string_view("null"));
    }
    bool BeginRecord(std::string_view n) override { Text(n); return true; }
    void EndRecord() override { Text("}"); }
    bool BeginList(std::string_view n, size_t& size) override { Text(n); Pod(size); return true; }
    void EndList() override { Text("]"); }

    void Walk(const SceneObject& o) {
        Text(o.GetName());
        Pod(o.ActiveSelf());
        Pod(o.GetLayer());
        Text(o.GetTag());
        const Transform& t = o.GetTransform();
        Vector3 p = t.GetLocalPosition(), e = t.GetLocalEulerAngles(), s = t.GetLocalScale();
        for (float f : {p.x, p.y, p.z, e.x, e.y, e.z, s.x, s.y, s.z}) Float(f);
        for (auto& c : o.Components()) {
            if (c->IsDestroyed()) continue;
            const Component& component = *c;
            // The reference makes typeid give the dynamic type. The text of name() is up to the
            // compiler, so hashes compare only between builds that spell it alike.
            Text(typeid(component).name());
            if (auto* b = dynamic_cast<const Behaviour*>(c.get())) Pod(b->IsEnabled());
            c->VisitFields(*this);
        }
        Pod(t.ChildCount());
        for (Transform* child : t.Children())
            if (!child->GetSceneObject().IsDestroyed()) Walk(child->GetSceneObject());
    }
};

}  // namespace

uint64_t HashObject(const SceneObject& object) {
    Hasher h;
    h.Walk(object);
    return h.h;
}

uint64_t HashScene(const Scene& scene) {
    Hasher h;
    h.Text(scene.GetName());
    for (SceneObject* r : scene.Roots())
        if (!r->IsDestroyed()) h.Walk(*r);
    return h.h;
}

}  // namespace engine
