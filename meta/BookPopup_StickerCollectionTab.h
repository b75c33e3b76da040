#pragma once

// The discovery book's sticker collection tab: one page per sticker collection, a picture with
// one sprite per sticker. A found sticker shows in its own colours, one still to be found as a
// dark, faint silhouette of itself; the first drawing of a found sticker marks it displayed and
// plays a short effect on it. The arrows turn the pages as in the book's other tabs; this tab has
// no page text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "meta/BookPages.h"
#include "meta/BookStickerTab.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class BookPopup_StickerCollectionTab : public BookStickerTab {
public:
    // One page, laid out in content: page p shows the collection whose StickerCollectionId is p.
    struct CollectionPage {
        // For whoever edits the content; the game never reads it.
        std::string pageName;
        // Only the current page is shown.
        engine::Ref<engine::SceneObject> pageObject;
        // A transform: the object's. The parent of the effects of the page's new stickers.
        engine::Ref<engine::SceneObject> effectPoint;
        // One sprite per sticker, in the order of the collection's stickers.
        std::vector<engine::Ref<engine::Sprite>> stickerImages;

        void VisitFields(engine::FieldVisitor& v);
    };

    static constexpr engine::Color kDiscoveredColor{1, 1, 1, 1};
    static constexpr engine::Color kUndiscoveredColor{0, 0, 0, 0.25f};

    // The arrows and the paging state (no page text).
    BookPages pages;
    // A template, played on each sticker drawn for the first time; may be missing.
    engine::Ref<engine::ParticleEffect> newShotEffect;
    std::vector<CollectionPage> collectionsPages;
    // The four arrow references are set and there is at least one page (decided on creation).
    bool isInitialized = false;

    // Shows the page (the first one for a page below 0 or past the last), drawing it unless this
    // is the switch made on creation.
    void SwitchPage(int page);
    // Turns to the collection's page; nothing when it is the current page already.
    void DisplayStickerData(StickerCollectionId collection) override;

    // The stickers the sticker book lists for page `page`'s collection (0 for a page past the
    // collections).
    static int ConfiguredStickerCount(int page);
    // How many stickers page `page` can draw: those its collection holds both in the sticker
    // book and in the saved sticker records.
    static int StickerCountOf(int page);
    // Empty when page `page` holds no more sticker sprites than `stickers`; else what is wrong,
    // naming the field.
    std::string PageProblem(int page, int stickers) const;
    static constexpr std::string_view kNoPagesProblem =
        "BookPopup_StickerCollectionTab has no collectionsPages; the tab stays inert";

    void AwakeHook() override;
    void DisableHook() override;
    void EnableHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "BookPopup_StickerCollectionTab"; }

private:
    void InitPages();
    void DrawCollectionPage(int page);
    void OnNextClick();
    void OnPreviousClick();
};

}  // namespace game
