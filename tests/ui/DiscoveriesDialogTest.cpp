/*
 * Drives a real DiscoveriesDialog on simulated time, with config and template files written by the
 * test, and checks what it displays, when it hides and whom it tells. SetUp writes and loads that
 * content, puts a recording book into the popup table and builds the dialog from parts made in
 * code. The tests then announce discoveries, advance the clock or tap a control, and read back the
 * text, sprites, spawned previews and completion count. Previews and book are test doubles that
 * note the calls they get.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "app/PoolManager.h"
#include "engine/content/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"
#include "ui/MetaServices.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/WorldSeams.h"

using game::DiscoveriesDialog;
using Kind = game::DiscoveriesDialog::DiscoveryKind;

namespace {

// A character or item as the dialog sees it; notes the calls it gets.
struct PreviewStandIn : game::DiscoveryPreview {
    std::string dataName;
    game::RarityLevel rarity = game::RarityLevel{};
    bool locked = false;
    bool previewed = false;
    void LockMode() override { locked = true; }
    // Stores the argument, not the mere fact of the call, so previewed stays false when the dialog
    // asks for a still preview.
    void PreviewState(bool animate) override { previewed = animate; }
    std::string DataName() const override { return dataName; }
    game::RarityLevel DataRarityLevel() const override { return rarity; }
    void VisitFields(engine::FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        engine::Visit(v, "dataName", dataName);
        engine::Visit(v, "rarity", rarity);
    }
};

// The book as the dialog sees it; notes the entry it was last asked to show.
struct RecordingBook : game::BookService {
    enum class Tab { None, Human, Animal, Spirit, Item, Food, Sticker };
    Tab displayedTab = Tab::None;
    int displayedIndex = -1;
    bool HasNotification() const override { return false; }
    void DisplayHumanData(int index) override { Display(Tab::Human, index); }
    void DisplayAnimalData(int index) override { Display(Tab::Animal, index); }
    void DisplaySpiritData(int index) override { Display(Tab::Spirit, index); }
    void DisplayItemData(int index) override { Display(Tab::Item, index); }
    void DisplayFoodData(int index) override { Display(Tab::Food, index); }
    void DisplayStickerData(game::StickerCollectionId collection) override {
        Display(Tab::Sticker, static_cast<int>(collection));
    }
    void Display(Tab tab, int index) {
        displayedTab = tab;
        displayedIndex = index;
    }
};

// Joins raw strings without escaping, so both arguments must be free of quotes and backslashes.
// The rarity is fixed at Rare, which the kinds test sees as r2, the third configured icon.
std::string PreviewTemplate(const std::string& name, const std::string& dataName) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "PreviewStandIn", "dataName": ")" +
           dataName + R"(", "rarity": "Rare"}]})";
}

// Configuration with one usable entry of each kind and some that cannot be shown.
class DiscoveriesTest : public uiscene::UiContentTest {
public:
    DiscoveriesDialog* dialog = nullptr;
    RecordingBook* book = nullptr;
    int completions = 0;
    // Adds one listener per call. The kinds test calls it once per case and still expects a count
    // of 1, which holds because the hide or rejection of the case before has emptied the list.
    void Listen() {
        dialog->OnComplete.AddFunction(nullptr, [this] { completions++; });
    }

    // The component name has to be registered before a template naming it is spawned, and the
    // files written before UseOwnContent and the making of the dialog.
    void SetUp() override {
        UiSceneTest::SetUp();
        engine::ComponentRegistry::Register<PreviewStandIn>("PreviewStandIn");
        // A fragment that leaves its outer object open; the configs that use it add the closing
        // brace.
        const std::string icons = R"("data": {"rarityLevel": {"icons": ["r0", "r1", "r2", "r3", "r4"]}})";
        // Entry 0 is usable, entry 1 names no template, and entry 2 names one that is never
        // written, so 1 and 2 must be rejected for different reasons.
        content.Write("config/HumanConfig.json",
                      R"({"$class": "HumanConfig", "humanCharacters": [{"prefab": "Preview_Human"}, {},
                          {"prefab": "No_Such_Template"}], )" +
                          icons + "}");
        // The prefabId is an index into the template list of the animal's type. The list has one
        // name, so the second animal, with prefabId 5, points past its end.
        content.Write("config/AnimalConfig.json", R"({"$class": "AnimalConfig", "animalCharacters": [
                          {"animalData": {"typeId": 0, "prefabId": 0}}, {"animalData": {"typeId": 0, "prefabId": 5}}],
                          "prefab": {"general": ["Preview_Animal"]}, )" +
                                                      icons + "}");
        content.Write("config/SpiritConfig.json", R"({"$class": "SpiritConfig", "spiritCharacters": [
                          {"spiritData": {"typeId": 1, "prefabId": 0}}], "prefab": {"fairy": ["Preview_Spirit"]}, )" +
                                                      icons + "}");
        // Holds the templates for food as well: the one entry of FoodConfig has typeId 1 and finds
        // Preview_Food in the food list here, so the food case needs both files.
        content.Write("config/ItemConfig.json", R"({"$class": "ItemConfig",
                          "specialItems": [{"itemData": {"typeId": 0, "prefabId": 0}}],
                          "prefab": {"general": ["Preview_Item"], "food": ["Preview_Food"]}})");
        content.Write("config/FoodConfig.json", R"({"$class": "FoodConfig",
                          "specialFoods": [{"foodData": {"typeId": 1, "prefabId": 0}}]})");
        content.Write("config/StickerBookConfig.json",
                      R"({"$class": "StickerBookConfig", "stickerCollections": [
                          {"stickers": [{"name": "Moon", "image": "sticker_moon"}, {"name": "Star", "image": "sticker_star"}]}]})");
        // The data names differ from the template names, so a text such as "discover a Duchess"
        // proves that the name was read from the spawned preview.
        content.Write("templates/Preview_Human.json", PreviewTemplate("Preview_Human", "Duchess"));
        content.Write("templates/Preview_Animal.json", PreviewTemplate("Preview_Animal", "Cat"));
        content.Write("templates/Preview_Spirit.json", PreviewTemplate("Preview_Spirit", "Fairy"));
        content.Write("templates/Preview_Item.json", PreviewTemplate("Preview_Item", "Orb"));
        content.Write("templates/Preview_Food.json", PreviewTemplate("Preview_Food", "Pie"));
        UseOwnContent();

        engine::SceneObject& bookObject = Child("Book", *root);
        bookObject.SetActive(false);
        book = &bookObject.AddComponent<RecordingBook>();
        gm->popups.popups[static_cast<size_t>(game::GamePopupId::Book)] = book;

        dialog = &Make<DiscoveriesDialog>(
            "Discoveries",
            [this](DiscoveriesDialog& d) {
                engine::SceneObject& o = d.GetSceneObject();
                d.showPosition = {0, 0, 0};
                d.hidePosition = {0, -1000, 0};
                d.closeUiItem = &Touchable("Close", &o, {300, 0, 0});
                d.viewUiItem = &Touchable("View", &o, {200, 0, 0});
                d.displayPoint = &Child("Display", o);
                d.rarityIcon = &Child("Rarity", o).AddComponent<engine::Sprite>();
                d.stickerImage = &Child("Sticker", o).AddComponent<engine::Sprite>();
                d.discoveryText = &Text("Text", o);
                d.discoveryHumanLoopEffect = &Child("HumanLoop", o).AddComponent<engine::ParticleEffect>();
                d.discoveryStickerLoopEffect =
                    &Child("StickerLoop", o).AddComponent<engine::ParticleEffect>();
                // A looping effect does not run out by itself, so when a test finds it stopped,
                // the dialog has stopped it.
                for (auto* e : {d.discoveryHumanLoopEffect.Get(), d.discoveryStickerLoopEffect.Get()})
                    e->SetLooping(true);
                d.discoveryHumanShotSound = {"Click"};
            },
            root);
        hud->discoveriesDialog = dialog;
    }
    std::string Shown() const { return dialog->discoveryText->GetText(); }
    // Skips destroyed children, which may still be listed. A preview given back to its pool must
    // have left this parent to drop out.
    std::vector<PreviewStandIn*> Previews() const {
        std::vector<PreviewStandIn*> out;
        for (engine::Transform* c : dialog->displayPoint->GetTransform().Children())
            if (!c->GetSceneObject().IsDestroyed())
                out.push_back(c->GetSceneObject().GetComponent<PreviewStandIn>());
        return out;
    }
};

// Starts each case with a human on display and one listener waiting, so it also checks what
// becomes of the old content. A rejection must clear the earlier human, not keep it.
TEST_F(DiscoveriesTest, EachKindIsShownOrRejected) {
    struct Case {
        const char* name;
        std::function<void(DiscoveriesDialog&)> call;
        bool accepted;
        std::string text;
        std::string rarity = "blank";
    };
    const Case cases[] = {
        {"human", [](DiscoveriesDialog& d) { d.DiscoveryHuman(0); }, true, "Wow!! You discover a Duchess.",
         "r2"},
        {"human without template", [](DiscoveriesDialog& d) { d.DiscoveryHuman(1); }, false, ""},
        {"human whose template is missing", [](DiscoveriesDialog& d) { d.DiscoveryHuman(2); }, false, ""},
        {"human past the list", [](DiscoveriesDialog& d) { d.DiscoveryHuman(3); }, false, ""},
        {"human before the list", [](DiscoveriesDialog& d) { d.DiscoveryHuman(-1); }, false, ""},
        {"animal", [](DiscoveriesDialog& d) { d.DiscoveryAnimal(0); }, true, "Wow!! You discover a Cat.",
         "r2"},
        {"animal past its templates", [](DiscoveriesDialog& d) { d.DiscoveryAnimal(1); }, false, ""},
        {"spirit", [](DiscoveriesDialog& d) { d.DiscoverySpirit(0); }, true, "Wow!! You discover a Fairy.",
         "r2"},
        {"spirit past the list", [](DiscoveriesDialog& d) { d.DiscoverySpirit(1); }, false, ""},
        {"item", [](DiscoveriesDialog& d) { d.DiscoveryItem(0); }, true, "Wow!! You discover a Orb."},
        {"food", [](DiscoveriesDialog& d) { d.DiscoveryFood(0); }, true, "Cool!! You cook a Pie success."},
        {"food past the list", [](DiscoveriesDialog& d) { d.DiscoveryFood(1); }, false, ""},
        {"sticker", [](DiscoveriesDialog& d) { d.DiscoverySticker(game::StickerCollectionId{}, 1); }, true,
         "Cool!! You discover a Star sticker."},
        {"sticker past its collection",
         [](DiscoveriesDialog& d) { d.DiscoverySticker(game::StickerCollectionId{}, 2); }, false, ""},
        {"sticker of a collection not configured",
         [](DiscoveriesDialog& d) { d.DiscoverySticker(static_cast<game::StickerCollectionId>(5), 0); },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->DiscoveryHuman(0);  // something shown before, with a listener
        Listen();
        completions = 0;
        c.call(*dialog);
        EXPECT_EQ(dialog->discoveryKind != Kind::Idle, c.accepted);
        EXPECT_EQ(Shown(), c.text);
        EXPECT_EQ(dialog->rarityIcon->CurrentSpriteName(), c.rarity);
        const auto previews = Previews();
        // A sticker is shown as a flat image, so it spawns nothing. For the other accepted kinds
        // exactly one preview may remain, which proves that the human shown before is gone.
        const bool spawns = c.accepted && dialog->discoveryKind != Kind::Sticker;
        ASSERT_EQ(previews.size(), spawns ? 1u : 0u);
        if (spawns) {
            EXPECT_TRUE(previews[0]->locked);
            EXPECT_TRUE(previews[0]->previewed);
            EXPECT_EQ(previews[0]->GetTransform().GetLocalPosition(), engine::Vector3(0, 0, 0));
        }
        EXPECT_EQ(dialog->stickerImage->CurrentSpriteName(),
                  c.accepted && dialog->discoveryKind == Kind::Sticker ? "sticker_star" : "blank");
        // A rejection drops the listeners untold; a replacement keeps them for the next hide.
        EXPECT_EQ(dialog->OnComplete.HasListeners(), c.accepted);
        EXPECT_EQ(completions, 0);
        // Show is never called in this test, yet an accepted discovery must tell its listener at
        // this hide; after a rejection nobody is left to tell.
        dialog->Hide(false);
        EXPECT_EQ(completions, c.accepted ? 1 : 0);
    }
}

// The timeout is about 5 s from the last discovery. The animal comes at 3 s; at 7.8 s the dialog
// is still up, which the human's own timeout would not have allowed, and at 8.1 s it is gone.
TEST_F(DiscoveriesTest, HidesItselfAfterTheLastCallAndTellsItsListenersOnce) {
    Listen();
    dialog->DiscoveryHuman(0);
    dialog->Show(true);
    EXPECT_TRUE(dialog->discoveryHumanLoopEffect->IsPlaying());
    eng.Advance(3);
    dialog->DiscoveryAnimal(0);  // replaces the human; the timeout starts again
    EXPECT_FALSE(dialog->discoveryHumanLoopEffect->IsPlaying());
    EXPECT_EQ(Previews().size(), 1u);
    eng.Advance(4.8f);
    EXPECT_TRUE(dialog->IsDisplaying());
    EXPECT_EQ(completions, 0);
    eng.Advance(0.3f);
    EXPECT_FALSE(dialog->IsDisplaying());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dialog->discoveryKind, Kind::Idle);
    EXPECT_TRUE(Previews().empty());
    // Longer than a whole timeout, so a timer left over from the human or the animal would tell
    // the listener again here.
    eng.Advance(6);
    EXPECT_EQ(completions, 1);
}

// Index 7 lies past the three configured humans. The empty dialog is still there at 4.9 s and gone
// at 5.1 s.
TEST_F(DiscoveriesTest, AnEmptyDialogShownAfterARejectionGoesAwayToo) {
    dialog->DiscoveryHuman(7);
    dialog->Show(false);
    EXPECT_EQ(Shown(), "");
    eng.Advance(4.9f);
    EXPECT_TRUE(dialog->IsDisplaying());
    eng.Advance(0.2f);
    EXPECT_FALSE(dialog->IsDisplaying());
}

TEST_F(DiscoveriesTest, CloseStopsTheEffectAndGivesThePreviewBack) {
    engine::SceneObject* human = engine::Assets::GetTemplate("Preview_Human");
    // The pool must exist before the discovery, so that the preview is taken from it. Its count
    // goes from 1 to 0 while shown and back to 1 after the close.
    game::PoolManager::CreatePool(human, 1);
    dialog->DiscoveryHuman(0);
    dialog->Show(false);
    ASSERT_EQ(Previews().size(), 1u);
    EXPECT_EQ(game::PoolManager::CountPooled(human), 0);
    Tap(*dialog->closeUiItem);
    EXPECT_FALSE(dialog->IsDisplaying());
    EXPECT_FALSE(dialog->discoveryHumanLoopEffect->IsAlive());
    EXPECT_TRUE(Previews().empty());
    EXPECT_EQ(game::PoolManager::CountPooled(human), 1);
}

TEST_F(DiscoveriesTest, ViewOpensTheBookAtTheEntryOrOnlyHidesWithoutABook) {
    dialog->DiscoverySticker(game::StickerCollectionId{}, 1);
    dialog->Show(false);
    Tap(*dialog->viewUiItem);
    EXPECT_TRUE(book->IsActivate());
    EXPECT_EQ(book->displayedTab, RecordingBook::Tab::Sticker);
    // The index is that of the collection, 0, not of the sticker, which was number 1.
    EXPECT_EQ(book->displayedIndex, 0);
    EXPECT_FALSE(dialog->IsDisplaying());

    book->SetActivate(false);
    book->displayedTab = RecordingBook::Tab::None;
    // The book stays in the popup table; the dialog loses its own pointer and must not look the
    // book up again.
    dialog->bookPopup = nullptr;
    dialog->DiscoveryAnimal(0);
    dialog->Show(false);
    // One second is also well short of the timeout, so the dialog is still up to be tapped.
    eng.Advance(1.0f);  // the view control's own cooldown is not the dialog's
    Tap(*dialog->viewUiItem);
    EXPECT_FALSE(book->IsActivate());
    EXPECT_EQ(book->displayedTab, RecordingBook::Tab::None);
    EXPECT_FALSE(dialog->IsDisplaying());
}

}  // namespace
