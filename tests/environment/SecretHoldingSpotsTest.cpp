// The secret holding spots: what each family member shows for what its spot holds and which of
// its occupants is being touched; the object hidden once a placed occupant is in place, shown
// while it is lifted and after it is carried away; occupants already there at creation not
// followed; and a member without its spot inert.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/spirit/Spirit.h"
#include "environment/SecretHoldingSpots.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::DraggableObject;

namespace {

constexpr Vector3 kAt{1000, -100, 0};

enum class Kind { Idle, Sit, Sleep, Cling, Hang, Keep };
enum class Who { Human, Animal, Spirit, Item };

// Make sets one of idle, seat and items, according to the kind, and the other two stay null. Put
// then adds the occupant through whichever pointer is set, so Make, or an equal set-up by hand,
// has to come first.
class SecretHoldingSpotTest : public spottest::SpotTest {
public:
    // A spot of `kind` that holds up to three, wrapped by its family member.
    game::SecretHoldingSpot& Make(Kind kind) {
        SceneObject& o = SceneObject::Create("Secret", &Objects());
        // Kept inactive until the member has its spot and its object, because it checks both and
        // makes its first refresh when it wakes.
        o.SetActive(false);
        secret = &Child("Hidden", o);
        switch (kind) {
            case Kind::Idle:
                idle =
                    &MakeSpotOf<game::IdleSpot>(kAt, [](game::IdleSpot& s, Parts&) { s.maxChildObject = 3; });
                Wrap<game::SecretIdleSpot>(o, idle);
                break;
            case Kind::Sit:
                // Sit, sleep and cling spots are kept as their common SeatSpot, so Put needs no
                // case for each; hang and keep spots share ItemListSpot in the same way.
                seat = Wrap<game::SecretSitSpot>(o, &MakeSpotOf<game::SitSpot>(kAt));
                break;
            case Kind::Sleep:
                seat = Wrap<game::SecretSleepSpot>(o, &MakeSpotOf<game::SleepSpot>(kAt));
                break;
            case Kind::Cling:
                seat = Wrap<game::SecretClingSpot>(o, &MakeSpotOf<game::ClingSpot>(kAt));
                break;
            case Kind::Hang:
                items = Wrap<game::SecretHangSpot>(
                    o, &MakeSpotOf<game::HangSpot>(kAt, ThreeItems<game::HangSpot>));
                break;
            case Kind::Keep:
                items = Wrap<game::SecretKeepSpot>(
                    o, &MakeSpotOf<game::KeepSpot>(kAt, ThreeItems<game::KeepSpot>));
                break;
        }
        o.SetActive(true);
        return *member;
    }
    // Adds the member component and links it to the spot and to secret, which must already be set.
    // It hands the spot back with its own type, so the caller can store it in the matching base
    // pointer.
    template <class Member, class Spot>
    Spot* Wrap(SceneObject& o, Spot* spot) {
        Member& m = o.AddComponent<Member>();
        Member::Wrapped(m) = spot;
        m.secretObject = secret;
        member = &m;
        return spot;
    }
    // Passed to MakeSpotOf as the step that prepares the spot; without it the cases with two items
    // would depend on the spot's default limit.
    template <class Spot>
    static void ThreeItems(Spot& s, Parts&) {
        s.maxChildItem = 3;
    }

    // An occupant of kind `who`, put on the spot by the world (no animation).
    DraggableObject& Put(Who who) {
        const Vector3 near{900, -100, 0};
        switch (who) {
            case Who::Human: {
                game::Human& h = MakeHuman(near);
                if (idle) idle->AddChildHuman(&h, false);
                if (seat) seat->AddChildHuman(&h, false);
                return h;
            }
            case Who::Animal: {
                game::Animal& a = MakeKitten(near);
                if (idle) idle->AddChildAnimal(&a, false);
                if (seat) seat->AddChildAnimal(&a, false);
                return a;
            }
            case Who::Spirit: {
                game::Spirit& s = MakeSpirit({near, "Spirit", 0});
                // A spirit goes to the idle spot without a null check, so this case may be used
                // just after Make(Kind::Idle).
                idle->AddChildSpirit(&s, false);
                return s;
            }
            case Who::Item: {
                game::Item& i = MakeItem(near);
                if (idle) idle->AddChildItem(&i, false);
                if (items) items->AddChildItem(&i, false);
                return i;
            }
        }
        // The switch returns for each enumerator; this return is for a value outside the enum and
        // keeps the function from ending without one.
        return MakeItem(near);
    }
    // A finger comes down on the object and stays.
    void Touch(const DraggableObject& d) {
        // No release is scheduled, so the object stays touched until a test releases finger 1
        // itself; that has to happen before the next Touch.
        Script().Press(Now() + Step() / 2, 1, ScreenOf(d.GetTransform().GetPosition()));
        StepOnce(2);
    }
    bool Shown() const { return secret->ActiveSelf(); }

