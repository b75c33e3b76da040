// Every kind of holder through an area switch away and back: what a hand, a wearer, a carrier,
// the costume stand or a spot held when its area was parked is held by it again, also when the
// characters concerned are busy, burned or frozen.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "characters/animal/AnimalKinds.h"
#include "characters/human/HumanDressFixture.h"
#include "fixed-objects/Mannequin.h"
#include "support/MannequinParts.h"
#include "game-data/GameData.h"
#include "items/Item_Book.h"
#include "items/Item_Plant.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepPlantSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"

namespace {

using game::AccessoryFamily;
using game::AreaId;
using game::DraggableObject;
using game::GameData;
using game::Human;
using game::Item;
using game::Item_Accessory;
using game::World;

// What the characters of a holding are doing when their area is parked.
enum class Condition { Free, Busy, Burned, Frozen };

// The front manor's registered, found objects, built as their templates build them, and the
// holders that stand there; a dock takes the found ones while the area is parked.
class AreaCacheHoldersTest : public humantest::HumanDressTest {
public:
    // The sample characters: their ids are known to the store.
    void PrepareContent() override { content->CopySampleConfigs(); }
    // The base class builds the scene first, because the dock is added to that scene. Without the
    // dock, parking would have nowhere to put the found objects.
    void Build() override {
        HumanDressTest::Build();
        AddDock();
    }

    game::Area& Front() { return AreaOf(AreaId::FrontManor); }

    // A registered object of the area, found, so that parking puts it into the dock.
    Human& Duchess() {
        // Built on the first call and returned again afterwards, so a holding and the test body
        // work on one human. A holding that never asks for her leaves the pointer null, and the
        // test then skips her.
        if (!duchess) {
            duchess = &MakeHuman([](Human& h) { h.data.humanCharacterId = 5; });
            // The index matches the humanCharacterId of 5 given just above. The record is marked
            // found before Authentication and before the area gets her, so both meet a character
            // that is already discovered.
            GameData::HumanCharacters[5].IsDiscovered = true;
            World::Authentication(duchess);
            Front().AddHuman(duchess);
        }
        return *duchess;
    }
    // Built once on demand, like the duchess, so repeated calls within a holding give the same
    // animal. SleepSpotAnimal relies on this: it sets a flag through one call and passes the
    // animal on through another.
    game::Animal& Kitten() {
        if (!kitten) {
            // With a gravityScale of 0 the kitten does not fall during the steps a test runs, so
            // its position depends on its holder alone.
            kitten = &MakeAnimal<game::Animal_Cat>({.position = {1300, -150, 0}, .gravityScale = 0}, true,
                                                   [](game::Animal_Cat& a) {
                                                       a.data.animalCharacterId = 0;
                                                       engine::SceneObject& o = a.GetSceneObject();
                                                       // The head, eye and body points are the places an
                                                       // accessory can be put on an animal. They are
                                                       // created as children of the kitten, so whatever is
                                                       // attached to them moves and is parked with it.
                                                       a.points.head = &Child("HeadPoint", o);
                                                       a.points.eye = &Child("EyePoint", o);
                                                       a.points.body = &Child("BodyPoint", o);
                                                   });
            // Id 0 here indexes the animal store, which is separate from the human and special
            // item stores, so it does not clash with the special item's id 0.
            GameData::AnimalCharacters[0].IsDiscovered = true;
            World::Authentication(kitten);
            Front().AddAnimal(kitten);
        }
        return *kitten;
    }
    game::Spirit& Fairy() {
        // Unlike the duchess and the kitten, the spirit is not remembered: each call makes a new
        // one with id 0. A holding must therefore call this once and keep the reference.
        auto& s = MakeSpirit({.position = {1400, -150, 0}, .gravityScale = 0},
                             [](game::Spirit& x) { x.data.spiritCharacterId = 0; });
        GameData::SpiritCharacters[0].IsDiscovered = true;
        World::Authentication(&s);
        Front().AddSpirit(&s);
        return s;
    }
    // The special item of the holding (only one is registered at a time).
    template <class T>
    T& Special(T& item) {
        // Whatever item comes in takes id 0, so a second special item in the same test would claim
        // the same store record.
        item.data.specialItemId = 0;
        // All three permissions are granted at once so that the same kind of item can serve the
        // keep, hang and water holdings without a setup of its own.
        item.allowKeep = item.allowHang = item.allowFloat = true;
        GameData::SpecialItems[0].IsDiscovered = true;
        World::Authentication(&item);
        Front().AddItem(&item);
        // Returned as T rather than as Item, so a book, a plant or an accessory keeps its own type
        // for the spot or wear method that takes it next.
        return item;
    }
    // Each call makes and registers a new item, so a holding calls this once and captures the
    // result.
    Item& SpecialItem(const char* name = "Cup") { return Special(MakeItem(name)); }
    Item_Accessory& SpecialAccessory(AccessoryFamily family) { return Special(MakeAccessory(family)); }

