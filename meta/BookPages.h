#pragma once

// The paging the discovery book's tabs share: a fixed number of pages, a current page clamped to
// them, next and previous arrows shown only when there is a page that way, an optional "n / m"
// page text, and a first switch (the one on creation) that sets all that without drawing. A
// tab draws its current page each time it becomes active, so that first draw would be wasted.

#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
class SceneObject;
class TextMesh;
class TouchItem;
}  // namespace engine

namespace game {

class BookPages {
public:
    engine::Ref<engine::TouchItem> nextUiItem;
    engine::Ref<engine::SceneObject> nextButton;
    engine::Ref<engine::TouchItem> previousUiItem;
    engine::Ref<engine::SceneObject> previousButton;
    // Not every tab has one.
    engine::Ref<engine::TextMesh> pageText;

    int currentPage = 0;
    int pageCount = 0;
    bool skipNextDraw = true;

    // The arrows' fields, and the page text's when the tab has one, under their own names.
    void VisitFields(engine::FieldVisitor& v, bool withPageText);
    // The four arrow references are set (and the page text, when asked for).
    bool HasReferences(bool withPageText) const;

    // Makes `page` current (0 for a page below 0 or at or past pageCount), sets the arrows and the
    // page text; true when the caller should draw the page now, false on the first switch.
    bool SwitchPage(int page);

    // The pages `records` entries fill at `perPage` a page, rounded up (0 for no records or a
    // page size of 0 or less).
    static int PageCountOf(int records, int perPage);
    // The page that holds entry `index` at `perPage` a page, or -1 when no page does.
    int PageOf(int index, int perPage) const;

    // The new-entry rule of every tab: the first drawing of a discovered entry marks it displayed
    // and raises UpdateBookNotification; true when this drawing is that first one (the box then
    // shows its new-entry mark).
    static bool MarkDisplayed(bool& isDisplayed);
};

}  // namespace game
