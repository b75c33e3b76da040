/*
 * Follows content references outward from the scenes and reports those that lead to no table
 * entry, template or sprite. GatherPlaced runs on the roots the validator builds and saves what
 * scene objects refer to in one static Placed record. CheckReach later takes that record as the
 * start of a breadth-first walk, using Gatherer again on each template it reaches, so it depends
 * on the scenes having been gathered first. Missing templates are reported at the configuration
 * entry that names them where ConfigEntries finds one. Sprite names and the shop's entries are
 * checked separately and share none of that state.
 */
#include "tools/validate/ReachChecks.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/content/Assets.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/ContentRead.h"
#include "engine/content/JsonReader.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FieldWalk.h"
#include "game-data/GameDataChecks.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "fixed-objects/ItemSpawner.h"
#include "fixed-objects/Mine.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "items/Item_BookOfSecret.h"
#include "items/Item_Chest.h"
#include "items/Item_Egg.h"
#include "items/Item_Spawner.h"
#include "items/Item_SpiritLamp.h"
#include "items/Item_Summon.h"

namespace validate {

namespace {

using game::IdentityKind;
using game::IdentityRecord;
using nlohmann::json;

// An identity that something can bring into play, and the field that names it: in a
// configuration file (`pointer` set) or on an object of a template or scene (`who` set: the
// object's path and the field).
struct Brought {
    // Gatherer fills either `pointer` or `who` and leaves the other empty. Where() and the
    // messages in CheckReach tell the two cases apart by testing `who` alone.
    IdentityKind kind;
    IdentityRecord ids;
    std::string file;
    std::string pointer;
    std::string who;

    // "\"Path\" data.pooData in /scenes/Game.json", or "/data/pooData of /config/HumanConfig.json".
    std::string Where() const { return who.empty() ? pointer + " of " + file : who + " in " + file; }
};

const char* KindName(IdentityKind kind) {
    static constexpr const char* kNames[] = {"animal", "spirit", "item"};  // in IdentityKind order
    // The enumerator's value is the index and is not range-checked, so a kind added to
    // IdentityKind needs its name here at the same position.
    return kNames[static_cast<size_t>(kind)];
}

// The table entry for an identity, from the configuration of its kind. The result can be null, and
// a non-null entry can still be none, so callers test for both before they use the name.
const game::TemplateRef* EntryOf(IdentityKind kind, const IdentityRecord& ids) {
    switch (kind) {
        case IdentityKind::Animal:
            return game::AnimalConfig::Prefab().GetPrefabRef(ids.typeId, ids.subtypeId, ids.subtype2Id,
                                                             ids.prefabId);
        case IdentityKind::Spirit:
            return game::SpiritConfig::Prefab().GetPrefabRef(ids.typeId, ids.subtypeId, ids.subtype2Id,
                                                             ids.prefabId);
        case IdentityKind::Item:
            return game::ItemConfig::Prefab().GetPrefabRef(ids);
    }
    // Reached only by a value outside the three kinds; callers treat it like an identity without
    // an entry.
    return nullptr;
}

// What the objects of one template or scene root can bring into play.
class Gatherer {
public:
    // Results are appended to `into`, which has to outlive the Gatherer. `from` is the file the
    // root came from, handed to ContentFileOf when an object's file is worked out.
    Gatherer(std::vector<Brought>& into, std::string from) : out(into), file(std::move(from)) {}

