// The spot modes and what each kind of spot takes: kind switches, allow modes, size limits,
// capacity, and the drop test on the base (the axis for hang spots).
#include <gtest/gtest.h>

#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "tests/spots/SpotFixture.h"

using game::ControlSpotMode;
using game::DraggableMode;
using spottest::Vector3;

namespace {

// Where most spots here stand. With the spot at y -150 the detector spans y -200..0 and the extent
// y -200..-100, so a 100-tall object at y -100 has its base at -150, inside both. Moving this
// point means moving the object positions in the tests as well.
constexpr Vector3 kAt{1000, -150, 0};

class SpotModesTest : public spottest::SpotTest {};

TEST_F(SpotModesTest, SwitchBeforeSetUpIsAppliedThenAndStartersAreAdoptedInThatMode) {
    // The trailing false leaves the spot's object inactive, so set-up has not run yet. The starter
    // and the mode can then be written first, as data present before activation would be.
    game::IdleSpot& spot = MakeSpotOf<game::IdleSpot>(
        kAt,
        [](game::IdleSpot& s, Parts& p) {
            s.idlePoint = p.point;
            s.maxChildObject = 2;
        },
        false);
    game::Item& item = MakeItem({1000, -100, 0});
    spot.starterItems.emplace_back(item);
    spot.SwitchControlSpotMode(ControlSpotMode::Lock);
    EXPECT_EQ(spot.starterControlSpotMode, ControlSpotMode::Lock) << "a spot not set up only remembers";
    // Activation runs set-up, which applies the remembered mode straight away: the mode and the
    // detector are checked before any time passes. The starter is looked for after RunFor, since
    // its adoption may come later than the activation call.
    spot.GetSceneObject().SetActive(true);
    EXPECT_EQ(spot.GetControlSpotMode(), ControlSpotMode::Lock);
    EXPECT_FALSE(last.detectorBox->IsEnabled());
    RunFor(0.1f);
    // The item was never switched itself. It reads Lock because adoption gives a child the mode
    // the spot is in at that moment, not the Child mode of a spot in Normal.
    ASSERT_EQ(spot.childItems.size(), 1u);
    EXPECT_EQ(item.GetDraggableMode(), DraggableMode::Lock);
}

// One human and one item are held, so the test shows that a switch reaches both kinds of child.
// The listener's record then shows the order and the number of the calls.
TEST_F(SpotModesTest, SwitchMovesEveryChildAndTellsListenersEachTime) {
    game::IdleSpot& spot = MakeSpotOf<game::IdleSpot>(kAt, [](game::IdleSpot& s, Parts& p) {
        s.idlePoint = p.point;
        s.maxChildObject = 3;
    });
    game::Human& human = MakeHuman({900, -100, 0});
    game::Item& item = MakeItem({1100, -100, 0});
    spot.AddChildHuman(&human, false);
    spot.AddChildItem(&item, false);
    std::vector<ControlSpotMode> heard;
    spot.OnSwitchControlSpotMode.AddFunction(nullptr, [&](ControlSpotMode m) { heard.push_back(m); });

    spot.SwitchControlSpotMode(ControlSpotMode::Collect);
    EXPECT_FALSE(last.detectorBox->IsEnabled());
    EXPECT_EQ(human.GetDraggableMode(), DraggableMode::Collect);
    EXPECT_EQ(item.GetDraggableMode(), DraggableMode::Collect);
    // Back in Normal the children become Child, not DraggableMode::Normal: they are still held by
    // the spot, and Normal is the mode of an object lying free.
    spot.SwitchControlSpotMode(ControlSpotMode::Normal);
    EXPECT_TRUE(last.detectorBox->IsEnabled());
    EXPECT_EQ(human.GetDraggableMode(), DraggableMode::Child);
    // A switch to the mode already set is still carried out and announced. An early return for an
    // unchanged mode would leave two entries in `heard` instead of three and fail the last check.
    spot.SwitchControlSpotMode(ControlSpotMode::Normal);
    EXPECT_EQ(item.GetDraggableMode(), DraggableMode::Child);
    EXPECT_EQ(heard, (std::vector<ControlSpotMode>{ControlSpotMode::Collect, ControlSpotMode::Normal,
                                                   ControlSpotMode::Normal}));
}

TEST_F(SpotModesTest, SpotMissingAReferenceNeverTakesAnythingNorSwitches) {
    // The callback runs before set-up, so the spot finds its sortingGroup gone when it checks its
    // references.
    game::SitSpot& spot =
        MakeSpotOf<game::SitSpot>(kAt, [](game::SitSpot& s, Parts&) { s.sortingGroup = nullptr; });
    // This comes after set-up has run. Filling in a point now does not make the spot ready, as
    // isReady is still false below.
    spot.seatPoint = last.point;
    game::Human& human = MakeHuman({1000, -100, 0});
    spot.AddChildHuman(&human, true);
    // A spot that is not ready does not apply the switch, which the detector shows: it stays
    // enabled, whereas a ready spot going to Lock turns it off.
    spot.SwitchControlSpotMode(ControlSpotMode::Lock);
    EXPECT_FALSE(spot.isReady);
    EXPECT_EQ(spot.ChildHuman(), nullptr);
    EXPECT_EQ(spot.StarterHuman(), &human) << "an add before readiness keeps the starter";
    EXPECT_TRUE(last.detectorBox->IsEnabled());
}

// A spot without what it places its children by says so once at set-up, naming the fields, and
// holds nothing.
TEST_F(SpotModesTest, ASpotMissingItsPointOrExtentSaysSoOnce) {
    // The last argument names the object, and that name is what stands in quotes in the log line.
    // The two spots have different names and kinds, so each message can be counted by its full
    // text.
    game::SitSpot& chair = MakeSpotOf<game::SitSpot>(
        kAt, [](game::SitSpot& s, Parts&) { s.seatPoint = nullptr; }, true, "Chair");
    EXPECT_FALSE(chair.isReady);
    game::SleepSpot& bed = MakeSpotOf<game::SleepSpot>(
        kAt, [](game::SleepSpot& s, Parts&) { s.extentCollider = nullptr; }, true, "Bed");
    EXPECT_FALSE(bed.isReady);
    EXPECT_EQ(log.Count("SitSpot : \"Chair\" sets no sitPoint; it holds nothing"), 1);
    EXPECT_EQ(log.Count("SleepSpot : \"Bed\" sets no extentCollider; it holds nothing"), 1);
}

// A capacity past its bound is held to it at set-up, with one log line: a water's children keep
// their order numbers apart by kind without running past int.
TEST_F(SpotModesTest, ACapacityPastItsBoundIsHeldToIt) {
    // The capacity here is the largest 32-bit int. Order numbers grow with the capacity, so they
    // could not be worked out from it without overflow. Held to 500, OrderNumber(2, 0) gives 1001,
    // which is 2 x 500 + 1: past two whole blocks of 500.
    game::WaterArea& bath = MakeSpotOf<game::WaterArea>(
        kAt,
        [](game::WaterArea& w, Parts& p) {
            w.waterSpace = p.space;
            w.maxChildObject = 2147483647;
        },
        true, "Bath");
    EXPECT_EQ(bath.maxChildObject, 500);
    EXPECT_EQ(bath.OrderNumber(2, 0), 1001);
    // The lower end of the same bound: 0 becomes 1. The item added afterwards shows that admission
    // works with the corrected number and not with the 0 that was set.
    game::IdleSpot& bench = MakeSpotOf<game::IdleSpot>(
        kAt,
        [](game::IdleSpot& s, Parts& p) {
            s.idlePoint = p.point;
            s.maxChildObject = 0;
        },
        true, "Bench");
    EXPECT_EQ(bench.maxChildObject, 1);
    game::Item& item = MakeItem({1000, -100, 0});
    bench.AddChildItem(&item, false);
    EXPECT_EQ(bench.childItems.size(), 1u) << "a bench of no places has one";
    EXPECT_EQ(log.Count("WaterArea : \"Bath\" maxChildObject is 2147483647; it must be 1 to 500; using 500"),
              1);
    EXPECT_EQ(log.Count("IdleSpot : \"Bench\" maxChildObject is 0; it must be 1 to 500; using 1"), 1);
}

TEST_F(SpotModesTest, AddInLockModeTakesAndLocksAtOnce) {
    // Lock turns the detector off but does not close the spot to a direct AddChildItem. The item
    // gets its parent and goes to Lock in the same call, with no RunFor between, so it is never
    // left draggable in a locked spot.
    game::KeepSpot& spot =
        MakeSpotOf<game::KeepSpot>(kAt, [](game::KeepSpot& s, Parts& p) { s.layoutPoint = p.point; });
    spot.SwitchControlSpotMode(ControlSpotMode::Lock);
    game::Item& item = MakeItem({1000, -100, 0});
    spot.AddChildItem(&item, false);
    EXPECT_EQ(item.keepSpotParent.Get(), &spot);
    EXPECT_EQ(item.GetDraggableMode(), DraggableMode::Lock);
}

// ---- admission, one table per kind of spot ----

// What one offer meets: the spot prepared by `setUp`, the offered object, and whether it is
// taken. A refused object is pushed out (it lies on the extent, so its mode shows the move).
struct Offer {
    // Used by ByName as the last part of the test's name, so it must be unique within its table
    // and hold nothing but letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Returns nothing because the ASSERT macros need a void function. It gets the fixture by
    // reference, since a plain lambda outside the test class has no members to call.
    std::function<void(spottest::SpotTest&)> run;
};

// GoogleTest builds a new fixture for each offer, so the spots and objects of one row do not take
// up places in another.
class AdmissionTest : public spottest::SpotTest, public testing::WithParamInterface<Offer> {};

// The checks are inside the offer. A failed ASSERT there leaves the offer's lambda and comes back
// here, so anything added after this call would still run.
TEST_P(AdmissionTest, TakesOrPushesOut) {
    GetParam().run(*this);
}

// The kitten of the fixture: 100 x 100 in every pose.
void ExpectTaken(bool taken, game::DraggableObject& d, bool expected, const char* what) {
    EXPECT_EQ(taken, expected) << what;
    // Lock is the trace of the push, so callers check right after the offer without a RunFor
    // between. The mode of a taken object is not checked here; rows that care about it do so
    // themselves.
    if (!expected) {
        EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Lock) << what << ": refused objects are pushed out";
    }
}

