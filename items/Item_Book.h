#pragma once

#include "items/Item.h"
#include "items/Item_Kinds.h"
#include "spots/KeepBookSpot.h"

namespace game {

// The opened look of the toggle items: an object, a loop effect and a loop sound (and, for the
// book and the scroll, a picture) shown in place of the per-state look while the item is open.
struct OpenedLook {
    Texture2dString openedImage;
    engine::Ref<engine::SceneObject> openedObject;
    engine::Ref<engine::ParticleEffect> openedLoopEffect;
    engine::AssetName openedLoopSound;
};

// A book the player opens and closes by clicking; it closes when it is picked up or changes
// state, and lies on its side on a book shelf. The base of the book of secrets and of the
// summoning book.
class Item_Book : public Item, public OpenedLook {
public:
    bool starterBookState = false;
    float bookThickness = 20;
    // Run time.
    bool isBookOpened = false;
    bool isBookInitialised = false;
    engine::Ref<KeepBookSpot> keepBookSpotParent;

    bool IsBookOpened() const { return isBookOpened; }
    float BookThickness() const { return bookThickness; }
    KeepBookSpot* KeepBookSpotParent() const { return keepBookSpotParent.Get(); }

    virtual void SetBookState(bool open, bool animate);
    virtual void CloseBook();
    virtual void InitBook();
    virtual void KeepBookState(bool animate);

    using Item::SetParent;
    virtual void SetParent(KeepBookSpot* spot);
    void ReleaseParent() override;
    void ClearParents() override;
    bool IsHasParent() override;
    // The shelf too, for a book (type 2).
    void RecordParents(World::WorldCacheData::ItemCacheData& record) override;
    void ReattachParents(const World::WorldCacheData::ItemCacheData& record, Area& area) override;

    void Init() override;
    void OnItemInit() override;
    void OnItemClick() override;
    void OnItemDragStart() override;
    void OnItemStateChange(bool animate) override;
    void OnItemRecycle() override;
    void AddItemToStack(Item* item, bool animate) override;
    void ApplyImage() override;
    void ApplyActivateObjects() override;
    void ApplyLoopEffect() override;
    void ApplyLoopSound() override;
    std::string GetCustomImage() override;
    float GetCustomRotation(bool ignoreFlip) override;
    std::vector<engine::Ref<engine::SceneObject>> GetCustomActivateObjects() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Book"; }
};

// A scroll: opened by a click in the Idle state only; an open scroll casts no shadow.
class Item_Scroll : public Item_Misc, public OpenedLook {
public:
    bool starterScrollState = false;
    bool isScrollOpened = false;
    bool isScrollInitialised = false;

    bool IsScrollOpened() const { return isScrollOpened; }

    virtual void SetScrollState(bool open);
    virtual void CloseScroll();
    virtual void InitScroll();

    void Init() override;
    void OnItemInit() override;
    void OnItemClick() override;
    void OnItemDragStart() override;
    void OnItemStateChange(bool animate) override;
    void OnItemRecycle() override;
    void AddItemToStack(Item* item, bool animate) override;
    void ApplyImage() override;
    void ApplyShadow(bool animate) override;
    void ApplyActivateObjects() override;
    void ApplyLoopEffect() override;
    void ApplyLoopSound() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Scroll"; }
};

// A lantern, lit and put out by a click; it stays lit when it is picked up, kept or hung.
class Item_Lantern : public Item_Misc, public OpenedLook {
public:
    bool starterLightState = false;
    bool isLightOpened = false;
    bool isLightInitialised = false;

    bool IsLightOpened() const { return isLightOpened; }

    virtual void SetLightState(bool on);
    virtual void InitLight();

    void Init() override;
    void OnItemInit() override;
    void OnItemClick() override;
    void OnItemRecycle() override;
    void ApplyActivateObjects() override;
    void ApplyLoopEffect() override;
    void ApplyLoopSound() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Lantern"; }
};

}  // namespace game