    void From(const engine::SceneObject& root) {
        for (game::Human* h : root.GetComponentsInChildren<game::Human>(true)) Human(*h);
        for (game::Animal* a : root.GetComponentsInChildren<game::Animal>(true)) Animal(*a);
        for (game::Item* i : root.GetComponentsInChildren<game::Item>(true)) Item(*i);
        // The machines that spawn items: the kitchen's spawner and the mines' finds.
        for (const game::ItemSpawner* s : root.GetComponentsInChildren<game::ItemSpawner>(true))
            Add(IdentityKind::Item, s->spawnItemData, *s, "spawnItemData");
        for (const game::Mine* m : root.GetComponentsInChildren<game::Mine>(true))
            AddAll(IdentityKind::Item, m->resultItemsData, *m, "resultItemsData");
    }

private:
    // Records a reference held by an object: `pointer` stays empty and `who` becomes the quoted
    // object path followed by the field, as in "Path" keyData.
    void Add(IdentityKind kind, const IdentityRecord& ids, const engine::Component& c,
             const std::string& field) {
        out.push_back({kind, ids, engine::ContentFileOf(c.GetSceneObject(), file), "",
                       "\"" + engine::ObjectPath(c.GetSceneObject()) + "\" " + field});
    }
    void AddConfig(IdentityKind kind, const IdentityRecord& ids, std::string_view className,
                   std::string pointer) {
        // A reference held by a configuration has no object to name, so `who` stays empty and the
        // JSON pointer says where it is.
        out.push_back({kind, ids, engine::Assets::PathOf("config", className), std::move(pointer), ""});
    }
    // Adds a whole list with the index in the field name, so the third mine find is reported as
    // resultItemsData[2]. T can be any type that is accepted as an IdentityRecord.
    template <class T>
    void AddAll(IdentityKind kind, const std::vector<T>& list, const engine::Component& c,
                const std::string& field) {
        for (size_t i = 0; i < list.size(); i++) Add(kind, list[i], c, field + "[" + std::to_string(i) + "]");
    }

    // A character's poo and the foods it asks for: its own, or its configuration's.
    template <class Config, class Data>
    void PooAndFoods(const Data& data, const engine::Component& c) {
        // Only the source in use is followed. With useGlobalPoo set, the object's own pooData is
        // ignored, so a stale value there raises no error; the foods have their own flag and are
        // decided separately.
        const auto& global = Config::Data();
        if (data.useGlobalPoo)
            AddConfig(IdentityKind::Item, global.PooData(), Config::ConfigAssetName, "/data/pooData");
        else
            Add(IdentityKind::Item, data.pooData, c, "data.pooData");
        if (data.useGlobalFavFoods) {
            const auto& foods = global.FavFoodsData();
            for (size_t i = 0; i < foods.size(); i++)
                AddConfig(IdentityKind::Item, foods[i], Config::ConfigAssetName,
                          "/data/favFoodsData/" + std::to_string(i));
        } else {
            AddAll(IdentityKind::Item, data.favFoodsData, c, "data.favFoodsData");
        }
    }

    void Human(const game::Human& h) { PooAndFoods<game::HumanConfig>(h.data, h); }

    void Animal(const game::Animal& a) {
        PooAndFoods<game::AnimalConfig>(a.data, a);
        // Disabled events are passed over, so their produceData may name something without an
        // entry. The index still counts them, which keeps the reported position that of the full
        // list.
        for (size_t i = 0; i < a.produces.events.size(); i++)
            if (a.produces.events[i].enabled)
                Add(IdentityKind::Item, a.produces.events[i].produceData, a,
                    "produces.events[" + std::to_string(i) + "].produceData");
        // The stages either side of its own: it evolves into the next and rolls back to the last.
        const auto& evolution = game::AnimalConfig::Evolution();
        const int line = evolution.GetLineIndex(a.data.Identity());
        // A negative index means the animal belongs to no evolution line, so there are no
        // neighbouring stages to add.
        if (line < 0) return;
        const auto& stages = evolution.Lines()[static_cast<size_t>(line)].Stages();
        const int stage = evolution.GetStageIndex(a.data.Identity());
        // In a line of three stages, stage 0 adds only stage 1, stage 1 adds 0 and 2, and stage 2
        // adds only 1. Stages further off are not added here: they follow when CheckReach gathers
        // from the neighbour's own template. The comparison is made in int because stage - 1 can
        // be negative.
        for (const int s : {stage - 1, stage + 1})
            if (s >= 0 && s < static_cast<int>(stages.size()))
                AddConfig(IdentityKind::Animal, stages[static_cast<size_t>(s)].AnimalData(), "AnimalConfig",
                          "/evolution/lines/" + std::to_string(line) + "/stages/" + std::to_string(s) +
                              "/animalData");
    }

