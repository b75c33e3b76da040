#include "spots/KeepBookSpot.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "items/Item_Book.h"

namespace game {

void KeepBookSpot::AddChildBook(Item_Book* book, bool animate) {
    if (!book) return;
    book->ReleaseParent();
    engine::Tweens::Kill(book->MoveTweenId());
    book->GetTransform().SetParent(&GetTransform(), true);
    book->ChildMode();
    book->SetParent(this);
    book->KeepBookState(animate);
}

void KeepBookSpot::RemoveChildBook(Item_Book* book, bool animate) {
    if (book && book->KeepBookSpotParent() == this) Item::LetGo(*book, animate);
}

}  // namespace game
