#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "world/FixedObject.h"

namespace engine {
class Collider2D;
class ParticleEffect;
class SceneObject;
class Sprite;
class TouchItem;
}  // namespace engine

namespace game {

class Detector;

// The magic drawing board: every stroke of a held paintbrush across its surface (entering it and
// leaving it count one each) brings a drawing out. The first stroke picks one of the drawings at
// random; its coloured mask tints in from the start colour towards the end colour over the first
// half of the strokes, then fades out while the drawing fades in, until the drawing's number of
// strokes completes it. A tap wipes the board clean for a new drawing. Nothing is saved.
class MagicDrawingBoard : public FixedObject {
public:
    struct DrawingData {
        // The drawing's sprite.
        Texture2dString image;
        // Shown once the drawing is complete; may be empty.
        engine::Ref<engine::SceneObject> drawingCompleteObject;
        engine::Ref<engine::ParticleEffect> drawingCompleteEffect;
        engine::AssetName drawingCompleteShotSound;
        // The mask's colours.
        engine::Color startColor;
        engine::Color endColor;
        int requireDrawingTimes = 25;

        void VisitFields(engine::FieldVisitor& v);
    };

    // The tap area that wipes the board.
    engine::Ref<engine::TouchItem> uiItem;
    // Over the surface; its collider's bounds are where the strokes sparkle.
    engine::Ref<Detector> detector;
    engine::Ref<engine::Sprite> drawingImage;
    engine::Ref<engine::Sprite> drawingMaskImage;
    engine::Ref<engine::ParticleEffect> drawingShotEffect;
    engine::AssetName drawingShotSound;
    engine::Ref<engine::ParticleEffect> wipeEffect;
    engine::AssetName wipeShotSound;
    std::vector<DrawingData> drawings;

    // The drawing in progress, -1 for a clean board.
    int drawingIndex = -1;
    // Strokes counted on it.
    int drawingTimes = 0;
    bool isInitialized = false;

    std::vector<std::string_view> MissingReferences() const;

    // Counts one stroke.
    void DrawingImage();
    // Selects drawing `index` (none, -1, for any index outside the list) on a clean surface.
    void SetDrawingImage(int index);
    // Wipes a drawing in progress or complete, with its effect and sound; nothing on a clean board.
    void WipeDrawingImage();
    bool IsDrawingComplete() const;

    void OnDetectorEnter(engine::Collider2D& other);
    void OnDetectorExit(engine::Collider2D& other);
    void HandleClick() { WipeDrawingImage(); }

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicDrawingBoard"; }

private:
    // A held paintbrush dragged across the surface.
    static bool IsStroke(const engine::Collider2D& other);
    void BindHandlers(bool bind);
    void ShowProgress(const DrawingData& drawing);
    void PlayStrokeEffect();
};

}  // namespace game
