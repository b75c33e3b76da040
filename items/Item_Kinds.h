#pragma once

// The item kinds that add nothing to the item base, or only a value that a machine or a drawing
// surface reads.

#include "engine/core/Math.h"
#include "game-data/EnumNames.h"
#include "items/Item.h"

// clang-format off
#define GAME_BRUSH_LINE_NAMES(X) X(Pencil) X(Brush) X(PaintBrush) X(RollerBrush)
// clang-format on

namespace game {

GAME_ENUM(BrushLine, GAME_BRUSH_LINE_NAMES, 4)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(BrushLine)
}

namespace game {

// Plain items of type General.
class Item_General : public Item {
public:
    std::string_view TypeName() const override { return "Item_General"; }
};

// The common base of the magic kinds.
class Item_Magic : public Item {
public:
    std::string_view TypeName() const override { return "Item_Magic"; }
};

// The base of the miscellaneous kinds.
class Item_Misc : public Item {
public:
    std::string_view TypeName() const override { return "Item_Misc"; }
};

class Item_Bowl : public Item_Misc {
public:
    std::string_view TypeName() const override { return "Item_Bowl"; }
};

class Item_Dish : public Item_Misc {
public:
    std::string_view TypeName() const override { return "Item_Dish"; }
};

class Item_Glass : public Item_Misc {
public:
    std::string_view TypeName() const override { return "Item_Glass"; }
};

class Item_Jug : public Item_Misc {
public:
    std::string_view TypeName() const override { return "Item_Jug"; }
};

// Selects the hidden scene of the magic cabinet; an item that is no key counts as 0.
class Item_JigsawKey : public Item_Misc {
public:
    int keyId = 0;
    int KeyId() const { return keyId; }
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_JigsawKey"; }
};

// Selects the magic altar's action; an item that is no marble counts as -1.
class Item_MarbleOfSky : public Item_Misc {
public:
    int marbleId = -1;
    int MarbleId() const { return marbleId; }
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_MarbleOfSky"; }
};

// The lines a drawing surface draws while the brush is dragged over it.
class Item_Paintbrush : public Item_Misc {
public:
    game::BrushLine brushLine = game::BrushLine::Pencil;
    float lineSize = 10;
    engine::Color lineColor{0, 0, 0, 1};
    game::BrushLine GetBrushLine() const { return brushLine; }
    float LineSize() const { return lineSize; }
    const engine::Color& LineColor() const { return lineColor; }
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Paintbrush"; }
};

// Registers the item component types with the engine (once per process).
void RegisterItemComponents();
// The eggs, toggle items, books of secrets, pots, stones, summoning items and lamps (called by
// RegisterItemComponents).
void RegisterMagicItemComponents();

}  // namespace game