// Builds an idle spot with a set capacity. The callback runs before set-up, so idlePoint is there
// when the spot checks its references, and a capacity outside 1 to 500 would be corrected
// afterwards. `more` comes last and can override both. It is tested first because calling an empty
// std::function throws.
game::IdleSpot& Idle(spottest::SpotTest& test, int capacity,
                     const std::function<void(game::IdleSpot&)>& more = {}) {
    return test.MakeSpotOf<game::IdleSpot>(kAt, [&](game::IdleSpot& s, spottest::SpotTest::Parts& p) {
        s.idlePoint = p.point;
        s.maxChildObject = capacity;
        if (more) more(s);
    });
}

// The first argument is a label put before the test names and does not refer to the class. The
// offers run through the one TEST_P body above.
INSTANTIATE_TEST_SUITE_P(
    IdleSpot, AdmissionTest,
    testing::Values(Offer{"HumanRefusedWhenAnItemFillsTheOnePlace",
                          [](spottest::SpotTest& test) {
                              // The one place is filled by an item and then asked for by a human,
                              // so a count kept per kind would wrongly let the human in.
                              game::IdleSpot& s = Idle(test, 1);
                              s.AddChildItem(&test.MakeItem({1000, -100, 0}), false);
                              game::Human& h = test.MakeHuman({1050, -100, 0});
                              s.AddChildHuman(&h, true);
                              ExpectTaken(s.childHumans.size() == 1, h, false, "capacity counts every kind");
                          }},
                    Offer{"KindSwitchOff",
                          [](spottest::SpotTest& test) {
                              game::IdleSpot& s =
                                  Idle(test, 3, [](game::IdleSpot& x) { x.allowItem = false; });
                              game::Item& i = test.MakeItem({1000, -100, 0});
                              s.AddChildItem(&i, true);
                              ExpectTaken(!s.childItems.empty(), i, false, "allowItem false");
                          }},
                    Offer{"ExcludeByTypeRefusesEveryCatOnly",
                          [](spottest::SpotTest& test) {
                              // Capacity 3 leaves room for both animals, so the rule alone
                              // decides. The two are made by the same call and differ in
                              // data.typeId, from which the rule reads the type: 1 is refused as a
                              // cat and 2 passes.
                              game::IdleSpot& s = Idle(test, 3, [](game::IdleSpot& x) {
                                  x.animalRule.mode = game::AllowAnimalMode::Exclude;
                                  x.animalRule.types = {game::AnimalType::Cat};
                              });
                              game::Animal& cat = test.MakeKitten({1000, -100, 0});
                              cat.data.typeId = 1;
                              s.AddChildAnimal(&cat, true);
                              ExpectTaken(!s.childAnimals.empty(), cat, false, "a cat is excluded");
                              game::Animal& dog = test.MakeKitten({1100, -100, 0});
                              dog.data.typeId = 2;
                              s.AddChildAnimal(&dog, true);
                              // A size of 1 means the dog alone, as the cat was turned away before
                              // it.
                              ExpectTaken(s.childAnimals.size() == 1, dog, true, "a dog is not");
                          }},
                    Offer{"CustomItemWithAnEmptyListRefusesAll",
                          [](spottest::SpotTest& test) {
                              // The list of allowed items is left empty. In this mode an empty
                              // list means that nothing may enter, not that there is no limit.
                              game::IdleSpot& s = Idle(test, 3, [](game::IdleSpot& x) {
                                  x.itemRule.mode = game::AllowItemMode::CustomItem;
                              });
                              game::Item& i = test.MakeItem({1000, -100, 0});
                              s.AddChildItem(&i, true);
                              ExpectTaken(!s.childItems.empty(), i, false, "CustomItem, empty list");
                          }},
                    Offer{"SizeExactlyTheLimitIsTakenAHairMoreIsNot",
                          [](spottest::SpotTest& test) {
                              // The limit is inclusive: 100 against 100 passes. The second item is
                              // 100.01 wide and as high as the first, so the width alone refuses
                              // it, and any tolerance in the comparison has to stay below 0.01.
                              // Two places are still free at that point, so capacity plays no
                              // part.
                              game::IdleSpot& s = Idle(test, 3, [](game::IdleSpot& x) {
                                  x.itemRule.maxSize = {100, 100};
                              });
                              game::Item& fits = test.MakeItem({1000, -100, 0});
                              s.AddChildItem(&fits, true);
                              ExpectTaken(s.childItems.size() == 1, fits, true,
                                          "100 x 100 against 100 x 100");
                              game::Item& big = test.MakeItem({1100, -100, 0});
                              big.objectSize = {100.01f, 100, 10};
                              s.AddChildItem(&big, true);
                              ExpectTaken(s.childItems.size() == 2, big, false, "0.01 wider");
                          }},
                    Offer{"SpiritTakenOnlyHere",
                          [](spottest::SpotTest& test) {
                              game::IdleSpot& s = Idle(test, 3);
                              game::Spirit& spirit = test.MakeSpirit({{1000, -100, 0}, "Spirit", 0});
                              s.AddChildSpirit(&spirit, false);
                              // Both sides of the link matter: the spirit must know its spot and
                              // must have gone to Child, the mode of a held object. The water
                              // table further down has the opposite case, where a spirit is
                              // refused.
                              EXPECT_EQ(spirit.IdleSpotParent(), &s);
                              EXPECT_EQ(spirit.GetDraggableMode(), DraggableMode::Child);
                          }}),
    spottest::ByName());