    SceneObject* secret = nullptr;
    game::SecretHoldingSpot* member = nullptr;
    game::IdleSpot* idle = nullptr;
    game::SeatSpot* seat = nullptr;
    game::ItemListSpot* items = nullptr;
};

struct ShowCase {
    std::string name;
    Kind kind;
    std::vector<Who> occupants;
    int touched;  // index into occupants (the later of two stands in front), -1 for none
    bool shown;
    friend void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
};

class SecretHoldingSpotShowRule : public SecretHoldingSpotTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(SecretHoldingSpotShowRule, ShowsTheObjectOverAnEmptySpotOrASingleOccupantBeingTouched) {
    const ShowCase& c = GetParam();
    Make(c.kind);
    ASSERT_TRUE(member->IsReady());
    std::vector<DraggableObject*> put;
    // The order of placing matters: for {Item, Human} the human is put last, stands in front and
    // is the one a press on the spot reaches, which is why the rows with two occupants touch index
    // 1.
    for (Who who : c.occupants) put.push_back(&Put(who));
    if (c.touched >= 0) {
        ASSERT_LT(static_cast<size_t>(c.touched), put.size());
        Touch(*put[static_cast<size_t>(c.touched)]);
        // Makes sure the press landed on the intended occupant. Otherwise a row expecting a hidden
        // object could pass because nothing was touched at all.
        ASSERT_TRUE(put[static_cast<size_t>(c.touched)]->IsTouching());
    }
    EXPECT_EQ(Shown(), c.shown);
}

using W = Who;
// The touched rows show the rule: {Item} with index 0 shows the object, while {Item, Human} with
// index 1 keeps it hidden, since a touch counts just for a single occupant.
INSTANTIATE_TEST_SUITE_P(
    SecretSpots, SecretHoldingSpotShowRule,
    testing::Values(ShowCase{"IdleEmpty", Kind::Idle, {}, -1, true},
                    ShowCase{"IdleOneItem", Kind::Idle, {W::Item}, -1, false},
                    ShowCase{"IdleOneItemTouched", Kind::Idle, {W::Item}, 0, true},
                    ShowCase{"IdleOneHumanTouched", Kind::Idle, {W::Human}, 0, true},
                    ShowCase{"IdleOneAnimalTouched", Kind::Idle, {W::Animal}, 0, true},
                    ShowCase{"IdleOneSpirit", Kind::Idle, {W::Spirit}, -1, false},
                    ShowCase{"IdleOneSpiritTouched", Kind::Idle, {W::Spirit}, 0, true},
                    ShowCase{"IdleTwoOneTouched", Kind::Idle, {W::Item, W::Human}, 1, false},
                    ShowCase{"SitEmpty", Kind::Sit, {}, -1, true},
                    ShowCase{"SitHuman", Kind::Sit, {W::Human}, -1, false},
                    ShowCase{"SitHumanTouched", Kind::Sit, {W::Human}, 0, true},
                    ShowCase{"SitAnimal", Kind::Sit, {W::Animal}, -1, false},
                    ShowCase{"SitAnimalTouched", Kind::Sit, {W::Animal}, 0, true},
                    ShowCase{"SleepHumanTouched", Kind::Sleep, {W::Human}, 0, true},
                    ShowCase{"SleepAnimal", Kind::Sleep, {W::Animal}, -1, false},
                    ShowCase{"ClingEmpty", Kind::Cling, {}, -1, true},
                    ShowCase{"ClingAnimal", Kind::Cling, {W::Animal}, -1, false},
                    ShowCase{"ClingAnimalTouched", Kind::Cling, {W::Animal}, 0, true},
                    ShowCase{"HangEmpty", Kind::Hang, {}, -1, true},
                    ShowCase{"HangOneItem", Kind::Hang, {W::Item}, -1, false},
                    ShowCase{"HangOneItemTouched", Kind::Hang, {W::Item}, 0, true},
                    ShowCase{"HangTwoOneTouched", Kind::Hang, {W::Item, W::Item}, 1, false},
                    ShowCase{"KeepOneItemTouched", Kind::Keep, {W::Item}, 0, true},
                    ShowCase{"KeepTwoOneTouched", Kind::Keep, {W::Item, W::Item}, 1, false}),
    spottest::ByName());

// A placed item hides the object once it stands in place, a press shows it while held, and
// carried away it leaves the object shown over the empty spot.
TEST_F(SecretHoldingSpotTest, APlacedItemHidesTheObjectALiftShowsItAndCarriedAwayItStaysShown) {
    Make(Kind::Idle);
    ASSERT_TRUE(Shown());
    game::Item& item = MakeItem({900, -100, 0});
    idle->AddChildItem(&item, true);
    EXPECT_TRUE(Shown()) << "the add alone does not refresh";
    // Long enough for the animated placing to finish; the refresh comes at its end and not with
    // the add.
    RunFor(0.6f);
    ASSERT_EQ(idle->childItems.size(), 1u);
    EXPECT_FALSE(Shown()) << "hidden once the item stands in place";

    // Read after the placing, because the spot has moved the item from where it was made and the
    // press must hit it where it stands now.
    const Vector3 on = item.GetTransform().GetPosition();
    Script().Press(Now() + Step() / 2, 1, ScreenOf(on));
    StepOnce(2);
    EXPECT_TRUE(Shown()) << "shown while the item is held";
    const Vector3 away{600, 100, 0};
    Script().Move(Now() + 0.4, 1, ScreenOf(away));
    Script().Release(Now() + 0.6, 1, ScreenOf(away));
    // The move and the release are set for 0.4 s and 0.6 s from now, so 1.5 s covers both and
    // leaves time for the item to leave the spot.
    RunFor(1.5f);
    EXPECT_TRUE(idle->childItems.empty());
    EXPECT_TRUE(Shown()) << "shown over the empty spot";
}

TEST_F(SecretHoldingSpotTest, TwoOccupantsHideTheObjectUntilOneLeavesThenTheOtherShowsItWhenTouched) {
    Make(Kind::Idle);
    // The later one stands in front and takes the presses.
    game::Human& leaving = static_cast<game::Human&>(Put(Who::Human));
    game::Item& kept = static_cast<game::Item&>(Put(Who::Item));
    ASSERT_EQ(idle->childObjects.size(), 2u);
    Touch(kept);
    ASSERT_TRUE(kept.IsTouching());
    EXPECT_FALSE(Shown());
    // Finger 1 is lifted and the item given time to settle, so that it is untouched when the human
    // leaves and the object has no reason to show yet.
    Script().Release(Now() + Step() / 2, 1, ScreenOf(kept.GetTransform().GetPosition()));
    RunFor(1.5f);
    idle->RemoveChildHuman(&leaving, false);
    EXPECT_FALSE(Shown()) << "the other one still stands there";
    leaving.GetTransform().SetPosition({600, -100, 0});  // out from under the finger
    Touch(kept);
    ASSERT_TRUE(kept.IsTouching());
    // The same touch as before now shows the object: the item was one of two occupants then and is
    // the single one here.
    EXPECT_TRUE(Shown());
}

TEST_F(SecretHoldingSpotTest, ASeatHoldingAHumanAndAnAnimalFollowsOnlyTheHuman) {
    Make(Kind::Sit);
    game::Human& human = static_cast<game::Human&>(Put(Who::Human));
    // A seat takes one occupant at a time; the animal is set beside the human directly.
    game::Animal& animal = MakeKitten({1300, -100, 0});
    seat->childAnimal = &animal;
    Touch(animal);
    // The animal was set on the seat without an add, so the member does not follow its touches;
    // the refresh is asked for by hand to see the rule applied while the animal is held.
    member->RefreshSecretObject();
    EXPECT_FALSE(Shown());
    Script().Release(Now() + Step() / 2, 1, ScreenOf(animal.GetTransform().GetPosition()));
    RunFor(1.5f);
    Touch(human);
    EXPECT_TRUE(Shown());
    // Undoes the direct assignment, so that the seat ends the test holding just what was added to
    // it.
    seat->childAnimal = nullptr;
}

TEST_F(SecretHoldingSpotTest, AnOccupantAlreadyThereAtCreationIsNotFollowedUntilItComesBack) {
    // Built by hand instead of with Make, because the item must be on the spot before the member
    // wakes.
    idle = &MakeSpotOf<game::IdleSpot>(kAt);
    game::Item& item = MakeItem({900, -100, 0});
    idle->AddChildItem(&item, false);
    SceneObject& o = SceneObject::Create("Secret", &Objects());
    o.SetActive(false);
    secret = &Child("Hidden", o);
    Wrap<game::SecretIdleSpot>(o, idle);
    o.SetActive(true);
    // The refresh at waking does see the item: one occupant, not touched, so the object is hidden.
    EXPECT_FALSE(Shown());
    Touch(item);
    // In the table the same touch shows the object, as there the item was put on the spot after
    // the member woke.
    EXPECT_FALSE(Shown()) << "no touch start heard for it";
}

TEST_F(SecretHoldingSpotTest, AMemberWithoutItsSpotOrSecretObjectStaysInert) {
    SceneObject& o = SceneObject::Create("Secret", &Objects());
    o.SetActive(false);
    SceneObject& hidden = Child("Hidden", o);
    // Starts hidden because an empty spot would show the object; any refresh by a member that is
    // not ready would then be seen.
    hidden.SetActive(false);
    auto& noSpot = o.AddComponent<game::SecretKeepSpot>();
    noSpot.secretObject = &hidden;
    auto& noObject = o.AddComponent<game::SecretHangSpot>();
    // Made the other way round from the first member: this one has its spot and lacks the object,
    // so each reports exactly one missing name.
    noObject.hangSpot = &MakeSpotOf<game::HangSpot>(kAt);
    o.SetActive(true);
    EXPECT_FALSE(noSpot.IsReady());
    EXPECT_EQ(noSpot.MissingReferences(), std::vector<std::string_view>{"keepSpot"});
    EXPECT_FALSE(noObject.IsReady());
    EXPECT_EQ(noObject.MissingReferences(), std::vector<std::string_view>{"secretObject"});
    EXPECT_FALSE(hidden.ActiveSelf()) << "left as the scene has it";
}

}  // namespace
