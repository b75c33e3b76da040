#pragma once

// The magic stove and juicer built as the kitchen builds them: a machine with its animator, click
// area, loop and result effects, a keep spot of five behind a swinging door that guards it, and a
// recording analytics service. Ingredients are plain items of a kind, kept in the spot.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/anim/Animator.h"
#include "fixed-objects/CookingMachine.h"
#include "game-data/PrefabNames.h"
#include "tests/environment/DoorFixture.h"
#include "tests/fixed-objects/SolveLog.h"

namespace cooktest {

using engine::SceneObject;
using engine::Vector3;
using game::FoodPrefab;
using game::Item;
using game::ItemData;
using game::KeepSpot;

inline ItemData Food(FoodPrefab f) { return ItemData(1, 0, 0, static_cast<int>(f)); }
inline ItemData Misc(game::MiscItemPrefab m) { return ItemData(0, 0, 0, static_cast<int>(m)); }

constexpr Vector3 kMachine{1000, -100, 0};
// The button on top, clear of what the chamber keeps.
constexpr Vector3 kButton{1000, 80, 0};

class CookingMachineTest : public doortest::DoorTest {
public:
    void SetUp() override {
        DoorTest::SetUp();
        furnituretest::CollectAnalytics();
        analytics = &furnituretest::Analytics();
        for (const char* clip : {"Loop", "Success", "Fail"}) engine::AudioClip::Register(clip, 0.3f);
    }

    // A machine of kind M; `prepare` runs before it wakes. Its door wakes after it, as the door
    // inside the machine's object does in the kitchen.
    template <class M>
    M& MakeMachine(const std::function<void(M&)>& prepare = {}) {
        spot = &MakeSpotOf<KeepSpot>(kMachine, [](KeepSpot& s, Parts&) {
            s.maxChildItem = 5;
            s.itemRule.maxSize = {300, 300};
        });
        door = &MakeSwing();
        door->childSet.targets.keepSpots.emplace_back(spot);
        SceneObject& o = Child(M::kTable.start == "Bake" ? "MagicStove" : "MagicJuicer", Env());
        o.SetActive(false);
        o.GetTransform().SetPosition(kMachine);
        M& m = o.template AddComponent<M>();
        auto& body = Child("Body", o).AddComponent<engine::Animator>();
        body.SetController(M::kTable.start == "Bake" ? "MagicStove" : "MagicJuicer");
        m.animator = &body;
        engine::TouchItem& click = UiItem(o, "Click");
        click.GetTransform().SetPosition(kButton);
        m.uiItem = &click;
        m.keepSpot = spot;
        m.door = door;
        loop = &Effect(o, "Loop");
        success = &Effect(o, "Success");
        fail = &Effect(o, "Fail");
        if constexpr (std::is_same_v<M, game::MagicStove>) {
            m.bakingLoopEffect = loop;
            m.bakingLoopSound = {"Loop"};
            m.bakeSuccessEffect = success;
            m.bakeSuccessShotSound = {"Success"};
            m.bakeFailEffect = fail;
            m.bakeFailShotSound = {"Fail"};
            m.smokeLightShotEffect = &Effect(o, "SmokeLight");
            m.smokeDarkShotEffect = &Effect(o, "SmokeDark");
        } else {
            m.crushingLoopEffect = loop;
            m.crushingLoopSound = {"Loop"};
            m.crushSuccessEffect = success;
            m.crushSuccessShotSound = {"Success"};
            m.crushFailEffect = fail;
            m.crushFailShotSound = {"Fail"};
        }
        if (prepare) prepare(m);
        o.SetActive(true);
        Wake(*door);
        machine = &m;
        return m;
    }
    game::MagicStove& MakeStove(const std::function<void(game::MagicStove&)>& prepare = {}) {
        return MakeMachine<game::MagicStove>(prepare);
    }

    // An item of `kind` kept in the machine's spot.
    Item& Put(const ItemData& kind) {
        Item& item = Ingredient(kind);
        spot->AddChildItem(&item, false);
        EXPECT_TRUE(item.KeepSpotParent() == spot) << "the spot keeps the ingredient";
        return item;
    }
    Item& Ingredient(const ItemData& kind) {
        Item& item = MakeItem({700, -100, 0});
        item.data.typeId = kind.typeId;
        item.data.subtypeId = kind.subtypeId;
        item.data.subtype2Id = kind.subtype2Id;
        item.data.prefabId = kind.prefabId;
        return item;
    }
    // A finger's tap on the machine's button.
    void TapMachine() {
        Script().Press(Now() + Step() / 2, 1, ScreenOf(kButton));
        Script().Release(Now() + Step() * 1.5, 1, ScreenOf(kButton));
        StepOnce(3);
    }

    // Kinds as their four ids, for comparing lists of them.
    static std::vector<std::string> Kinds(const std::vector<ItemData>& kinds) {
        std::vector<std::string> out;
        for (const ItemData& k : kinds)
            out.push_back(std::to_string(k.typeId) + "/" + std::to_string(k.subtypeId) + "/" +
                          std::to_string(k.subtype2Id) + "/" + std::to_string(k.prefabId));
        return out;
    }
    // The kept items' kinds, as "prefabId" of each.
    std::vector<int> KeptPrefabs() const {
        std::vector<int> out;
        for (const engine::Ref<Item>& r : spot->ChildItems())
            if (const Item* i = r.Get()) out.push_back(i->data.prefabId);
        return out;
    }
    std::string LastEvent(std::string_view name) const {
        const auto named = analytics->EventsNamed(name);
        if (named.empty()) return "none";
        std::string out;
        for (const auto& p : named.back().parameters) {
            const auto* text = std::get_if<std::string>(&p.value);
            out += p.name + "=" + (text ? *text : std::string("?")) + ";";
        }
        return out;
    }

    // Every captured log line, for a failure message.
    std::string Joined() const {
        std::string all;
        for (const std::string& line : log.Lines()) all += line + "\n";
        return all;
    }

    engine::RecordingAnalytics* analytics = nullptr;
    KeepSpot* spot = nullptr;
    game::Door_Swing* door = nullptr;
    game::CookingMachine* machine = nullptr;
    engine::ParticleEffect* loop = nullptr;
    engine::ParticleEffect* success = nullptr;
    engine::ParticleEffect* fail = nullptr;
};

}  // namespace cooktest