// Builds a seat that is ready: without seatPoint the spot would hold nothing, and each refusal in
// this table would pass for the wrong reason. `more` runs before set-up too, after the point is
// set.
game::SitSpot& Sit(spottest::SpotTest& test, const std::function<void(game::SitSpot&)>& more = {}) {
    return test.MakeSpotOf<game::SitSpot>(kAt, [&](game::SitSpot& s, spottest::SpotTest::Parts& p) {
        s.seatPoint = p.point;
        if (more) more(s);
    });
}

INSTANTIATE_TEST_SUITE_P(
    SitAndSleepSpots, AdmissionTest,
    testing::Values(Offer{"HumanRefusedWhereAnAnimalSits",
                          [](spottest::SpotTest& test) {
                              // ChildHuman() and ChildAnimal() are read separately, yet they share
                              // one seat. The kitten fills it, so the human is refused although
                              // ChildHuman() is still null.
                              game::SitSpot& s = Sit(test);
                              s.AddChildAnimal(&test.MakeKitten({1000, -100, 0}), false);
                              game::Human& h = test.MakeHuman({1050, -100, 0});
                              s.AddChildHuman(&h, true);
                              ExpectTaken(s.ChildHuman() != nullptr, h, false, "one occupant of either kind");
                          }},
                    Offer{"SecondHumanRefused",
                          [](spottest::SpotTest& test) {
                              game::SitSpot& s = Sit(test);
                              game::Human& first = test.MakeHuman({1000, -100, 0});
                              s.AddChildHuman(&first, false);
                              game::Human& h = test.MakeHuman({1050, -100, 0});
                              s.AddChildHuman(&h, true);
                              // Compared with &h and not with nullptr, because the first human is
                              // still seated and a null test would count that as taking the
                              // second. The line after it makes sure the first one was not swapped
                              // out or dropped.
                              ExpectTaken(s.ChildHuman() == &h, h, false, "the seat is taken");
                              EXPECT_EQ(s.ChildHuman(), &first);
                          }},
                    Offer{"AnimalThatMayNotSit",
                          [](spottest::SpotTest& test) {
                              game::SitSpot& s = Sit(test);
                              game::Animal& a = test.MakeKitten({1000, -100, 0});
                              // This flag belongs to the animal, not to the spot's rule: the spot
                              // has to ask both, and here the rule is left as it was.
                              a.allowSit = false;
                              s.AddChildAnimal(&a, true);
                              ExpectTaken(s.ChildAnimal() != nullptr, a, false, "AllowSit false");
                          }},
                    Offer{"HumansOffStillSeatsAnimals",
                          [](spottest::SpotTest& test) {
                              // The refused human must not use up the seat. The kitten offered
                              // next at the same place still gets it, so switching one kind off
                              // leaves the other alone.
                              game::SitSpot& s = Sit(test, [](game::SitSpot& x) { x.allowHuman = false; });
                              game::Human& h = test.MakeHuman({1000, -100, 0});
                              s.AddChildHuman(&h, true);
                              ExpectTaken(s.ChildHuman() != nullptr, h, false, "allowHuman false");
                              game::Animal& a = test.MakeKitten({1000, -100, 0});
                              s.AddChildAnimal(&a, false);
                              ExpectTaken(s.ChildAnimal() != nullptr, a, true, "an animal still sits");
                          }},
                    Offer{"ExcludeWithEmptyListsPassesCustomTypeWithEmptyListRefuses",
                          [](spottest::SpotTest& test) {
                              // CustomType lists what may enter and Exclude lists what may not, so
                              // the same empty list refuses everything in the first mode and
                              // nothing in the second. The mode is changed between two direct
                              // calls, so the rule has to be read on each call and not stored at
                              // set-up.
                              game::SitSpot& s = Sit(test, [](game::SitSpot& x) {
                                  x.animalRule.mode = game::AllowAnimalMode::CustomType;
                              });
                              game::Animal& a = test.MakeKitten({1000, -100, 0});
                              EXPECT_FALSE(s.VerifyAllowAnimal(a));
                              s.animalRule.mode = game::AllowAnimalMode::Exclude;
                              EXPECT_TRUE(s.VerifyAllowAnimal(a));
                          }},
                    Offer{"SleepSpotAnimalThatMayNotSleep",
                          [](spottest::SpotTest& test) {
                              // The bed also places its occupant by seatPoint but asks for
                              // allowSleep, where the seat asks for allowSit. Only allowSleep is
                              // turned off here.
                              game::SleepSpot& s = test.MakeSpotOf<game::SleepSpot>(
                                  kAt, [](game::SleepSpot& x, spottest::SpotTest::Parts& p) {
                                      x.seatPoint = p.point;
                                  });
                              game::Animal& a = test.MakeKitten({1000, -100, 0});
                              a.allowSleep = false;
                              s.AddChildAnimal(&a, true);
                              ExpectTaken(s.ChildAnimal() != nullptr, a, false, "AllowSleep false");
                          }}),
    spottest::ByName());

