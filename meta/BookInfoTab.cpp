/*
 * Draws the book's tabs for humans, animals, spirits, items and foods, a page of boxes at a time.
 * The common base does the paging: waking checks the setup, counts the pages and prepares the
 * boxes, and each page change maps every box to an entry and redraws it. The templated part fills
 * a box from a spawned preview of the entry or falls back to a placeholder, leaving out parts that
 * the kind's box does not have. Drawing has effects beyond the look: it recycles and spawns pooled
 * previews and marks records as displayed.
 */
#include "meta/BookInfoTab.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game-data/AnimalConfig.h"
#include "game-data/EnumNames.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "meta/BookPopup_CharacterInfoTabs.h"
#include "meta/BookPopup_ItemInfoTabs.h"
#include "ui/UiPreview.h"

namespace game {

// ---- paging ----

void BookInfoTab::VisitPaging(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    pages.VisitFields(v, true);
    engine::Visit(v, "boxAmountPerPage", boxAmountPerPage);
}

std::string BookInfoTab::PageSizeProblem() const {
    // Entries are numbered by the page size: with none a page, no page would hold an entry.
    if (boxAmountPerPage >= 1) return {};
    return "boxAmountPerPage is " + std::to_string(boxAmountPerPage) + "; a page must hold at least one box";
}

void BookInfoTab::AwakeHook() {
    // The page size is reported only when the references are there. Either failure leaves
    // isInitialized false, which turns the hooks and the paging below into no-ops; it must be true
    // before InitPages, whose SwitchPage tests it.
    isInitialized = pages.HasReferences(true);
    if (const std::string problem = PageSizeProblem(); isInitialized && !problem.empty()) {
        engine::Log::Error(std::string(TypeName()) + " " + engine::ObjectPath(GetSceneObject()) + ": " + problem +
                           ", so the tab stays inert");
        isInitialized = false;
    }
    if (isInitialized) InitPages();
}

void BookInfoTab::InitPages() {
    pages.pageCount = BookPages::PageCountOf(RecordCount(), boxAmountPerPage);
    // Must come before the first SwitchPage: the item tab fills its entries here, and drawing a
    // page notes each box's entry in them. Drawn first, the boxes would find the list empty and
    // the notes would be dropped.
    PrepareBoxes();
    SwitchPage(0);
}

void BookInfoTab::EnableHook() {
    if (!isInitialized) return;
    // Redrawing on each enable picks up records that changed while the tab was off.
    RefreshPage();
    pages.nextUiItem->OnClick.Add(this, &BookInfoTab::OnNextClick);
    pages.previousUiItem->OnClick.Add(this, &BookInfoTab::OnPreviousClick);
}

void BookInfoTab::DisableHook() {
    if (!isInitialized) return;
    if (engine::TouchItem* next = pages.nextUiItem.Get()) next->OnClick.Remove(this, &BookInfoTab::OnNextClick);
    if (engine::TouchItem* previous = pages.previousUiItem.Get())
        previous->OnClick.Remove(this, &BookInfoTab::OnPreviousClick);
}

void BookInfoTab::SwitchPage(int page) {
    if (isInitialized && pages.SwitchPage(page)) RefreshPage();
}

void BookInfoTab::RefreshPage() {
    const int boxes = BoxCount();
    // With 4 boxes a page, box 1 of page 2 shows entry 1 + 2 * 4 = 9. On the last page the entry
    // can run past the records; DrawInfoBox hides such a box.
    for (int b = 0; b < boxes; b++) DrawInfoBox(b, b + pages.currentPage * boxAmountPerPage);
}

void BookInfoTab::DisplayEntry(int index) {
    if (!isInitialized || pages.pageCount < 1) return;
    const int page = pages.PageOf(index, boxAmountPerPage);
    if (page >= 0 && page != pages.currentPage) SwitchPage(page);
}

// ---- box records ----

void BookBoxLook::VisitHead(engine::FieldVisitor& v) {
    engine::Visit(v, "boxObject", boxObject);
    engine::Visit(v, "displayPoint", displayPoint);
}

void BookBoxLook::VisitStars(engine::FieldVisitor& v) {
    engine::Visit(v, "starIcon1", starIcon1);
    engine::Visit(v, "starIcon2", starIcon2);
    engine::Visit(v, "starIcon3", starIcon3);
    engine::Visit(v, "starIcon4", starIcon4);
    engine::Visit(v, "starIcon5", starIcon5);
}

template <class KindIcon, bool kFavFoods>
void BookCharacterInfoBox<KindIcon, kFavFoods>::VisitFields(engine::FieldVisitor& v) {
    VisitHead(v);
    // Spirit boxes are instantiated with kFavFoods false, so this line is left out for them.
    if constexpr (kFavFoods) engine::Visit(v, "favFoodPoints", favFoodPoints);
    engine::Visit(v, "nameText", nameText);
    engine::Visit(v, "strengthsText", strengthsText);
    engine::Visit(v, "newIcon", newIcon);
    engine::Visit(v, "lockIcon", lockIcon);
    engine::Visit(v, "unlockIcon", unlockIcon);
    // The kind supplies the field's name along with the icon, since the shared template cannot
    // know it. this-> delays the lookup of the member until the kind is known.
    engine::Visit(v, KindIcon::kPlaceholderField, this->PlaceholderIcon());
    VisitStars(v);
    engine::Visit(v, "genderIcon", genderIcon);
    engine::Visit(v, "rarityLevelIcon", rarityLevelIcon);
    engine::Visit(v, "rarityLevelBadge", rarityLevelBadge);
}

template <class KindIcon>
void BookDescribedBox<KindIcon>::VisitFields(engine::FieldVisitor& v) {
    VisitHead(v);
    engine::Visit(v, "nameText", nameText);
    engine::Visit(v, "descriptionText", descriptionText);
    engine::Visit(v, "newIcon", newIcon);
    engine::Visit(v, KindIcon::kPlaceholderField, this->PlaceholderIcon());
    VisitStars(v);
}

// The item box's parts after the food box's.
void ItemBookKind::InfoBox::VisitFields(engine::FieldVisitor& v) {
    BookDescribedBox::VisitFields(v);
    engine::Visit(v, "lockIcon", lockIcon);
    engine::Visit(v, "unlockIcon", unlockIcon);
    engine::Visit(v, "rarityLevelIcon", rarityLevelIcon);
    engine::Visit(v, "rarityLevelBadge", rarityLevelBadge);
    engine::Visit(v, "tutorialUiItem", tutorialUiItem);
    engine::Visit(v, "tutorialButton", tutorialButton);
}

// ---- kinds ----

engine::SceneObject* HumanBookKind::Template(int entry) {
    return UiPreview::HumanTemplate(entry);
}
engine::SceneObject* AnimalBookKind::Template(int entry) {
    return UiPreview::AnimalTemplate(entry);
}
engine::SceneObject* SpiritBookKind::Template(int entry) {
    return UiPreview::SpiritTemplate(entry);
}
engine::SceneObject* ItemBookKind::Template(int entry) {
    return UiPreview::ItemTemplate(entry);
}
engine::SceneObject* FoodBookKind::Template(int entry) {
    return UiPreview::FoodTemplate(entry);
}

// ---- drawing ----

namespace {

constexpr const char* kUnknownName = "?????";
constexpr const char* kUnknownText = "????????";

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (engine::TextMesh* t = text.Get()) t->SetText(std::move(value));
}

void SetSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
    if (engine::Sprite* s = sprite.Get()) s->SetSprite(name);
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, hence the unsigned char. It works
    // byte by byte, so letters encoded in several bytes are not turned into capitals.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The K-th star shows from a level of K.
void ShowStars(const BookBoxLook& box, int level) {
    const engine::Ref<engine::SceneObject>* stars[] = {&box.starIcon1, &box.starIcon2, &box.starIcon3,
                                                       &box.starIcon4, &box.starIcon5};
    // Each star is set either way, so a reused box loses the stars of its last entry: level 3
    // shows stars 1 to 3 and hides 4 and 5, level 0 hides them all.
    for (int k = 1; k <= 5; k++) SetShown(*stars[k - 1], level >= k);
}

// The picture of a list of pictures at an enumeration value; "blank", with a log line naming the
// list, when the configuration has none there.
template <class E>
std::string PictureAt(const std::vector<Texture2dString>& pictures, E value, std::string_view list,
                      const engine::SceneObject& shown) {
    // The value is used as an index, so the order of the configuration's list must match the
    // enumeration.
    const int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(pictures.size())) return pictures[static_cast<size_t>(i)].name;
    engine::Log::Warning(std::string(list) + " has no picture for " + EnumNameOrNumber(value) + " of " +
                         shown.GetName() + "; the book shows \"blank\"");
    return std::string(engine::kBlankSprite);
}

