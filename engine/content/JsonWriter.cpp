/*
 * Writes visited fields into JSON and dumps whole object trees with the same writer. The writer
 * keeps a stack of open containers: a field gets its place in the innermost one from Slot,
 * BeginRecord and BeginList push a new one, and the End calls pop it, so begins and ends must pair
 * up. DumpObject walks the tree through WriteObject, which gives each live component a writer of
 * its own and passes one reference namer down to all of them.
 */
#include "engine/content/JsonWriter.h"

#include <algorithm>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

using nlohmann::json;

namespace {

// A null target fails both casts, so null comes back for it just as for an object that is neither
// kind.
SceneObject* OwnerOf(Object* target) {
    if (auto* o = dynamic_cast<SceneObject*>(target)) return o;
    if (auto* c = dynamic_cast<Component*>(target)) return &c->GetSceneObject();
    return nullptr;
}

// The path of `o` below `root` ("." for the root), or empty when it lies outside.
std::string PathBelow(const SceneObject& root, const SceneObject& o) {
    // Collected from `o` upwards, without the root, so they are joined in reverse: for Arm under
    // Body under the root the list is Arm, Body and the path "Body/Arm".
    std::vector<const std::string*> names;
    for (const Transform* t = &o.GetTransform(); t; t = t->GetParent()) {
        if (t == &root.GetTransform()) {
            if (names.empty()) return ".";
            std::string path;
            for (auto it = names.rbegin(); it != names.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += **it;
            }
            return path;
        }
        names.push_back(&t->GetSceneObject().GetName());
    }
    return {};
}

// Keys are left out when they hold the value the loader starts from, such as active, layer 0 or
// scale 1, so a changed default must change in both places. No template is recorded: a copy of one
// is written out with all its components.
json WriteObject(SceneObject& o, const JsonWriter::ReferenceNamer& namer) {
    json j = json::object();
    j["name"] = o.GetName();
    if (!o.ActiveSelf()) j["active"] = false;
    if (o.GetTag() != "Untagged") j["tag"] = o.GetTag();
    if (o.GetLayer() != 0) j["layer"] = o.GetLayer();
    const Transform& t = o.GetTransform();
    Vector3 p = t.GetLocalPosition(), e = t.GetLocalEulerAngles(), s = t.GetLocalScale();
    if (!(p == Vector3{})) j["position"] = {p.x, p.y, p.z};
    if (!(e == Vector3{})) j["rotation"] = {e.x, e.y, e.z};
    if (!(s == Vector3::One())) j["scale"] = {s.x, s.y, s.z};
    json comps = json::array();
    for (auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        json cj = json::object();
        const Component& component = *c;
        // typeid on a reference to a polymorphic class gives the object's real type, not
        // Component.
        std::string_view type = ComponentRegistry::NameOf(std::type_index(typeid(component)));
        cj["type"] = type.empty() ? std::string("(unregistered)") : std::string(type);
        // Only a Behaviour may carry this key; ReadComponent reports it on other types.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsEnabled()) cj["enabled"] = false;
        JsonWriter w(cj, namer);
        c->VisitFields(w);
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) j["components"] = std::move(comps);
    json children = json::array();
    for (Transform* ch : t.Children())
        if (!ch->GetSceneObject().IsDestroyed()) children.push_back(WriteObject(ch->GetSceneObject(), namer));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

}  // namespace

JsonWriter::JsonWriter(json& out, ReferenceNamer refNamer) : namer(std::move(refNamer)) {
    // An object passed in keeps its keys, which is how "type" and "enabled" survive in
    // WriteObject. The writer holds a pointer to `out`, so `out` must outlive it.
    if (!out.is_object()) out = json::object();
    stack.push_back(&out);
}

json JsonWriter::DefaultName(Object* target) {
    if (!target) return nullptr;
    SceneObject* owner = OwnerOf(target);
    if (owner) {
        std::string t = Assets::TemplateNameOf(owner);
        if (!t.empty()) return {{"template", t}};
    }
    return {{"object", target->GetName()}, {"id", target->GetInstanceID()}};
}

// In a list the name is ignored and an element is appended. That can move the earlier elements, so
// use the result before adding again. The pointers on the stack stay good because only the
// innermost container grows.
json& JsonWriter::Slot(std::string_view name) {
    json& top = *stack.back();
    if (top.is_array()) {
        top.push_back(nullptr);
        return top.back();
    }
    return top[std::string(name)];
}

void JsonWriter::Value(std::string_view name, bool& v) {
    Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, int& v) {
    Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, int64_t& v) {
    Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, float& v) {
    Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, double& v) {
    Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, std::string& v) {
    Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, Vector2& v) {
    Slot(name) = {v.x, v.y};
}
void JsonWriter::Value(std::string_view name, Vector3& v) {
    Slot(name) = {v.x, v.y, v.z};
}
void JsonWriter::Value(std::string_view name, Color& v) {
    Slot(name) = {v.r, v.g, v.b, v.a};
}
void JsonWriter::Value(std::string_view name, Rect& v) {
    Slot(name) = {v.x, v.y, v.width, v.height};
}

void JsonWriter::Enum(std::string_view name, int& v, std::string_view, std::span<const EnumEntry> entries) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const EnumEntry& e) { return e.value == v; });
    // A value without an entry is written as a number rather than lost; with two entries of equal
    // value the first name wins.
    if (it != entries.end())
        Slot(name) = std::string(it->name);
    else
        Slot(name) = v;
}

void JsonWriter::Asset(std::string_view name, AssetName& v, AssetKind) {
    Slot(name) = v.name;
}

void JsonWriter::Reference(std::string_view name, RefSlot& slot) {
    Object* target = slot.Get();
    // A custom namer is handed null targets too and must cope with them.
    Slot(name) = namer ? namer(target) : DefaultName(target);
}

bool JsonWriter::BeginRecord(std::string_view name) {
    json& j = Slot(name);
    j = json::object();
    stack.push_back(&j);
    return true;
}

void JsonWriter::EndRecord() {
    // The bottom entry stays, so Slot has a container even after a surplus end.
    if (stack.size() > 1) stack.pop_back();
}

bool JsonWriter::BeginList(std::string_view name, size_t&) {
    json& j = Slot(name);
    j = json::array();
    stack.push_back(&j);
    return true;
}

void JsonWriter::EndList() {
    if (stack.size() > 1) stack.pop_back();
}

json WriteRecordWith(const RecordVisit& visit, const JsonWriter::ReferenceNamer& namer) {
    json out = json::object();
    JsonWriter w(out, namer);
    visit(w);
    return out;
}

json DumpObject(SceneObject& root) {
    JsonWriter::ReferenceNamer namer = [&root](Object* target) -> json {
        // A component is named by the path of its object; null and targets outside the tree fall
        // through to DefaultName.
        if (SceneObject* owner = OwnerOf(target)) {
            std::string path = PathBelow(root, *owner);
            if (!path.empty()) return {{"ref", path}};
        }
        return JsonWriter::DefaultName(target);
    };
    return WriteObject(root, namer);
}

}  // namespace engine
