// Where the spots put their children: the seat points, the Point and Space layouts, the shelf
// row, the water rows, a mirrored spot, and the facing of a child let go.
#include <gtest/gtest.h>

#include <cmath>

#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "tests/spots/SpotFixture.h"

using game::DraggableMode;
using spottest::Vector3;

namespace {

// The spots' boxes are centred on this point, so a local position in the tests is the world
// position minus this one: x 1150 is local 150.
constexpr Vector3 kAt{1000, -150, 0};

// The depth gets a tighter tolerance because neighbours in a stack are just 0.001 apart; the
// tolerance used for x and y would accept the wrong layer.
void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.001f) << what;
    EXPECT_NEAR(got.y, want.y, 0.001f) << what;
    EXPECT_NEAR(got.z, want.z, 0.0001f) << what;
}

// Adds nothing to the shared fixture but gives these tests a suite name of their own.
class SpotLayoutTest : public spottest::SpotTest {};

TEST_F(SpotLayoutTest, SeatedHumanAndAnimalStandAtTheirHeightsAboveThePoint) {
    game::SitSpot& sit = MakeSpotOf<game::SitSpot>(kAt, [](game::SitSpot& s, Parts& p) {
        s.seatPoint = p.point;
        s.hideMind = true;
    });
    // The fixture's last parts are replaced when the bed is made below, so the chair's point is
    // kept here.
    engine::SceneObject& chairPoint = *last.point;
    game::Human& human = MakeHuman({800, -100, 0});
    journal.clear();
    Journal(sit.OnAddChildHuman, "add");
    Journal(sit.OnOrganizeChildHumanComplete, "organized");
    sit.AddChildHuman(&human, true);
    EXPECT_EQ(human.sitSpotParent.Get(), &sit);
    EXPECT_EQ(human.GetDraggableMode(), DraggableMode::Child);
    EXPECT_EQ(journal, (std::vector<std::string>{"add:1"}));
    RunFor(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"add:1", "organized:1"}));
    EXPECT_TRUE(UnderParent(human, chairPoint));
    ExpectNear(LocalOf(human), {0, 75, 0}, "75 above the seat, whatever the human's size");

    game::SleepSpot& bed = MakeSpotOf<game::SleepSpot>(
        {1600, -150, 0}, [](game::SleepSpot& s, Parts& p) { s.seatPoint = p.point; });
    game::Animal& kitten = MakeKitten({1600, -100, 0});
    bed.AddChildAnimal(&kitten, false);
    EXPECT_EQ(kitten.CurrentState(), game::AnimalState::Sleep);
    // An animal's height follows its own size, while a human gets a fixed offset: 75 when seated
    // and 25 when lying.
    ExpectNear(LocalOf(kitten), {0, 0.5f * kitten.GetSize().y, 0}, "half its height above the point");
    bed.RemoveChildAnimal(false);
    // The human is still seated at this point. The bed has to take it over, and the chair's link
    // must be cleared from both ends.
    bed.AddChildHuman(&human, false);
    EXPECT_EQ(human.sitSpotParent.Get(), nullptr) << "the chair let it go first";
    EXPECT_EQ(sit.ChildHuman(), nullptr);
    ExpectNear(LocalOf(human), {0, 25, 0}, "a sleeper lies 25 above the point");
}

TEST_F(SpotLayoutTest, DraggedAwayDuringTheMoveStopsAndRaisesNoCompletion) {
    game::SitSpot& sit =
        MakeSpotOf<game::SitSpot>(kAt, [](game::SitSpot& s, Parts& p) { s.seatPoint = p.point; });
    game::Human& human = MakeHuman({800, -100, 0});
    Journal(sit.OnOrganizeChildHumanComplete, "organized");
    Journal(sit.OnRemoveChildHuman, "removed");
    sit.AddChildHuman(&human, true);
    // Stops partway through the move, since a finished one would leave nothing to kill.
    RunFor(0.2f);
    sit.OnChildDragStart(human);
    // Read after the drag start, so the plain position check below fails if the old move pulls the
    // human on by even a little.
    const Vector3 at = WorldOf(human);
    RunFor(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"removed:1"}));
    ExpectNear(WorldOf(human), at, "the move was killed");
    EXPECT_EQ(human.GetDraggableMode(), DraggableMode::Normal);
}

