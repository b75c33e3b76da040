/*
 * Checks built content against the rules of the world and reports each breach without changing
 * anything. CheckWorldObjects is the entry for one root: CheckObjects gathers the components below
 * it by type and gives each to its check, and a World leads on to its areas, their placement and
 * their spots. Messages go through an ObjectReport, which adds the file and the object's path. The
 * validator reaches the same entry through RegisterWorldChecks, and CheckWorldContent runs it over
 * the templates and scenes of the content root.
 */
#include "game/WorldChecks.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/content/Assets.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/Validator.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/TouchItem.h"
#include "game-data/AnimalConfig.h"
#include "game-data/ContentLimits.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "items/Item_Toy.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"
#include "world/ObjectPlugin_OnClick.h"
#include "world/World.h"
#include "world/WorldGeometry.h"

namespace game {

// %g keeps six significant digits and drops trailing zeros, so 0.5 stays 0.5 and 12.345678 becomes
// 12.3457.
std::string NumberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// ContentFileOf gets both the object and the report's file, and its answer is the file that the
// message is filed under.
void ObjectReport::Problem(const engine::SceneObject& object, const std::string& message) const {
    engine::ContentErrors::Report(engine::ContentFileOf(object, file), "",
                                  "\"" + engine::ObjectPath(object) + "\" " + message);
}

namespace {

using Report = ObjectReport;

// Returns the names without extension of the .json files directly in the folder; subfolders are
// not entered. A missing folder gives an empty list. The names are sorted because directory
// iteration has no set order, and reports should come in the same order on each run.
std::vector<std::string> JsonNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(engine::Assets::ContentRoot()) / folder;
    if (!std::filesystem::is_directory(dir, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The depth is the z of the collider's own transform, and both ends of the range count as inside.
// Tag, trigger flag, layer and depth must all hold for the same collider.
bool IsField(const engine::Collider2D& c) {
    const engine::SceneObject& o = c.GetSceneObject();
    const float z = c.GetTransform().GetPosition().z;
    return o.CompareTag("Field") && c.IsTrigger() &&
           o.GetLayer() == engine::Assets::Settings().NameToLayer("PhysicalObject") &&
           z >= WorldGeometry::kFieldMinDepth && z <= WorldGeometry::kFieldMaxDepth;
}

// The member pointer `id` selects the id field, so one loop serves all five spot types. Each id
// must equal its index: with ids 0, 2, 1 entries 1 and 2 are both reported, and with 0, 0 only the
// second is. An empty entry is reported on the area, as there is no spot to name.
template <class Spot>
void CheckSpotIds(const Report& r, const Area& area, const std::vector<engine::Ref<Spot>>& spots,
                  int Spot::*id, const char* list) {
    for (size_t i = 0; i < spots.size(); i++) {
        const Spot* spot = spots[i].Get();
        if (!spot) {
            r.Problem(area.GetSceneObject(),
                      std::string("has an empty entry ") + std::to_string(i) + " in " + list);
        } else if (spot->*id != static_cast<int>(i)) {
            r.Problem(spot->GetSceneObject(), "is entry " + std::to_string(i) + " of " + list +
                                                  " but its id is " + std::to_string(spot->*id) +
                                                  "; a saved spot id names the entry");
        }
    }
}

// Every object placed in an area stands within its length, where the camera shows it and the
// area's range test counts it as inside: a draggable object with its width (its base x and its
// left and right extents), a fixed object at its position.
void CheckPlacement(const Report& r, const Area& area) {
    // Positions are compared in the area's own space, so where the area itself stands in the world
    // does not matter. The messages also give the local x, which is relative to the direct parent
    // and can differ from the compared value.
    const engine::Transform& space = area.AreaSpace();
    const std::string length = NumberText(area.AreaLength());
    if (const engine::Transform* objects = area.DraggableObjectParent())
        for (const engine::Transform* child : objects->Children()) {
            DraggableObject* d = child->GetSceneObject().GetComponent<DraggableObject>();
            if (!d) continue;
            const float x = space.InverseTransformPoint(d->GetBasePosition()).x;
            // With a base x of 10, a left extent of 2 and a right extent of 3, the object covers 8
            // to 13, and that whole span has to fit.
            const float left = x - d->GetLeftExtents(false), right = x + d->GetRightExtents(false);
            if (!area.SpansWithinLength(left, right))
                r.Problem(child->GetSceneObject(),
                          "stands outside its area: at position x " +
                              NumberText(child->GetLocalPosition().x) + " it covers " + NumberText(left) +
                              " to " + NumberText(right) + ", but the area's areaLength is " + length);
        }
    if (const engine::Transform* environment = area.EnvironmentParent())
        for (const engine::Transform* child : environment->Children()) {
            const float x = space.InverseTransformPoint(child->GetPosition()).x;
            // A fixed object is tested as a span of no width, so its picture may reach past the
            // edge without a report.
            if (!area.SpansWithinLength(x, x))
                r.Problem(child->GetSceneObject(), "stands outside its area: at position x " +
                                                       NumberText(child->GetLocalPosition().x) +
                                                       " it is at " + NumberText(x) +
                                                       ", but the area's areaLength is " + length);
        }
}

void CheckArea(const Report& r, const Area& area, int index) {
    const engine::SceneObject& object = area.GetSceneObject();
    if (area.areaId != index)
        r.Problem(object, "is entry " + std::to_string(index) + " of the world's areas but has areaId " +
                              std::to_string(area.areaId));
    if (object.ActiveSelf())
        r.Problem(object, "is active at load; an area wakes when the world first shows it");
    // Each parent is paired with its field name for the message. IsInParent takes a reference, so
    // a parent that is not set is reported first and not tested further.
    for (auto [field, parent] : {std::pair{"effectParent", area.EffectParent()},
                                 {"environmentParent", area.EnvironmentParent()},
                                 {"draggableObjectParent", area.DraggableObjectParent()}}) {
        if (!parent)
            r.Problem(object, std::string("sets no ") + field);
        else if (!area.IsInParent(*parent))
            r.Problem(object, std::string("has its ") + field + " outside the area");
    }
    const auto colliders = object.GetComponentsInChildren<engine::Collider2D>(true);
    // One matching collider anywhere among those found is enough. The depths in the message are
    // plain text, so they must be kept in step with the WorldGeometry constants that IsField uses.
    if (std::none_of(colliders.begin(), colliders.end(),
                     [](const engine::Collider2D* c) { return IsField(*c); }))
        r.Problem(object,
                  "has no ground: a trigger tagged \"Field\" on \"PhysicalObject\" at a depth of 150 to 250");
    CheckPlacement(r, area);
    CheckSpotIds(r, area, area.idleSpots, &IdleSpot::idleSpotId, "idleSpots");
    CheckSpotIds(r, area, area.clingSpots, &ClingSpot::clingSpotId, "clingSpots");
    CheckSpotIds(r, area, area.sitSpots, &SitSpot::sitSpotId, "sitSpots");
    CheckSpotIds(r, area, area.sleepSpots, &SleepSpot::sleepSpotId, "sleepSpots");
    CheckSpotIds(r, area, area.waterAreas, &WaterArea::waterAreaId, "waterAreas");
}

void CheckWorld(const Report& r, const World& world) {
    // A wrong count does not end the check: the entries that exist are still walked, so one run
    // shows the count and the faults of single areas together.
    if (world.areas.size() != static_cast<size_t>(kAreaIdCount))
        r.Problem(world.GetSceneObject(), "holds " + std::to_string(world.areas.size()) +
                                              " areas; expected " + std::to_string(kAreaIdCount) +
                                              ", one per AreaId in order");
    for (size_t i = 0; i < world.areas.size(); i++) {
        if (const Area* area = world.areas[i].Get())
            CheckArea(r, *area, static_cast<int>(i));
        else
            r.Problem(world.GetSceneObject(), "has an empty entry " + std::to_string(i) + " in areas");
    }
}

// A character or special item id names an entry of its configuration list (or is -1).
template <class Count>
void CheckId(const Report& r, const engine::SceneObject& object, int id, Count count, const char* what) {
    // With 12 entries, -1 and 0 to 11 pass, while -2 and 12 are reported. The count is cast to int
    // because a comparison with an unsigned size would turn -1 into a huge number and report it.
    if (id < -1 || id >= static_cast<int>(count()))
        r.Problem(object, std::string("has ") + what + " " + std::to_string(id) +
                              ", but the configuration lists " + std::to_string(count()));
}

void CheckDraggable(const Report& r, DraggableObject& d) {
    const engine::SceneObject& object = d.GetSceneObject();
    if (!d.uiItem) r.Problem(object, "sets no uiItem; it cannot be touched");
    if (!d.objectRigidbody) r.Problem(object, "sets no objectRigidbody");
    if (!d.objectCollider) r.Problem(object, "sets no objectCollider");
    // The detector is tested before its collider is read, so an unset detector is not followed.
    // Both cases share one message.
    if (!d.physicalDetector || !d.physicalDetector->detectorCollider)
        r.Problem(object, "sets no physicalDetector with a detectorCollider; it cannot rest on the ground");
    // The id sits in the data of the concrete type, so each cast finds out whether its list
    // applies. A draggable object of none of these four types gets only the reference checks
    // above.
    if (auto* h = dynamic_cast<Human*>(&d))
        CheckId(
            r, object, h->data.humanCharacterId, [] { return HumanConfig::HumanCharacters().size(); },
            "humanCharacterId");
    if (auto* a = dynamic_cast<Animal*>(&d))
        CheckId(
            r, object, a->data.animalCharacterId, [] { return AnimalConfig::AnimalCharacters().size(); },
            "animalCharacterId");
    if (auto* s = dynamic_cast<Spirit*>(&d))
        CheckId(
            r, object, s->data.spiritCharacterId, [] { return SpiritConfig::SpiritCharacters().size(); },
            "spiritCharacterId");
    if (auto* i = dynamic_cast<Item*>(&d))
        CheckId(
            r, object, i->data.specialItemId, [] { return ItemConfig::SpecialItems().size(); },
            "specialItemId");
}

void CheckWater(const Report& r, const WaterArea& w) {
    // The row count is judged only for a positive height, hence the early return.
    if (w.deep <= 0) {
        r.Problem(w.GetSceneObject(), "sets deep " + NumberText(w.deep) +
                                          "; the height of a row of the water must be more than 0");
        return;
    }
    // The count stays a double, so a very small `deep` cannot overflow an integer here; %.0f
    // prints it without decimals. A count equal to the limit passes.
    const double rows = w.RowCount();
    if (rows > ContentLimits::kMaxWaterRows) {
        char text[96];
        std::snprintf(text, sizeof text,
                      ", which cuts its waterSpace into %.0f rows; a water has at most %.0f", rows,
                      ContentLimits::kMaxWaterRows);
        r.Problem(w.GetSceneObject(), "sets deep " + NumberText(w.deep) + text);
    }
}

void CheckObjects(const Report& r, const engine::SceneObject& root) {
    // Areas are checked only through a World's list, since the expected areaId is the index there.
    // An area in a template without a World gets no area check, though its water areas and
    // draggable objects are still found by the passes below.
    for (World* w : root.GetComponentsInChildren<World>(true)) CheckWorld(r, *w);
    for (const WaterArea* w : root.GetComponentsInChildren<WaterArea>(true)) CheckWater(r, *w);
    for (DraggableObject* d : root.GetComponentsInChildren<DraggableObject>(true)) CheckDraggable(r, *d);
    // ContentProblems gives texts that complete the sentence begun with "has ", and one component
    // can yield several reports.
    for (const ObjectPlugin_OnClick* p : root.GetComponentsInChildren<ObjectPlugin_OnClick>(true))
        for (const std::string& problem : p->ContentProblems())
            r.Problem(p->GetSceneObject(), "has " + problem);
    for (const Item_Toy* t : root.GetComponentsInChildren<Item_Toy>(true))
        for (const std::string& problem : t->ContentProblems())
            r.Problem(t->GetSceneObject(), "has " + problem);
}

}  // namespace

void CheckWorldObjects(const std::string& file, const engine::SceneObject& root) {
    CheckObjects(Report(file), root);
}

void CheckWorldContent() {
    // Without a current engine this returns silently, so a run with no reports proves nothing
    // unless an engine exists.
    if (!engine::Engine::CurrentOrNull()) return;
    // A template that GetTemplate does not return is passed over here without a report from this
    // function.
    for (const std::string& name : JsonNames("templates"))
        if (const engine::SceneObject* t = engine::Assets::GetTemplate(name))
            CheckWorldObjects(engine::Assets::PathOf("templates", name), *t);
    // Templates are fetched and checked in this function, while for scenes CheckScene gets the
    // check as a callback.
    for (const std::string& name : JsonNames("scenes")) engine::Assets::CheckScene(name, CheckWorldObjects);
}

void RegisterWorldChecks() {
    engine::Validator::AddObjectCheck(CheckWorldObjects);
}

}  // namespace game
