#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Scene;
class SceneObject;

// Builds scene objects from object files. An object is
//   {"name": "Chair", "active": true, "tag": "Item", "layer": 9 or "Environment",
//    "position": [x, y, z], "rotation": [x, y, z] or z, "scale": [x, y, z],
//    "components": [{"type": "<registered name>", "enabled": true, ...fields}],
//    "children": [...objects]}
// or an instance of a template, {"template": "Chair", ...the same keys}: the copy takes the
// keys given; a component entry whose type the template's root already has (the n-th entry of
// a type matching the n-th such component) sets fields on it, any other entry adds one; the
// children given are added. References inside the file are paths of object names:
// {"ref": "Child/Grandchild"} from the template's root ("." is the root itself), or from the
// scene's roots ("Root/Child").
//
// An object may also stand in a file of its own, a part: {"include": "areas/Kitchen"} (and no
// other key) builds the one object of <content root>/areas/Kitchen.json in its place, as if it
// were written there, named "Kitchen" unless the part says otherwise. A part reads as a template
// does: its paths start at its own root ("." is the root itself), and a path that starts with
// "/" starts at the scene's roots ("/Root/Child"), so that a part and the file around it refer
// to each other; the file around it reaches into the part by the part's place in it. A
// template refers only to its own objects, so "/" paths are problems there. Problems inside a
// part are reported with the part's file and the JSON path within it.
//
// The tree is built with the lifecycle held back; references are resolved once every object
// exists; an object with a problem (reported with the file and JSON path) is left out with
// its subtree, and so is an object whose reference points at one left out.

// A template file: one object, named `templateName` unless it says otherwise. `onRoot` runs as
// soon as the root exists, before the rest of the file is read (so that references back to a
// template still loading find it). Null if the root itself could not be built.
SceneObject* LoadTemplateObjects(const nlohmann::json& root, const std::string& file,
                                 std::string_view templateName, Scene& scene,
                                 const std::function<void(SceneObject&)>& onRoot = {});

// A scene file: {"objects": [...]}, built into `scene` and woken there (objects in an asset
// scene never wake). Returns the roots built.
std::vector<SceneObject*> LoadSceneObjects(const nlohmann::json& root, const std::string& file, Scene& scene);

// The part file that `object` was built from: that of the nearest part root at or above it, or
// `otherwise` when it stands in no included part (for reports about built objects).
std::string ContentFileOf(const SceneObject& object, const std::string& otherwise = {});

}  // namespace engine
