#pragma once

#include "spots/ControlSpot.h"

namespace game {

class Item_Book;

// Stands in for the book shelf until the spots are built: it takes a book (parented under the
// shelf, recorded on the book, Child mode, lying on its side) and lets it go again.
class KeepBookSpot : public ControlSpot {
public:
    void AddChildBook(Item_Book* book, bool animate);
    void RemoveChildBook(Item_Book* book, bool animate);

    std::string_view TypeName() const override { return "KeepBookSpot"; }
};

}  // namespace game
