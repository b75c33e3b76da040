// How humans and animals pay: every met want and every cure adds its reward to the player's money
// and flies it to that currency's money panel from above the character's head.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "app/PoolManager.h"
#include "characters/human/HumanFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "game-data/AnimalConfig.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Money.h"
#include "game-data/HumanConfig.h"
#include "ui/MoneyPanel.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AnimalWantType;
using game::CharacterObject;
using game::CurrencyType;
using game::HumanWantType;

// One flight: where its icon set out and the amount its text shows.
struct Flight {
    Vector3 from;
    std::string text;
};

class CharacterRewardTest : public humantest::HumanTest {
public:
    SceneObject* iconTemplate = nullptr;
    SceneObject* textTemplate = nullptr;

    void SetUp() override {
        HumanTest::SetUp();
        game::GameData::World.Cycle = game::TimeCycle::Day;
        // The flying icon and text stay where they set out and are never given back, so that
        // every flight of a test can be read afterwards.
        iconTemplate = &SceneObject::CreateIn(eng.AssetScene(), "MoneyIcon");
        auto& icon = iconTemplate->AddComponent<game::MoneyPanel_IconPopup>();
        icon.moneyIcon = &SceneObject::CreateIn(eng.AssetScene(), "Sprite", &iconTemplate->GetTransform())
                              .AddComponent<engine::Sprite>();
        icon.moveDelay = icon.lifeDuration = 1000;
        textTemplate = &SceneObject::CreateIn(eng.AssetScene(), "MoneyText");
        auto& text = textTemplate->AddComponent<game::MoneyPanel_TextPopup>();
        text.moneyText = &textTemplate->AddComponent<engine::TextMesh>();
        text.lifeDuration = 1000;
        game::PoolManager::CreatePool(iconTemplate, 0);
        game::PoolManager::CreatePool(textTemplate, 0);

        SceneObject& hud = SceneObject::Create("Hud");
        hud.SetActive(false);
        for (CurrencyType currency : {CurrencyType::Star, CurrencyType::Heart, CurrencyType::Diamond}) {
            auto& panel = Child("MoneyPanel", hud).AddComponent<game::MoneyPanel>();
            panel.currencyType = currency;
            panel.currencyIcon = &Child("Icon", panel.GetSceneObject()).AddComponent<engine::Sprite>();
            panel.moneyText = &Child("Amount", panel.GetSceneObject()).AddComponent<engine::TextMesh>();
            panel.iconPopupPrefab = &icon;
            panel.textPopupPrefab = &text;
            game::GameManager::GetPlayScreen()->moneyPanels.emplace_back(&panel);
        }
        hud.SetActive(true);
    }

    std::vector<Flight> Flights() {
        std::vector<Flight> all;
        const std::vector<SceneObject*> icons = game::PoolManager::GetSpawned(iconTemplate);
        const std::vector<SceneObject*> texts = game::PoolManager::GetSpawned(textTemplate);
        for (size_t i = 0; i < icons.size() && i < texts.size(); i++)
            all.push_back({icons[i]->GetComponent<game::MoneyPanel_IconPopup>()->startPosition,
                           texts[i]->GetComponent<engine::TextMesh>()->GetText()});
        return all;
    }

    // A floating kitten whose head point stands off its centre.
    game::Animal& Kitten() {
        return MakeAnimal({.position = {1000, 0, 0}, .gravityScale = 0}, true, [](game::Animal& k) {
            k.points.head = &Child("HeadPoint", k.GetSceneObject());
            k.points.head->GetTransform().SetLocalPosition({-25, 40, 0});
            k.data.sleepOnNightChance = 0;
        });
    }
    game::Human& Person() {
        game::Human& h = MakeHuman({.gravityScale = 0});
        h.points.head->GetTransform().SetLocalPosition({15, 60, 0});
        return h;
    }

    void NightFalls() {
        game::GameData::World.Cycle = game::TimeCycle::Night;
        game::GameManager::TriggerEvent(game::GameEvent::SwitchTimeCycle);
    }
};

// What meets a want or cures, the same way for a human (C = Human) and an animal (C = Animal).

// The want enumeration of the kind.
template <class C>
using WantOf = std::remove_cvref_t<decltype(std::declval<C&>().CurrentWant())>;

