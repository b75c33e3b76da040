/*
 * Builds scene objects from JSON in two passes. LoadTemplateObjects and LoadSceneObjects each run
 * a TreeBuilder, whose Build checks a node completely, creates its object only if nothing was
 * wrong, and then goes on to the children. Components named in the file are queued in `pending`,
 * and ResolveReferences visits that queue once the tree stands, since a reference may name an
 * object that comes later in the file. Finish comes last and removes the helper object Spawn may
 * have made. The queue points into the JSON, so documents must stay alive and unchanged until the
 * references are resolved.
 */
#include "engine/content/ObjectLoader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include "engine/content/Assets.h"
#include "engine/content/JsonReader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

using nlohmann::json;

namespace {

std::string_view RegisteredName(const Component& c) {
    return ComponentRegistry::NameOf(std::type_index(typeid(c)));
}

// The n-th live component of a registered type on an object.
Component* NthOfType(const SceneObject& o, std::string_view type, int n) {
    for (auto& c : o.Components()) {
        if (c->IsDestroyed() || RegisteredName(*c) != type) continue;
        // Counts from 0. For n = 1 on Light, Mesh, Light the first Light brings n down to 0 and
        // the second is returned.
        if (n-- == 0) return c.get();
    }
    return nullptr;
}

// Objects nest at most this deep, counting the objects of templates that a file's objects are
// copies of (each is built as it is first named): building recurses, so deeper nesting is
// reported and left out rather than followed.
constexpr int kMaxObjectDepth = 256;
// Shared by all builders, because naming a template in Build may start another builder whose
// levels must count too. It is a plain int, so loads must not run on several threads at once.
int buildDepth = 0;

// Gives the level back on every way out of Build. A copy would give it back twice, hence no
// copying.
struct DepthLevel {
    DepthLevel() { ++buildDepth; }
    ~DepthLevel() { --buildDepth; }
    DepthLevel(const DepthLevel&) = delete;
    DepthLevel& operator=(const DepthLevel&) = delete;
};

SceneObject* ChildNamed(const SceneObject& o, std::string_view name) {
    for (Transform* t : o.GetTransform().Children()) {
        SceneObject& c = t->GetSceneObject();
        // Among children of the same name the first live one wins, so later ones can't be reached
        // by path.
        if (!c.IsDestroyed() && c.GetName() == name) return &c;
    }
    return nullptr;
}

// The files that included parts were read from, by the part's root object (entries whose object
// is gone are dropped as new ones come).
std::vector<std::pair<Ref<SceneObject>, std::string>>& PartFiles() {
    static std::vector<std::pair<Ref<SceneObject>, std::string>> files;
    return files;
}

void RememberPartFile(SceneObject& root, const std::string& file) {
    auto& files = PartFiles();
    std::erase_if(files, [](const auto& entry) { return !entry.first; });
    files.emplace_back(&root, file);
}

// "areas/Kitchen": one or more asset names joined by '/'.
bool IsPartName(std::string_view name) {
    while (true) {
        const size_t slash = name.find('/');
        // Without a slash `slash` is npos and substr takes the whole rest, so the last name is
        // checked as well.
        if (!Assets::IsValidName(name.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

// Serves one load. It acts as the resolver in the second pass only; the readers of the first pass
// are given none.
class TreeBuilder final : public ReferenceResolver {
public:
    TreeBuilder(std::string fileName, Scene& target, bool templateFile)
        : file(std::move(fileName)), scene(target), inTemplate(templateFile) {}

    // Called for an object without a parent as soon as it is spawned, before its name, transform,
    // components and children are set.
    std::function<void(SceneObject&)> onRoot;
    // Objects built without a parent, in file order. Some may be destroyed by ResolveReferences,
    // so test them before use.
    std::vector<SceneObject*> roots;

    // `base` is set for the root of a template or part file: its subtree's paths start there.
    SceneObject* Build(const json& node, const std::string& pointer, Transform* parent, bool create,
                       std::string_view defaultName, bool isBase = false);
    void ResolveReferences();
    void Finish() {
        if (holder && !holder->IsDestroyed()) Destroy(*holder);
    }

    std::string Resolve(const json& value, RefSlot& slot) override;

private:
    // What the check of one "components" item found, kept until the object exists. `node` and
    // `enabled` point into the document.
    struct Entry {
        std::unique_ptr<Component> added;  // a new component, or the probe of an override
        std::string type;
        int overrideIndex = -1;  // n-th component of `type` on the template's root
        const json* node = nullptr;
        std::string pointer;
        const json* enabled = nullptr;
    };
    // A component whose references are still to be set. ResolveReferences asks both pointers
    // whether they are destroyed, so neither may be freed while the queue is in use.
    struct Pending {
        SceneObject* object;
        Component* component;
        const json* node;
        std::string pointer;
        std::string file;  // the file the node was read from
        SceneObject* base;  // where its relative paths start; null in a scene file
    };

    bool ReadComponent(const json& node, const std::string& pointer, const SceneObject* source,
                       std::map<std::string, int, std::less<>>& seen, Entry& out);
    bool ReadTransformKeys(JsonReader& r, SceneObject* source, std::string& name, bool& active,
                           std::string& tag, int& layer, Vector3& position, Vector3& euler, Vector3& scale);
    SceneObject* Spawn(SceneObject* source, Transform* parent, const std::string& name);
    SceneObject* BuildPart(const json& node, const std::string& pointer, Transform* parent, bool create);
    SceneObject* FindPath(std::string_view path) const;

    // BuildPart switches this while it reads a part, so that problems name the part's file.
    std::string file;  // the file being read
    Scene& scene;
    const bool inTemplate;
    SceneObject* base = nullptr;  // the template's or the part's root, while its subtree is built
    SceneObject* holder = nullptr;
    std::vector<Pending> pending;
    // The documents of included parts (pending entries point into them) and the parts being read
    // (a part that includes itself never ends).
    std::vector<std::unique_ptr<json>> partDocuments;
    std::vector<std::string> including;
    SceneObject* resolveBase = nullptr;  // the base of the entry whose references are being resolved
};

bool TreeBuilder::ReadTransformKeys(JsonReader& r, SceneObject* source, std::string& name, bool& active,
                                    std::string& tag, int& layer, Vector3& position, Vector3& euler,
                                    Vector3& scale) {
    // With a template its values come first and the keys below replace them; otherwise the
    // caller's defaults stand.
    if (source) {
        name = source->GetName();
        active = source->ActiveSelf();
        tag = source->GetTag();
        layer = source->GetLayer();
        position = source->GetTransform().GetLocalPosition();
        euler = source->GetTransform().GetLocalEulerAngles();
        scale = source->GetTransform().GetLocalScale();
    }
    const ProjectSettings& settings = Assets::Settings();
    r.Value("name", name);
    r.Value("active", active);
    if (const json* t = r.Find("tag")) {
        if (!t->is_string())
            r.Error("tag", "expected a string");
        else if (!settings.HasTag(t->get_ref<const std::string&>()))
            r.Error("tag", "unknown tag \"" + t->get<std::string>() + "\"");
        else
            tag = t->get<std::string>();
    }
    if (const json* l = r.Find("layer")) {
        if (l->is_string()) {
            int n = settings.NameToLayer(l->get<std::string>());
            if (n < 0)
                r.Error("layer", "unknown layer \"" + l->get<std::string>() + "\"");
            else
                layer = n;
        } else if (l->is_number_integer() && l->get<int64_t>() >= 0 &&
                   l->get<int64_t>() < ProjectSettings::kLayerCount) {
            layer = l->get<int>();
        } else {
            r.Error("layer", "expected a layer name or a number from 0 to 31");
        }
    }
    r.Value("position", position);
    // A single number is a turn about z: 90 gives (0, 0, 90).
    if (const json* rot = r.Find("rotation"); rot && rot->is_number())
        euler = Vector3(0, 0, rot->get<float>());
    else
        r.Value("rotation", euler);
    r.Value("scale", scale);
    return r.Ok();
}

// Checks an item by reading it into a newly created component, before any object exists, so a
// mistake can still stop the object. For an override that component is only a probe; Build reads
// the node again into the copy's own component.
bool TreeBuilder::ReadComponent(const json& node, const std::string& pointer, const SceneObject* source,
                                std::map<std::string, int, std::less<>>& seen, Entry& out) {
    JsonReader r(node, file, pointer, JsonReader::Mode::Values, nullptr);
    if (!node.is_object()) return false;
    const json* type = r.Find("type");
    if (!type || !type->is_string()) {
        r.ErrorHere("a component needs a \"type\"");
        return false;
    }
    out.type = type->get<std::string>();
    out.added = ComponentRegistry::Create(out.type);
    if (!out.added) {
        r.Error("type", "unknown component type \"" + out.type + "\"");
        return false;
    }
    // Items pair up with the template's components by type and order. If the template has one
    // Light and the file lists two, the first (n = 0) overrides it and the second (n = 1) is
    // added.
    int n = seen[out.type]++;
    if (source && NthOfType(*source, out.type, n)) out.overrideIndex = n;
    out.node = &node;
    out.pointer = pointer;
    if ((out.enabled = r.Find("enabled"))) {
        auto* b = dynamic_cast<Behaviour*>(out.added.get());
        if (!b)
            r.Error("enabled", "\"" + out.type + "\" has no enabled flag");
        else if (!out.enabled->is_boolean())
            r.Error("enabled", "expected true or false");
        else
            b->SetEnabled(out.enabled->get<bool>());
    }
    // The fields must be visited before Finish, which reports the keys nobody asked for.
    out.added->VisitFields(r);
    r.Finish();
    return r.Ok();
}

// Makes an empty object, or a copy of `source` when there is one. May return null if the copy
// fails, which Build reports.
SceneObject* TreeBuilder::Spawn(SceneObject* source, Transform* parent, const std::string& name) {
    if (!source) return &SceneObject::CreateIn(scene, name, parent);
    // Instantiate puts a copy without a parent in the running scene; a copy for another scene
    // is made under a holder there and then lifted out.
    Transform* under = parent;
    bool lift = false;
    if (!under && &scene != &Engine::Current().ActiveScene()) {
        // One holder serves all the copies of this load; Finish destroys it.
        if (!holder) {
            holder = &SceneObject::CreateIn(scene, "(loading)");
            holder->SetActive(false);
        }
        under = &holder->GetTransform();
        lift = true;
    }
    SceneObject* copy = Instantiate(source, under);
    if (copy && lift) copy->GetTransform().SetParent(nullptr, false);
    return copy;
}

// Puts the root object of another file in the place of the node. Build calls this only when the
// node has the "include" key, so `include` is not null below.
SceneObject* TreeBuilder::BuildPart(const json& node, const std::string& pointer, Transform* parent,
                                    bool create) {
    JsonReader r(node, file, pointer, JsonReader::Mode::Values, nullptr);
    const json* include = r.Find("include");
    r.Finish();  // an include takes no other keys
    if (!include->is_string() || !IsPartName(include->get_ref<const std::string&>())) {
        r.Error("include", "expected a content file's name below the content root, such as \"areas/Kitchen\" "
                           "(no \\, .. or empty names)");
        return nullptr;
    }
    const std::string name = include->get<std::string>();
    // Only the parts still being read are listed, so the same part may be included twice side by
    // side, but not within itself.
    if (std::find(including.begin(), including.end(), name) != including.end()) {
        r.Error("include", "\"" + name + "\" includes itself");
        return nullptr;
    }
    const std::string partFile = Assets::PathOf("", name);
    // Held by pointer so that the document keeps its address while `partDocuments` grows.
    auto document = std::make_unique<json>();
    if (!ReadJsonFile(partFile, *document)) {
        r.Error("include", "\"" + name + "\" could not be read");
        return nullptr;
    }
    if (!r.Ok()) create = false;  // still read the part, so that all its problems are reported
    const json& part = *partDocuments.emplace_back(std::move(document));
    const std::string outerFile = std::exchange(file, partFile);
    including.push_back(name);
    // The part's last name is the default object name: "areas/Kitchen" gives "Kitchen". Without a
    // slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is used.
    SceneObject* built = Build(part, "", parent, create, name.substr(name.rfind('/') + 1), true);
    including.pop_back();
    file = outerFile;
    if (built) RememberPartFile(*built, partFile);
    return built;
}

// Returns null when the object is left out, and its children are then left out with it. With
// `create` false the subtree is only checked and nothing is spawned for it.
SceneObject* TreeBuilder::Build(const json& node, const std::string& pointer, Transform* parent, bool create,
                                std::string_view defaultName, bool isBase) {
    if (buildDepth >= kMaxObjectDepth) {
        ContentErrors::Report(file, pointer,
                              "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels; left out");
        return nullptr;
    }
    const DepthLevel level;
    // An include uses up two levels, one for this node and one for the part's root.
    if (node.is_object() && node.contains("include")) return BuildPart(node, pointer, parent, create);
    JsonReader r(node, file, pointer, JsonReader::Mode::Values, nullptr);
    if (!node.is_object()) return nullptr;

    SceneObject* source = nullptr;
    if (const json* t = r.Find("template")) {
        if (!t->is_string() || t->get_ref<const std::string&>().empty()) {
            r.Error("template", "expected a template name");
        } else if (!Assets::IsValidName(t->get_ref<const std::string&>())) {
            // The order of these tests matters: a template still being loaded must be caught
            // before GetTemplate is asked for it. `source` is assigned only in the last test, so
            // it stays null after the earlier errors.
            r.Error("template", "\"" + t->get<std::string>() + "\" is not a template name (no /, \\ or ..)");
        } else if (Assets::IsTemplateLoading(t->get_ref<const std::string&>())) {
            r.Error("template", "template \"" + t->get<std::string>() + "\" contains a copy of itself");
        } else if (!(source = Assets::GetTemplate(t->get<std::string>()))) {
            r.Error("template", "template \"" + t->get<std::string>() + "\" could not be loaded");
        }
    }

    // The starting values of an object without a template; ReadTransformKeys overwrites them from
    // the template if there is one.
    std::string name(defaultName);
    bool active = true;
    std::string tag(ProjectSettings::kUntagged);
    int layer = 0;
    Vector3 position, euler, scale{1, 1, 1};
    ReadTransformKeys(r, source, name, active, tag, layer, position, euler, scale);

    bool ok = true;
    std::vector<Entry> entries;
    if (const json* comps = r.Find("components")) {
        if (!comps->is_array()) {
            r.Error("components", "expected a list");
        } else {
            std::map<std::string, int, std::less<>> seen;
            for (size_t i = 0; i < comps->size(); i++) {
                Entry e;
                if (!ReadComponent((*comps)[i], r.PointerOf("components") + "/" + std::to_string(i), source,
                                   seen, e))
                    ok = false;
                // A failed entry is stored too, but `ok` is false by then and the list is not
                // used.
                entries.push_back(std::move(e));
            }
        }
    }
    const json* children = r.Find("children");
    if (children && !children->is_array()) {
        r.Error("children", "expected a list");
        children = nullptr;
    }
    // Finish has to follow the last Find and precede Ok, since unknown keys count as errors and
    // also stop the object.
    r.Finish();
    ok = ok && r.Ok();

    std::string childPointer = r.PointerOf("children") + "/";
    if (!ok || !create) {
        // Still read the children, so that every problem in the file is reported at once.
        if (children)
            for (size_t i = 0; i < children->size(); i++)
                Build((*children)[i], childPointer + std::to_string(i), nullptr, false, "SceneObject");
        return nullptr;
    }

    SceneObject* obj = Spawn(source, parent, name);
    if (!obj) {
        r.ErrorHere("the object could not be created");
        return nullptr;
    }
    if (!parent) {
        roots.push_back(obj);
        if (onRoot) onRoot(*obj);
    }
    // Kept in a local because parts nest: when a part's root is done, the objects after it belong
    // to the outer file's base again.
    SceneObject* const outerBase = base;
    if (isBase) base = obj;
    obj->SetName(name);
    obj->SetTag(tag);
    obj->SetLayer(layer);
    Transform& t = obj->GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(euler);
    t.SetLocalScale(scale);
    obj->SetActive(active);

    for (Entry& e : entries) {
        Component* target = nullptr;
        // An added component can't shift these indexes: once the template has run out of a type,
        // all later items of that type are additions, so overrides come first.
        if (e.overrideIndex >= 0) {
            target = NthOfType(*obj, e.type, e.overrideIndex);
            if (!target) continue;  // the copy lost it (reported by Instantiate)
            // The second reading of the same node, now into the copy. ReadComponent has already
            // passed it, or Build would have returned above.
            JsonReader values(*e.node, file, e.pointer, JsonReader::Mode::Values, nullptr);
            // Marks the keys handled outside VisitFields as used, or Finish would report them as
            // unknown.
            values.Allow("type");
            values.Allow("enabled");
            target->VisitFields(values);
            values.Finish();
            if (auto* b = dynamic_cast<Behaviour*>(target); b && e.enabled)
                b->SetEnabled(e.enabled->get<bool>());
        } else {
            // Take the pointer first; the move below leaves `e.added` empty.
            target = e.added.get();
            obj->Attach(std::move(e.added));
        }
        // Overrides are queued as well as additions. Components of the template that the file
        // doesn't mention are not, so this builder leaves their references alone.
        pending.push_back({obj, target, e.node, e.pointer, file, base});
    }

    // The results are not looked at: a child that is left out does not take its parent with it.
    if (children)
        for (size_t i = 0; i < children->size(); i++)
            Build((*children)[i], childPointer + std::to_string(i), &t, true, "SceneObject");
    base = outerBase;
    return obj;
}

// "/A/B" looks for A among the roots and then for B among its children. "A/B" starts at the
// children of the base; in a scene file, which has no base, it starts at the roots as well.
SceneObject* TreeBuilder::FindPath(std::string_view path) const {
    SceneObject* cur = nullptr;
    if (!path.empty() && path[0] == '/') {
        path.remove_prefix(1);  // from the scene's roots
    } else if (resolveBase) {
        if (path.empty() || path == ".") return resolveBase->IsDestroyed() ? nullptr : resolveBase;
        cur = resolveBase;
    }
    while (true) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        SceneObject* next = nullptr;
        // `cur` is null only on the first step of a path that starts at the roots.
        if (cur) {
            next = ChildNamed(*cur, part);
        } else {
            for (SceneObject* r : roots)
                if (!r->IsDestroyed() && r->GetName() == part) {
                    next = r;
                    break;
                }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) return cur;
        path = path.substr(slash + 1);
    }
}

// Returns an empty string when the reference is set to null, and a message when its form or target
// is wrong; for a found target the result is BindReference's.
std::string TreeBuilder::Resolve(const json& value, RefSlot& slot) {
    ReferenceValue r;
    if (!ParseReference(value, r)) return "expected null, {\"ref\": \"path\"} or {\"template\": \"Name\"}";
    switch (r.kind) {
        case ReferenceValue::Kind::Null:
            slot.Set(nullptr);
            return {};
        case ReferenceValue::Kind::Template: {
            SceneObject* t = Assets::GetTemplate(r.text);
            if (!t) return "unknown template \"" + r.text + "\"";
            return BindReference(t, slot, "template \"" + r.text + "\"");
        }
        case ReferenceValue::Kind::Path: {
            const bool fromScene = !r.text.empty() && r.text[0] == '/';
            // Refused before any lookup, also for parts included in a template, since `inTemplate`
            // holds for the whole load.
            if (fromScene && inTemplate)
                return "\"" + r.text + "\" starts at the scene's roots, but a template refers only to its own objects";
            SceneObject* target = FindPath(r.text);
            if (!target)
                return "dangling reference \"" + r.text + "\" (no such object in " +
                       (fromScene ? "the scene)" : "this file)");
            return BindReference(target, slot, "\"" + r.text + "\"");
        }
    }
    return {};
}

void TreeBuilder::ResolveReferences() {
    // An object left out makes references to it dangle, which may leave out more: repeat until
    // a round leaves nothing out.
    bool again = true;
    // If A refers to B and B to a missing C, the first round may pass A and then destroy B; the
    // second finds A dangling and destroys it; the third changes nothing. Another round needs an
    // object destroyed in the last one, and destroyed ones are skipped, so this ends.
    while (again) {
        again = false;
        for (const Pending& p : pending) {
            if (p.object->IsDestroyed() || p.component->IsDestroyed()) continue;
            resolveBase = p.base;
            // This mode leaves values alone, so visiting a component again in a later round does
            // no harm. The entry's own file is given so that messages name the right part.
            JsonReader refs(*p.node, p.file, p.pointer, JsonReader::Mode::References, this);
            p.component->VisitFields(refs);
            if (!refs.Ok()) {
                // One bad reference takes out the whole object, not just the component.
                Destroy(*p.object);
                again = true;
            }
        }
    }
}

}  // namespace

std::string ContentFileOf(const SceneObject& object, const std::string& otherwise) {
    // Goes up from the object itself, so with nested parts the innermost one gives the file.
    for (const Transform* t = &object.GetTransform(); t; t = t->GetParent())
        for (const auto& [root, file] : PartFiles())
            if (root.Get() == &t->GetSceneObject()) return file;
    return otherwise;
}

SceneObject* LoadTemplateObjects(const json& root, const std::string& file, std::string_view templateName,
                                 Scene& scene, const std::function<void(SceneObject&)>& onRoot) {
    LifecycleBatch batch;
    TreeBuilder b(file, scene, true);
    b.onRoot = onRoot;
    SceneObject* r = b.Build(root, "", nullptr, true, templateName, true);
    // A null root means that nothing was created, so there is nothing to resolve.
    if (r) b.ResolveReferences();
    b.Finish();
    // Resolving may have destroyed the root itself, so it is tested again.
    return r && !r->IsDestroyed() ? r : nullptr;
}

std::vector<SceneObject*> LoadSceneObjects(const json& root, const std::string& file, Scene& scene) {
    JsonReader top(root, file, "", JsonReader::Mode::Values, nullptr);
    const json* objects = top.Find("objects");
    if (root.is_object() && (!objects || !objects->is_array()))
        top.Error("objects", "expected a list of objects");
    // Reports top keys other than "objects", but these don't stop the load; only a missing or
    // malformed list does.
    top.Finish();
    if (!objects || !objects->is_array()) return {};

    std::vector<SceneObject*> built;
    LifecycleBatch batch;
    TreeBuilder b(file, scene, false);
    // An object that fails is left out and the rest are still built. The pointer matches its place
    // in the file, such as "/objects/2" for the third.
    for (size_t i = 0; i < objects->size(); i++)
        b.Build((*objects)[i], "/objects/" + std::to_string(i), nullptr, true, "SceneObject");
    b.ResolveReferences();
    b.Finish();
    for (SceneObject* r : b.roots)
        if (!r->IsDestroyed()) {
            built.push_back(r);
            // Waking waits until references are resolved, so an object that gets left out is not
            // woken here.
            batch.Wake(*r);
        }
    return built;
}

}  // namespace engine
