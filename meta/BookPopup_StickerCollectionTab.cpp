/*
 * Draws one page of stickers at a time and turns between the pages. A page change runs through
 * SwitchPage, which hides all page objects and leaves it to DrawCollectionPage to show the current
 * one again. Drawing joins three lists by index, the page's sprites, the sticker book's stickers
 * and the saved records, so the shortest of them sets how many stickers appear. AwakeHook has to
 * run first: until it has found the references and a page, the other hooks and the page turning do
 * nothing.
 */
#include "meta/BookPopup_StickerCollectionTab.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TouchItem.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/StickerBookConfig.h"
#include "ui/UiPreview.h"

namespace game {

void BookPopup_StickerCollectionTab::CollectionPage::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "pageName", pageName);
    engine::Visit(v, "pageObject", pageObject);
    engine::Visit(v, "effectPoint", effectPoint);
    engine::Visit(v, "stickerImages", stickerImages);
}

void BookPopup_StickerCollectionTab::VisitFields(engine::FieldVisitor& v) {
    BookStickerTab::VisitFields(v);
    pages.VisitFields(v, false);
    engine::Visit(v, "newShotEffect", newShotEffect);
    engine::Visit(v, "collectionsPages", collectionsPages);
}

void BookPopup_StickerCollectionTab::AwakeHook() {
    isInitialized = pages.HasReferences(false) && !collectionsPages.empty();
    // Without a page there is nothing to show; drawing page 0 would read past the list.
    if (pages.HasReferences(false) && collectionsPages.empty())
        engine::Log::Warning(engine::ObjectPath(GetSceneObject()) + ": " + std::string(kNoPagesProblem));
    // Comes after isInitialized is set, because SwitchPage returns at once while that is false.
    if (isInitialized) InitPages();
}

void BookPopup_StickerCollectionTab::EnableHook() {
    if (!isInitialized) return;
    // Creation leaves the page objects hidden, so the current page is drawn here. Each later
    // enabling draws it again and picks up stickers found in the meantime.
    DrawCollectionPage(pages.currentPage);
    pages.nextUiItem->OnClick.Add(this, &BookPopup_StickerCollectionTab::OnNextClick);
    pages.previousUiItem->OnClick.Add(this, &BookPopup_StickerCollectionTab::OnPreviousClick);
}

// Takes back what EnableHook subscribed. Each arrow is looked up by itself, so one that is gone
// does not keep the other subscribed.
void BookPopup_StickerCollectionTab::DisableHook() {
    if (!isInitialized) return;
    if (engine::TouchItem* next = pages.nextUiItem.Get())
        next->OnClick.Remove(this, &BookPopup_StickerCollectionTab::OnNextClick);
    if (engine::TouchItem* previous = pages.previousUiItem.Get())
        previous->OnClick.Remove(this, &BookPopup_StickerCollectionTab::OnPreviousClick);
}

void BookPopup_StickerCollectionTab::InitPages() {
    pages.pageCount = static_cast<int>(collectionsPages.size());
    SwitchPage(0);
}

void BookPopup_StickerCollectionTab::SwitchPage(int page) {
    if (!isInitialized) return;
    const bool draw = pages.SwitchPage(page);
    // Hides the old page without having to know its number; DrawCollectionPage turns the wanted
    // one back on.
    for (CollectionPage& p : collectionsPages)
        if (engine::SceneObject* o = p.pageObject.Get()) o->SetActive(false);
    if (draw) DrawCollectionPage(pages.currentPage);
}

void BookPopup_StickerCollectionTab::OnNextClick() { SwitchPage(pages.currentPage + 1); }

void BookPopup_StickerCollectionTab::OnPreviousClick() { SwitchPage(pages.currentPage - 1); }

void BookPopup_StickerCollectionTab::DisplayStickerData(StickerCollectionId collection) {
    if (!isInitialized) return;
    const int page = static_cast<int>(collection);
    if (page != pages.currentPage) SwitchPage(page);
}

int BookPopup_StickerCollectionTab::ConfiguredStickerCount(int page) {
    const auto& collections = StickerBookConfig::StickerCollections();
    if (page < 0 || static_cast<size_t>(page) >= collections.size()) return 0;
    return static_cast<int>(collections[static_cast<size_t>(page)].Stickers().size());
}

int BookPopup_StickerCollectionTab::StickerCountOf(int page) {
    if (page < 0 || static_cast<size_t>(page) >= GameData::StickerCollections.size()) return 0;
    const auto saved = static_cast<int>(GameData::StickerCollections[static_cast<size_t>(page)].Stickers.size());
    // With 12 stickers in the book and 10 saved records the answer is 10, so an index below it is
    // valid in both lists.
    return std::min(ConfiguredStickerCount(page), saved);
}

std::string BookPopup_StickerCollectionTab::PageProblem(int page, int stickers) const {
    if (page < 0 || static_cast<size_t>(page) >= collectionsPages.size()) return {};
    const size_t sprites = collectionsPages[static_cast<size_t>(page)].stickerImages.size();
    // A negative count becomes 0 before the cast, which would otherwise make it huge and hide the
    // problem. Fewer sprites than stickers is accepted: 8 sprites for 10 stickers give an empty
    // text.
    if (sprites <= static_cast<size_t>(std::max(stickers, 0))) return {};
    return "collectionsPages[" + std::to_string(page) + "].stickerImages holds " + std::to_string(sprites) +
           " sprites, but collection " + EnumNameOrNumber(static_cast<StickerCollectionId>(page)) + " has " +
           std::to_string(stickers) + " stickers";
}

void BookPopup_StickerCollectionTab::DrawCollectionPage(int page) {
    if (page < 0 || static_cast<size_t>(page) >= collectionsPages.size()) return;
    CollectionPage& p = collectionsPages[static_cast<size_t>(page)];
    engine::SceneObject* pageObject = p.pageObject.Get();
    if (!pageObject) return;
    pageObject->SetActive(true);
    // Effects of an earlier drawing end.
    UiPreview::Recycle(p.effectPoint.Get());

    const int stickers = StickerCountOf(page);
    if (const std::string problem = PageProblem(page, stickers); !problem.empty())
        engine::Log::Warning(engine::ObjectPath(GetSceneObject()) + ": " + problem +
                             "; the sprites past them are skipped");
    const auto count = std::min(p.stickerImages.size(), static_cast<size_t>(stickers));
    // Guards the next lookup as well: a page past either list of collections has a count of 0 and
    // leaves here, before the book is indexed with it.
    if (count == 0) return;
    const auto& configured = StickerBookConfig::StickerCollections()[static_cast<size_t>(page)].Stickers();
    for (size_t i = 0; i < count; i++) {
        GameData::StickerData& record = GameData::StickerCollections[static_cast<size_t>(page)].Stickers[i];
        engine::Sprite* sprite = p.stickerImages[i].Get();
        // Passed over before the displayed mark is made, so a found sticker without a sprite still
        // counts as new.
        if (!sprite) continue;
        sprite->SetSprite(configured[i].Image().Name());
        if (!record.IsDiscovered) {
            sprite->SetColor(kUndiscoveredColor);
            continue;
        }
        sprite->SetColor(kDiscoveredColor);
        const engine::Vector3 at = sprite->GetTransform().GetPosition();
        if (BookPages::MarkDisplayed(record.IsDisplayed)) {
            engine::SceneObject* point = p.effectPoint.Get();
            PlayShotEffect(newShotEffect.Get(), point ? &point->GetTransform() : nullptr, at);
        }
    }
}

}  // namespace game