// It asks for food 7 and eats it: `payments` payments (two unless told) of the asked food.
template <class C>
CharacterObject& EatsTheAskedFood(CharacterRewardTest& t, C& c, CurrencyType currency, int payments = 2) {
    c.data.useGlobalFavFoods = false;
    c.data.favFoodsData = {game::FoodData(7)};
    c.wants.food.matchRewardCurrencyType = currency;
    c.wants.food.matchRewardTimes = payments;
    c.SetWant(WantOf<C>::Food, false);
    c.Eat(&t.MakeFood(7));
    t.RunFor(2.6f);
    return c;
}

template <class C>
CharacterObject& IsCuredOfABurn(CharacterRewardTest& t, C& c) {
    c.SetBurnedStatus(true, 30);
    c.Extinguish();
    t.RunFor(1.1f);
    return c;
}

template <class C>
CharacterObject& SeesTheNightItWanted(CharacterRewardTest& t, C& c, CurrencyType currency) {
    c.wants.night.rewardCurrencyType = currency;
    c.SetWant(WantOf<C>::Night, false);
    t.NightFalls();
    t.RunFor(2.1f);
    return c;
}

// Strokes until the want is met, a stroke each 0.15 s.
template <class C>
CharacterObject& IsStroked(CharacterRewardTest& t, C& c, int times, void (C::*stroke)()) {
    for (int i = 0; i < times; i++) {
        (c.*stroke)();
        t.RunFor(0.15f);
    }
    return c;
}