INSTANTIATE_TEST_SUITE_P(
    ClingSpot, AdmissionTest,
    testing::Values(Offer{"SecondAnimalRefusedFirstStays",
                          [](spottest::SpotTest& test) {
                              game::ClingSpot& s = test.MakeSpotOf<game::ClingSpot>(
                                  kAt, [](game::ClingSpot& x, spottest::SpotTest::Parts& p) {
                                      x.seatPoint = p.point;
                                  });
                              game::Animal& first = test.MakeKitten({1000, -100, 0});
                              s.AddChildAnimal(&first, false);
                              // The state is already Cling when the add returns, with no time run
                              // in between.
                              EXPECT_EQ(first.CurrentState(), game::AnimalState::Cling);
                              game::Animal& second = test.MakeKitten({1050, -100, 0});
                              s.AddChildAnimal(&second, true);
                              // As with the seat, the check is against &second: the first animal
                              // is still there, so ChildAnimal() is not null either way.
                              ExpectTaken(s.ChildAnimal() == &second, second, false, "one animal");
                          }},
                    Offer{"HumanNeverClings",
                          [](spottest::SpotTest& test) {
                              // The spot is empty and ready, so neither a lack of room nor a
                              // missing point can explain the refusal; it comes from the kind.
                              game::ClingSpot& s = test.MakeSpotOf<game::ClingSpot>(
                                  kAt, [](game::ClingSpot& x, spottest::SpotTest::Parts& p) {
                                      x.seatPoint = p.point;
                                  });
                              game::Human& h = test.MakeHuman({1000, -100, 0});
                              s.AddChildHuman(&h, true);
                              ExpectTaken(s.ChildHuman() != nullptr, h, false, "animals only");
                          }},
                    Offer{"SizeInTheClingPoseOverTheLimit",
                          [](spottest::SpotTest& test) {
                              game::ClingSpot& s = test.MakeSpotOf<game::ClingSpot>(
                                  kAt, [](game::ClingSpot& x, spottest::SpotTest::Parts& p) {
                                      x.seatPoint = p.point;
                                      // The kitten is 100 x 100 in every pose, so its height
                                      // passes (100 against 200) and its width fails (100 against
                                      // 50). One side over the limit is enough to refuse.
                                      x.animalRule.maxSize = {50, 200};
                                  });
                              game::Animal& a = test.MakeKitten({1000, -100, 0});
                              s.AddChildAnimal(&a, true);
                              ExpectTaken(s.ChildAnimal() != nullptr, a, false, "wider than 50");
                          }}),
    spottest::ByName());

