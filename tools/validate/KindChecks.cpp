#include "tools/validate/KindChecks.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "dock/DockBox.h"
#include "engine/core/SceneObject.h"
#include "game-data/ContentLimits.h"
#include "game-data/FieldWalk.h"
#include "game-data/GameDataChecks.h"
#include "game/WorldChecks.h"
#include "items/Item.h"
#include "items/Item_AbilityTool.h"
#include "items/Item_BookOfSecret.h"
#include "items/Item_Cooking.h"
#include "items/Item_Egg.h"
#include "items/Item_Weapon.h"
#include "spots/HoldingSpot.h"
#include "world/Area.h"
#include "world/DraggableObject.h"

namespace validate {

namespace {

using game::NumberText;

// Problems of the components of one file, each named by its object's path.
class Report {
public:
    explicit Report(std::string file) : objects(std::move(file)) {}
    void Problem(const engine::Component& at, const std::string& message) const {
        objects.Problem(at.GetSceneObject(), message);
    }
    void Count(const engine::Component& at, int value, game::CountBound bound,
               const std::string& field) const {
        if (const std::string p = game::CountProblem(value, bound, field); !p.empty()) Problem(at, p);
    }

private:
    game::ObjectReport objects;
};

void CheckTypeId(const Report& r, const engine::Component& c, int typeId, int count, const char* enumName) {
    if (const std::string p = game::CharacterObject::TypeIdProblem(typeId, count, enumName); !p.empty())
        r.Problem(c, p);
}

// A count of a character's template, the field that gives it and its bound.
struct NamedCount {
    int value;
    const char* field;
    game::CountBound bound;
};

// What humans and animals share: want chances that can draw a want, and counts within bounds.
void CheckCharacter(const Report& r, const engine::Component& c, const std::vector<float>& chances, int wants,
                    std::initializer_list<NamedCount> counts) {
    for (const std::string& p : game::CharacterObject::WantChanceProblems(chances, wants)) r.Problem(c, p);
    for (const NamedCount& n : counts) r.Count(c, n.value, n.bound, n.field);
}

void CheckHuman(const Report& r, game::Human& h) {
    using L = game::ContentLimits;
    const auto& w = h.wants;
    CheckCharacter(r, h, w.chances, game::kHumanWantTypeCount,
                   {{w.food.matchRewardTimes, "wants.food.matchRewardTimes", L::kPayments},
                    {w.brushHair.requireBrushTimes, "wants.brushHair.requireBrushTimes", L::kStrokes},
                    {w.brushTeeth.requireBrushTimes, "wants.brushTeeth.requireBrushTimes", L::kStrokes},
                    {w.rubSoap.requireRubTimes, "wants.rubSoap.requireRubTimes", L::kStrokes}});
}

void CheckAnimal(const Report& r, game::Animal& a) {
    using L = game::ContentLimits;
    const auto& w = a.wants;
    CheckCharacter(r, a, w.chances, game::kAnimalWantTypeCount,
                   {{w.food.matchRewardTimes, "wants.food.matchRewardTimes", L::kPayments},
                    {w.brush.requireTimes, "wants.brush.requireBrushTimes", L::kStrokes},
                    {w.brushTeeth.requireTimes, "wants.brushTeeth.requireBrushTimes", L::kStrokes},
                    {w.rubSoap.requireTimes, "wants.rubSoap.requireRubTimes", L::kStrokes}});
    CheckTypeId(r, a, a.data.typeId, game::kAnimalTypeCount, "AnimalType");
}

void CheckItem(const Report& r, game::Item& i) {
    CheckTypeId(r, i, i.data.typeId, game::kItemTypeCount, "ItemType");
    if (auto* book = dynamic_cast<game::item_BookOfSecret*>(&i))
        r.Count(i, book->reward.times, game::ContentLimits::kPayments, "reward.times");
    if (auto* egg = dynamic_cast<game::Item_Egg*>(&i))
        r.Count(i, egg->requireTapTimes, game::ContentLimits::kStrokes, "requireTapTimes");
    if (auto* weapon = dynamic_cast<game::Item_Weapon*>(&i); weapon && weapon->hasProjectile && !weapon->projectilePrefab)
        r.Problem(i, "Item_Weapon has hasProjectile set and no projectilePrefab; it would shoot nothing");
    std::string missing;
    if (auto* cooking = dynamic_cast<game::Item_CookingTool*>(&i)) missing = cooking->MissingPartProblem();
    if (auto* tool = dynamic_cast<game::Item_PointTool*>(&i)) missing = tool->MissingPartProblem();
    if (!missing.empty()) r.Problem(i, std::string(i.TypeName()) + " " + missing);
}

void CheckSpirit(const Report& r, game::Spirit& s) {
    CheckTypeId(r, s, s.data.typeId, game::kSpiritTypeCount, "SpiritType");
}

void CheckSpot(const Report& r, game::HoldingSpot& spot) {
    const std::vector<std::string_view> missing = spot.MissingReferences();
    if (!missing.empty()) {
        std::string fields;
        for (std::string_view m : missing) fields += (fields.empty() ? "" : ", ") + std::string(m);
        r.Problem(spot, std::string(spot.TypeName()) + " sets no " + fields +
                            "; it cannot hold anything without them");
    }
    if (const game::HoldingSpot::CapacityField capacity = spot.Capacity(); capacity.value)
        r.Count(spot, *capacity.value, game::ContentLimits::kCapacity, std::string(capacity.name));
}

void CheckDraggable(const Report& r, const game::DraggableObject& d) {
    const engine::Vector3 s = d.objectSize;
    if (s.x < 0 || s.y < 0 || s.z < 0)
        r.Problem(d, "has objectSize (" + NumberText(s.x) + ", " + NumberText(s.y) + ", " + NumberText(s.z) +
                         "); a size cannot be negative");
}

// A dock box without one of its badges, its collect point or its price parts stays inert in the
// game; name the template and the fields.
template <class Box>
void CheckDockBoxes(const Report& r, const engine::SceneObject& root) {
    for (Box* box : root.GetComponentsInChildren<Box>(true))
        if (const std::string missing = box->MissingReferences(); !missing.empty())
            r.Problem(*box, std::string(box->TypeName()) + " sets no " + missing +
                                "; the box would stay empty and inert");
}

// Every integer range of every component runs from its x up to its y.
void CheckRanges(const Report& r, engine::Component& c) {
    game::FieldWalk walk;
    walk.onRange = [&r, &c](const std::string& pointer, int x, int y) {
        if (x > y) r.Problem(c, std::string(c.TypeName()) + " " + pointer + " " + game::RangeProblem(x, y));
    };
    c.VisitFields(walk);
}

}  // namespace

void CheckKinds(const std::string& file, const engine::SceneObject& root) {
    const Report r(file);
    for (game::DraggableObject* d : root.GetComponentsInChildren<game::DraggableObject>(true)) {
        CheckDraggable(r, *d);
        if (auto* h = dynamic_cast<game::Human*>(d)) CheckHuman(r, *h);
        if (auto* a = dynamic_cast<game::Animal*>(d)) CheckAnimal(r, *a);
        if (auto* i = dynamic_cast<game::Item*>(d)) CheckItem(r, *i);
        if (auto* s = dynamic_cast<game::Spirit*>(d)) CheckSpirit(r, *s);
    }
    for (game::HoldingSpot* spot : root.GetComponentsInChildren<game::HoldingSpot>(true)) CheckSpot(r, *spot);
    for (const game::Area* area : root.GetComponentsInChildren<game::Area>(true))
        if (!(area->areaLength > 0))
            r.Problem(*area, "has areaLength " + NumberText(area->areaLength) +
                                 "; an area's length must be more than 0");
    CheckDockBoxes<game::DockPanel_HumanBox>(r, root);
    CheckDockBoxes<game::DockPanel_AnimalBox>(r, root);
    CheckDockBoxes<game::DockPanel_SpiritBox>(r, root);
    CheckDockBoxes<game::DockPanel_ItemBox>(r, root);
    CheckDockBoxes<game::DockPanel_FoodBox>(r, root);
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) CheckRanges(r, *c);
}

}  // namespace validate