// The favourite foods of a human or animal preview, one under each point while both the kind's
// global list and the preview's own list reach that far; a food without a template, or whose
// template index is 0, leaves its point empty.
template <class Config, class Info>
void SpawnFavFoods(const std::vector<engine::Ref<engine::SceneObject>>& points, const Info& info) {
    const std::vector<FoodData>& foods = info.FavFoodsData();
    // The global list counts only by its length; the foods come from the preview's own list. With
    // 3 global foods, 5 of its own and 4 points, only the first 3 points are considered.
    const size_t shown = std::min(Config::Data().favFoodsData.size(), foods.size());
    for (size_t i = 0; i < points.size() && i < shown; i++) {
        engine::SceneObject* food = ItemConfig::Prefab().GetPrefab(foods[i]);
        if (food && foods[i].prefabId != 0) UiPreview::Spawn(food, points[i].Get());
    }
}

}  // namespace

template <class Kind>
int BookInfoTabOf<Kind>::RecordCount() const {
    return static_cast<int>(Kind::Records().size());
}

template <class Kind>
void BookInfoTabOf<Kind>::VisitFields(engine::FieldVisitor& v) {
    VisitPaging(v);
    engine::Visit(v, "infoBoxes", infoBoxes);
}

template <class Kind>
void BookInfoTabOf<Kind>::DrawPlaceholder(InfoBox& box) {
    // Parts are reset one by one because the box is reused from page to page and would otherwise
    // keep the last entry's look.
    SetShown(box.newIcon, false);
    // True when the box type has this member. Parts a kind lacks, such as locks on the food box,
    // are dropped at compile time; unlockIcon is taken to come with lockIcon.
    if constexpr (requires { box.lockIcon; }) {
        SetShown(box.lockIcon, false);
        SetShown(box.unlockIcon, false);
    }
    SetShown(box.PlaceholderIcon(), true);
    ShowStars(box, 0);
    SetText(box.nameText, kUnknownName);
    if constexpr (requires { box.strengthsText; }) SetText(box.strengthsText, kUnknownText);
    if constexpr (requires { box.descriptionText; }) SetText(box.descriptionText, kUnknownText);
    const std::string blank(engine::kBlankSprite);
    if constexpr (requires { box.genderIcon; }) SetSprite(box.genderIcon, blank);
    if constexpr (requires { box.rarityLevelIcon; }) {
        SetSprite(box.rarityLevelIcon, blank);
        SetSprite(box.rarityLevelBadge, blank);
    }
    if constexpr (requires { box.tutorialUiItem; }) {
        if (engine::TouchItem* tutorial = box.tutorialUiItem.Get()) tutorial->SetEnabled(false);
        SetShown(box.tutorialButton, false);
    }
}