// Builds a keep spot with a capacity and a choice of what happens when it is full. The rows below
// pass false for dropOldest, so a full spot turns the newcomer away and keeps what it has.
game::KeepSpot& Keep(spottest::SpotTest& test, int capacity, bool dropOldest) {
    return test.MakeSpotOf<game::KeepSpot>(kAt, [&](game::KeepSpot& s, spottest::SpotTest::Parts& p) {
        s.layoutPoint = p.point;
        s.maxChildItem = capacity;
        s.autoDropOldestItem = dropOldest;
    });
}

INSTANTIATE_TEST_SUITE_P(
    KeepHangBookAndWater, AdmissionTest,
    testing::Values(Offer{"KeepFullRefusesTheNewItem",
                          [](spottest::SpotTest& test) {
                              game::KeepSpot& s = Keep(test, 1, false);
                              game::Item& first = test.MakeItem({1000, -100, 0});
                              s.AddChildItem(&first, false);
                              game::Item& second = test.MakeItem({1050, -100, 0});
                              s.AddChildItem(&second, true);
                              ExpectTaken(s.childItems.size() == 2, second, false, "capacity 1");
                              // The size alone would not tell a refusal from a swap of the old
                              // item for the new. The front entry shows that the first item
                              // stayed.
                              EXPECT_EQ(s.childItems.front().Get(), &first);
                          }},
                    Offer{"KeepRefusesCharacters",
                          [](spottest::SpotTest& test) {
                              game::KeepSpot& s = Keep(test, 3, false);
                              game::Human& h = test.MakeHuman({1000, -100, 0});
                              // `last` holds the parts of the spot made most recently. The
                              // detector is switched on explicitly, so the false that follows
                              // speaks for the kind of object and not for a detector that is off.
                              test.last.detectorBox->SetEnabled(true);
                              EXPECT_FALSE(s.OfferDrop(h));
                          }},
                    Offer{"HangSpotTypeRule",
                          [](spottest::SpotTest& test) {
                              // The rule compares data.typeId with the listed types, hence the
                              // casts from ItemType below. The food is offered first, while the
                              // spot is empty, so it is refused by type and not for lack of room.
                              // The toy is then taken, which shows that the refusal used up no
                              // place.
                              game::HangSpot& s = test.MakeSpotOf<game::HangSpot>(
                                  kAt, [](game::HangSpot& x, spottest::SpotTest::Parts& p) {
                                      x.layoutPoint = p.point;
                                      x.itemRule.mode = game::AllowItemMode::CustomType;
                                      x.itemRule.types = {game::ItemType::Toy};
                                  });
                              game::Item& toy = test.MakeItem({1000, -100, 0});
                              toy.data.typeId = static_cast<int>(game::ItemType::Toy);
                              game::Item& food = test.MakeItem({1050, -100, 0});
                              food.data.typeId = static_cast<int>(game::ItemType::Food);
                              s.AddChildItem(&food, true);
                              ExpectTaken(!s.childItems.empty(), food, false, "a food is not a toy");
                              s.AddChildItem(&toy, false);
                              ExpectTaken(s.childItems.size() == 1, toy, true, "a toy");
                              EXPECT_EQ(toy.hangSpotParent.Get(), &s);
                          }},
                    Offer{"ShelfRowLengthBoundsTheBooks",
                          [](spottest::SpotTest& test) {
                              // The row length is the limit here: four books of 25 fill the 100
                              // exactly and are kept, and a fifth would need 125. The box is sized
                              // in the callback, before set-up, so the spot starts out with the
                              // width under test.
                              game::KeepBookSpot& s = test.MakeSpotOf<game::KeepBookSpot>(
                                  kAt, [](game::KeepBookSpot& x, spottest::SpotTest::Parts& p) {
                                      x.keepSpace = p.space;
                                      p.space->SetSize({100, 100});
                                  });
                              std::vector<game::Item_Book*> books;
                              for (int i = 0; i < 5; i++)
                                  books.push_back(&test.MakeBook({900.0f + 40 * i, -100, 0}, 25));
                              for (game::Item_Book* b : books) s.AddChildBook(b, false);
                              // An ASSERT, so that the check on the fifth book is not reached
                              // unless exactly four were kept.
                              ASSERT_EQ(s.childBooks.size(), 4u)
                                  << "4 x 25 = 100 fits a box 100 wide; a fifth does not";
                              // `taken` is a plain false because the count above has already
                              // settled it. What this call adds is the Lock check: the book left
                              // over must also have been pushed out.
                              ExpectTaken(false, *books[4], false, "the fifth book");
                          }},
                    Offer{"ShelfCountLimit",
                          [](spottest::SpotTest& test) {
                              // Here the count decides: three books of 10 take 30 of row length,
                              // and the third is turned away because maxChildBook is 2.
                              game::KeepBookSpot& s = test.MakeSpotOf<game::KeepBookSpot>(
                                  kAt, [](game::KeepBookSpot& x, spottest::SpotTest::Parts& p) {
                                      x.keepSpace = p.space;
                                      x.maxChildBook = 2;
                                  });
                              for (int i = 0; i < 3; i++)
                                  s.AddChildBook(&test.MakeBook({900.0f + 40 * i, -100, 0}, 10), false);
                              EXPECT_EQ(s.childBooks.size(), 2u);
                          }},
                    Offer{"WaterCapacityCountsEveryKindAndFreesOnDeparture",
                          [](spottest::SpotTest& test) {
                              // Two humans and one item fill the three places, so the kitten is
                              // refused although no animal is in the water: the kinds share one
                              // count.
                              game::WaterArea& w = test.MakeSpotOf<game::WaterArea>(
                                  kAt, [](game::WaterArea& x, spottest::SpotTest::Parts& p) {
                                      x.waterSpace = p.space;
                                      x.maxChildObject = 3;
                                  });
                              game::Human& h1 = test.MakeHuman({900, -100, 0});
                              w.AddChildHuman(&h1, false);
                              w.AddChildHuman(&test.MakeHuman({950, -100, 0}), false);
                              w.AddChildItem(&test.MakeItem({1000, -100, 0}), false);
                              game::Animal& a = test.MakeKitten({1050, -100, 0});
                              w.AddChildAnimal(&a, false);
                              EXPECT_TRUE(w.childAnimals.empty()) << "three held of three";
                              w.RemoveChildHuman(&h1, false);
                              // The refusal above left the kitten being pushed out. Returning it
                              // to Normal lets the second offer start from a free animal. The
                              // departed human brought the count from 3 to 2, so there is now a
                              // place for it.
                              a.NormalMode();
                              w.AddChildAnimal(&a, false);
                              EXPECT_EQ(w.childAnimals.size(), 1u);
                              EXPECT_EQ(a.CurrentState(), game::AnimalState::Swim);
                          }},
                    Offer{"WaterRefusesASpiritAndAnAnimalThatMayNotSwim",
                          [](spottest::SpotTest& test) {
                              game::WaterArea& w = test.MakeSpotOf<game::WaterArea>(
                                  kAt, [](game::WaterArea& x, spottest::SpotTest::Parts& p) {
                                      x.waterSpace = p.space;
                                  });
                              // A spirit is refused for its kind, the kitten for its own allowSwim
                              // flag. The water is empty in both cases, so capacity does not come
                              // into it.
                              game::Spirit& spirit = test.MakeSpirit({{1000, -100, 0}, "Spirit", 0});
                              EXPECT_FALSE(w.OfferDrop(spirit));
                              game::Animal& a = test.MakeKitten({1050, -100, 0});
                              a.allowSwim = false;
                              w.AddChildAnimal(&a, true);
                              ExpectTaken(!w.childAnimals.empty(), a, false, "AllowSwim false");
                          }}),
    spottest::ByName());

