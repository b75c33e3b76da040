/*
 * Builds doors, a drawer, a curtain and blinds for tests, together with targets for them to switch
 * and logs that show what happened in which order. A Make function returns a prop that is still
 * inactive; the test then sets starter values, targets and listeners and calls Wake, which is when
 * the prop takes them up. MakeTargets supplies spots and stands for a child set and records the
 * spots' switches in `journal`, while Listen records a prop's own events in `events`. Sounds are
 * counted from the mixer's record. A test clears these logs when it wants to see the effects of
 * its next call alone.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "environment/CropSpot.h"
#include "environment/Curtain.h"
#include "environment/Door_DoubleSlide.h"
#include "environment/Door_Slide.h"
#include "environment/Door_Swing.h"
#include "environment/Drawer.h"
#include "fixed-objects/Hanger.h"
#include "fixed-objects/Mannequin.h"
#include "support/MannequinParts.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepPlantSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "support/CropSpotParts.h"
#include "tests/spots/SpotFixture.h"

namespace doortest {

using engine::SceneObject;
using engine::Vector3;
using game::ControlSpotMode;

// The props of the front manor built as the scenes build them: UI items with a box as hit area,
// effects under the prop, sound names "Open", "Close" and "Lock". Everything is made inactive
// and woken by `Wake(prop)`, so that tests can call setters before the prop is ready.
class DoorTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        // The Make functions below refer to the sounds by these three names, so a renamed clip
        // must change in both places.
        for (const char* clip : {"Open", "Close", "Lock"}) engine::AudioClip::Register(clip, 0.2f);
    }

    SceneObject& Env() { return AreaOf(game::AreaId::FrontManor).GetSceneObject(); }

    engine::TouchItem& UiItem(SceneObject& parent, const char* name) {
        SceneObject& o = Child(name, parent);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize({100, 100});
        auto& item = o.AddComponent<engine::TouchItem>();
        item.SetCollider(&box);
        return item;
    }
    engine::ParticleEffect& Effect(SceneObject& parent, const char* name) {
        auto& effect = Child(name, parent).AddComponent<engine::ParticleEffect>();
        // Without play-on-awake, IsPlaying() on an effect tells that the prop started it, not that
        // the effect was merely woken.
        effect.SetPlayOnAwake(false);
        return effect;
    }
    // A press and release on the item, as a finger's tap.
    static void Tap(engine::TouchItem& item) {
        // A failed ASSERT leaves just this function, not the calling test: the test goes on with
        // the failure recorded and no tap made.
        ASSERT_TRUE(item.Press({})) << item.GetSceneObject().GetName() << " takes no press";
        item.Release();
    }
    // Takes the parents into account, so an item under a hidden parent counts as hidden too.
    static bool Shown(const engine::TouchItem& item) { return item.GetSceneObject().ActiveInHierarchy(); }
    // Counts what the mixer has recorded so far, so a test that wants the sounds of one action
    // clears the mixer before it.
    int Heard(const char* clip) { return Mixer().Count(engine::AudioRecord::Kind::OneShot, clip); }

    template <class D>
    void SetEffects(D& door, SceneObject& o) {
        // The prop type must have these six members by name; Drawer names them differently, which
        // is why MakeDrawer fills them in itself.
        door.doorOpenEffect = &Effect(o, "OpenEffect");
        door.doorCloseEffect = &Effect(o, "CloseEffect");
        door.doorLockEffect = &Effect(o, "LockEffect");
        door.doorOpenShotSound = {"Open"};
        door.doorCloseShotSound = {"Close"};
        door.doorLockShotSound = {"Lock"};
    }

    template <class T>
    T& Prop(const char* name) {
        SceneObject& o = Child(name, Env());
        // Deactivating before AddComponent matters: on an active object the component would wake
        // at once, with its references still empty.
        o.SetActive(false);
        return o.AddComponent<T>();
    }
    static void Wake(engine::Component& prop) { prop.GetSceneObject().SetActive(true); }

    game::Door_Slide& MakeSlide() {
        auto& d = Prop<game::Door_Slide>("Slide");
        SceneObject& o = d.GetSceneObject();
        d.uiItem = &UiItem(o, "Ui");
        d.doorObject = &Child("Leaf", o);
        // No coordinate is zero, so a slide that loses y or z shows up: the open place must be
        // (110, 20, 3), not (100, 0, 0).
        d.doorObject->GetTransform().SetLocalPosition({10, 20, 3});
        SetEffects(d, o);
        return d;
    }
    game::Door_DoubleSlide& MakeDoubleSlide() {
        auto& d = Prop<game::Door_DoubleSlide>("DoubleSlide");
        SceneObject& o = d.GetSceneObject();
        d.leftUiItem = &UiItem(o, "LeftUi");
        d.rightUiItem = &UiItem(o, "RightUi");
        d.leftDoorObject = &Child("LeftLeaf", o);
        // The leaves stand 100 apart and at different depths, so a leaf that has slid to the
        // other's x can still be told by its own z.
        d.leftDoorObject->GetTransform().SetLocalPosition({-50, 0, 1});
        d.rightDoorObject = &Child("RightLeaf", o);
        d.rightDoorObject->GetTransform().SetLocalPosition({50, 0, 2});
        SetEffects(d, o);
        return d;
    }
    game::Door_Swing& MakeSwing() {
        auto& d = Prop<game::Door_Swing>("Swing");
        SceneObject& o = d.GetSceneObject();
        d.onStateUiItem = &UiItem(o, "OnUi");
        d.offStateUiItem = &UiItem(o, "OffUi");
        d.onStateDoorObject = &Child("OnDoor", o);
        d.offStateDoorObject = &Child("OffDoor", o);
        SetEffects(d, o);
        return d;
    }
    game::Door_DoubleSwing& MakeDoubleSwing() {
        auto& d = Prop<game::Door_DoubleSwing>("DoubleSwing");
        SceneObject& o = d.GetSceneObject();
        d.onStateLeftUiItem = &UiItem(o, "OnLeftUi");
        d.offStateLeftUiItem = &UiItem(o, "OffLeftUi");
        d.onStateRightUiItem = &UiItem(o, "OnRightUi");
        d.offStateRightUiItem = &UiItem(o, "OffRightUi");
        // Door objects are set for the left leaf and left unset for the right one, so the right
        // leaf can be checked by its state but not by a shown object.
        d.onStateLeftDoorObject = &Child("OnLeft", o);
        d.offStateLeftDoorObject = &Child("OffLeft", o);
        SetEffects(d, o);
        return d;
    }
    game::Drawer& MakeDrawer() {
        auto& d = Prop<game::Drawer>("Drawer");
        SceneObject& o = d.GetSceneObject();
        d.onStateUiItem = &UiItem(o, "OnUi");
        d.offStateUiItem = &UiItem(o, "OffUi");
        d.drawerOpenEffect = &Effect(o, "OpenEffect");
        d.drawerCloseEffect = &Effect(o, "CloseEffect");
        d.drawerLockEffect = &Effect(o, "LockEffect");
        d.drawerOpenShotSound = {"Open"};
        d.drawerCloseShotSound = {"Close"};
        d.drawerLockShotSound = {"Lock"};
        return d;
    }
    game::Curtain& MakeCurtain() {
        auto& c = Prop<game::Curtain>("Curtain");
        c.onStateUiItem = &UiItem(c.GetSceneObject(), "OnUi");
        c.offStateUiItem = &UiItem(c.GetSceneObject(), "OffUi");
        return c;
    }
    game::Blinds& MakeBlinds() {
        auto& b = Prop<game::Blinds>("Blinds");
        b.onStateUiItem = &UiItem(b.GetSceneObject(), "OnUi");
        b.offStateUiItem = &UiItem(b.GetSceneObject(), "OffUi");
        b.blindsObject = &Child("Slats", b.GetSceneObject());
        b.blindsObject->GetTransform().SetLocalPosition({5, 0, 7});
        return b;
    }

    // One ready target of every kind the child set switches, each writing "kind:Mode" into the
    // journal when it is switched (crop plot, hanger and costume stand have no event: the test
    // reads their modes).
    struct Targets {
        // Goes into a prop's `childSet.targets`, whole or one list at a time; the pointers below
        // reach the same objects directly.
        game::ModeTargets lists;
        game::IdleSpot* idle = nullptr;
        game::SitSpot* sit = nullptr;
        game::KeepSpot* keep = nullptr;
        game::HangSpot* hang = nullptr;
        game::KeepPlantSpot* plant = nullptr;
        game::CropSpot* crop = nullptr;
        game::Hanger* hanger = nullptr;
        game::Mannequin* mannequin = nullptr;
    };
    Targets MakeTargets() {
        Targets t;
        float x = 100;
        // T is deduced from both the pointer and the list, so the two must agree on one spot type.
        // Each spot stands 200 to the right of the one before: idle at x 100, water at 1700, and
        // the hanger's own spot at 1900.
        auto spot = [&]<class T>(T*& out, std::vector<engine::Ref<T>>& list, const char* kind) {
            T& s = MakeSpotOf<T>({x, -150, 0});
            x += 200;
            list.emplace_back(&s);
            // The listener outlives this call, so it captures the fixture pointer and the literal
            // `kind` by value and nothing of the locals `t` and `x`.
            s.OnSwitchControlSpotMode.AddFunction(nullptr, [this, kind](ControlSpotMode m) {
                journal.push_back(std::string(kind) + ":" + std::string(game::EnumNameOrNumber(m)));
            });
            if (out == nullptr) out = &s;
        };
        game::ClingSpot* cling = nullptr;
        game::SleepSpot* sleep = nullptr;
        game::KeepBookSpot* book = nullptr;
        game::WaterArea* water = nullptr;
        spot(t.idle, t.lists.idleSpots, "idle");
        spot(t.hang, t.lists.hangSpots, "hang");
        spot(t.keep, t.lists.keepSpots, "keep");
        spot(book, t.lists.keepBookSpots, "keepBook");
        spot(t.plant, t.lists.keepPlantSpots, "keepPlant");
        spot(cling, t.lists.clingSpots, "cling");
        spot(t.sit, t.lists.sitSpots, "sit");
        spot(sleep, t.lists.sleepSpots, "sleep");
        spot(water, t.lists.waterAreas, "water");
        SceneObject& plot = Child("Crop", Env());
        plot.SetActive(false);
        t.crop = &plot.AddComponent<game::CropSpot>();
        spottest::BuildCropSpotParts(plot, *t.crop);
        plot.SetActive(true);
        t.lists.cropSpots.emplace_back(t.crop);
        SceneObject& rail = Child("Rail", Env());
        rail.SetActive(false);
        t.hanger = &rail.AddComponent<game::Hanger>();
        // This spot does not go through `spot`, so it has no listener, and a lock passed on by the
        // hanger adds no line to the journal.
        t.hanger->hangSpot = &MakeSpotOf<game::HangSpot>({x, -150, 0});
        t.hanger->uiItem = &Child("Press", rail).AddComponent<engine::TouchItem>();
        rail.SetActive(true);
        t.lists.hangers.emplace_back(t.hanger);
        SceneObject& stand = Child("Stand", Env());
        stand.SetActive(false);
        t.mannequin = &stand.AddComponent<game::Mannequin>();
        spottest::BuildMannequinParts(stand, *t.mannequin);
        stand.SetActive(true);
        t.lists.mannequins.emplace_back(t.mannequin);
        // Empty entries are skipped.
        t.lists.sitSpots.emplace_back(nullptr);
        t.lists.mannequins.emplace_back(nullptr);
        return t;
    }
    // Modes of the targets without events, as "crop:Mode hanger:Mode stand:Mode".
    static std::string SilentModes(const Targets& t) {
        return "crop:" + std::string(game::EnumNameOrNumber(t.crop->GetCropSpotMode())) +
               " hanger:" + std::string(game::EnumNameOrNumber(t.hanger->GetHangerMode())) +
               " stand:" + std::string(game::EnumNameOrNumber(t.mannequin->GetMannequinMode()));
    }

    // Writes "<name>(isOn,animate)" for every raise of the event.
    void Listen(engine::Event<bool, bool>& e, const std::string& name) {
        // `name` is copied into the listener. Several events may share the one list, so their
        // order can be compared; a raise of "door" with true and false is written as "door(1,0)".
        e.AddFunction(nullptr, [this, name](bool on, bool animate) {
            events.push_back(name + "(" + (on ? "1" : "0") + "," + (animate ? "1" : "0") + ")");
        });
    }

    std::vector<std::string> events;
};

// The spot journal of one whole switch of the child set, in order.
inline std::vector<std::string> SpotOrder(const char* mode) {
    // This is the order in which a child set must work, so a reorder there fails the tests that
    // compare journals. SpotOrder("Lock") gives nine entries, from "idle:Lock" to "water:Lock";
    // crop plot, hanger and costume stand are not among them.
    std::vector<std::string> order;
    for (const char* kind :
         {"idle", "hang", "keep", "keepBook", "keepPlant", "cling", "sit", "sleep", "water"}) {
        order.push_back(std::string(kind) + ":" + mode);
    }
    return order;
}

}  // namespace doortest