TEST_F(SpotLayoutTest, PointLayoutsStackInDepthAndCloseGapsAtTheNextPlacement) {
    game::KeepSpot& keep = MakeSpotOf<game::KeepSpot>(kAt, [](game::KeepSpot& s, Parts& p) {
        s.layoutPoint = p.point;
        s.maxChildItem = 3;
    });
    std::vector<game::Item*> items;
    for (int i = 0; i < 3; i++) {
        items.push_back(&MakeItem({900.0f + 50 * i, -100, 0}));
        items.back()->objectSize = {60, 80, 10};
        keep.AddChildItem(items.back(), false);
    }
    for (int i = 0; i < 3; i++) {
        // The depths run -0.001, -0.002, -0.003 and the sorting orders 0, 1, 2, both in order of
        // adding.
        ExpectNear(LocalOf(*items[i]), {0, 40, -0.001f * (i + 1)}, "half its height above the point");
        EXPECT_EQ(items[i]->sortingGroup->GetSortingOrder(), i);
    }
    keep.RemoveChildItem(items[0], false);
    EXPECT_NEAR(LocalOf(*items[1]).z, -0.002f, 1e-5f) << "kept until the next placement";
    // Organizing one item lays out the whole stack: the second item moves from -0.002 to -0.001
    // and the third from -0.003 to -0.002.
    keep.OrganizeChildItem(items[2], false);
    EXPECT_NEAR(LocalOf(*items[1]).z, -0.001f, 1e-5f);
    EXPECT_NEAR(LocalOf(*items[2]).z, -0.002f, 1e-5f);

    game::HangSpot& hook = MakeSpotOf<game::HangSpot>(
        {2000, -150, 0}, [](game::HangSpot& s, Parts& p) { s.layoutPoint = p.point; });
    game::Item& coat = MakeItem({2000, -100, 0});
    coat.objectSize = {60, 80, 10};
    hook.AddChildItem(&coat, false);
    // The coat is 80 high, so its centre is 40 below the point, the reverse of a kept item, which
    // stands 40 above.
    ExpectNear(LocalOf(coat), {0, -40, -0.001f}, "hangs by its top");
}

// One release over a box 400 wide and 200 high, which reaches from -200 to 200 and from -100 to
// 100 in local units.
struct SpaceCase {
    const char* name;
    Vector3 releasedBase;  // local to the box
    float extents;         // left and right
    Vector3 target;        // local position
};

class SpaceLayoutTest : public spottest::SpotTest, public testing::WithParamInterface<SpaceCase> {};

TEST_P(SpaceLayoutTest, IdleSpotKeepsWhereDroppedPulledInsideTheBox) {
    const SpaceCase& c = GetParam();
    game::IdleSpot& spot = MakeSpotOf<game::IdleSpot>(kAt, [](game::IdleSpot& s, Parts& p) {
        s.idleSpotMode = game::SpotLayoutMode::Space;
        s.idleSpace = p.space;
    });
    EXPECT_FALSE(last.space->IsEnabled()) << "the box only gives its size";
    // The targets are measured from the box's centre, which holds as long as the box has no
    // offset.
    EXPECT_EQ(last.space->GetOffset(), (engine::Vector2{0, 0}));
    game::Item& item = MakeItem({0, 0, 0});
    item.objectSize = {2 * c.extents, 40, 10};
    // The item is 40 high and its position is its centre, so 20 is added to bring its base to the
    // wanted height.
    item.GetTransform().SetPosition({kAt.x + c.releasedBase.x, kAt.y + c.releasedBase.y + 20, 0});
    spot.AddChildItem(&item, false);
    ExpectNear(LocalOf(item), c.target, c.name);
}

// In the first row x 190 is pulled to 200 - 30 = 170, and the base at 150 to the top edge 100,
// which puts the centre at 120. In the second the base goes from -130 to -100, giving -80. The
// depth grows by 0.001 for each unit the base lies below the top edge: 0, 200 and 100 units give
// -0.001, -0.201 and -0.101.
INSTANTIATE_TEST_SUITE_P(
    Box400x200, SpaceLayoutTest,
    testing::Values(SpaceCase{"RightEdgeOnTheRightSide", {190, 150, 0}, 30, {170, 120, -0.001f}},
                    SpaceCase{"LeftEdgeAndBottom", {-250, -130, 0}, 30, {-170, -80, -0.201f}},
                    SpaceCase{"Inside", {0, 0, 0}, 30, {0, 20, -0.101f}}),
    spottest::ByName());