template <class Kind>
void BookInfoTabOf<Kind>::DrawInfoBox(int boxIndex, int entry) {
    if (boxIndex < 0 || boxIndex >= BoxCount()) return;
    // Noted before the early returns below, so a box's entry is up to date even when the box ends
    // up hidden or as a placeholder.
    NoteDrawn(boxIndex, entry);
    InfoBox& box = infoBoxes[static_cast<size_t>(boxIndex)];
    // Last drawing's previews go back to the pools.
    UiPreview::Recycle(box.displayPoint.Get());
    // Asks for size() and not just for the member, so only a box with a real list of points takes
    // this branch.
    if constexpr (requires { box.favFoodPoints.size(); })
        for (const auto& point : box.favFoodPoints) UiPreview::Recycle(point.Get());

    auto& records = Kind::Records();
    if (entry < 0 || entry >= static_cast<int>(records.size())) {
        SetShown(box.boxObject, false);
        DrawPlaceholder(box);
        return;
    }
    SetShown(box.boxObject, true);
    auto& record = records[static_cast<size_t>(entry)];
    engine::SceneObject* template_ = Kind::Template(entry);
    using Shown = typename Kind::Shown;
    // A discovered entry whose template is missing keeps its placeholder and stays new.
    Shown* shown = template_ && record.IsDiscovered
                       ? UiPreview::SpawnAs<Shown>(template_, box.displayPoint.Get())
                       : nullptr;
    // Also reached for an undiscovered entry. Returning here skips MarkDisplayed, which is what
    // keeps the entry new.
    if (!shown) {
        DrawPlaceholder(box);
        return;
    }
    // Texts, levels and pictures are chosen from the spawned preview's data; the record supplies
    // only the discovered, displayed and unlocked flags.
    const auto& info = shown->data;
    if constexpr (requires { box.favFoodPoints.size(); })
        SpawnFavFoods<typename Kind::Config>(box.favFoodPoints, info);

    SetShown(box.newIcon, BookPages::MarkDisplayed(record.IsDisplayed));
    if constexpr (requires { box.lockIcon; }) {
        SetShown(box.lockIcon, !record.IsUnlocked);
        SetShown(box.unlockIcon, record.IsUnlocked);
    }
    SetShown(box.PlaceholderIcon(), false);
    // A kind whose data has no strengthLevel must have a starLevel, or its tab will not compile.
    if constexpr (requires { info.strengthLevel; })
        ShowStars(box, info.strengthLevel);
    else
        ShowStars(box, info.starLevel);
    SetText(box.nameText, Upper(info.name));
    if constexpr (requires { box.strengthsText; }) SetText(box.strengthsText, Upper(EnumNameOrNumber(info.strengths)));
    if constexpr (requires { box.descriptionText; }) SetText(box.descriptionText, info.description);
    const engine::SceneObject& preview = shown->GetSceneObject();
    if constexpr (requires { box.genderIcon; })
        SetSprite(box.genderIcon, PictureAt(Kind::Config::Data().gender.icons, info.gender, "gender.icons", preview));
    if constexpr (requires { box.rarityLevelIcon; }) {
        const RarityLevelConfig& rarity = Kind::Config::Data().rarityLevel;
        // One value indexes two lists: a rarity of 2 takes icons[2] and labels[2]. If just one
        // list is too short, only that picture is blank.
        SetSprite(box.rarityLevelIcon, PictureAt(rarity.icons, info.rarityLevel, "rarityLevel.icons", preview));
        SetSprite(box.rarityLevelBadge, PictureAt(rarity.labels, info.rarityLevel, "rarityLevel.labels", preview));
    }
    if constexpr (requires { box.tutorialUiItem; }) {
        const bool hasTutorial = info.tutorial != ItemTutorialTag::None;
        if (engine::TouchItem* tutorial = box.tutorialUiItem.Get()) tutorial->SetEnabled(hasTutorial);
        SetShown(box.tutorialButton, hasTutorial);
    }
}

