// The item core: states and presentation, stacking, mixing and transformation, effects, the
// removal, the drops onto what lies below, food and the data-only kinds.
#include <gtest/gtest.h>

#include "characters/human/HumanFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item_Kinds.h"
#include "spots/IdleSpot.h"

namespace {

using game::Item;
using game::ItemState;
using humantest::HumanTest;

// Supplies a matching pair for the stacking tests: the plate may carry, the cup may be stacked,
// and the cup's 50 by 50 is accepted on the plate. Gravity is off, so neither moves unless the
// test or the item code moves it.
class ItemTest : public HumanTest {
public:
    // A plate that carries and a cup that stacks.
    Item& Plate(engine::Vector3 at = {1000, 0, 0}) {
        return MakeItem({.position = at, .gravityScale = 0}, [](Item& i) {
            i.allowStackParent = true;
            i.objectSize = {110, 24, 10};
        });
    }
    // Type 11 and prefab 27 are the kind that the "kind excluded" stacking case lists. Change them
    // here and that case no longer excludes this cup.
    Item& Cup(engine::Vector3 at = {1000, 200, 0}) {
        return MakeItem({.position = at, .gravityScale = 0}, [](Item& i) {
            i.allowStackChild = true;
            i.objectSize = {50, 50, 10};
            i.data.typeId = 11;
            i.data.prefabId = 27;
        });
    }
};

// One row per state: its own actions, whether holders may take it, and its picture and scale;
// touched, the touching row shows.
TEST_F(ItemTest, EachStateSwitchesItsCommandsAndShowsItsRow) {
    // The interaction column is checked through the destroy command, which stands for the actions
    // that stay on in the states where holders may take the item. Preview and Collect switch it
    // off along with movement.
    struct Row {
        void (Item::*setter)(bool);
        ItemState state;
        bool movement, interaction, shadow;
    };
    const Row rows[] = {{&Item::IdleState, ItemState::Idle, true, true, true},
                        {&Item::PreviewState, ItemState::Preview, false, false, false},
                        {&Item::CollectState, ItemState::Collect, false, false, false},
                        {&Item::KeepState, ItemState::Keep, false, true, false},
                        {&Item::HangState, ItemState::Hang, false, true, false},
                        {&Item::FloatState, ItemState::Float, false, true, false},
                        {&Item::SinkState, ItemState::Sink, false, true, false},
                        {&Item::HoldState, ItemState::Hold, false, true, false},
                        {&Item::StackState, ItemState::Stack, false, true, false}};
    // Ten rows for nine states: the last one, index 9, is the touching row. Each row gets its own
    // picture and scale, for example img3 with 1.3, so a lookup in the wrong row shows up in both.
    Item& item = MakeItem({.gravityScale = 0}, [](Item& i) {
        for (size_t r = 0; r < 10; r++) {
            i.images[r] = game::Texture2dString("img" + std::to_string(r));
            i.scales[r] = 1.0f + 0.1f * static_cast<float>(r);
        }
    });
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(r.state)));
        (item.*r.setter)(false);
        // The numeric value of the state is the index into images and scales, so the order of the
        // enum and the order of an item's rows must stay in step.
        const size_t row = static_cast<size_t>(r.state);
        EXPECT_EQ(item.CurrentState(), r.state);
        EXPECT_EQ(item.IsEnableMovementCommand(), r.movement);
        EXPECT_EQ(item.IsEnableDestroyCommand(), r.interaction);
        EXPECT_EQ(item.sprite->GetSprite(), "img" + std::to_string(row));
        EXPECT_FLOAT_EQ(item.GetTransform().GetLocalScale().y, 1.0f + 0.1f * static_cast<float>(row));
        EXPECT_EQ(item.shadow->GetSceneObject().ActiveSelf(), r.shadow);
    }
    // The flag alone decides here: the item is still in the Stack state from the last row, yet it
    // reports row 9 with scale 1 + 0.1 * 9 = 1.9.
    item.isTouching = true;
    EXPECT_EQ(item.GetDisplayImage(), "img9");
    EXPECT_FLOAT_EQ(item.GetDisplayScale(), 1.9f);
}

