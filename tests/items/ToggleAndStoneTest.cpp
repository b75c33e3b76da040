// The toggle items' opened look and when it goes, the book on a shelf, and the evolution stone
// lighting up over an animal that can use it. Built in code in the world fixture's scene.
#include <gtest/gtest.h>

#include "characters/CharacterFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "items/Item_Book.h"
#include "items/Item_Potion.h"
#include "spots/KeepBookSpot.h"

namespace itemtest {
namespace {

using engine::SceneObject;

// An animal that takes every stone as an evolution stone (the evolution rules decide this for
// real animals).
class FittingAnimal : public game::Animal_Cat {
public:
    bool VerifyEvolutionStone(game::Item* /*stone*/) override { return true; }
};

class ToggleTest : public charactertest::CharacterTest {
public:
    // An item of kind T with an axis holding its sprite, a shadow, and an opened object.
    template <class T>
    T& MakeItem(const char* name, engine::Vector3 at = {1000, -150, 0}) {
        worldtest::DraggableSetup setup;
        setup.position = at;
        return MakeDraggable<T>(Objects(), setup, name, [](T& item) {
            SceneObject& axis = Child("Axis", item.GetSceneObject());
            item.axis = &axis;
            item.sprite = &axis.AddComponent<engine::SpriteRenderer>();
            SceneObject& shadow = Child("Shadow", item.GetSceneObject());
            item.shadow = &shadow.AddComponent<engine::SpriteRenderer>();
            if constexpr (std::is_base_of_v<game::OpenedLook, T>) {
                SceneObject& opened = Child("Opened", item.GetSceneObject());
                opened.SetActive(false);
                item.openedObject = &opened;
            }
        });
    }
};

// Which states a click opens each kind in; a book or scroll picked up closes, a lantern stays lit.
TEST_F(ToggleTest, EachKindOpensInItsOwnStatesAndOnlyTheLanternStaysOpenWhenItChangesState) {
    auto& book = MakeItem<game::Item_Book>("Book");
    auto& scroll = MakeItem<game::Item_Scroll>("Scroll", {1100, -150, 0});
    auto& lantern = MakeItem<game::Item_Lantern>("Lantern", {1200, -150, 0});
    StepOnce();
    struct Case {
        game::ItemState state;
        bool book, scroll, lantern;
    };
    using S = game::ItemState;
    const Case cases[] = {{S::Idle, true, true, true},    {S::Keep, true, false, true},
                          {S::Hang, false, false, true},  {S::Hold, false, false, true},
                          {S::Stack, false, false, true}, {S::Float, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::EnumNameOrNumber(c.state));
        book.currentState = scroll.currentState = lantern.currentState = c.state;
        book.OnItemClick();
        scroll.OnItemClick();
        lantern.OnItemClick();
        EXPECT_EQ(book.IsBookOpened(), c.book);
        EXPECT_EQ(scroll.IsScrollOpened(), c.scroll);
        EXPECT_EQ(lantern.IsLightOpened(), c.lantern);
        EXPECT_EQ(lantern.openedObject->ActiveSelf(), c.lantern);
        if (c.scroll) {
            EXPECT_FLOAT_EQ(scroll.shadow->GetColor().a, 0) << "an open scroll casts no shadow";
        }
        // A change of state closes the book and the scroll; the lantern stays as it is.
        book.OnItemStateChange(false);
        scroll.OnItemStateChange(false);
        lantern.OnItemStateChange(false);
        EXPECT_FALSE(book.IsBookOpened());
        EXPECT_FALSE(book.openedObject->ActiveSelf());
        EXPECT_FALSE(scroll.IsScrollOpened());
        EXPECT_EQ(lantern.IsLightOpened(), c.lantern);
        lantern.SetLightState(false);
    }
}

// On a shelf the book closes, runs no click action and lies on its side (90 degrees flipped).
TEST_F(ToggleTest, ABookOnAShelfClosesAndLiesOnItsSide) {
    auto& book = MakeItem<game::Item_Book>("Book");
    book.allowKeep = true;
    auto& shelf = MakeSpot<game::KeepBookSpot>({1000, 0, 0}, "Shelf");
    StepOnce();
    book.SetBookState(true, false);
    shelf.AddChildBook(&book, false);
    EXPECT_FALSE(book.IsBookOpened());
    EXPECT_EQ(book.KeepBookSpotParent(), &shelf);
    EXPECT_TRUE(book.IsHasParent());
    EXPECT_EQ(book.CurrentState(), game::ItemState::Custom);
    EXPECT_FLOAT_EQ(book.GetCustomRotation(false), 270);
    book.Flip(-1, true);
    EXPECT_FLOAT_EQ(book.GetCustomRotation(false), 90);
    EXPECT_FLOAT_EQ(book.GetCustomRotation(true), 270);
    book.ReleaseParent();
    EXPECT_EQ(book.KeepBookSpotParent(), nullptr);
    EXPECT_EQ(book.CurrentState(), game::ItemState::Idle);
}

// Dragged over an animal that can use it, the stone lights up; over one that cannot, it does
// not; the first animal entered stays the target; leaving it or letting go puts the light out.
TEST_F(ToggleTest, TheStoneLightsUpOverTheFirstAnimalThatCanUseIt) {
    auto& stone = MakeItem<game::Item_StoneOfEvolution>("Stone");
    auto& fitting = MakeAnimal<FittingAnimal>({.position = {1000, -150, 0}});
    auto& other = MakeAnimal<FittingAnimal>({.position = {1050, -150, 0}});
    auto& plain = MakeAnimal({.position = {950, -150, 0}});
    StepOnce();
    engine::Collider2D& fittingBody = *fitting.objectCollider.Get();
    stone.OnTargetDetectorEnter(fittingBody);
    EXPECT_EQ(stone.TargetAnimal(), nullptr) << "only while the stone is touched";
    stone.isTouching = true;
    stone.OnTargetDetectorEnter(*plain.objectCollider.Get());
    EXPECT_EQ(stone.TargetAnimal(), nullptr) << "an animal that cannot use the stone";
    stone.OnTargetDetectorEnter(fittingBody);
    EXPECT_EQ(stone.TargetAnimal(), &fitting);
    stone.OnTargetDetectorEnter(*other.objectCollider.Get());
    EXPECT_EQ(stone.TargetAnimal(), &fitting);
    stone.OnTargetDetectorExit(*other.objectCollider.Get());
    EXPECT_EQ(stone.TargetAnimal(), &fitting);
    stone.OnTargetDetectorExit(fittingBody);
    EXPECT_EQ(stone.TargetAnimal(), nullptr);
    stone.OnTargetDetectorEnter(fittingBody);
    stone.OnItemTouchEnd();
    EXPECT_EQ(stone.TargetAnimal(), nullptr);
}

}  // namespace
}  // namespace itemtest
