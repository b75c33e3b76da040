#pragma once

// Stands in for the star key unlock dialog until it is built: it notes the init call it was filled with.

#include <string>

#include "meta/MetaDialogs.h"

namespace game {

class VideoUnlockDialog : public StandInUnlockDialog {
public:
    void InitUnlockHuman(int id) override { Note("InitUnlockHuman", id); }
    void InitUnlockAnimal(int id) override { Note("InitUnlockAnimal", id); }
    void InitUnlockSpirit(int id) override { Note("InitUnlockSpirit", id); }
    void InitUnlockItem(int id) override { Note("InitUnlockItem", id); }
    std::string_view TypeName() const override { return "VideoUnlockDialog"; }
};

}  // namespace game
