/*
 * Gives the small popups their content and reactions, and lets scenes pick a sprite by name. Each
 * popup checks its scene references once in AwakeHook and keeps the result in isValid; the enable
 * and disable hooks that follow do nothing when it is false. The rate-us popup has two ways to its
 * store page, straight from the click or through the parental gate's answer, and both end in
 * OpenRatePage.
 */
#include "ui/SmallPopups.h"

#include <cstdio>

#include "app/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Services.h"
#include "engine/ui/ScrollableArea.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"
#include "ui/LinkButtons.h"
#include "ui/ParentalGateProtocol.h"

namespace game {

// ---- information ----

void InfoPopup::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    engine::Visit(v, "versionText", versionText);
}

void InfoPopup::AwakeHook() {
    isValid = versionText.Get() != nullptr;
    if (isValid) RefreshVersion();
}

void InfoPopup::RefreshVersion() {
    char dataVersion[32];
    // One decimal is always printed, so a data version of 2 reads "2.0"; snprintf cuts a longer
    // text to fit the buffer.
    std::snprintf(dataVersion, sizeof dataVersion, "%.1f", static_cast<double>(GameData::GetDataVersion()));
    if (engine::TextMesh* text = versionText.Get())
        text->SetText("Game version : " + engine::Services::AppInfo().version +
                      "  |  Data version : " + dataVersion);
}

// ---- loading ----

void LoadPopup::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    engine::Visit(v, "loadingObjects", loadingObjects);
}

void LoadPopup::AwakeHook() {
    isValid = !loadingObjects.empty();
    // Pictures left active in the scene would otherwise show next to the one chosen when the popup
    // is enabled.
    if (isValid) HideAllLoadingObjects();
}

void LoadPopup::EnableHook() {
    if (isValid) ShowRandomLoadingObject();
}

void LoadPopup::DisableHook() {
    // Clears the picture of this opening, since the next one switches a picture on without
    // switching the others off.
    if (isValid) HideAllLoadingObjects();
}

void LoadPopup::HideAllLoadingObjects() {
    for (const auto& o : loadingObjects)
        if (engine::SceneObject* picture = o.Get()) picture->SetActive(false);
}

void LoadPopup::ShowRandomLoadingObject() {
    // The list must not be empty, which isValid ensures for EnableHook. The result is used as an
    // index, so with 3 pictures it has to be 0, 1 or 2. The same picture may come up twice in a
    // row, and an entry whose object is missing shows nothing.
    const int i = engine::Engine::Current().GetRandom().Range(0, static_cast<int>(loadingObjects.size()));
    if (engine::SceneObject* picture = loadingObjects[static_cast<size_t>(i)].Get()) picture->SetActive(true);
}

// ---- map ----

void MapPopup::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    engine::Visit(v, "mapScrollArea", mapScrollArea);
}

void MapPopup::AwakeHook() {
    isValid = mapScrollArea.Get() != nullptr;
    if (isValid) FitScrollArea();
}

void MapPopup::FitScrollArea() {
    engine::ScrollableArea* area = mapScrollArea.Get();
    // Runs once, when the popup is created: a later change of the camera's width does not reach
    // the area unless this is called again. Without a camera the area keeps the length it has.
    const engine::Camera* camera = GameManager::GetMainCamera();
    if (area && camera) area->SetVisibleAreaLength(camera->ScreenExtents().width);
}

// ---- rate us ----

void RateUsPopup::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    engine::Visit(v, "rateUiItem", rateUiItem);
    engine::Visit(v, "titleText", titleText);
    engine::Visit(v, "parentalGate", parentalGate);
}

void RateUsPopup::AwakeHook() {
    // Both references are required: with the title missing, the rate control is not bound either.
    isValid = rateUiItem && titleText;
    if (isValid) RefreshTitle();
}

void RateUsPopup::RefreshTitle() {
    if (engine::TextMesh* text = titleText.Get())
        text->SetText("Enjoying " + engine::Services::AppInfo().productName + " ?");
}

void RateUsPopup::EnableHook() {
    if (!isValid) return;
    if (engine::TouchItem* rate = rateUiItem.Get()) rate->OnClick.Add(this, &RateUsPopup::HandleRateClick);
}

void RateUsPopup::DisableHook() {
    if (!isValid) return;
    if (engine::TouchItem* rate = rateUiItem.Get()) rate->OnClick.Remove(this, &RateUsPopup::HandleRateClick);
}

void RateUsPopup::HandleRateClick() {
    // Without the gate, Ask returns true and the page opens now. With it, Ask returns false and
    // HandleParentalGateResult finishes the job when the answer comes.
    if (ParentalGateProtocol::Ask(this, &RateUsPopup::HandleParentalGateResult, parentalGate)) OpenRatePage();
}

void RateUsPopup::HandleParentalGateResult(bool passed) {
    // Answered has to run for a no as well, because it also takes this handler off the gate; left
    // there, it could be called again by a later answer.
    if (ParentalGateProtocol::Answered(this, &RateUsPopup::HandleParentalGateResult, passed)) OpenRatePage();
}

void RateUsPopup::OpenRatePage() {
    OpenOwnStorePage();
    SetActivate(false);
}

// ---- small components ----

void BasicSprite::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::VisitAsset(v, "atlas", atlas, engine::AssetKind::Sprite);
    engine::Visit(v, "spriteRenderer", spriteRenderer);
}

void BasicSprite::DeclareOperations(engine::OperationList<BasicSprite>& ops) {
    ops.Add("SetSprite", &BasicSprite::SetSprite);
}

void BasicSprite::SetSprite(const std::string& name) {
    if (atlas.Empty()) return;
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    // An atlas the sprite library knows must hold the sprite; without it the renderer shows none.
    if (engine::SpriteLibrary::HasCollection(atlas.name) &&
        !engine::SpriteLibrary::HasFrame(atlas.name, name)) {
        engine::Log::Warning("BasicSprite : no sprite \"" + name + "\" in the atlas \"" + atlas.name + "\"");
        // Replaces the old picture, so a wrong name does not leave the previous sprite on screen.
        renderer->SetSprite(std::string(engine::kBlankSprite));
        return;
    }
    // Also reached when the sprite library does not know the atlas; the name is then passed on
    // unchecked.
    renderer->SetSprite(name);
}

void DisableEngineAnalytics::OnRuntimeLoad() {
    engine::Log::Info("Disable engine analytics");
}

}  // namespace game
