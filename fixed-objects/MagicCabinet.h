#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class Animator;
class ParticleEffect;
class SceneObject;
class TouchItem;
}  // namespace engine

namespace game {

class HangSpot;
class Item;

// The magic cabinet: the jigsaw key hung in it picks the scene behind its curtain. When the key
// changes the curtain closes (1 s), the inside is swapped and the curtain opens on the new scene;
// taking the key away leaves the empty scene 0 behind a closed curtain. The player may also open
// and close the curtain by its button or by pulling its string. Nothing is saved.
class MagicCabinet : public SpotListener {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<HangSpot> hangSpot;
    // The inside scenes; entry 0 is the one shown without a key.
    std::vector<engine::Ref<engine::SceneObject>> cabinetObjects;
    engine::Ref<engine::TouchItem> curtainButtonUiItem;
    engine::Ref<engine::TouchItem> curtainStringUiItem;
    engine::Ref<engine::SceneObject> curtainObject;
    engine::AssetName curtainMoveShotSound;
    engine::Ref<engine::ParticleEffect> putJigsawKeyEffect;
    engine::AssetName putJigsawKeyShotSound;
    // Local positions of the curtain: closed (covering the inside) and open (drawn aside).
    engine::Vector3 curtainShowPosition;
    engine::Vector3 curtainHidePosition;
    bool analyticsEvent = false;
    // True: open.
    bool starterCurtainState = false;

    // Shows inside scene `index` (0 when out of range); animated, behind the curtain.
    void SwitchCabinet(int index, bool animate);
    // True opens the curtain, false closes it; ignored while it moves.
    void SetCurtainState(bool state, bool animate);
    // Switches to the scene of the key hung first on the spot (0 without one); while the curtain
    // moves it looks again 0.1 s later.
    void CheckJigsawKey();
    // The item's keyId when it is a jigsaw key, else 0.
    static int GetJigsawKeyId(const Item* item);

    bool IsReady() const { return isReady; }
    int CurrentIndex() const { return currentIndex; }
    // True: open.
    bool CurtainState() const { return curtainState; }
    bool IsCurtainMoving() const { return isCurtainMoving; }
    // The references the cabinet cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleRemoveChildItem(Item& item, bool animate);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);
    void HandleCurtainButtonClick();
    void HandleCurtainStringClick();

    // Destroyed: SpotListener's DestroyHook lets go of the hang spot.
    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void KillTweens() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicCabinet"; }

private:
    void ShowScene();
    void BindTaps(bool bind);

    int currentIndex = 0;
    bool curtainState = false;
    bool isCurtainMoving = false;
    bool isReady = false;
};

}  // namespace game
