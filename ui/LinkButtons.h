#pragma once

// The buttons that leave the game for a web page or a store page, behind the parental gate.

#include <string>

#include "ui/GatedButton.h"

namespace game {

// Opens the application's own store page (GameConfig::App().packageName).
void OpenOwnStorePage();

class LinkButton : public GatedButton {
public:
    std::string linkURL = "https://example.com/";

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "LinkButton"; }

protected:
    // Opens linkURL in the system's browser.
    void GatedAction() override;
};

// Opens the game's store page for a rating, and remembers that the player went to rate it.
class RateUsButton : public GatedButton {
public:
    void OpenRatePage();
    std::string_view TypeName() const override { return "RateUsButton"; }

protected:
    void GatedAction() override { OpenRatePage(); }
};

// Opens another application's store page.
class StoreLinkButton : public GatedButton {
public:
    std::string androidPackageName;
    // Of another platform; never read.
    std::string iOSAppId;

    void OpenStorePage();
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "StoreLinkButton"; }

protected:
    void GatedAction() override { OpenStorePage(); }
};

}  // namespace game