    game::Mannequin& Stand() {
        // Parented to the front manor's environment, so the stand belongs to the area that is
        // switched away and back.
        engine::SceneObject& o = engine::SceneObject::Create("Mannequin", Front().EnvironmentParent());
        // Kept inactive while its parts are attached and activated only at the end, so the
        // component wakes with its hands and wear points in place. Adding it to an active object
        // would wake it before BuildMannequinParts has run.
        o.SetActive(false);
        o.GetTransform().SetPosition({1800, -100, 0});
        auto& m = o.AddComponent<game::Mannequin>();
        spottest::BuildMannequinParts(o, m);
        o.SetActive(true);
        return m;
    }

    // A template because humans and animals share these member names but are passed as their own
    // types. A character type used here needs isEating, SetBurnedStatus and SetFrozenStatus.
    template <class C>
    static void Apply(Condition c, C& character) {
        switch (c) {
            case Condition::Free:
                break;
            case Condition::Busy:  // in the middle of a meal
                // Only the flag is set and no meal is started, so nothing in the test has to
                // finish or be cleaned up. The test later expects IsDoingSomething to be true for
                // the duchess because of it.
                character.isEating = true;
                break;
            case Condition::Burned:
                character.SetBurnedStatus(true, 600);
                break;
            case Condition::Frozen:
                character.SetFrozenStatus(true, 600);
                break;
        }
    }

