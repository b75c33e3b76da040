#pragma once

// Items kept busy on the sample scene's starter area for frame benchmarks: toys replayed
// mid-effect, pans heated with a cooking always pending, weapons held over eggs that never hatch,
// and guitars playing in the area. Each set-up places copies of the kitchen's and the top deck's
// templates along the area and leaves them working; `Work` keeps them at it between frames.

#include <vector>

#include "support/SampleScene.h"

namespace game {
class Item_Egg;
class Item_MusicInstrument;
class Item_Pan;
class Item_Toy;
class Item_Weapon;
}  // namespace game

namespace benchsupport {

// The templates the set-ups place, for SampleScene's check.
#define BENCH_ITEMS_AT_WORK_TEMPLATES                                                              \
    "Toy_Duck", "Toy_Drum", "Tool_Pan_01", "Food_Egg", "Food_BoiledEgg", "Weapon_Sword_01",            \
        "Weapon_Slingshot", "Instrument_Guitar_01", "Egg_CommonEgg_01", "Projectile_Pebble"

struct ItemsAtWork {
    std::vector<game::Item_Toy*> toys;
    std::vector<game::Item_Pan*> pans;
    std::vector<game::Item_Weapon*> weapons;
    std::vector<game::Item_Egg*> eggs;
    std::vector<game::Item_MusicInstrument*> guitars;
    bool ok = true;
    int frame = 0;

    // Each places its items and lets them settle (a second or so of game time).
    void AddToys(SampleScene& game, int count);
    void AddHeatedPans(SampleScene& game, int count);
    void AddWeaponsOverEggs(SampleScene& game, int count);
    void AddPlayingGuitars(SampleScene& game, int count);

    // Before a frame: toys are replayed every 15 frames, idle pans start their next cooking, and
    // guitars stir their neighbours every 60 frames (two seconds). Returns whether the toys were
    // replayed this frame (a benchmark may keep that outside its timing).
    bool ToysDue() const;
    void ReplayToys();
    void Work();
};

}  // namespace benchsupport