    void Item(const game::Item& i) {
        for (size_t k = 0; k < i.transformations.events.size(); k++)
            if (i.transformations.events[k].enabled)
                Add(IdentityKind::Item, i.transformations.events[k].resultData, i,
                    "transformations.events[" + std::to_string(k) + "].resultData");
        // Unlike transformations, recipes are not filtered by an enabled flag, so the result of
        // each recipe must resolve.
        for (size_t k = 0; k < i.mixes.recipes.size(); k++)
            Add(IdentityKind::Item, i.mixes.recipes[k].resultData, i,
                "mixes.recipes[" + std::to_string(k) + "].resultData");
        // Special items are gathered through their base type, so these casts find the extra
        // references that each kind holds. They come on top of the transformations and mixes
        // above.
        if (const auto* egg = dynamic_cast<const game::Item_Egg*>(&i))
            AddAll(IdentityKind::Animal, egg->resultAnimalsData, i, "resultAnimalsData");
        if (const auto* lamp = dynamic_cast<const game::Item_SpiritLamp*>(&i))
            AddAll(IdentityKind::Spirit, lamp->resultSpiritsData, i, "resultSpiritsData");
        if (const auto* spawner = dynamic_cast<const game::Item_Spawner*>(&i))
            Add(IdentityKind::Item, spawner->spawnItemData, i, "spawnItemData");
        // A key chest whose key has no template can never be opened.
        if (const auto* chest = dynamic_cast<const game::Item_Chest*>(&i); chest && chest->useKeyToUnlock)
            Add(IdentityKind::Item, chest->keyData, i, "keyData");
        if (const auto* summon = dynamic_cast<const game::Item_Summon*>(&i)) {
            // Only the list that matches summonType counts; the other may hold leftovers. Any type
            // other than Animal is read as a summon of spirits.
            if (summon->summonType == game::SummonType::Animal)
                AddAll(IdentityKind::Animal, summon->resultAnimalsData, i, "resultAnimalsData");
            else
                AddAll(IdentityKind::Spirit, summon->resultSpiritsData, i, "resultSpiritsData");
        }
        if (const auto* book = dynamic_cast<const game::item_BookOfSecret*>(&i)) {
            using Secret = game::BookSecretType;
            // Just the identity that secretType selects is followed. A book with another secret
            // type adds nothing.
            if (book->secretType == Secret::Animal)
                Add(IdentityKind::Animal, book->animalData, i, "animalData");
            if (book->secretType == Secret::Item) Add(IdentityKind::Item, book->itemData, i, "itemData");
            if (book->secretType == Secret::Spirit)
                Add(IdentityKind::Spirit, book->spiritData, i, "spiritData");
        }
    }