TEST_F(ItemTest, AFacingLeftItemMirrorsItsRotationAndAStackParentShowsItsIdleLook) {
    Item& plate = Plate();
    // The Keep row gets its own rotation, picture and offset, which makes it visible below which
    // of the three give way once the plate carries something.
    plate.rotations[static_cast<size_t>(ItemState::Keep)] = 30;
    plate.images[0] = game::Texture2dString("plate_idle");
    plate.images[static_cast<size_t>(ItemState::Keep)] = game::Texture2dString("plate_kept");
    plate.offsets[static_cast<size_t>(ItemState::Keep)] = {0, 5};
    plate.Flip(-1, false);
    plate.KeepState(false);
    // Facing left turns 30 into -30, which the transform reports as 330. GetRotation(true) still
    // gives the 30 that was set.
    EXPECT_FLOAT_EQ(plate.GetTransform().GetLocalEulerAngles().z, 330);
    EXPECT_FLOAT_EQ(plate.GetRotation(true), 30);
    plate.AddItemToStack(&Cup(), false);
    ASSERT_TRUE(plate.IsStackParent());
    // Once the plate carries the cup, picture and rotation come from the Idle row, where the
    // rotation was left at 0. The state is still Keep, and the offset goes on coming from the Keep
    // row, hence the 5.
    EXPECT_EQ(plate.sprite->GetSprite(), "plate_idle");
    EXPECT_FLOAT_EQ(plate.GetRotation(true), 0);
    EXPECT_FLOAT_EQ(plate.GetDisplayOffset().y, 5);
}

// Sideways bounds are strict; the upside-down band starts at 134.
TEST_F(ItemTest, SizesAndExtentsFollowTheRotationBandsAndTheStack) {
    // Uneven sides make the swap visible: lying sideways, the item reports its height of 80 as its
    // width, and otherwise 40.
    Item& item = MakeItem({.gravityScale = 0}, [](Item& i) { i.objectSize = {40, 80, 10}; });
    const struct {
        float r;
        bool sideways;
        float width;
    } rows[] = {{45, false, 40}, {46, true, 80}, {135, false, 40}, {226, true, 80}, {315, false, 40}};
    for (const auto& row : rows) {
        item.rotations[0] = row.r;
        EXPECT_EQ(item.IsSideways(ItemState::Idle), row.sideways) << row.r;
        EXPECT_FLOAT_EQ(item.GetSize(ItemState::Idle, false).x, row.width) << row.r;
    }
    Item& plate = Plate();
    Item& wide = MakeItem({.position = {1000, 300, 0}, .gravityScale = 0}, [](Item& i) {
        i.allowStackChild = true;
        i.objectSize = {90, 30, 10};
    });
    // The plate is made narrower than what it will carry, so the width of the whole stack and the
    // width of the plate alone give different numbers.
    plate.objectSize = {40, 20, 10};
    plate.AddItemToStack(&wide, false);
    // With true the stack is counted: the width is the wider of the two, 90 against 40, and the
    // height is the 30 of the top item plus the spot's stackHeight. With false the plate answers
    // for itself.
    EXPECT_FLOAT_EQ(plate.GetSize(true).x, 90);
    EXPECT_FLOAT_EQ(plate.GetSize(false).x, 40);
    EXPECT_FLOAT_EQ(plate.GetSize(true).y, 30 + plate.stackSpot.stackHeight);
    // Half of the plate's own height of 20, without the stack.
    EXPECT_FLOAT_EQ(plate.GetTopExtents(false), 10);
}