TEST_F(SpotLayoutTest, KeepAndHangBoxesClampTheBaseAndTheTop) {
    game::KeepSpot& keep = MakeSpotOf<game::KeepSpot>(kAt, [](game::KeepSpot& s, Parts& p) {
        s.layoutMode = game::SpotLayoutMode::Space;
        s.layoutSpace = p.space;
        p.space->SetSize({200, 100});
    });
    game::Item& cup = MakeItem({0, 0, 0});
    cup.objectSize = {50, 20, 10};  // extents 25 both sides, bottom 10
    // The base is released at local (150, -70), outside the box of 200 by 100 on two sides. It is
    // held at y -50, so the centre is at -40, and x stops at 100 - 25 = 75.
    cup.GetTransform().SetPosition({kAt.x + 150, kAt.y - 70 + 10, 0});
    keep.AddChildItem(&cup, false);
    ExpectNear(LocalOf(cup), {75, -40, -0.101f}, "right edge on the right side, base on the bottom");

    game::HangSpot& rail = MakeSpotOf<game::HangSpot>({2000, -150, 0}, [](game::HangSpot& s, Parts& p) {
        s.layoutMode = game::SpotLayoutMode::Space;
        s.layoutSpace = p.space;
        p.space->SetSize({200, 100});
    });
    game::Item& coat = MakeItem({0, 0, 0});
    coat.objectSize = {50, 40, 10};
    coat.GetTransform().SetPosition({2000 + 150, -150 + 70 - 20, 0});  // top at local (150, 70)
    rail.AddChildItem(&coat, false);
    // The top is pulled from 70 down to 50, and half the height of 40 below that gives 30. A
    // hanging item is clamped by its top where a kept one is clamped by its base.
    ExpectNear(LocalOf(coat), {75, 30, -0.101f}, "top held at the box's top edge");
}

TEST_F(SpotLayoutTest, ShelfRowStandsByThicknessAndClosesAGap) {
    game::KeepBookSpot& shelf = MakeSpotOf<game::KeepBookSpot>(kAt, [](game::KeepBookSpot& s, Parts& p) {
        s.keepSpace = p.space;
        p.space->SetSize({200, 100});
    });
    // Released at x 1100, 900 and 1000 on purpose: the row follows the order of adding, not the
    // place of release. The last number is the thickness, which differs per book so that a mix-up
    // shows.
    std::vector<game::Item_Book*> books{&MakeBook({1100, -100, 0}, 20), &MakeBook({900, -100, 0}, 30),
                                        &MakeBook({1000, -100, 0}, 40)};
    for (game::Item_Book* b : books) {
        b->objectSize = {20, 60, 10};
        shelf.AddChildBook(b, false);
    }
    // On the shelf a book lies on its side (60 wide, 20 high). The first stands with its left
    // edge on the box's left edge; each next one by the one before's thickness; all on the bottom
    // edge.
    ExpectNear(LocalOf(*books[0]), {30 - 100, 10 - 50, -0.001f}, "first");
    ExpectNear(LocalOf(*books[1]), {-70 + 20, -40, -0.002f}, "second");
    ExpectNear(LocalOf(*books[2]), {-50 + 30, -40, -0.003f}, "third");
    EXPECT_EQ(books[2]->sortingGroup->GetSortingOrder(), 2);

    shelf.RemoveChildBook(books[1], false);
    // Removing a book does not lay out the row by itself; adding the fourth one does.
    EXPECT_NEAR(LocalOf(*books[2]).x, -20, 0.001f) << "the gap stays until the next layout";
    game::Item_Book& fourth = MakeBook({850, -100, 0}, 10);
    fourth.objectSize = {20, 60, 10};
    shelf.AddChildBook(&fourth, false);
    // With the second book gone the third follows the first: -70 + 20 = -50. The fourth then
    // stands one thickness of the third further on, at -50 + 40 = -10.
    EXPECT_NEAR(LocalOf(*books[2]).x, -50, 0.001f);
    EXPECT_NEAR(LocalOf(fourth).x, -10, 0.001f) << "joins the right end wherever it was released";
}

TEST_F(SpotLayoutTest, ShelfRowEventComesOnceAFixedStepAndHalfASecondLater) {
    game::KeepBookSpot& shelf =
        MakeSpotOf<game::KeepBookSpot>(kAt, [](game::KeepBookSpot& s, Parts& p) { s.keepSpace = p.space; });
    int raised = 0;
    size_t rowLength = 0;
    bool animated = false;
    // A hand-written listener is used here because the test also needs the row's length.
    shelf.OnOrganizeChildBookComplete.AddFunction(nullptr, [&](const auto& row, bool animate) {
        raised++;
        rowLength = row.size();
        animated = animate;
    });
    shelf.AddChildBook(&MakeBook({900, -100, 0}, 20), false);
    EXPECT_EQ(raised, 1) << "a layout without animation tells at once";
    EXPECT_FALSE(animated);
    raised = 0;
    shelf.AddChildBook(&MakeBook({1000, -100, 0}, 20), true);
    // Ends exactly at the books' own 0.5 s, where the event must still be missing; the two steps
    // after it bring it.
    RunFor(0.5f);
    EXPECT_EQ(raised, 0) << "not before the books' 0.5 s and a fixed step";
    StepOnce(2);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(animated);
    EXPECT_EQ(rowLength, 2u);
    // A second event for the same layout would arrive in this time and raise the count to 2.
    RunFor(0.5f);
    EXPECT_EQ(raised, 1);
}