// ---- the drop test and the extent ----

class DropTest : public spottest::SpotTest {};

// Two different tests are at work. Whether an object is offered depends on the middle of its base
// lying in the detector; whether a rejected one is pushed depends on its whole base line crossing
// the extent. The three humans cover in range, out of range and clear, and out of range but
// crossing.
TEST_F(DropTest, BaseInRangeIsOfferedBaseOutsideIsPushedOnlyWhenItCrossesTheExtent) {
    game::SitSpot& spot =
        MakeSpotOf<game::SitSpot>(kAt, [](game::SitSpot& s, Parts& p) { s.seatPoint = p.point; });
    // The detector spans y -200..0 and x 850..1150; the extent y -200..-100.
    game::Human& inRange = MakeHuman({1000, -60, 0});  // base at -110
    spot.OnTrackedObjectDrop(inRange);
    EXPECT_EQ(spot.ChildHuman(), &inRange);

    // A second spot with a free seat, so the next two humans are judged by position and not
    // refused because someone already sits. Its detector spans x 1850..2150.
    game::SitSpot& other =
        MakeSpotOf<game::SitSpot>({2000, -150, 0}, [](game::SitSpot& s, Parts& p) { s.seatPoint = p.point; });
    game::Human& above = MakeHuman({2000, 130, 0});  // base at 80: out of range, clear of the extent
    other.OnTrackedObjectDrop(above);
    EXPECT_EQ(other.ChildHuman(), nullptr);
    EXPECT_EQ(above.GetDraggableMode(), DraggableMode::Normal) << "left where it fell";
    EXPECT_FALSE(other.IsOverlappingExtent(above));

    game::Human& beside = MakeHuman({2180, -100, 0});  // base at -150, x 2130..2230: outside the detector
    // The middle of the base, x 2180, is past the detector's edge at 2150, so the human is not
    // offered. Its left part, from 2130, still crosses the extent, and y -150 lies within
    // -200..-100. This is asked before the drop, because the push moves the human away.
    EXPECT_TRUE(other.IsOverlappingExtent(beside)) << "its base line crosses the extent";
    other.OnTrackedObjectDrop(beside);
    EXPECT_EQ(other.ChildHuman(), nullptr);
    EXPECT_EQ(beside.GetDraggableMode(), DraggableMode::Lock) << "pushed out";
}

