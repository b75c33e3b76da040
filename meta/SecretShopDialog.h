#pragma once

// Stands in for the secret shop dialog until it is built: it notes the init call it was filled with.

#include <string>

#include "meta/MetaDialogs.h"

namespace game {

class SecretShopDialog : public ShopKindDialog {
public:
    std::string_view TypeName() const override { return "SecretShopDialog"; }
};

}  // namespace game
