#include "items/Item_Book.h"

#include "spots/KeepBookSpot.h"

namespace game {

void Item_Book::SetParent(KeepBookSpot* spot) {
    ClearParents();
    keepBookSpotParent = spot;
    ParentChanged();
}

void Item_Book::ClearParents() {
    Item::ClearParents();
    keepBookSpotParent = nullptr;
}

bool Item_Book::IsHasParent() {
    return Item::IsHasParent() || keepBookSpotParent;
}

void Item_Book::ReleaseParent() {
    engine::Ref<Item> self(*this);
    if (KeepBookSpot* s = keepBookSpotParent.Get()) s->RemoveChildBook(this, true);
    if (self) Item::ReleaseParent();
}

void Item_Book::KeepBookState(bool playAnimate) {
    EnterState(ItemState::Custom, playAnimate);
    DisableInteraction();
}

void Item_Book::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "bookThickness", bookThickness);
}

}  // namespace game