// Each precondition of stacking on its own refuses, and the refused item falls in front.
TEST_F(ItemTest, StackingRefusesWhenAnyPreconditionFails) {
    // Each case starts from a pair that would stack and breaks one condition, so a refusal can be
    // put down to that condition. The lambdas capture nothing, which lets them be stored as plain
    // function pointers.
    struct Case {
        const char* what;
        void (*spoil)(Item& carrier, Item& top);
    };
    const Case cases[] = {
        {"carrier may not carry", [](Item& c, Item&) { c.allowStackParent = false; }},
        {"top may not be stacked", [](Item&, Item& t) { t.allowStackChild = false; }},
        {"top in the dock", [](Item&, Item& t) { t.CollectState(false); }},
        {"top in a preview", [](Item&, Item& t) { t.PreviewState(false); }},
        {"top being removed", [](Item&, Item& t) { t.isRemoving = true; }},
        {"carrier being removed", [](Item& c, Item&) { c.isRemoving = true; }},
        {"top too big",
         [](Item&, Item& t) {
             t.objectSize = {120, 50, 10};
         }},
        {"type not allowed",
         [](Item& c, Item&) {
             // In CustomType mode a type has to be in the list to pass, and the list here holds
             // nothing but food.
             c.stackSpot.allowItemMode = game::AllowItemMode::CustomType;
             c.stackSpot.customAllowItemTypes = {game::ItemType::Food};
         }},
        {"kind excluded",
         [](Item& c, Item&) {
             // In Exclude mode the list works the other way round and names what is refused. The
             // entry matches the cup by its type 11 and prefab 27.
             c.stackSpot.allowItemMode = game::AllowItemMode::Exclude;
             c.stackSpot.customAllowItems = {game::ItemData(11, 0, 0, 27)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh pair for each case, since a spoiled flag or state would otherwise carry over and
        // make the next case refuse for the wrong reason.
        Item& carrier = Plate();
        Item& top = Cup();
        c.spoil(carrier, top);
        carrier.AddItemToStack(&top, false);
        // Both ends of the link are checked, because a half-made link would leave a carrier
        // without its item or an item that believes it is carried.
        EXPECT_FALSE(carrier.IsStackParent());
        EXPECT_FALSE(top.ItemStackParent());
    }
    // With every condition met, and Exclude with empty lists passing everything.
    Item& carrier = Plate();
    carrier.stackSpot.allowItemMode = game::AllowItemMode::Exclude;
    Item& top = Cup();
    carrier.AddItemToStack(&top, false);
    EXPECT_TRUE(carrier.IsStackParent());
    // A successful stacking sets the link on both sides, the Stack state and the Child mode within
    // the same call, so no step has to run before the checks.
    EXPECT_EQ(top.ItemStackParent(), &carrier);
    EXPECT_EQ(top.CurrentState(), ItemState::Stack);
    EXPECT_EQ(top.GetDraggableMode(), game::DraggableMode::Child);
    // Stacking the carrier on what it carries is refused.
    top.allowStackParent = true;
    // Both permissions are now granted the other way round, so what refuses the next call is the
    // loop it would make: the plate would rest on the cup that rests on the plate.
    carrier.allowStackChild = true;
    top.AddItemToStack(&carrier, false);
    EXPECT_FALSE(top.IsStackParent());
}

TEST_F(ItemTest, AStackedItemFollowsItsCarrierAndARemovedCarrierTakesItAlong) {
    Item& plate = Plate();
    Item& cup = Cup();
    plate.AddItemToStack(&cup, false);
    // The cup is never moved itself and no step runs before the check, so its new place must come
    // from the carrier's transform.
    plate.GetTransform().SetPosition({1400, 50, 0});
    EXPECT_NEAR(cup.GetTransform().GetPosition().x, 1400, 0.01);
    EXPECT_EQ(plate.GetStackItems(), std::vector<Item*>{&cup});
    int removed = 0;
    cup.itemEvents.OnRemove.AddFunction(nullptr, [&removed](Item&) { removed++; });
    // Removing the carrier removes what it carries within the same call: the cup's own OnRemove is
    // heard once, and the plate has let go of it by the time the call returns.
    plate.Remove();
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(cup.IsRemoving());
    EXPECT_FALSE(plate.IsStackParent());
}

TEST_F(ItemTest, AMixWhoseResultHasNoTemplateLeavesBothItemsWhereTheyWere) {
    Item& bowl = MakeItem({.gravityScale = 0}, [](Item& i) {
        // A recipe is a pair of ingredient and result. Prefab 7 is the apple, and 311 is a result
        // for which no template exists.
        i.mixes.recipes = {{game::ItemData(1, 0, 0, 7), game::ItemData(1, 0, 0, 311)}};
    });
    game::Item_Food& apple = MakeFood(7, {1000, 150, 0});
    // The check looks at the ingredient and passes although the result cannot be made. MixUpItem
    // must therefore find the template before it removes anything, or both items would be lost for
    // nothing.
    ASSERT_TRUE(bowl.VerifyMixUpItem(&apple));
    bowl.MixUpItem(&apple, false);
    EXPECT_FALSE(bowl.IsRemoving());
    EXPECT_FALSE(apple.IsRemoving());
    EXPECT_TRUE(log.Contains("names result 1/0/0/311, which has no item template; nothing is made"));
}

TEST_F(ItemTest, TheFirstMatchingRecipeMakesItsResultAndBothIngredientsGo) {
    Item& bowl = MakeItem({.gravityScale = 0}, [](Item& i) {
        // Both recipes take ingredient 75 and differ in their result, 65 or 3. The order of the
        // list decides, so 65 must come out.
        i.mixes.recipes = {{game::ItemData(1, 0, 0, 75), game::ItemData(1, 0, 0, 65)},
                           {game::ItemData(1, 0, 0, 75), game::ItemData(1, 0, 0, 3)}};
    });
    game::Item_Food& cake = MakeFood(75, {1000, 150, 0});
    Item* made = nullptr;
    // The listener is the way to the new item: its second argument is the result, while the first
    // is the item that was mixed into.
    bowl.itemEvents.OnMixUp.AddFunction(nullptr, [&made](Item&, Item& result) { made = &result; });
    bowl.MixUpItem(&cake, false);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->data.prefabId, 65);
    EXPECT_TRUE(bowl.IsRemoving());
    EXPECT_TRUE(cake.IsRemoving());
}

// Each trigger transforms only with its own enabled entry; one beyond the list does nothing.
TEST_F(ItemTest, EachTransformationTriggerNeedsItsEnabledEntry) {
    // The value of a trigger is its index in events. For trigger 2 the list gets three entries
    // with the last one filled in, so trigger 3 falls past the end and must be refused.
    for (int t = 0; t < game::kTransformationTriggerCount; t++) {
        const auto trigger = static_cast<game::TransformationTrigger>(t);
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(trigger)));
        Item& egg = MakeItem({.gravityScale = 0}, [t](Item& i) {
            i.transformations.events.resize(static_cast<size_t>(t) + 1);
            i.transformations.events[static_cast<size_t>(t)] = {true, game::ItemData(1, 0, 0, 39)};
        });
        EXPECT_TRUE(egg.VerifyTransformation(trigger));
        // The last trigger has no successor to ask about, so this check is skipped for it.
        if (t + 1 < game::kTransformationTriggerCount) {
            EXPECT_FALSE(egg.VerifyTransformation(static_cast<game::TransformationTrigger>(t + 1)));
        }
        egg.Transformation(trigger, false);
        EXPECT_TRUE(egg.IsRemoving());
    }
}