TEST_F(SpotLayoutTest, WaterRowsAndTheirDepths) {
    game::WaterArea& water = MakeSpotOf<game::WaterArea>(kAt, [](game::WaterArea& w, Parts& p) {
        w.waterSpace = p.space;
        // Leaves ample room for the stone below, which is 200 high.
        w.itemRule.maxSize = {500, 500};
        p.space->SetSize({400, 300});
    });
    // Rows with tops -50, 50, 150.
    EXPECT_FLOAT_EQ(water.RowTop(-200, true), -50);
    EXPECT_FLOAT_EQ(water.RowTop(10, true), 50);
    EXPECT_FLOAT_EQ(water.RowTop(400, true), 150) << "above the top: the last row";
    // The flag changes what a height above the last row gives: the last row when true, the first
    // when false.
    EXPECT_FLOAT_EQ(water.RowTop(400, false), -50) << "the depth pass falls back to the first";
    game::Human& swimmer = MakeHuman({0, 0, 0});
    swimmer.GetTransform().SetPosition({kAt.x, kAt.y + 10 + 50, 0});  // base at local y 10
    water.AddChildHuman(&swimmer, false);
    // The base at y 10 lies in the row from -50 to 50, so the swimmer is put at that row's top.
    ExpectNear(LocalOf(swimmer), {0, 50, 10 - 0.001f - 30}, "on the second row's surface");
    game::Item& stone = MakeItem({0, 0, 0});
    stone.objectSize = {40, 200, 10};  // bottom extent 100: reaches the row's height
    stone.GetTransform().SetPosition({kAt.x - 300, kAt.y + 10 + 100, 0});
    water.AddChildItem(&stone, false);
    // The stone takes the same row but rests on its bottom: -50 plus half its height of 200 gives
    // 50. Its x is pulled from -300 to -200 + 20 = -180.
    ExpectNear(LocalOf(stone), {-180, 50 - 100 + 100, 10 - 0.201f - 30}, "on the row's bottom, pulled in");
    EXPECT_FLOAT_EQ(water.RowDepth(-50, 1), -10.001f - 30);
    // Going by the line above, 20000 would take 20 off -10 and reach -30; the bound stops it at
    // -29, and the 30 comes off after that.
    EXPECT_FLOAT_EQ(water.RowDepth(-50, 20000), -29 - 30) << "the band's lower bound";
}

TEST_F(SpotLayoutTest, WaterWithoutAPositiveRowHeightIsOneRowAndSaysSo) {
    // Has to exist before the water is made, because the message is logged while the spot is being
    // set up.
    engine::LogCapture capture;
    game::WaterArea& water = MakeSpotOf<game::WaterArea>(kAt, [](game::WaterArea& w, Parts& p) {
        w.waterSpace = p.space;
        w.deep = 0;
        p.space->SetSize({400, 300});
    });
    EXPECT_TRUE(capture.Contains("deep"));
    // A single row has its top at the box's top edge, here 150, so every height gives the same
    // answer.
    EXPECT_FLOAT_EQ(water.RowTop(-140, true), 150);
    EXPECT_FLOAT_EQ(water.RowTop(500, true), 150);
    game::Human& swimmer = MakeHuman({1000, -100, 0});
    water.AddChildHuman(&swimmer, false);
    EXPECT_NEAR(LocalOf(swimmer).y, 150, 0.001f);
}

// The rows a water's box is cut into, for row heights from ordinary to mistyped: each answer
// comes at once, however thin the rows.
struct WaterRowsCase {
    const char* name;
    float height;  // of the box
    // Row height, the value under test, including zero and a negative one.
    float deep;
    // A double, because the thinnest rows give a count of 3e9, more than a 32-bit integer can
    // hold.
    double rows;
    // The box's bottom plus one row, for example -150 + 100 = -50.
    float firstTop;
    float topAt10;  // of the row a base at local y 10 falls in
    // Can lie above the box when the height is not a whole number of rows.
    float lastTop;
    // GoogleTest finds this when it prints a parameter; without it the raw bytes of the struct
    // would appear in the output.
    friend void PrintTo(const WaterRowsCase& c, std::ostream* os) { *os << c.name; }
};

class WaterRowsTest : public spottest::SpotTest, public testing::WithParamInterface<WaterRowsCase> {};