    std::vector<Brought>& out;
    std::string file;
};

// What the scenes of the content root being validated bring into play, gathered as the
// validator builds them.
struct Placed {
    // The content root that `brought` was gathered from. Both users compare it with the current
    // root, so references from one content tree are not judged against another.
    std::string root;
    std::vector<Brought> brought;
};
Placed& PlacedNow() {
    // One record for the whole process, because GatherPlaced and CheckReach are registered as
    // separate functions and have no other way to pass the list between them.
    static Placed placed;
    return placed;
}

bool IsSceneFile(const std::string& file) {
    // rfind with position 0 tests only the start of the string, so this is a prefix match. The
    // path must spell the content root just as ContentRoot() does.
    return file.rfind(engine::Assets::ContentRoot() + "/scenes/", 0) == 0;
}

// The pointer of a canonical field as the file writes it: the last step of a template table
// written as an object keyed by names is the key that holds `value`.
std::string FilePointer(const json& file, const std::string& canonical, const std::string& value) {
    // Walks the file and the canonical pointer together, one step at a time, starting at 1 to skip
    // the leading slash. With canonical "/a/b/3", value "X" and b written as {"k": "X"}, the steps
    // a and b match, 3 is not a key of b, and the search by value gives "/a/b/k". A path that
    // cannot be followed is returned unchanged, so a report still has a pointer.
    const json* node = &file;
    std::string out;
    for (size_t from = 1; from <= canonical.size();) {
        // find returns npos on the last step; min turns that into the string's length, which also
        // lets the test below recognise the last step.
        const size_t to = std::min(canonical.find('/', from), canonical.size());
        const std::string step = canonical.substr(from, to - from);
        from = to + 1;
        if (node->is_object() && node->contains(step)) {
            // An existing key wins over the search by value, even when the key is a number.
            node = &(*node)[step];
        } else if (node->is_array() && !step.empty() &&
                   step.find_first_not_of("0123456789") == std::string::npos &&
                   std::stoul(step) < node->size()) {
            // The digits test comes before stoul, which would throw on a step that does not start
            // with a number.
            node = &(*node)[std::stoul(step)];
        } else if (node->is_object() && to == canonical.size()) {
            // If several keys hold the same value, the first in the JSON object's key order is
            // taken. The key is escaped because it may contain characters that have a meaning in a
            // pointer.
            for (auto it = node->begin(); it != node->end(); ++it)
                if (it->is_string() && it->get<std::string>() == value)
                    return out + "/" + engine::JsonPointerSegment(it.key());
            return canonical;
        } else {
            return canonical;
        }
        out += "/" + step;
    }
    return out;
}

// The configuration entries that name templates, with their pointers as the files write them.
class ConfigEntries {
public:
    ConfigEntries() {
        std::map<std::string, json> files;
        for (game::NamedTemplate& t : game::ConfigTemplateNames()) {
            // try_emplace reports whether the file is new, so each file is read once however many
            // entries it has. If the read fails, the null value stored makes FilePointer return
            // the canonical pointer.
            auto [at, added] = files.try_emplace(t.file);
            // Read already, so it parses.
            if (added && !engine::ReadJsonFile(t.file, at->second, false)) at->second = json();
            t.pointer = FilePointer(at->second, t.pointer, t.name);
            entries.push_back(std::move(t));
        }
    }
    // The first entry that names the template, or null.
    const game::NamedTemplate* Naming(const std::string& name) const {
        for (const game::NamedTemplate& t : entries)
            if (t.name == name) return &t;
        return nullptr;
    }
    const std::vector<game::NamedTemplate>& All() const { return entries; }

private:
    // Filled by the constructor and not changed afterwards, so a pointer returned by Naming stays
    // valid for as long as this object lives.
    std::vector<game::NamedTemplate> entries;
};

void GatherPlaced(const std::string& file, const engine::SceneObject& root) {
    // Roots from other files, such as templates, are not placed by themselves. They count only
    // once CheckReach gets to them from a scene.
    if (!IsSceneFile(file)) return;
    Placed& placed = PlacedNow();
    // The first scene root of a different content root discards what was gathered before; later
    // ones from the same root add to the list.
    if (placed.root != engine::Assets::ContentRoot()) placed = {engine::Assets::ContentRoot(), {}};
    Gatherer(placed.brought, file).From(root);
}

// From what is placed, every template it can bring into play, and what they bring in turn.
void CheckReach() {
    Placed& placed = PlacedNow();
    std::deque<Brought> queue;
    // If no scene was gathered for this root the queue stays empty, and missing templates then
    // appear only in the warning at the end.
    if (placed.root == engine::Assets::ContentRoot())
        queue.assign(placed.brought.begin(), placed.brought.end());
    // Cleared once copied, since GatherPlaced starts afresh only when the root changes. Without
    // this, validating the same root again would add to the earlier run's list.
    placed = {};
    const ConfigEntries entries;
    std::set<std::string> reached;
    while (!queue.empty()) {
        // A copy, because pop_front destroys the element while the messages below still need it.
        const Brought b = queue.front();
        queue.pop_front();
        const game::TemplateRef* entry = EntryOf(b.kind, b.ids);
        // This comes before the `reached` test, as without an entry there is no template name to
        // remember. Each reference to such an identity is therefore reported at its own place.
        if (entry == nullptr || entry->IsNone()) {
            engine::ContentErrors::Report(b.file, b.pointer,
                                          (b.who.empty() ? "" : b.who + " ") + "names the " +
                                              KindName(b.kind) + " " + game::PrefabName(b.kind, b.ids) +
                                              ", which has no entry in the " + KindName(b.kind) +
                                              " template tables");
            continue;
        }
        // Each template name is handled once. This ends cycles, such as an egg that hatches an
        // animal that produces the same egg, and keeps a missing template from being reported for
        // each thing that brings it.
        if (!reached.insert(entry->name).second) continue;
        if (!engine::Assets::HasTemplate(entry->name)) {
            // The error is placed at the configuration entry that names the template, and falls
            // back to the place that brings it in. The message names the latter in both cases.
            const game::NamedTemplate* at = entries.Naming(entry->name);
            engine::ContentErrors::Report(at ? at->file : b.file, at ? at->pointer : b.pointer,
                                          "no template \"" + entry->name + "\" (" +
                                              engine::Assets::PathOf("templates", entry->name) + "), but " +
                                              b.Where() + " brings it into play");
            continue;
        }
        if (const engine::SceneObject* t = engine::Assets::GetTemplate(entry->name)) {
            // Gathered into a separate list and then queued at the back, so what a template brings
            // in goes through the same tests as the placed references.
            std::vector<Brought> more;
            Gatherer(more, engine::Assets::PathOf("templates", entry->name)).From(*t);
            queue.insert(queue.end(), more.begin(), more.end());
        }
    }
    // What nothing placed reaches may be content still to come: listed, not an error.
    std::map<std::string, std::string> unreached;
    std::set<std::string> listed;
    for (const game::NamedTemplate& t : entries.All()) {
        // `reached` also holds the missing templates reported above, so a name gets the error or
        // the warning, not both. The insert stands last so that only names about to be listed are
        // recorded; a name used by several entries appears once, under the first.
        if (reached.contains(t.name) || engine::Assets::HasTemplate(t.name) || !listed.insert(t.name).second)
            continue;
        std::string& line = unreached[t.file];
        line += (line.empty() ? "" : ", ") + t.pointer + " \"" + t.name + "\"";
    }
    for (const auto& [file, line] : unreached)
        engine::Log::Warning(file +
                             ": these entries name templates that do not exist and that nothing placed "
                             "brings into play: " +
                             line);
}

// A sprite a template or scene names is one the sprite library lists (a toolkit sprite's frame
// may also be one of its registered collection's).
void CheckSprites(const std::string& file, const engine::SceneObject& root) {
    std::error_code ec;
    // Without sprites.json there is no list to compare with, so the check is skipped. The
    // error_code overload makes a failed lookup count as absent instead of throwing.
    if (!std::filesystem::exists(std::filesystem::path(engine::Assets::ContentRoot()) / "sprites.json", ec))
        return;
    const auto known = [](const std::string& name) {
        return engine::IsBlankSprite(name) || engine::Assets::SpritePictureOf(name).has_value();
    };
    const auto report = [&file](const engine::Component& c, const std::string& field,
                                const std::string& name) {
        engine::ContentErrors::Report(engine::ContentFileOf(c.GetSceneObject(), file), "",
                                      "\"" + engine::ObjectPath(c.GetSceneObject()) + "\" " +
                                          std::string(c.TypeName()) + " " + field + " names the sprite \"" +
                                          name + "\", which " + engine::Assets::ContentRoot() +
                                          "/sprites.json does not list");
    };
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(c);
        if (sprite) {
            const std::string& frame = sprite->CurrentSpriteName();
            // A frame passes if the library knows it as a picture or if the sprite's own
            // collection has it, so frames that exist only in a collection are accepted.
            if (!known(frame) && !engine::SpriteLibrary::HasFrame(sprite->GetCollection(), frame))
                report(*c, "/spriteName", frame);
        }
        game::FieldWalk walk;
        // The lambda captures this iteration's `c` and `sprite` by reference, which holds because
        // the walk is used only by the VisitFields call below, within the same iteration.
        walk.onAsset = [&](const std::string& pointer, const std::string& name, engine::AssetKind kind) {
            // A toolkit sprite's collection is a set of frames, not a picture of its own.
            if (kind != engine::AssetKind::Sprite || (sprite && pointer == "/collection")) return;
            if (!known(name)) report(*c, pointer, name);
        };
        c->VisitFields(walk);
    }
}

// ---- what the shop sells ----

// A locked entry that the dock shows from the first run and the shop sells (unlock method Buy)
// needs its template: without one the dock leaves the entry out and the shop could offer nothing.
template <class Entry, class TemplateOf>
void CheckSoldInDock(std::string_view className, const std::string& list, const std::vector<Entry>& entries,
                     TemplateOf templateOf) {
    // `list` is the JSON pointer of the array and the index completes it, so the third animal is
    // reported at /animalCharacters/2. Skipped entries still count towards the index.
    for (size_t i = 0; i < entries.size(); i++) {
        const Entry& e = entries[i];
        if (e.unlockMethod != game::UnlockMethod::Buy || !e.startInDock) continue;
        const game::TemplateRef* t = templateOf(e);
        if (t && t->Exists()) continue;
        // The template is named only when the entry refers to one that does not exist. A null or
        // none reference leaves the name out of the message.
        const std::string named = t && !t->IsNone() ? " \"" + t->name + "\"" : "";
        engine::ContentErrors::Report(engine::Assets::PathOf("config", className), list + "/" + std::to_string(i),
                                      "is sold in the dock's shop (unlockMethod Buy, startInDock) but has no "
                                      "template" +
                                          named + ", so the shop would have nothing to offer");
    }
}

void CheckShopEntries() {
    // Human entries hold their template reference themselves, while the other three hold an
    // identity that EntryOf looks up in the tables. The lambda must take the entry by reference,
    // since it returns the address of a member.
    CheckSoldInDock("HumanConfig", "/humanCharacters", game::HumanConfig::HumanCharacters(),
                    [](const auto& e) { return &e.prefab; });
    CheckSoldInDock("AnimalConfig", "/animalCharacters", game::AnimalConfig::AnimalCharacters(),
                    [](const auto& e) { return EntryOf(IdentityKind::Animal, e.animalData); });
    CheckSoldInDock("SpiritConfig", "/spiritCharacters", game::SpiritConfig::SpiritCharacters(),
                    [](const auto& e) { return EntryOf(IdentityKind::Spirit, e.spiritData); });
    CheckSoldInDock("ItemConfig", "/specialItems", game::ItemConfig::SpecialItems(),
                    [](const auto& e) { return EntryOf(IdentityKind::Item, e.itemData); });
}

}  // namespace

void RegisterReachChecks() {
    // GatherPlaced has to see the scene roots before "names that resolve" runs, as it supplies
    // that check's starting list. The other two checks rely on no earlier one here.
    engine::Validator::AddObjectCheck(GatherPlaced);
    engine::Validator::AddObjectCheck(CheckSprites);
    engine::Validator::AddCheck("names that resolve", CheckReach);
    engine::Validator::AddCheck("what the shop sells", CheckShopEntries);
}

}  // namespace validate
