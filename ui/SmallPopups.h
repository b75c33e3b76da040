#pragma once

// The plain popups with a little behaviour of their own (information, loading, map, rate-us),
// and the small components that go with them.

#include <string>
#include <vector>

#include "engine/content/BoundOperations.h"
#include "engine/core/Object.h"
#include "ui/Popup.h"

namespace engine {
class ScrollableArea;
class SceneObject;
class SpriteRenderer;
class TextMesh;
class TouchItem;
}  // namespace engine

namespace game {

// Shows the game's version and the save's data version.
class InfoPopup : public Popup {
public:
    engine::Ref<engine::TextMesh> versionText;
    bool isValid = false;

    void RefreshVersion();

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "InfoPopup"; }
};

// Shows one of its loading pictures, chosen at random, each time it opens; none while closed.
class LoadPopup : public Popup {
public:
    std::vector<engine::Ref<engine::SceneObject>> loadingObjects;
    bool isValid = false;

    void ShowRandomLoadingObject();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "LoadPopup"; }

private:
    void HideAllLoadingObjects();
};

// Fits its scrollable map to the width the camera shows.
class MapPopup : public Popup {
public:
    engine::Ref<engine::ScrollableArea> mapScrollArea;
    bool isValid = false;

    void FitScrollArea();

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MapPopup"; }
};

// Asks for a rating; its rate control opens the game's store page (behind the parental gate when
// `parentalGate` is set) and closes the popup. A cancelled gate leaves it open.
class RateUsPopup : public Popup {
public:
    engine::Ref<engine::TouchItem> rateUiItem;
    engine::Ref<engine::TextMesh> titleText;
    bool parentalGate = false;
    bool isValid = false;

    void RefreshTitle();
    void HandleRateClick();
    void HandleParentalGateResult(bool passed);
    void OpenRatePage();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "RateUsPopup"; }
};

// A sprite renderer whose picture content chooses by name from an atlas (a sprite collection).
// Nothing in the game calls SetSprite; scenes bind it.
class BasicSprite : public engine::Behaviour {
public:
    engine::AssetName atlas;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Shows the atlas's sprite of that name (nothing when it has none); without an atlas the
    // current picture stays.
    void SetSprite(const std::string& name);

    void VisitFields(engine::FieldVisitor& v) override;
    static void DeclareOperations(engine::OperationList<BasicSprite>& ops);
    std::string_view TypeName() const override { return "BasicSprite"; }
};

// Switches off the engine's own analytics, device statistics and performance reporting when
// the game starts. This engine collects none of them, so only the log line remains.
class DisableEngineAnalytics {
public:
    static void OnRuntimeLoad();
};

// Marks objects for the scene's authors; it does nothing in the game.
class HierarchyRecorder : public engine::Behaviour {
public:
    std::string_view TypeName() const override { return "HierarchyRecorder"; }
};

}  // namespace game