TEST_P(WaterRowsTest, RowOfAHeightIsFoundFromItAndClampedToTheLastRow) {
    const WaterRowsCase& c = GetParam();
    game::WaterArea& water = MakeSpotOf<game::WaterArea>(kAt, [&](game::WaterArea& w, Parts& p) {
        w.waterSpace = p.space;
        w.deep = c.deep;
        p.space->SetSize({400, c.height});
    });
    const float tolerance = 0.001f;
    // The tolerance is relative, one millionth of the count, because a row height such as 1e-7 is
    // not exact as a float and an absolute margin cannot suit both 3 and 3e9 rows.
    EXPECT_NEAR(water.RowCount(), c.rows, c.rows * 1e-6);
    EXPECT_NEAR(water.RowTop(-c.height, true), c.firstTop, tolerance) << "below the box: the first row";
    EXPECT_NEAR(water.RowTop(10, true), c.topAt10, tolerance);
    EXPECT_NEAR(water.RowTop(10, false), c.topAt10, tolerance);
    EXPECT_NEAR(water.RowTop(c.height, true), c.lastTop, tolerance) << "above the box: the last row";
    // The last top is also where a further row would begin, so this catches a lookup that steps
    // one row too far.
    EXPECT_NEAR(water.RowTop(c.lastTop, true), c.lastTop, tolerance) << "on the last top: still the last";
    EXPECT_NEAR(water.RowTop(c.height, false), c.firstTop, tolerance)
        << "the depth pass falls back to the first";
}

// A base on a border belongs to the row above it: with rows of 0.5 from -250, height 10 is exactly
// 520 rows up, and the answer is 10.5. A box 250 high needs three rows of 100, so the last top is
// -125 + 300 = 175, above the box's edge at 125. Zero and negative heights give one row as high as
// the box.
INSTANTIATE_TEST_SUITE_P(
    RowHeights, WaterRowsTest,
    testing::Values(WaterRowsCase{"Rows100High", 300, 100, 3, -50, 50, 150},
                    WaterRowsCase{"TinyPositive", 300, 1e-7f, 3e9, -150, 10, 150},
                    WaterRowsCase{"Zero", 300, 0, 1, 150, 150, 150},
                    WaterRowsCase{"Negative", 300, -5, 1, 150, 150, 150},
                    WaterRowsCase{"Exactly1000Rows", 500, 0.5f, 1000, -249.5f, 10.5f, 250},
                    WaterRowsCase{"Exactly1001Rows", 500.5f, 0.5f, 1001, -249.75f, 10.25f, 250.25f},
                    WaterRowsCase{"LastRowReachesAboveTheBox", 250, 100, 3, -25, 75, 175}),
    spottest::ByName());

TEST_F(SpotLayoutTest, MirroredSpotMirrorsItsChildAndLetGoFacesRightUnlessItKeepsItsFacing) {
    game::SitSpot& sit = MakeSpotOf<game::SitSpot>(kAt, [](game::SitSpot& s, Parts& p) {
        s.seatPoint = p.point;
        // Mirrors the whole spot from its root, so the seat point inherits the flip.
        p.root->GetTransform().SetLocalScale({-1, 1, 1});
    });
    game::Animal& kitten = MakeKitten({900, -100, 0});
    sit.AddChildAnimal(&kitten, false);
    // The local scale must stay positive: a negative one under the mirrored parent would cancel
    // the flip, and the kitten would be shown unmirrored.
    EXPECT_GT(kitten.GetTransform().GetLocalScale().x, 0) << "positive under the mirrored seat";
    EXPECT_LT(kitten.GetTransform().GetLossyScale().x, 0) << "shown mirrored with it";
    sit.RemoveChildAnimal(false);
    EXPECT_GT(kitten.GetTransform().GetLocalScale().x, 0) << "faces right again";

    game::Human& keepsFacing = MakeHuman({900, -100, 0});
    keepsFacing.invertScaleOnDrag = true;
    // The human faces left before it is seated, and the second seat is not mirrored, so a negative
    // scale after letting go can come from its own facing alone.
    keepsFacing.GetTransform().SetLocalScale({-1, 1, 1});
    game::SitSpot& plain =
        MakeSpotOf<game::SitSpot>({2000, -150, 0}, [](game::SitSpot& s, Parts& p) { s.seatPoint = p.point; });
    plain.AddChildHuman(&keepsFacing, false);
    plain.RemoveChildHuman(false);
    EXPECT_LT(keepsFacing.GetTransform().GetLocalScale().x, 0) << "invertScaleOnDrag keeps its facing";
}

}  // namespace