// Human and animal × each kind of reward: the money added is what the flights carry, and each
// flight sets out from above the head (the head point's x, the character's top, one nearer the
// camera, where the panel lifts it one nearer again).
TEST_F(CharacterRewardTest, EveryRewardOfHumansAndAnimalsFliesFromAboveTheHead) {
    using T = CharacterRewardTest;
    struct Row {
        const char* name;
        CurrencyType currency;
        size_t flights;
        // Builds the character and meets its want or cures it; the payment follows.
        std::function<CharacterObject&(T&)> earn;
    };
    const Row rows[] = {
        {"human, the asked food", CurrencyType::Star, 2,
         [](T& t) -> CharacterObject& { return EatsTheAskedFood(t, t.Person(), CurrencyType::Star); }},
        {"human, hair strokes", CurrencyType::Diamond, 1,
         [](T& t) -> CharacterObject& {
             game::Human& h = t.Person();
             h.wants.brushHair.rewardCurrencyType = CurrencyType::Diamond;
             h.SetWant(HumanWantType::BrushHair, false);
             return IsStroked(t, h, h.wants.brushHair.requireBrushTimes, &game::Human::BrushHair);
         }},
        {"human, a cure", game::HumanConfig::Data().Extinguish().RewardCurrencyType(), 1,
         [](T& t) -> CharacterObject& { return IsCuredOfABurn(t, t.Person()); }},
        {"human, night falls", CurrencyType::Heart, 1,
         [](T& t) -> CharacterObject& { return SeesTheNightItWanted(t, t.Person(), CurrencyType::Heart); }},
        {"animal, the asked food", CurrencyType::Diamond, 2,
         [](T& t) -> CharacterObject& { return EatsTheAskedFood(t, t.Kitten(), CurrencyType::Diamond); }},
        {"animal, brush strokes", CurrencyType::Star, 1,
         [](T& t) -> CharacterObject& {
             game::Animal& a = t.Kitten();
             a.wants.brush.rewardCurrencyType = CurrencyType::Star;
             a.SetWant(AnimalWantType::Brush, false);
             return IsStroked(t, a, a.wants.brush.requireTimes, &game::Animal::Brush);
         }},
        {"animal, a cure", game::AnimalConfig::Data().Extinguish().RewardCurrencyType(), 1,
         [](T& t) -> CharacterObject& { return IsCuredOfABurn(t, t.Kitten()); }},
        {"animal, night falls", CurrencyType::Diamond, 1,
         [](T& t) -> CharacterObject& { return SeesTheNightItWanted(t, t.Kitten(), CurrencyType::Diamond); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        game::GameData::World.Cycle = game::TimeCycle::Day;
        const size_t before = Flights().size();
        const int money = game::GameMoney::Amount(r.currency);
        CharacterObject& c = r.earn(*this);
        std::vector<Flight> flights = Flights();
        flights.erase(flights.begin(), flights.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(flights.size(), r.flights);
        const engine::Transform& head = dynamic_cast<game::Human*>(&c)
                                            ? dynamic_cast<game::Human&>(c).points.head->GetTransform()
                                            : dynamic_cast<game::Animal&>(c).points.head->GetTransform();
        const Vector3 at = c.GetTransform().GetPosition();
        const Vector3 above{head.GetPosition().x, at.y + c.GetTopExtents(false), at.z - 2};
        int carried = 0;
        for (const Flight& f : flights) {
            EXPECT_EQ(f.from, above);
            carried += std::stoi(f.text.substr(1));
        }
        EXPECT_GT(carried, 0);
        EXPECT_EQ(game::GameMoney::Amount(r.currency) - money, carried);
        engine::Destroy(c.GetSceneObject());
        StepOnce();
    }
}

// Counts past their bounds are held to them, with one log line, the same for humans and
// animals: a met food want pays at most a hundred times however many the template asks, and a
// stroke want that asks for no strokes is met by the first.
TEST_F(CharacterRewardTest, PaymentsAndStrokesPastTheirBoundsAreHeldToThem) {
    using T = CharacterRewardTest;
    struct Row {
        const char* name;
        size_t flights;
        const char* logged;
        std::function<CharacterObject&(T&)> earn;
    };
    const Row rows[] = {
        {"human, a food want paid a thousand times", 100,
         "wants.food.matchRewardTimes is 1000; it must be 0 to 100; using 100",
         [](T& t) -> CharacterObject& {
             game::Human& h = t.Person();
             EatsTheAskedFood(t, h, CurrencyType::Star, 1000);
             t.RunFor(200 * 0.2f);
             return h;
         }},
        {"animal, a food want paid a thousand times", 100,
         "wants.food.matchRewardTimes is 1000; it must be 0 to 100; using 100",
         [](T& t) -> CharacterObject& {
             game::Animal& a = t.Kitten();
             EatsTheAskedFood(t, a, CurrencyType::Star, 1000);
             t.RunFor(200 * 0.2f);
             return a;
         }},
        {"human, a hair want of no strokes", 1,
         "wants.brushHair.requireBrushTimes is 0; it must be 1 to 100; using 1",
         [](T& t) -> CharacterObject& {
             game::Human& h = t.Person();
             h.wants.brushHair.requireBrushTimes = 0;
             h.SetWant(HumanWantType::BrushHair, false);
             return IsStroked(t, h, 1, &game::Human::BrushHair);
         }},
        {"animal, a brush want of fewer than no strokes", 1,
         "wants.brush.requireBrushTimes is -4; it must be 1 to 100; using 1",
         [](T& t) -> CharacterObject& {
             game::Animal& a = t.Kitten();
             a.wants.brush.requireTimes = -4;
             a.SetWant(AnimalWantType::Brush, false);
             return IsStroked(t, a, 1, &game::Animal::Brush);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        game::GameData::World.Cycle = game::TimeCycle::Day;
        const size_t before = Flights().size();
        engine::LogCapture captured;
        CharacterObject& c = r.earn(*this);
        EXPECT_EQ(Flights().size() - before, r.flights);
        EXPECT_EQ(captured.Count(r.logged), 1);
        engine::Destroy(c.GetSceneObject());
        StepOnce();
    }
}

// A reward drawn at the top of int, paid while the money is at its top: the store and the panel
// both stay at the top, with nothing past it drawn, added or shown.
TEST_F(CharacterRewardTest, ARewardAtTheTopOfIntKeepsTheMoneyAndItsPanelAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    using T = CharacterRewardTest;
    const std::pair<const char*, std::function<CharacterObject&(T&)>> rows[] = {
        {"human",
         [](T& t) -> CharacterObject& {
             game::Human& h = t.Person();
             h.wants.night.rewardValue = {kTop - 1, kTop};
             return SeesTheNightItWanted(t, h, CurrencyType::Diamond);
         }},
        {"animal",
         [](T& t) -> CharacterObject& {
             game::Animal& a = t.Kitten();
             a.wants.night.rewardValue = {kTop, kTop};
             return SeesTheNightItWanted(t, a, CurrencyType::Diamond);
         }},
    };
    for (const auto& [name, earn] : rows) {
        SCOPED_TRACE(name);
        game::GameData::World.Cycle = game::TimeCycle::Day;
        game::MoneyPanel* panel = game::MoneyPanel::Of(CurrencyType::Diamond);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(game::GameMoney::Reward(CurrencyType::Diamond, kTop));
        panel->RefreshMoney(false);
        ASSERT_EQ(panel->ShownMoney(), kTop);
        CharacterObject& c = earn(*this);
        RunFor(1.1f);  // the flight reaches the panel
        EXPECT_EQ(game::GameMoney::Amount(CurrencyType::Diamond), kTop);
        EXPECT_EQ(panel->ShownMoney(), kTop);
        engine::Destroy(c.GetSceneObject());
        StepOnce();
    }
}

}  // namespace