// A fire tip answers only an item it can change; the change comes half a second later.
TEST_F(ItemTest, AFireTipTransformsAnEggAndDoesNotAnswerAPlainItem) {
    game::Item_Food& egg = MakeFood(27);
    // The entry at index 0 is switched off and the one at index 1 leads to prefab 39, so the torch
    // must look up its own trigger and not take the first entry.
    egg.transformations.events = {{false, {}}, {true, game::ItemData(1, 0, 0, 39)}};
    Item& plain = Plate({1500, 0, 0});
    game::AbilityPoint& torch = MakeAbility(game::Ability::Fire);
    int worked = 0;
    torch.OnAbilityWork.AddFunction(nullptr, [&worked](game::Ability) { worked++; });
    // The plate has been given no transformation, so the torch must not be told that it worked.
    plain.HandleSpecialTriggerEnter(ColliderOf(torch));
    EXPECT_EQ(worked, 0);
    Item* made = nullptr;
    egg.itemEvents.OnTransformation.AddFunction(
        nullptr, [&made](Item&, game::TransformationTrigger, Item& result) { made = &result; });
    egg.HandleSpecialTriggerEnter(ColliderOf(torch));
    // The torch hears its answer at once, while the result is still to come. The 0.6 seconds below
    // carry the test past the half-second wait.
    EXPECT_EQ(worked, 1);
    EXPECT_FALSE(made);
    RunFor(0.6f);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->data.prefabId, 39);
}

