/*
 * Builds a whole discovery book from code, so that the tests of the popup and of its tabs run on
 * known records and real templates. SetUp writes the JSON content, points the engine at it, loads
 * the saved lists anew and then blanks them. A test marks records with SeeAll and Discover, builds
 * a closed book with MakeBook or a single tab with OpenTab, and reads the screen back through the
 * small query helpers. Objects are created inactive and get their references before they wake, and
 * records have to be set before a tab draws them, because drawing reads and marks them.
 */
#pragma once

// The discovery book built in code in the shell's game scene, over a small content folder of its
// own: nine humans (the third without a template, the fourth naming one that does not exist), six
// animals, two spirits, six special items (the second with a tutorial) and six special foods,
// each shown by a real character or item template. Tabs and boxes get every reference they name
// from a walk over their fields, so each field is a child object of its own.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "ui/UiSceneFixture.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/content/Assets.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameData.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"
#include "game/GameHost.h"
#include "items/Item.h"
#include "meta/BookPopup.h"
#include "meta/BookStickerTab.h"

namespace booktest {

using engine::SceneObject;
using game::GameData;

// The sticker tab as the book sees it: notes what it is asked to show and how often it wakes up.
struct StickerTabDouble : game::BookStickerTab {
    // Collection numbers in the order of the calls, repeats included, so a test can compare the
    // whole sequence, such as {1, 0}.
    std::vector<int> displayed;
    int enables = 0;
    // Notes the number and nothing else: no sticker record is read or marked here, so a new
    // sticker stays new while this tab is shown.
    void DisplayStickerData(game::StickerCollectionId collection) override {
        displayed.push_back(static_cast<int>(collection));
    }
    // Counted so that a test can compare the value before and after a tap and see whether the tab
    // was woken again.
    void EnableHook() override { enables++; }
};

// Gives every reference of a record a child object of `parent` named after the field (a touch
// item with a hit area, a text, a sprite or a bare object), each a step to the right of the last.
class ReferenceFiller : public engine::FieldVisitor {
public:
    // Keeps a reference to the parent, so the filler must not outlive it.
    explicit ReferenceFiller(SceneObject& into) : parent(into) {}
    // Nothing but references is written during the walk: the Value, Enum and Asset overrides are
    // empty, so the numbers, strings and colours of the record keep what they had.
    bool Assigns() const override { return false; }
    void Value(std::string_view, bool&) override {}
    void Value(std::string_view, int&) override {}
    void Value(std::string_view, int64_t&) override {}
    void Value(std::string_view, float&) override {}
    void Value(std::string_view, double&) override {}
    void Value(std::string_view, std::string&) override {}
    void Value(std::string_view, engine::Vector2&) override {}
    void Value(std::string_view, engine::Vector3&) override {}
    void Value(std::string_view, engine::Color&) override {}
    void Value(std::string_view, engine::Rect&) override {}
    void Enum(std::string_view, int&, std::string_view, std::span<const engine::EnumEntry>) override {}
    void Asset(std::string_view, engine::AssetName&, engine::AssetKind) override {}
    // Accepts nested records. No state is kept per record, so the references inside one become
    // children of the same parent and carry on the same row.
    bool BeginRecord(std::string_view) override { return true; }
    void EndRecord() override {}
    // Remembers the list's name for elements that come without one of their own. The size is left
    // alone, so a list gets children just for the elements it already holds, and an empty list
    // stays empty.
    bool BeginList(std::string_view name, size_t&) override {
        listName = std::string(name);
        return true;
    }
    void EndList() override { listName.clear(); }
    // Makes one child per reference and picks its component from the type the slot asks for, then
    // puts the new component, or the object itself, into the slot.
    void Reference(std::string_view name, engine::RefSlot& slot) override {
        SceneObject& o = SceneObject::Create(name.empty() ? listName : std::string(name), &parent.GetTransform());
        // With made at 2, the third reference stands at x = 120. Hit areas are 40 wide and the
        // step is 60, so neighbours in a row do not overlap.
        o.GetTransform().SetLocalPosition({60.0f * static_cast<float>(made++), 0, 0});
        // The comparison is for the exact type. A reference to a class derived from one of these
        // three falls through to the last branch.
        const std::type_info& type = slot.TargetType();
        if (type == typeid(engine::TouchItem)) {
            // The collider goes on first, so the object already has its hit area when the touch
            // item is added.
            o.AddComponent<engine::BoxCollider2D>().SetSize({40, 40});
            slot.Set(&o.AddComponent<engine::TouchItem>());
        } else if (type == typeid(engine::TextMesh)) {
            slot.Set(&o.AddComponent<engine::TextMesh>());
        } else if (type == typeid(engine::Sprite)) {
            slot.Set(&o.AddComponent<engine::Sprite>());
        } else {
            // Whatever is not one of the three types above gets the plain object. A record with a
            // reference to another component type needs a branch of its own here.
            slot.Set(&o);
        }
    }

private:
    SceneObject& parent;
    // Empty outside a list. It is a single string, so it suits lists that are not nested in one
    // another.
    std::string listName;
    // Runs on through the whole walk, lists and nested records included, so no two children of one
    // filler share a place.
    int made = 0;
};

// Starts a fresh filler for the record, so its children begin again at x = 0 of the given parent.
template <class Record>
void FillReferences(Record& record, SceneObject& parent) {
    ReferenceFiller filler(parent);
    record.VisitFields(filler);
}

// Common base of the book's tests. The pointers stay null until MakeBook has run, and they point
// to objects owned by the scene, not by the fixture.
class BookTest : public uiscene::UiContentTest {
public:
    game::BookPopup* book = nullptr;
    StickerTabDouble* stickers = nullptr;
    // The guide tab has no component of its own; the book refers to it as a bare object.
    SceneObject* guide = nullptr;
    // Filled by the listener made in SetUp, which holds a pointer to this vector. It collects from
    // SetUp on, so a test that checks its size counts all the notices up to that point.
    std::vector<std::string> bookEvents;

