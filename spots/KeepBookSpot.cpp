/*
 * Keeps closed books in one row inside a box. AddChildBook checks the count, the book's size and
 * the total thickness, takes the book in and calls OrganizeChildBook, which works out every book's
 * place again from the left edge. Each book ends its own move in FinishPlacing, while the event
 * for the whole row is raised separately: at once without animation, after a delay with it. The
 * order of childBooks decides position, depth and sorting order alike. Before isReady is set,
 * added books just join the starters.
 */
#include "spots/KeepBookSpot.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "spots/HoldKit.h"

namespace game {

namespace {
// The wait before an animated layout reports the row as complete, on top of one fixed time step.
constexpr float kPlacingDuration = 0.5f;

void SetBookParent(Item_Book& book, KeepBookSpot* spot) {
    book.SetParent(spot);
}
}  // namespace

void KeepBookSpot::AddMissingLayoutReferences(std::vector<std::string_view>& missing) {
    if (!keepSpace) missing.emplace_back("keepSpace");
    if (!sortingGroup) missing.emplace_back("sortingGroup");
}

engine::Transform* KeepBookSpot::LayoutParent() {
    return keepSpace ? &keepSpace->GetTransform() : nullptr;
}

engine::Collider2D* KeepBookSpot::LayoutBox() {
    return keepSpace.Get();
}

void KeepBookSpot::ForEachChild(const std::function<void(DraggableObject&)>& fn) {
    for (size_t i = 0; i < childBooks.size(); i++)
        if (Item_Book* b = childBooks[i].Get()) fn(*b);
}

int KeepBookSpot::IndexOfChildBook(const Item_Book* book) const {
    return held::IndexOf(childBooks, book);
}

// ---- starters ----

void KeepBookSpot::InitStarters() {
    held::InitStarters(*this, &KeepBookSpot::starterBooks, &KeepBookSpot::AddChildBook, false, true);
}

// Counts list entries, so an emptied reference still takes up a place.
bool KeepBookSpot::HasRecycleRoom() {
    return static_cast<int>(childBooks.size()) < maxChildBook;
}

void KeepBookSpot::AddRecycledItem(Item& item, bool playAnimate) {
    // A recycled item that is not a book is ignored.
    if (auto* book = dynamic_cast<Item_Book*>(&item)) AddChildBook(book, playAnimate);
}

// ---- shelving ----

bool KeepBookSpot::VerifyBookSize(Item_Book& book) {
    // Measured in the Custom state rather than the book's present one. A book exactly at the limit
    // fits.
    const engine::Vector3 size = book.GetSize(ItemState::Custom, true);
    return isReady && size.x <= maxBookSize.x && size.y <= maxBookSize.y;
}

// Adds the new book's thickness to that of the row. In a box 10 wide holding books of 3 and 4,
// another of 3 fits exactly and one of 3.5 is refused. The book must not be in the row yet, or it
// would count twice; AddChildBook tests that first. The isReady test comes before keepSpace is
// used.
bool KeepBookSpot::VerifyChildBookLength(Item_Book& book) {
    if (!isReady) return false;
    float length = book.BookThickness();
    for (const auto& r : childBooks)
        if (const Item_Book* b = r.Get()) length += b->BookThickness();
    return length <= keepSpace->GetSize().x;
}

void KeepBookSpot::AddChildBook(Item_Book* book, bool playAnimate) {
    if (!book) return;
    if (!isReady) {
        // The latest early arrival goes to the front of the starters.
        starterBooks.insert(starterBooks.begin(), engine::Ref<Item_Book>(book));
        return;
    }
    if (IndexOfChildBook(book) >= 0 || static_cast<int>(childBooks.size()) >= maxChildBook ||
        !book->AllowKeep() || book->IsStackParent() ||
        !held::MomentAllows(!held::IsPreviewOrCollect(*book), held::IsDoingSomething(*book)) ||
        !VerifyBookSize(*book) || !VerifyChildBookLength(*book))
        return BlockObject(*book);
    held::TakeChild(
        *this, *book, childBooks, nullptr, false, true,
        [this](Item_Book& x, bool set) { SetBookParent(x, set ? this : nullptr); },
        [playAnimate](Item_Book& x) { x.KeepBookState(playAnimate); });
    RefreshAllChildMode();
    OnAddChildBook.Raise(*book, playAnimate);
    OrganizeChildBook(book, playAnimate);
}

bool KeepBookSpot::OfferDrop(DraggableObject& obj) {
    return held::OfferItemDrop(*this, obj, &KeepBookSpot::AddChildBook);
}

// ---- taking out ----

void KeepBookSpot::RemoveChildBook(Item_Book* book, bool playAnimate) {
    if (!isReady) return;
    // A waiting item gets its chance just when LetGoChild reports that a book was really let go.
    if (held::LetGoChild(*this, book, childBooks, nullptr, OnRemoveChildBook, false, playAnimate,
                         [this](Item_Book& x, bool set) { SetBookParent(x, set ? this : nullptr); }))
        RecycleWaitingItem();
}

void KeepBookSpot::RemoveAllChildBook(bool playAnimate) {
    if (!isReady) return;
    // Backwards, with the size tested again, because listeners may change the row while it is
    // being emptied.
    for (size_t i = childBooks.size(); i-- > 0;)
        if (i < childBooks.size())
            if (Item_Book* b = childBooks[i].Get()) RemoveChildBook(b, playAnimate);
}

void KeepBookSpot::ReleaseChild(DraggableObject& obj, bool playAnimate) {
    RemoveChildBook(dynamic_cast<Item_Book*>(&obj), playAnimate);
}

void KeepBookSpot::FocusChildBook(Item_Book* book) {
    if (book) FocusChild(*book);
}

// ---- the row ----

void KeepBookSpot::OrganizeChildBook(Item_Book* book, bool playAnimate) {
    if (!isReady) return;
    // A book that is not in the row gives -1, which matches no place: the row is still laid out,
    // with no book treated as the arriving one.
    const int f = IndexOfChildBook(book);
    const bool m = IsMirrored();
    const engine::Vector2 box = keepSpace->GetSize();
    engine::Transform* parent = GetChildParent();
    float x = 0;
    float previousThickness = 0;
    int i = 0;
    for (size_t k = 0; k < childBooks.size(); k++) {
        Item_Book* b = childBooks[k].Get();
        // An emptied reference is passed over without raising i, so it leaves no gap in the row.
        if (!b) continue;
        float flip = 1;
        // With a mask offset, the arriving book moves under the area's object parent at sorting
        // order 0 instead of joining the row's parent. That order is temporary: FinishPlacing sets
        // it to the book's index.
        if (i == f && maskOffset != 0) {
            b->SetSortingOrder(0);
            if (Area* area = GetAreaParent(); area && area->DraggableObjectParent())
                b->GetTransform().SetParent(area->DraggableObjectParent(), true);
            flip = -1;
        } else {
            b->SetSortingOrder(i);
            b->GetTransform().SetParent(parent, true);
        }
        if (m) b->Flip(flip, true);
        // The first book's left side touches the box's left edge; each later one stands one
        // previous thickness further on. In a box 20 wide, with a first left extent of 1 and
        // thicknesses of 2 and 3, the first three books get x -9, -7 and -4.
        x = i == 0 ? b->GetLeftExtents(m) - box.x / 2 : x + previousThickness;
        previousThickness = b->BookThickness();
        // The bottom of each book rests on the box's bottom edge, and each place is 0.001 deeper
        // than the one before.
        const engine::Vector3 target{x, b->GetBottomExtents(m) - box.y / 2,
                                     -0.001f * static_cast<float>(i + 1)};
        if (!playAnimate) {
            FinishPlacing(*b, target, false);
        } else {
            Place(*b, target, true, false, i == f);
        }
        i++;
    }
    if (!playAnimate) {
        OnOrganizeChildBookComplete.Raise(childBooks, false);
        return;
    }
    // The delay lets the books' moves run before the row is reported. The callback holds a Ref and
    // tests it, since the spot may be gone by then.
    DelayedCall(engine::Time::FixedDeltaTime() + kPlacingDuration, [self = engine::Ref<KeepBookSpot>(this)] {
        if (KeepBookSpot* s = self.Get()) s->RaiseOrganizeRowComplete();
    });
}

void KeepBookSpot::RaiseOrganizeRowComplete() {
    // Passes the row as it is when the delay ends, which may differ from the one that was laid
    // out.
    OnOrganizeChildBookComplete.Raise(childBooks, true);
}

void KeepBookSpot::OrganizeChild(DraggableObject& obj, bool playAnimate) {
    OrganizeChildBook(dynamic_cast<Item_Book*>(&obj), playAnimate);
}

// The end of one book's placing: the book in its place at the sorting order of its place in
// the row; the row's event comes by itself.
void KeepBookSpot::FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool /*playAnimate*/) {
    auto* book = dynamic_cast<Item_Book*>(&obj);
    const int i = IndexOfChildBook(book);
    // A book taken out while still moving has no index any more and must not be pulled back into
    // the row.
    if (i < 0) return;
    PlaceAt(obj, target);
    obj.SetSortingOrder(i);
}

void KeepBookSpot::VisitFields(engine::FieldVisitor& v) {
    HoldingSpot::VisitFields(v);
    engine::Visit(v, "keepSpace", keepSpace);
    engine::Visit(v, "maxBookSize", maxBookSize);
    engine::Visit(v, "maxChildBook", maxChildBook);
    engine::Visit(v, "starterBooks", starterBooks);
    // The field is the one shared by all holding spots; the name is this class's own.
    engine::Visit(v, "recycleStarterBook", recycleStarterItem);
    engine::Visit(v, "recycleDelay", recycleDelay);
}

}  // namespace game