TEST_F(ItemTest, EnhanceEffectsAreKeyedTheFirstStaysAndRemovingGivesItBack) {
    // The scale of 2 comes from the item's data and must turn up on the effect that is shown,
    // whatever scale the effect had before.
    Item& item = MakeItem({}, [](Item& i) { i.data.enhanceEffectScale = 2; });
    auto& ripple = engine::SceneObject::Create("Ripple").AddComponent<engine::ParticleEffect>();
    item.AddEnhanceEffect("WaterRipple", &ripple);
    // The same key again: the map must keep one entry, so a caller that adds an effect repeatedly
    // does not pile up copies.
    item.AddEnhanceEffect("WaterRipple", &ripple);
    ASSERT_EQ(item.enhanceEffects.size(), 1u);
    engine::ParticleEffect* shown = item.enhanceEffects.at("WaterRipple").Get();
    EXPECT_FLOAT_EQ(shown->GetTransform().GetLocalScale().x, 2);
    item.RemoveEnhanceEffect("WaterRipple");
    EXPECT_TRUE(item.enhanceEffects.empty());
    item.AddEnhanceEffect("", &ripple);
    EXPECT_TRUE(item.enhanceEffects.empty());
}

TEST_F(ItemTest, ARemovedItemIsLockedThenSwitchedOffThenRecycledOrHandedToItsListener) {
    Item& item = MakeItem();
    // The same removal with one difference, a listener on OnRecycle. That listener takes the place
    // of the final step, so the item stays alive and is left to it.
    Item& kept = MakeItem({.position = {1500, 0, 0}});
    int handed = 0;
    kept.itemEvents.OnRecycle.AddFunction(nullptr, [&handed](Item&) { handed++; });
    item.Remove();
    kept.Remove();
    // A second call on an item that is already being removed. The checks that follow expect the
    // removal to run its normal course.
    item.Remove();
    // The removal goes in stages: locked within the call, switched off within 0.1 seconds, and
    // gone by 1.2 seconds in all.
    EXPECT_EQ(item.GetDraggableMode(), game::DraggableMode::Lock);
    RunFor(0.1f);
    EXPECT_FALSE(item.GetSceneObject().ActiveSelf());
    // The reference turns empty when the item is destroyed, so it can be asked afterwards, whereas
    // using item itself from then on would touch a dead object.
    const engine::Ref<Item> removed(&item);
    RunFor(1.1f);
    // Not from a pool, it is destroyed; the one with a listener is left to it.
    EXPECT_FALSE(removed);
    EXPECT_EQ(handed, 1);
    // Handing the item over also ends its removing state, so the listener's side gets an item that
    // can be used again.
    EXPECT_FALSE(kept.IsRemoving());
}

// What a carrier on an idle spot lets go of falls and joins that spot after the hand-over delay.
TEST_F(ItemTest, AStackedItemDroppedOffACarrierOnAnIdleSpotJoinsTheSpot) {
    game::IdleSpot& spot = MakeSpot<game::IdleSpot>({1000, -150, 0});
    // The plate takes one of the two places, so there is still one free for the cup. The size
    // limit is wide enough for both.
    spot.maxChildObject = 2;
    spot.itemRule.maxSize = {200, 200};
    Item& plate = Plate({1000, -100, 0});
    spot.AddChildItem(&plate, false);
    Item& cup = Cup();
    plate.AddItemToStack(&cup, false);
    plate.DropStackItem(true);
    // Right after the drop the cup belongs to no spot. It joins later, within the 0.7 seconds run
    // below, so code that reads the spot directly after a drop finds none.
    EXPECT_FALSE(cup.IdleSpotParent());
    RunFor(0.7f);
    EXPECT_EQ(cup.IdleSpotParent(), &spot);
}

TEST_F(ItemTest, FoodRunsItsActionsOnTheEaterAfterTheDelayAndIsRemoved) {
    game::Human& eater = MakeHuman({.gravityScale = 0});
    game::Item_Food& food = MakeFood(39);
    // Above 100, so the effect does not depend on the roll.
    food.foodEffectChance = 101;
    game::Item_Food::ActionData poison, sad;
    poison.type = game::FoodActionType::SetStatus;
    poison.statusEffect = game::StatusEffect::Poisoned;
    sad.type = game::FoodActionType::EmotionDisplay;
    sad.emotion = game::Emotion::Sad;
    // Two actions of different kinds, to show that the whole list runs and not just its first
    // entry.
    food.foodEffectData.actions = {poison, sad};
    food.Consumed(&eater, false);
    // The food disappears at the first bite, long before its actions run. The wait for them must
    // therefore go on although the object is switched off.
    EXPECT_FALSE(food.GetSceneObject().ActiveSelf());
    food.Consumed(&eater, false);  // a second bite while eating does nothing
    // The two runs close in on the delay: nothing has happened at 2.4 seconds, and at 2.6 both
    // actions have run and the food is being removed.
    RunFor(2.4f);
    EXPECT_FALSE(eater.IsPoisonedStatus());
    RunFor(0.2f);
    EXPECT_TRUE(eater.IsPoisonedStatus());
    EXPECT_EQ(eater.faceAnim->GetCurrentStateName(0), "sad");
    EXPECT_TRUE(food.IsRemoving());
}

