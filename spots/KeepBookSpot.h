#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "spots/HoldingSpot.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class Item_Book;

// A shelf: books standing side by side in one row inside a box, closed, in their shelf look. A
// book always joins the right end of the row, and the whole row is laid out again from the
// box's left edge, each book taking its own thickness; the row's length is bounded by the box's
// width and its count by `maxChildBook`.
class KeepBookSpot : public HoldingSpot {
public:
    engine::Event<Item_Book&, bool> OnAddChildBook;
    engine::Event<Item_Book&, bool> OnRemoveChildBook;
    // Once per row layout, with the row itself.
    engine::Event<const std::vector<engine::Ref<Item_Book>>&, bool> OnOrganizeChildBookComplete;

    engine::Ref<engine::BoxCollider2D> keepSpace;
    engine::Vector2 maxBookSize{100, 100};
    int maxChildBook = 5;
    std::vector<engine::Ref<Item_Book>> starterBooks;

    // State: the row, left to right.
    std::vector<engine::Ref<Item_Book>> childBooks;

    const std::vector<engine::Ref<Item_Book>>& ChildBooks() const { return childBooks; }
    std::vector<engine::Ref<Item_Book>>& StarterBooks() { return starterBooks; }
    int MaxChildBook() const { return maxChildBook; }

    void AddChildBook(Item_Book* book, bool playAnimate);
    void RemoveChildBook(Item_Book* book, bool playAnimate);
    void RemoveAllChildBook(bool playAnimate);
    // Lays the whole row out again; `book` is the one that has just arrived or been released.
    void OrganizeChildBook(Item_Book* book, bool playAnimate);
    void FocusChildBook(Item_Book* book);
    bool VerifyBookSize(Item_Book& book);
    bool VerifyChildBookLength(Item_Book& book);
    int IndexOfChildBook(const Item_Book* book) const;

    void AddMissingLayoutReferences(std::vector<std::string_view>& missing) override;
    CapacityField Capacity() override { return {"maxChildBook", &maxChildBook}; }
    engine::Transform* LayoutParent() override;
    engine::Collider2D* LayoutBox() override;
    void InitStarters() override;
    void ForEachChild(const std::function<void(DraggableObject&)>& fn) override;
    bool OfferDrop(DraggableObject& obj) override;
    void ReleaseChild(DraggableObject& obj, bool playAnimate) override;
    void OrganizeChild(DraggableObject& obj, bool playAnimate) override;
    void FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) override;
    bool HasRecycleRoom() override;
    void AddRecycledItem(Item& item, bool playAnimate) override;

    void RaiseOrganizeRowComplete();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "KeepBookSpot"; }
};

}  // namespace game