    // Both pointers stay null until a holding asks for the character. The test reads a non-null
    // pointer as "takes part" and applies the condition only then.
    Human* duchess = nullptr;
    game::Animal* kitten = nullptr;
};

// One holding: `hold` sets it up without animation (as the cache puts things back), names the
// held object and returns whether the holder has it as it had it then. `characters` says
// whether a human or an animal takes part (the holder or the held), so that the conditions
// apply.
struct Holding {
    // Becomes the first half of the test name, so it must be unique among the rows and use only
    // letters, digits and underscores, as GoogleTest requires.
    std::string name;
    // Works in two stages: the outer call builds the scene objects, puts one into its holder and
    // sets the pointer; the function it returns can be asked again and again. That function keeps
    // references to scene objects, so it must not outlive the fixture.
    std::function<std::function<bool()>(AreaCacheHoldersTest&, DraggableObject*&)> hold;
    // Rows that involve neither the duchess nor the kitten set this to false, since Apply would
    // have nobody to act on and the other conditions would only repeat the Free case.
    bool characters = true;
};

// Checks the transform hierarchy, which the link checks do not cover: a holder could still refer
// to an object that hangs elsewhere in the scene.
bool Under(const DraggableObject& o, const engine::Component& holder) {
    return o.GetTransform().IsChildOf(holder.GetTransform());
}

// The human's hands and wear points.
std::function<bool()> InHand(AreaCacheHoldersTest& f, DraggableObject*& held, bool left, bool animal) {
    Human& h = f.Duchess();
    if (animal) {
        game::Animal& k = f.Kitten();
        // The conditional is used only to pick the call. The false argument turns the animation
        // off, so the kitten is in the hand at once instead of on its way there.
        left ? h.AddAnimalToLeftHand(&k, false) : h.AddAnimalToRightHand(&k, false);
        held = &k;
        // The lambda captures the objects and the side, not the held parameter, which belongs to
        // the caller. It checks the link from both ends, the state and the hierarchy, so a
        // half-restored holding fails.
        return [&h, &k, left] {
            return (left ? h.carryAnimals.leftHand : h.carryAnimals.rightHand).Get() == &k &&
                   k.HumanHoldParent() == &h && k.CurrentState() == game::AnimalState::Hold && Under(k, h);
        };
    }
    // The item branch mirrors the animal one but reads carryItems, a separate pair of slots from
    // carryAnimals.
    Item& cup = f.SpecialItem();
    left ? h.AddItemToLeftHand(&cup, false) : h.AddItemToRightHand(&cup, false);
    held = &cup;
    return [&h, &cup, left] {
        return (left ? h.carryItems.leftHand : h.carryItems.rightHand).Get() == &cup &&
               cup.HumanHoldParent() == &h && cup.CurrentState() == game::ItemState::Hold && Under(cup, h);
    };
}

// One function serves all the human's wear points through two member pointers: putOn is the method
// that attaches, point the slot read back. They must name the same place; AddAccessoryToHead
// paired with the eye slot would fail even before the switch.
std::function<bool()> WornByHuman(AreaCacheHoldersTest& f, DraggableObject*& held, AccessoryFamily family,
                                  void (Human::*putOn)(Item_Accessory*, bool),
                                  engine::Ref<Item> Human::HumanAccessory::*point) {
    Human& h = f.Duchess();
    Item_Accessory& a = f.SpecialAccessory(family);
    (h.*putOn)(&a, false);
    held = &a;
    return [&h, &a, point] {
        // wearState is compared as well as the parent, because an accessory can be worn by a
        // human, an animal or a stand and records which kind it is.
        return (h.accessories.*point).Get() == &a && a.HumanWearParent() == &h &&
               a.wearState == Item_Accessory::WearState::Human && Under(a, h);
    };
}

// Separate from the human version because the animal's methods take an Item pointer and its slots
// live in another struct. The accessory converts to Item implicitly when it is put on.
std::function<bool()> WornByAnimal(AreaCacheHoldersTest& f, DraggableObject*& held, AccessoryFamily family,
                                   void (game::Animal::*putOn)(Item*, bool),
                                   engine::Ref<Item> game::Animal::AnimalAccessory::*point) {
    game::Animal& k = f.Kitten();
    Item_Accessory& a = f.SpecialAccessory(family);
    (k.*putOn)(&a, false);
    held = &a;
    return [&k, &a, point] {
        return (k.accessories.*point).Get() == &a && a.AnimalWearParent() == &k &&
               a.wearState == Item_Accessory::WearState::Animal && Under(a, k);
    };
}

// The costume stand's hands and wear points.
std::function<bool()> OnStand(AreaCacheHoldersTest& f, DraggableObject*& held,
                              void (game::Mannequin::*put)(Item*, bool),
                              engine::Ref<Item> game::Mannequin::MannequinCarryItem::*point) {
    // The stand is made anew for each holding and is not registered as a found object; only the
    // cup goes through Special. The check thus also covers a link between a registered object and
    // an unregistered holder.
    game::Mannequin& m = f.Stand();
    Item& cup = f.SpecialItem();
    (m.*put)(&cup, false);
    held = &cup;
    return [&m, &cup, point] {
        return (m.carryItems.*point).Get() == &cup && cup.MannequinHoldParent() == &m &&
               cup.CurrentState() == game::ItemState::Hold && Under(cup, m);
    };
}

// The stand's slots are typed as Item_Accessory references, while those of the human and the
// animal are typed as Item, so the member pointer types differ and this needs its own function.
std::function<bool()> WornByStand(AreaCacheHoldersTest& f, DraggableObject*& held, AccessoryFamily family,
                                  void (game::Mannequin::*putOn)(Item_Accessory*, bool),
                                  engine::Ref<Item_Accessory> game::Mannequin::MannequinAccessory::*point) {
    game::Mannequin& m = f.Stand();
    Item_Accessory& a = f.SpecialAccessory(family);
    (m.*putOn)(&a, false);
    held = &a;
    return [&m, &a, point] {
        return (m.accessories.*point).Get() == &a && a.MannequinWearParent() == &m &&
               a.wearState == Item_Accessory::WearState::Mannequin && Under(a, m);
    };
}

// A spot of kind Spot taking `object` with `add`; `holds` reads the spot's side.
template <class Spot, class T>
std::function<bool()> OnSpot(AreaCacheHoldersTest& f, DraggableObject*& held, T& object,
                             void (Spot::*add)(T*, bool), std::function<bool(Spot&, T&)> holds) {
    // The spot goes under the front manor's environment so that it leaves and returns with the
    // area. Its x of 1700 differs from the kitten's 1300 and the fairy's 1400, so those two have
    // to move to reach it.
    Spot& spot = f.MakeSpot<Spot>({1700, f.kGroundY + 20, 0}, "Spot", f.Front().EnvironmentParent());
    // One step passes between creating the spot and giving it its first child, so the spot has
    // been through a frame by then.
    f.StepOnce();
    (spot.*add)(&object, false);
    held = &object;
    // holds is captured by copy because the parameter is gone once this function returns, while
    // the spot and the object are scene objects and can be captured by reference. The hierarchy
    // check is added here, so the rows below leave it out.
    return [&spot, &object, holds] { return holds(spot, object) && Under(object, spot); };
}

// Compares addresses, so an equal-looking copy does not count. An empty reference never matches,
// and an empty list gives false.
template <class T>
bool Listed(const std::vector<engine::Ref<T>>& list, const T& object) {
    for (const auto& r : list)
        if (r.Get() == &object) return true;
    return false;
}

// Builds the table without touching a scene: the lambdas only describe the setup and receive the
// fixture when a test runs. This matters because GoogleTest asks for the parameters before any
// fixture exists.
std::vector<Holding> Holdings() {
    using F = AreaCacheHoldersTest;
    using Obj = DraggableObject*&;
    using H = Human::HumanAccessory;
    using A = game::Animal::AnimalAccessory;
    using M = game::Mannequin;
    std::vector<Holding> rows = {
        {"LeftHandItem", [](F& f, Obj o) { return InHand(f, o, true, false); }},
        {"RightHandItem", [](F& f, Obj o) { return InHand(f, o, false, false); }},
        {"LeftHandAnimal", [](F& f, Obj o) { return InHand(f, o, true, true); }},
        {"RightHandAnimal", [](F& f, Obj o) { return InHand(f, o, false, true); }},
        {"HumanHead",
         [](F& f, Obj o) {
             return WornByHuman(f, o, AccessoryFamily::Hairband, &Human::AddAccessoryToHead, &H::head);
         }},
        {"HumanEye",
         [](F& f, Obj o) {
             return WornByHuman(f, o, AccessoryFamily::Glasses, &Human::AddAccessoryToEye, &H::eye);
         }},
        {"HumanLeftEar",
         [](F& f, Obj o) {
             // Both ears use the same accessory family, so only the method and the slot tell the
             // left row from the right one.
             return WornByHuman(f, o, AccessoryFamily::EarFlower, &Human::AddAccessoryToLeftEar, &H::leftEar);
         }},
        {"HumanRightEar",
         [](F& f, Obj o) {
             return WornByHuman(f, o, AccessoryFamily::EarFlower, &Human::AddAccessoryToRightEar,
                                &H::rightEar);
         }},
        {"HumanBack",
         [](F& f, Obj o) {
             return WornByHuman(f, o, AccessoryFamily::Wing, &Human::AddAccessoryToBack, &H::back);
         }},
        {"AnimalHead",
         [](F& f, Obj o) {
             return WornByAnimal(f, o, AccessoryFamily::Hairband, &game::Animal::AddAccessoryToHead,
                                 &A::head);
         }},
        {"AnimalEye",
         [](F& f, Obj o) {
             return WornByAnimal(f, o, AccessoryFamily::Glasses, &game::Animal::AddAccessoryToEye, &A::eye);
         }},
        {"AnimalBody",
         [](F& f, Obj o) {
             return WornByAnimal(f, o, AccessoryFamily::Bow, &game::Animal::AddAccessoryToBody, &A::body);
         }},
        {"Stack",
         [](F& f, Obj o) -> std::function<bool()> {
             // Stacking needs a permission on each side: the plate must allow being a parent, and
             // the cup, set below, being a child. Only the cup is registered as special.
             Item& plate = f.MakeItem("Plate", [](game::Item_General& i) { i.allowStackParent = true; });
             Item& cup = f.SpecialItem();
             cup.allowStackChild = true;
             plate.AddItemToStack(&cup, false);
             o = &cup;
             // Captures the plate and the cup but not o, which is a reference to the test's local
             // pointer.
             return [&plate, &cup] {
                 return plate.stackSpot.stackItem.Get() == &cup && cup.ItemStackParent() == &plate &&
                        cup.CurrentState() == game::ItemState::Stack && Under(cup, plate);
             };
         },
         false},
        {"StandLeftHand", [](F& f, Obj o) { return OnStand(f, o, &M::AddItemToLeftHand, &M::MannequinCarryItem::leftHand); },
         false},
        {"StandRightHand",
         [](F& f, Obj o) { return OnStand(f, o, &M::AddItemToRightHand, &M::MannequinCarryItem::rightHand); }, false},
        {"StandHead",
         [](F& f, Obj o) {
             return WornByStand(f, o, AccessoryFamily::Hairband, &M::AddAccessoryToHead, &M::MannequinAccessory::head);
         },
         false},
        {"StandEye",
         [](F& f, Obj o) {
             return WornByStand(f, o, AccessoryFamily::Glasses, &M::AddAccessoryToEye, &M::MannequinAccessory::eye);
         },
         false},
        {"StandLeftEar",
         [](F& f, Obj o) {
             return WornByStand(f, o, AccessoryFamily::EarFlower, &M::AddAccessoryToLeftEar,
                                &M::MannequinAccessory::leftEar);
         },
         false},
        {"StandRightEar",
         [](F& f, Obj o) {
             return WornByStand(f, o, AccessoryFamily::EarFlower, &M::AddAccessoryToRightEar,
                                &M::MannequinAccessory::rightEar);
         },
         false},
        {"StandBack",
         [](F& f, Obj o) {
             return WornByStand(f, o, AccessoryFamily::Wing, &M::AddAccessoryToBack, &M::MannequinAccessory::back);
         },
         false},
        {"IdleSpotHuman",
         [](F& f, Obj o) {
             // The template arguments are written out because the compiler cannot deduce the
             // std::function parameter from a lambda.
             return OnSpot<game::IdleSpot, Human>(
                 f, o, f.Duchess(), &game::IdleSpot::AddChildHuman, [](game::IdleSpot& s, Human& h) {
                     // An idle spot can hold several children, so membership is looked up in a
                     // list. No character state is compared here, unlike in the sit, sleep and
                     // cling rows.
                     return Listed(s.childHumans, h) && h.idleSpotParent.Get() == &s;
                 });
         }},
        {"IdleSpotAnimal",
         [](F& f, Obj o) {
             return OnSpot<game::IdleSpot, game::Animal>(
                 f, o, f.Kitten(), &game::IdleSpot::AddChildAnimal, [](game::IdleSpot& s, game::Animal& a) {
                     return Listed(s.childAnimals, a) && a.idleSpotParent.Get() == &s;
                 });
         }},
        {"IdleSpotSpirit",
         [](F& f, Obj o) {
             // The spirit takes none of the conditions, since Apply is called only for the duchess
             // and the kitten; this row therefore runs as Free alone.
             return OnSpot<game::IdleSpot, game::Spirit>(
                 f, o, f.Fairy(), &game::IdleSpot::AddChildSpirit, [](game::IdleSpot& s, game::Spirit& x) {
                     return Listed(s.childSpirits, x) && x.IdleSpotParent() == &s;
                 });
         },
         false},
        {"IdleSpotItem",
         [](F& f, Obj o) {
             return OnSpot<game::IdleSpot, Item>(
                 f, o, f.SpecialItem(), &game::IdleSpot::AddChildItem, [](game::IdleSpot& s, Item& i) {
                     return Listed(s.childItems, i) && i.IdleSpotParent() == &s;
                 });
         },
         false},
        {"ClingSpotAnimal",
         [](F& f, Obj o) {
             return OnSpot<game::ClingSpot, game::Animal>(
                 f, o, f.Kitten(), &game::ClingSpot::AddChildAnimal, [](game::ClingSpot& s, game::Animal& a) {
                     // This spot exposes a single child instead of a list, so the child is
                     // compared directly, and the Cling state must have survived too.
                     return s.ChildAnimal() == &a && a.clingSpotParent.Get() == &s &&
                            a.CurrentState() == game::AnimalState::Cling;
                 });
         }},
        {"SitSpotHuman",
         [](F& f, Obj o) {
             return OnSpot<game::SitSpot, Human>(
                 f, o, f.Duchess(), &game::SitSpot::AddChildHuman, [](game::SitSpot& s, Human& h) {
                     return s.ChildHuman() == &h && h.sitSpotParent.Get() == &s &&
                            h.CurrentState() == game::HumanState::Sit;
                 });
         }},
        {"SitSpotAnimal",
         [](F& f, Obj o) {
             return OnSpot<game::SitSpot, game::Animal>(
                 f, o, f.Kitten(), &game::SitSpot::AddChildAnimal, [](game::SitSpot& s, game::Animal& a) {
                     return s.ChildAnimal() == &a && a.sitSpotParent.Get() == &s &&
                            a.CurrentState() == game::AnimalState::Sit;
                 });
         }},
        {"SleepSpotHuman",
         [](F& f, Obj o) {
             return OnSpot<game::SleepSpot, Human>(
                 f, o, f.Duchess(), &game::SleepSpot::AddChildHuman, [](game::SleepSpot& s, Human& h) {
                     return s.ChildHuman() == &h && h.sleepSpotParent.Get() == &s &&
                            h.CurrentState() == game::HumanState::Sleep;
                 });
         }},
        {"SleepSpotAnimal",
         [](F& f, Obj o) {
             // In its bed, as the bed the spot belongs to marks it: it sleeps on when its area
             // wakes by day.
             f.Kitten().isUsingBed = true;
             // This call to Kitten returns the same animal that was flagged above, because the
             // fixture keeps it after the first call.
             return OnSpot<game::SleepSpot, game::Animal>(
                 f, o, f.Kitten(), &game::SleepSpot::AddChildAnimal, [](game::SleepSpot& s, game::Animal& a) {
                     return s.ChildAnimal() == &a && a.sleepSpotParent.Get() == &s &&
                            a.CurrentState() == game::AnimalState::Sleep;
                 });
         }},
        {"WaterAreaHuman",
         [](F& f, Obj o) {
             return OnSpot<game::WaterArea, Human>(
                 f, o, f.Duchess(), &game::WaterArea::AddChildHuman, [](game::WaterArea& s, Human& h) {
                     // A human in the water must also be in the Swim state; the animal and item
                     // rows below check only the list and the parent.
                     return Listed(s.childHumans, h) && h.waterAreaParent.Get() == &s &&
                            h.CurrentState() == game::HumanState::Swim;
                 });
         }},
        {"WaterAreaAnimal",
         [](F& f, Obj o) {
             return OnSpot<game::WaterArea, game::Animal>(
                 f, o, f.Kitten(), &game::WaterArea::AddChildAnimal, [](game::WaterArea& s, game::Animal& a) {
                     return Listed(s.childAnimals, a) && a.waterAreaParent.Get() == &s;
                 });
         }},
        {"WaterAreaItem",
         [](F& f, Obj o) {
             return OnSpot<game::WaterArea, Item>(
                 f, o, f.SpecialItem(), &game::WaterArea::AddChildItem, [](game::WaterArea& s, Item& i) {
                     return Listed(s.childItems, i) && i.WaterAreaParent() == &s;
                 });
         },
         false},
        {"KeepSpotItem",
         [](F& f, Obj o) {
             return OnSpot<game::KeepSpot, Item>(
                 f, o, f.SpecialItem(), &game::KeepSpot::AddChildItem, [](game::KeepSpot& s, Item& i) {
                     // Any slot index from 0 up is accepted, so this alone would not notice a move
                     // to another slot. The position comparison in the test covers a move along x
                     // of more than 1.
                     return s.IndexOfChildItem(&i) >= 0 && i.KeepSpotParent() == &s &&
                            i.CurrentState() == game::ItemState::Keep;
                 });
         },
         false},
        {"HangSpotItem",
         [](F& f, Obj o) {
             return OnSpot<game::HangSpot, Item>(
                 f, o, f.SpecialItem(), &game::HangSpot::AddChildItem, [](game::HangSpot& s, Item& i) {
                     return s.IndexOfChildItem(&i) >= 0 && i.HangSpotParent() == &s &&
                            i.CurrentState() == game::ItemState::Hang;
                 });
         },
         false},
        {"KeepBookSpotBook",
         [](F& f, Obj o) {
             // The type id and thickness are set by the configure callback, and Special then
             // registers the book and hands it back as Item_Book, the type AddChildBook takes.
             game::Item_Book& book = f.Special(f.MakeItem<game::Item_Book>("Book", [](game::Item_Book& b) {
                 b.data.typeId = static_cast<int>(game::ItemType::Book);
                 b.bookThickness = 10;
             }));
             return OnSpot<game::KeepBookSpot, game::Item_Book>(
                 f, o, book, &game::KeepBookSpot::AddChildBook,
                 [](game::KeepBookSpot& s, game::Item_Book& b) {
                     return s.IndexOfChildBook(&b) >= 0 && b.KeepBookSpotParent() == &s;
                 });
         },
         false},
        {"KeepPlantSpotPlant",
         [](F& f, Obj o) {
             game::Item_Plant& plant = f.Special(f.MakeItem<game::Item_Plant>("Plant", [](game::Item_Plant& p) {
                 p.data.typeId = static_cast<int>(game::ItemType::Plant);
             }));
             return OnSpot<game::KeepPlantSpot, game::Item_Plant>(
                 f, o, plant, &game::KeepPlantSpot::AddChildPlant,
                 [](game::KeepPlantSpot& s, game::Item_Plant& p) {
                     // A kept plant is in the Custom state, not in Keep as an item in a KeepSpot
                     // is.
                     return s.ChildPlant() == &p && p.KeepPlantSpotParent() == &s &&
                            p.CurrentState() == game::ItemState::Custom;
                 });
         },
         false},
    };
    return rows;
}

struct Case {
    // Held by value, so each case owns its name and setup function after the table from Holdings
    // is gone.
    Holding holding;
    Condition condition;
    std::string name;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. It
// makes failure messages show the case name instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Crosses the holdings with the conditions. SitSpotHuman gives four cases, from SitSpotHuman_Free
// to SitSpotHuman_Frozen, while Stack, whose characters flag is false, gives only Stack_Free.
std::vector<Case> Cases() {
    static const std::pair<Condition, const char*> kConditions[] = {{Condition::Free, "Free"},
                                                                    {Condition::Busy, "Busy"},
                                                                    {Condition::Burned, "Burned"},
                                                                    {Condition::Frozen, "Frozen"}};
    std::vector<Case> cases;
    for (const Holding& h : Holdings())
        for (const auto& [c, name] : kConditions)
            if (c == Condition::Free || h.characters) cases.push_back({h, c, h.name + "_" + name});
    return cases;
}

// WithParamInterface is mixed in because the fixture already derives from testing::Test;
// TestWithParam would bring in a second copy of that base.
class AreaCacheHoldingTest : public AreaCacheHoldersTest, public testing::WithParamInterface<Case> {};

TEST_P(AreaCacheHoldingTest, WhatHeldAnObjectHoldsItAgainAfterASwitchAwayAndBack) {
    const Case& c = GetParam();
    // Filled in by hold through its reference parameter; the assertion below stops the test if a
    // row forgets to set it.
    DraggableObject* object = nullptr;
    const std::function<bool()> held = c.holding.hold(*this, object);
    ASSERT_TRUE(object);
    StepOnce(2);
    // An assertion rather than an expectation: if the setup itself did not hold, the result after
    // the switch would say nothing about the cache.
    ASSERT_TRUE(held()) << "held before the switch";
    // Applied only after the holding is in place, so the conditions cannot hinder the setup. When
    // the duchess holds the kitten, both get the condition.
    if (duchess) Apply(c.condition, *duchess);
    if (kitten) Apply(c.condition, *kitten);
    // Taken last before the switch, so any movement from settling or from the condition is already
    // included.
    const engine::Vector3 before = object->GetTransform().GetPosition();

    // Showing another area parks the front manor. The check that follows proves that the object
    // really left; without it, a switch that did nothing would pass the rest.
    ShowArea(AreaId::Kitchen);
    EXPECT_FALSE(Front().IsInParent(object->GetTransform())) << "parked";
    ShowArea(AreaId::FrontManor);
    StepOnce(2);

    // The same predicate as before the switch, with the same captured references, so the original
    // objects must be linked again; newly built replacements would not satisfy it.
    EXPECT_TRUE(held()) << "held again after the switch";
    EXPECT_TRUE(Front().IsInParent(object->GetTransform()));
    // Only x is compared, with a tolerance of 1; height is not checked here.
    EXPECT_NEAR(object->GetTransform().GetPosition().x, before.x, 1) << "where it was held";
    if (duchess) {
        // Works in both directions: a busy duchess must still be busy, and a free, burned or
        // frozen one must not have become busy through the switch. The kitten has no such check.
        EXPECT_EQ(duchess->IsDoingSomething(), c.condition == Condition::Busy) << "as it was";
    }
}

// The generator reuses the name built in Cases, so a single case can be filtered by it, for
// example LeftHandItem_Busy.
INSTANTIATE_TEST_SUITE_P(Holders, AreaCacheHoldingTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