// The template bodies live in this source file, so other sources can link only to the kinds
// instantiated here; a new kind needs its own lines.
template struct BookCharacterInfoBox<HumanBookKind::Icon, true>;
template struct BookCharacterInfoBox<AnimalBookKind::Icon, true>;
template struct BookCharacterInfoBox<SpiritBookKind::Icon, false>;
template struct BookDescribedBox<ItemBookKind::Icon>;
template struct BookDescribedBox<FoodBookKind::Icon>;
template class BookInfoTabOf<HumanBookKind>;
template class BookInfoTabOf<AnimalBookKind>;
template class BookInfoTabOf<SpiritBookKind>;
template class BookInfoTabOf<ItemBookKind>;
template class BookInfoTabOf<FoodBookKind>;

// ---- the item tab's tutorial buttons ----

void BookPopup_ItemInfoTab::PrepareBoxes() {
    for (int b = 0; b < BoxCount(); b++) {
        // Entry b belongs to box b. The handler keeps the index and looks the entry up on the
        // click, because a reference could become invalid as the list grows. A second run would
        // append the entries again and subscribe twice.
        entries.emplace_back(b);
        if (engine::TouchItem* tutorial = infoBoxes[static_cast<size_t>(b)].tutorialUiItem.Get())
            tutorial->OnClick.AddFunction(this, [this, b] { entries[static_cast<size_t>(b)].OnTutorialClick(); });
    }
}

void BookPopup_ItemInfoTab::NoteDrawn(int box, int entry) {
    // The bound check covers a draw that comes before PrepareBoxes has filled the list. The entry
    // is stored as given and may lie past the records when the box is hidden.
    if (box < static_cast<int>(entries.size())) entries[static_cast<size_t>(box)].specialItemId = entry;
}

void BookPopup_ItemInfoTab::ItemEntry::OnTutorialClick() const {
    // The button shows only for a discovered item with a template; read the template itself.
    engine::SceneObject* template_ = UiPreview::ItemTemplate(specialItemId);
    const Item* item = template_ ? template_->GetComponent<Item>() : nullptr;
    if (!item) return;
    engine::Log::Debug("index : " + std::to_string(boxIndex) + " / sepcialItemId : " + std::to_string(specialItemId) +
                       " -> tutorial = " + EnumNameOrNumber(item->data.tutorial));
}

}  // namespace game