TEST_F(ItemTest, TheMultiPickFollowsTheWeightsAndAnOutOfListPickDoesNothing) {
    game::Item_Food& food = MakeFood(39);
    food.foodEffectMode = game::FoodEffectMode::Multi;
    // With weights 5, 0 and 0 the whole range belongs to the first entry, so each of the 20 seeds
    // must pick it. Its single action tells it apart from an empty effect.
    food.foodEffectChances = {5, 0, 0};
    game::Item_Food::ActionData detoxify;
    detoxify.type = game::FoodActionType::Detoxify;
    food.foodEffectsData = {game::Item_Food::FoodEffectData{{detoxify}}};
    for (uint64_t seed = 1; seed <= 20; seed++) {
        engine::Random::Shared().Seed(seed);
        EXPECT_EQ(food.PickFoodEffect().actions.size(), 1u);
    }
    // All the weight now lies on index 2, while foodEffectsData holds one entry. The pick runs
    // past the end and must come back as an effect without actions.
    food.foodEffectChances = {0, 0, 1};
    // The sum of the weights is kept between picks. Setting it to 0 has it added up again as 1;
    // otherwise the next roll would still use the 5 of the old weights.
    food.totalEffectChance = 0;
    EXPECT_TRUE(food.PickFoodEffect().actions.empty());
}

TEST_F(ItemTest, DataOnlyKindsReadTheirDefaults) {
    // Nothing is configured on these items, so the values are the defaults of their classes. Note
    // that a marble starts at -1 but a jigsaw key at 0.
    EXPECT_FLOAT_EQ(MakeItem<game::Item_Paintbrush>().LineSize(), 10);
    EXPECT_EQ(MakeItem<game::Item_MarbleOfSky>().MarbleId(), -1);
    EXPECT_EQ(MakeItem<game::Item_JigsawKey>().KeyId(), 0);
}

}  // namespace

namespace {

// Bad content is named and the game goes on: an item template without its detector or axis, a
// transformation result without a template, a special food beyond the saved records.
TEST_F(ItemTest, BadContentIsNamedAndPlayGoesOn) {
    // Both references are taken away while the item is being built, and the two messages are
    // already in the log when MakeItem returns.
    Item& bare = MakeItem({.position = {800, 0, 0}}, [](Item& i) {
        i.specialDetector = nullptr;
        i.axis = nullptr;
    });
    EXPECT_TRUE(log.Contains("Item : \"Item\" sets no specialDetector with a detectorCollider"));
    EXPECT_TRUE(log.Contains("Item : \"Item\" sets no axis"));
    // One change with true and one with false, so both ways of switching state are tried on an
    // item that has no axis to turn.
    bare.KeepState(true);
    bare.IdleState(false);
    EXPECT_EQ(bare.CurrentState(), ItemState::Idle);

    // Index 0 is the OnClick trigger. The entry is enabled, so it is the missing template for 311
    // that stops the change, and the egg must stay.
    Item& egg = MakeItem({.gravityScale = 0}, [](Item& i) {
        i.transformations.events = {{true, game::ItemData(1, 0, 0, 311)}};
    });
    egg.Transformation(game::TransformationTrigger::OnClick, false);
    EXPECT_FALSE(egg.IsRemoving());
    EXPECT_TRUE(log.Contains("transformations.events names result 1/0/0/311, which has no item template"));

    game::Item_Food& special = MakeFood(39);
    // Far beyond the records that exist. The call has to report the number and return without
    // writing to a record.
    special.specialFoodId = 100000;
    special.DiscoverSpecialFood();
    EXPECT_TRUE(log.Contains("specialFoodId 100000 has no saved record"));
}

}  // namespace
