/*
 * Keeps the current page and the arrow and page-text state in step for a book tab, and does the
 * page arithmetic. PageCountOf turns a record count into pages, PageOf finds the page of an entry,
 * and SwitchPage applies the result and tells the caller whether to draw. PageOf and SwitchPage
 * both rely on pageCount, so it has to be set first.
 */
#include "meta/BookPages.h"

#include <cmath>
#include <string>

#include "app/GameManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"

namespace game {

void BookPages::VisitFields(engine::FieldVisitor& v, bool withPageText) {
    engine::Visit(v, "nextUiItem", nextUiItem);
    engine::Visit(v, "nextButton", nextButton);
    engine::Visit(v, "previousUiItem", previousUiItem);
    engine::Visit(v, "previousButton", previousButton);
    if (withPageText) engine::Visit(v, "pageText", pageText);
}

bool BookPages::HasReferences(bool withPageText) const {
    return nextUiItem && nextButton && previousUiItem && previousButton && (!withPageText || pageText);
}

bool BookPages::SwitchPage(int page) {
    // Stepping past either end lands on the first page. With no pages, currentPage is 0 and both
    // arrows stay hidden.
    currentPage = page >= 0 && page < pageCount ? page : 0;
    const bool hasNext = currentPage < pageCount - 1;
    const bool hasPrevious = currentPage > 0;
    if (engine::TouchItem* item = nextUiItem.Get()) item->SetEnabled(hasNext);
    if (engine::SceneObject* look = nextButton.Get()) look->SetActive(hasNext);
    if (engine::TouchItem* item = previousUiItem.Get()) item->SetEnabled(hasPrevious);
    if (engine::SceneObject* look = previousButton.Get()) look->SetActive(hasPrevious);
    if (engine::TextMesh* text = pageText.Get())
        text->SetText(std::to_string(currentPage + 1) + " / " + std::to_string(pageCount));
    if (skipNextDraw) {
        skipNextDraw = false;
        return false;
    }
    return true;
}

int BookPages::PageCountOf(int records, int perPage) {
    if (records <= 0 || perPage <= 0) return 0;
    // 9 records at 4 a page give 2.25, so 3 pages.
    return static_cast<int>(std::ceil(static_cast<float>(records) / static_cast<float>(perPage)));
}

int BookPages::PageOf(int index, int perPage) const {
    // The limit is box capacity, not records: 3 pages of 4 accept index 11 even when only 9
    // records exist.
    if (index < 0 || perPage <= 0 || index >= pageCount * perPage) return -1;
    return index / perPage;
}

bool BookPages::MarkDisplayed(bool& isDisplayed) {
    if (isDisplayed) return false;
    // Set before the event, so listeners that look for unseen entries no longer count this one.
    isDisplayed = true;
    GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
    return true;
}

}  // namespace game
