/*
 * Supplies the actions that GatedButton runs once a click is let through; they end in the Links
 * service, with a URL for a web page or a package name for a store page.
 */
#include "ui/LinkButtons.h"

#include "engine/services/Services.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"

namespace game {

void OpenOwnStorePage() {
    engine::Services::Links().OpenStorePage(GameConfig::App().packageName);
}

void LinkButton::VisitFields(engine::FieldVisitor& v) {
    GatedButton::VisitFields(v);
    engine::Visit(v, "linkURL", linkURL);
}

void LinkButton::GatedAction() {
    engine::Services::Links().OpenUrl(linkURL);
}

void RateUsButton::OpenRatePage() {
    // Set before the store opens, and written only while still false, so later clicks do not
    // assign it again.
    if (!GameData::Player.RateGame) GameData::Player.RateGame = true;
    OpenOwnStorePage();
}

void StoreLinkButton::VisitFields(engine::FieldVisitor& v) {
    GatedButton::VisitFields(v);
    engine::Visit(v, "androidPackageName", androidPackageName);
    engine::Visit(v, "iOSAppId", iOSAppId);
}

void StoreLinkButton::OpenStorePage() {
    engine::Services::Links().OpenStorePage(androidPackageName);
}

}  // namespace game