// An item hangs from its axis, so the spot looks at the object's own y and not at its base 50
// lower. The two items are chosen so that a test on the base would take both.
TEST_F(DropTest, HangSpotJudgesTheAxisNotTheBase) {
    game::HangSpot& spot =
        MakeSpotOf<game::HangSpot>(kAt, [](game::HangSpot& s, Parts& p) { s.layoutPoint = p.point; });
    // The detector spans y -200..0.
    game::Item& item = MakeItem({1000, -30, 0});  // axis in range
    game::Item& high = MakeItem({1000, 30, 0});   // axis above the range, base (-20) in it
    // Room for both items, so capacity cannot be what keeps one out. The high item is dropped
    // first, into an empty spot, for the same reason.
    spot.maxChildItem = 2;
    spot.OnTrackedObjectDrop(high);
    EXPECT_TRUE(spot.childItems.empty());
    spot.OnTrackedObjectDrop(item);
    EXPECT_EQ(spot.childItems.size(), 1u);
}

// No drop is reported here; the objects are found by the trigger. That path is stricter than a
// drop: the higher item's base at -30 lies in the detector's range and would do for a drop, but it
// is above the extent, which ends at -100, so the item is left alone.
TEST_F(DropTest, UntouchedObjectFallingInIsTakenByAutoAddOnlyOverTheExtent) {
    game::IdleSpot& spot = MakeSpotOf<game::IdleSpot>(kAt, [](game::IdleSpot& s, Parts& p) {
        s.idlePoint = p.point;
        s.maxChildObject = 3;
        s.autoAddOnTrigger = true;
    });
    game::Item& over = MakeItem({1000, -100, 0});  // base at -150, on the extent
    game::Item& highUp = MakeItem({1000, 20, 0});  // inside the detector, base clear of the extent
    // Time has to pass for the trigger to notice the objects. Both get the same time, so the one
    // not taken was passed over and not merely late.
    RunFor(0.06f);
    EXPECT_EQ(over.idleSpotParent.Get(), &spot);
    EXPECT_EQ(highUp.idleSpotParent.Get(), nullptr);
}

}  // namespace