    // Names UiSceneTest directly, so a SetUp declared in UiContentTest would not run for these
    // tests. The content steps below take their order from one another: write, switch over, then
    // load.
    void SetUp() override {
        UiSceneTest::SetUp();
        // The templates name their components by type string, such as "Human" and "Item", so the
        // types are registered before a template is built.
        game::GameHost::RegisterComponents();
        WriteContent();
        UseOwnContent();
        // The saved lists follow this content's lists.
        GameData::Shutdown();
        // Has to follow the switch of content. The lists take their length from the configuration,
        // so HumanCharacters[8] exists because nine humans were written.
        GameData::Init(false);
        // Comes after Init, which fills the lists again.
        ForgetAll();
        auto& listener = Child("BookListener", *root).AddComponent<shelltest::BusListener>();
        listener.journal = &bookEvents;
        listener.label = "UpdateBookNotification";
        game::GameManager::StartListening(game::GameEvent::UpdateBookNotification, &listener,
                                          &shelltest::BusListener::OnEvent);
    }
    // Pastes `data` unchecked behind the name, after a comma. It must therefore hold at least one
    // JSON member, without outer braces or a leading comma. The name is used twice, for the object
    // and for the component's own data, and nothing in it is escaped.
    static std::string CharacterTemplate(const std::string& type, const std::string& name, const std::string& data) {
        return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
               R"(", "data": {"name": ")" + name + "\", " + data + "}}]}";
    }

    void WriteContent() {
        // Shared by the human, animal and spirit configurations. ItemConfig writes its rarity
        // pictures itself because it has no gender part.
        const std::string pictures = R"("gender": {"icons": ["icon_male", "icon_female"]},
            "rarityLevel": {"icons": ["rarity_0", "rarity_1", "rarity_2", "rarity_3", "rarity_4"],
                            "labels": ["label_0", "label_1", "label_2", "label_3", "label_4"]})";
        // Three global favourite foods: the apple, one with object-template index 0 and one no
        // template shows.
        const std::string favFoods =
            R"("favFoodsData": [{"typeId": 1, "prefabId": 1}, {"typeId": 1, "prefabId": 0}, {"typeId": 1, "prefabId": 9}])";
        std::string humans;
        for (int i = 0; i < 9; i++) {
            // At i = 2 the text is empty and the entry becomes a bare {}; at i = 3 it names a
            // template that is not written; at i = 4 it is "prefab": "Book_Human_4". The two odd
            // entries still take their places, so the index of a human always matches the number
            // in its name.
            const std::string prefab = i == 2 ? "" : i == 3 ? R"("prefab": "No_Such_Template")"
                                                            : R"("prefab": "Book_Human_)" + std::to_string(i) + "\"";
            humans += (i ? ", {" : "{") + prefab + "}";
            if (i != 2 && i != 3)
                content.Write("templates/Book_Human_" + std::to_string(i) + ".json",
                              CharacterTemplate("Human", "Human " + std::to_string(i),
                                                R"("gender": "Female", "rarityLevel": "Epic", "strengths": "Superstar",
                                                   "strengthLevel": 3)"));
        }
        content.Write("config/HumanConfig.json", R"({"$class": "HumanConfig", "humanCharacters": [)" + humans +
                                                     R"(], "data": {)" + pictures + ", " + favFoods + "}}");
        std::string animals, animalPrefabs;
        // Animals name no template directly. An entry holds a type and an index, and the index
        // counts into the "general" list built alongside: prefabId 4 leads to Book_Animal_4. Both
        // lists must therefore grow in the same order.
        for (int i = 0; i < 6; i++) {
            // The std::string around the separator is needed, as two plain literals cannot be
            // joined with +.
            animals += std::string(i ? ", " : "") + R"({"animalData": {"typeId": 0, "prefabId": )" + std::to_string(i) + "}}";
            animalPrefabs += std::string(i ? ", " : "") + "\"Book_Animal_" + std::to_string(i) + "\"";
            // Unlike the humans, the animals turn the global favourite foods off and bring a list
            // of their own with one entry.
            content.Write("templates/Book_Animal_" + std::to_string(i) + ".json",
                          CharacterTemplate("Animal", "Kitten " + std::to_string(i),
                                            R"("gender": "Male", "rarityLevel": "Common", "strengths": "Smart",
                                               "strengthLevel": 1, "useGlobalFavFoods": false,
                                               "favFoodsData": [{"typeId": 1, "prefabId": 1}])"));
        }
        content.Write("config/AnimalConfig.json", R"({"$class": "AnimalConfig", "animalCharacters": [)" + animals +
                                                      R"(], "prefab": {"general": [)" + animalPrefabs +
                                                      R"(]}, "data": {)" + pictures + ", " + favFoods + "}}");
        content.Write("templates/Book_Spirit_0.json",
                      CharacterTemplate("Spirit", "Wisp", R"("gender": "Female", "rarityLevel": "Legendary",
                                                             "strengths": "Magic", "strengthLevel": 5)"));
        // Two spirits share a "fairy" list of one template. Index 1 of the second spirit lies past
        // its end, so that spirit has a saved record but nothing to show it with.
        content.Write("config/SpiritConfig.json", R"({"$class": "SpiritConfig", "spiritCharacters": [
                          {"spiritData": {"typeId": 1, "prefabId": 0}}, {"spiritData": {"typeId": 1, "prefabId": 1}}],
                          "prefab": {"fairy": ["Book_Spirit_0"]}, "data": {)" + pictures + "}}");
        // Special items are general items 0 to 5; foods are food items 2 to 7 (the apple is 1).
        std::string items, itemPrefabs, foods, foodPrefabs = R"("Book_Food_0", "Book_Apple")";
        // One pass writes an item and a food. At i = 0 the item has index 0 and the food index 2,
        // because foodPrefabs already starts with two templates. At i = 5 they are 5 and 7, which
        // leaves the favourite food with index 9 outside the list.
        for (int i = 0; i < 6; i++) {
            const std::string n = std::to_string(i);
            items += std::string(i ? ", " : "") + R"({"itemData": {"typeId": 0, "prefabId": )" + n + "}}";
            itemPrefabs += std::string(i ? ", " : "") + "\"Book_Item_" + n + "\"";
            // Star levels run 1, 2, 3, 4, 5 and return to 1 at i = 5, so all five counts occur.
            content.Write("templates/Book_Item_" + n + ".json",
                          R"({"name": "Book_Item_)" + n + R"(", "components": [{"type": "Item", "data": {"name": "Wand )" +
                              n + R"(", "description": "A wand to wave", "starLevel": )" + std::to_string(i % 5 + 1) +
                              R"(, "rarityLevel": "Rare", "tutorial": ")" + (i == 1 ? "Tutorial_001" : "None") +
                              "\"}}]}");
            foods += std::string(i ? ", " : "") + R"({"foodData": {"typeId": 1, "prefabId": )" + std::to_string(i + 2) +
                     "}}";
            foodPrefabs += ", \"Book_Food_" + std::to_string(i + 2) + "\"";
            // The shown name counts from the special food's place and not from the template's
            // index: Book_Food_2 is called "Pie 0".
            content.Write("templates/Book_Food_" + std::to_string(i + 2) + ".json",
                          R"({"name": "Book_Food", "components": [{"type": "Item", "data": {"name": "Pie )" + n +
                              R"(", "description": "Sweet", "starLevel": 2}}]})");
        }
        content.Write("templates/Book_Apple.json",
                      R"({"name": "Book_Apple", "components": [{"type": "Item", "data": {"name": "Apple"}}]})");
        // Index 0 has a real template with a telling name, so a favourite food with index 0 would
        // be recognisable if a tab drew it.
        content.Write("templates/Book_Food_0.json",
                      R"({"name": "Book_Food_0", "components": [{"type": "Item", "data": {"name": "Nothing"}}]})");
        content.Write("config/ItemConfig.json", R"({"$class": "ItemConfig", "specialItems": [)" + items +
                                                    R"(], "prefab": {"general": [)" + itemPrefabs + R"(], "food": [)" +
                                                    foodPrefabs + R"(]}, "data": {"rarityLevel": {"icons":
                          ["rarity_0", "rarity_1", "rarity_2", "rarity_3", "rarity_4"], "labels":
                          ["label_0", "label_1", "label_2", "label_3", "label_4"]}}})");
        // Holds just type and index pairs; the templates they lead to are in the "food" list of
        // ItemConfig.json.
        content.Write("config/FoodConfig.json", R"({"$class": "FoodConfig", "specialFoods": [)" + foods + "]}");
        content.Write("config/StickerBookConfig.json", R"({"$class": "StickerBookConfig", "stickerCollections": [
                          {"stickers": [{"name": "Moon", "image": "sticker_moon"}]},
                          {"stickers": [{"name": "Sun", "image": "sticker_sun"}]}]})");
    }

    // A tab of kind Tab under `parent`, inactive, with its arrows and page text and `boxes` boxes.
    template <class Tab>
    Tab& MakeTab(const std::string& name, SceneObject& parent, int boxes = 4, int perPage = 4) {
        SceneObject& o = SceneObject::Create(name, &parent.GetTransform());
        // Switched off before the component is added, so the tab does not wake while its
        // references are still empty. The caller switches it on.
        o.SetActive(false);
        Tab& tab = o.AddComponent<Tab>();
        // Set apart from the number of boxes, so a test can let the two differ.
        tab.boxAmountPerPage = perPage;
        ReferenceFiller arrows(o);
        tab.pages.VisitFields(arrows, true);
        // The filler left the arrows in its row near the tab's origin. They are moved below the
        // boxes, far left and far right, so that a tap on one meets nothing else.
        tab.pages.nextUiItem->GetTransform().SetPosition({500, -300, 0});
        tab.pages.previousUiItem->GetTransform().SetPosition({-500, -300, 0});
        // The list gets its length here, because the filler never adds elements.
        tab.infoBoxes.resize(static_cast<size_t>(boxes));
        for (int b = 0; b < boxes; b++) {
            SceneObject& box = SceneObject::Create("Box" + std::to_string(b), &o.GetTransform());
            // Four boxes stand at x = -450, -150, 150 and 450.
            box.GetTransform().SetPosition({-450.0f + 300.0f * static_cast<float>(b), 100, 0});
            FillReferences(tab.infoBoxes[static_cast<size_t>(b)], box);
        }
        return tab;
    }
    // A tab on its own, awake and drawn.
    template <class Tab>
    Tab& OpenTab(int boxes = 4, int perPage = 4) {
        // The records a test wants to see must be set before this call, since switching the tab on
        // draws its page at once.
        Tab& tab = MakeTab<Tab>("Tab", *root, boxes, perPage);
        tab.GetSceneObject().SetActive(true);
        return tab;
    }

    // The book under the popups, closed, with its seven tabs; `prepare` may change it before it
    // wakes.
    game::BookPopup& MakeBook(game::BookPopup::BookTab starter = game::BookPopup::BookTab::HumanInfo) {
        SceneObject& o = Child("Book", *root);
        // Keeps the book asleep until the test calls SetActivate, which leaves time to change or
        // clear a reference.
        o.SetActive(false);
        book = &o.AddComponent<game::BookPopup>();
        book->starterTab = starter;
        book->closeUiItem = &Touchable("Close", &o, {400, 250, 0});
        // Counts the tab buttons across the calls of `parts`: they stand at x = -300, -210 and so
        // on up to 240 for the seventh, clear of the close button at 400.
        int x = 0;
        // Takes the three fields by reference and fills them in the book itself.
        auto parts = [&](const char* kind, engine::Ref<engine::TouchItem>& uiItem, engine::Ref<SceneObject>& button,
                         engine::Ref<SceneObject>& icon) {
            uiItem = &Touchable(std::string(kind) + "Button", &o, {-300.0f + 90.0f * static_cast<float>(x++), 250, 0});
            button = &Child((std::string(kind) + "Selected").c_str(), o);
            icon = &Child((std::string(kind) + "New").c_str(), o);
            // Mark and icon start hidden, so whatever a test later finds shown was switched on by
            // the book.
            button->SetActive(false);
            icon->SetActive(false);
        };
        parts("Human", book->humanInfoUiItem, book->humanInfoButton, book->humanInfoNotificationIcon);
        parts("Animal", book->animalInfoUiItem, book->animalInfoButton, book->animalInfoNotificationIcon);
        parts("Spirit", book->spiritInfoUiItem, book->spiritInfoButton, book->spiritInfoNotificationIcon);
        parts("Item", book->itemInfoUiItem, book->itemInfoButton, book->itemInfoNotificationIcon);
        parts("Food", book->foodInfoUiItem, book->foodInfoButton, book->foodInfoNotificationIcon);
        parts("Sticker", book->stickerCollectionUiItem, book->stickerCollectionButton,
              book->stickerCollectionNotificationIcon);
        parts("Guide", book->gameGuideUiItem, book->gameGuideButton, book->gameGuideNotificationIcon);
        // The five information tabs keep the default of four boxes and four entries per page, so
        // the six special items need two pages.
        book->humanInfoTab = &MakeTab<game::BookPopup_HumanInfoTab>("HumanTab", o);
        book->animalInfoTab = &MakeTab<game::BookPopup_AnimalInfoTab>("AnimalTab", o);
        book->spiritInfoTab = &MakeTab<game::BookPopup_SpiritInfoTab>("SpiritTab", o);
        book->itemInfoTab = &MakeTab<game::BookPopup_ItemInfoTab>("ItemTab", o);
        book->foodInfoTab = &MakeTab<game::BookPopup_FoodInfoTab>("FoodTab", o);
        // The sticker tab is the double, which has neither boxes nor arrows to fill, so it is made
        // by hand.
        SceneObject& stickerObject = Child("StickerTab", o);
        stickerObject.SetActive(false);
        stickers = &stickerObject.AddComponent<StickerTabDouble>();
        book->stickerCollectionTab = stickers;
        guide = &Child("GuideTab", o);
        guide->SetActive(false);
        book->gameGuideTab = guide;
        // Enters the book in the manager's table under its id, so a lookup by id finds this one.
        gm->popups.popups[static_cast<size_t>(game::GamePopupId::Book)] = book;
        return *book;
    }

    // Nothing found, nothing seen, nothing unlocked: a first run starts with its starters found.
    static void ForgetAll() {
        auto forget = [](auto& list) {
            // Resets the whole entry to its defaults and not just the two flags.
            for (auto& entry : list) entry = {};
        };
        forget(GameData::HumanCharacters);
        forget(GameData::AnimalCharacters);
        forget(GameData::SpiritCharacters);
        forget(GameData::SpecialItems);
        forget(GameData::SpecialFoods);
        // Stickers sit one level deeper, with a list in each collection.
        for (auto& collection : GameData::StickerCollections) forget(collection.Stickers);
    }
    // Every saved entry displayed: nothing is new.
    static void SeeAll() {
        auto seeAll = [](auto& list) {
            // IsDiscovered is left as it was. After ForgetAll the entries are then displayed but
            // not discovered, which does not count as new either.
            for (auto& entry : list) entry.IsDisplayed = true;
        };
        seeAll(GameData::HumanCharacters);
        seeAll(GameData::AnimalCharacters);
        seeAll(GameData::SpiritCharacters);
        seeAll(GameData::SpecialItems);
        seeAll(GameData::SpecialFoods);
        for (auto& collection : GameData::StickerCollections) seeAll(collection.Stickers);
    }
    // Discovered and not yet displayed.
    template <class Record>
    static void Discover(Record& record) {
        // Writes both flags, so it makes an entry new again even after SeeAll.
        record.IsDiscovered = true;
        record.IsDisplayed = false;
    }

    // The previews standing under a point.
    static std::vector<SceneObject*> Under(const engine::Ref<SceneObject>& point) {
        // Stays empty for a null point. Destroyed children are passed over because they can still
        // be listed under their parent.
        std::vector<SceneObject*> out;
        if (point)
            for (engine::Transform* c : point->GetTransform().Children())
                if (!c->GetSceneObject().IsDestroyed() && c->GetSceneObject().ActiveSelf())
                    out.push_back(&c->GetSceneObject());
        return out;
    }
    // Looks at the object's own flag, so an object switched on under a hidden parent counts as
    // shown. A null reference counts as hidden.
    static bool Shown(const engine::Ref<SceneObject>& o) { return o && o->ActiveSelf(); }
    template <class Box>
    static int StarsShown(const Box& box) {
        int n = 0;
        // The list holds pointers, so the references are looked at in place and not copied.
        for (const auto* s : {&box.starIcon1, &box.starIcon2, &box.starIcon3, &box.starIcon4, &box.starIcon5})
            n += Shown(*s) ? 1 : 0;
        return n;
    }
    template <class Box>
    static int BoxesShown(const std::vector<Box>& boxes) {
        // Counts the boxes whose own object is on; a box without an object adds nothing.
        int n = 0;
        for (const Box& b : boxes) n += Shown(b.boxObject) ? 1 : 0;
        return n;
    }
};

}  // namespace booktest
