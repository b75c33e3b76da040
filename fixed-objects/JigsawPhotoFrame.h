#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class HangSpot;
class Item;

// A frame that shows its photo and shakes (the animator's "isShake") while a piece hangs on its
// hook and the player is not holding that piece: pressing the hung piece hides the photo and
// stills the frame until the piece is back in place. Nothing is saved; at load the frame follows
// what its hook holds.
class JigsawPhotoFrame : public SpotListener {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<HangSpot> hangSpot;
    engine::Ref<engine::SceneObject> jigsawPhotoObject;

    // Photo and shaking exactly while the first hung item exists and is not pressed.
    void RefreshPhoto();

    bool IsReady() const { return isReady; }
    // The references the frame cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleAddChildItem(Item& item, bool animate);
    void HandleRemoveChildItem(Item& item, bool animate);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);
    void HandleItemTouchStart(Item& item);

    void AwakeHook() override;
    void DestroyHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "JigsawPhotoFrame"; }

private:
    bool isReady = false;
};

}  // namespace game
