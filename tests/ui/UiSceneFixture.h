#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSceneFixture.h"
#include "app/PlayScreen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/PlantConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"
#include "engine/content/Assets.h"
#include "meta/MetaDialogs.h"
#include "support/TempDir.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/Numpad.h"
#include "ui/ParentalGatePopup.h"
#include "ui/UiDialog.h"

namespace uiscene {

using engine::SceneObject;
using engine::TouchItem;
using engine::Vector3;

// Forgets the configurations that the discoveries dialog and the book read, so that the next read
// takes them from the content root a test has set.
inline void UnloadDiscoveryConfigs() {
    game::HumanConfig::Unload();
    game::AnimalConfig::Unload();
    game::SpiritConfig::Unload();
    game::ItemConfig::Unload();
    game::FoodConfig::Unload();
    game::StickerBookConfig::Unload();
}
// Forgets every configuration, for a test that read some of them from a content root of its own.
inline void UnloadAllConfigs() {
    UnloadDiscoveryConfigs();
    game::GameConfig::Unload();
    game::PlantConfig::Unload();
}

// The game scene of the shell tests, with what the UI classes reach through it: a quiz or an
// age gate registered as the parental gate (with its keypad), and the play screen's dialog
// fields. Touch items are real hit areas, tapped through the touch router.
class UiSceneTest : public shelltest::GameSceneTest {
public:
    // The play screen, whose dialog fields the buttons read.
    game::PlayScreen* hud = nullptr;

    void SetUp() override {
        GameSceneTest::SetUp();
        hud = &gm->screens.play;
    }

    // A touch item with a 40 x 40 hit area.
    TouchItem& Touchable(const std::string& name, SceneObject* parent = nullptr, Vector3 position = {}) {
        SceneObject& o = SceneObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        o.GetTransform().SetPosition(position);
        o.AddComponent<engine::BoxCollider2D>().SetSize({40, 40});
        return o.AddComponent<TouchItem>();
    }

    // A component on a new object that wakes only after `configure` has set its fields.
    template <class T, class F>
    T& Make(const std::string& name, F&& configure, SceneObject* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        o.SetActive(false);
        T& c = o.AddComponent<T>();
        configure(c);
        o.SetActive(true);
        return c;
    }

    // A finger down and up over the item, as a player's tap.
    void Tap(const TouchItem& item) {
        engine::ScriptedInput& script = eng.GetModule<engine::InputModule>()->Script();
        const Vector3 s = camera->WorldToScreenPoint(item.GetTransform().GetPosition());
        const double now = eng.GetTimeState().unscaledTime;
        script.Press(now, 0, {s.x, s.y});
        script.Release(now + 0.05, 0, {s.x, s.y});
        eng.Advance(0.1f);
    }

    // The keypad's keys by digit (0 to 9), then delete at 10.
    std::vector<TouchItem*> keys;

    engine::TextMesh& Text(const std::string& name, SceneObject& parent) {
        return Child(name.c_str(), parent).AddComponent<engine::TextMesh>();
    }

    // A keypad with its eleven keys (not yet awake: it wakes with its gate).
    game::Numpad& MakeNumpad(SceneObject& parent) {
        SceneObject& padObject = Child("Numpad", parent);
        auto& pad = padObject.AddComponent<game::Numpad>();
        keys.clear();
        engine::Ref<TouchItem> game::Numpad::*fields[] = {
            &game::Numpad::zeroUiItem,  &game::Numpad::oneUiItem,   &game::Numpad::twoUiItem,
            &game::Numpad::threeUiItem, &game::Numpad::fourUiItem,  &game::Numpad::fiveUiItem,
            &game::Numpad::sixUiItem,   &game::Numpad::sevenUiItem, &game::Numpad::eightUiItem,
            &game::Numpad::nineUiItem,  &game::Numpad::delUiItem};
        for (int i = 0; i < 11; i++) {
            TouchItem& key = Touchable("Key" + std::to_string(i), &padObject, {-300.0f + 50 * i, -200, 0});
            pad.*fields[i] = &key;
            keys.push_back(&key);
        }
        return pad;
    }

    // Builds a closed gate of type G under the popups and registers it as the parental gate.
    template <class G>
    G& InstallGate() {
        SceneObject& o = Child("Gate", gate->GetSceneObject().GetTransform().GetParent()->GetSceneObject());
        o.SetActive(false);
        auto& g = o.AddComponent<G>();
        g.closeUiItem = &Touchable("Close", &o, {300, 300, 0});
        g.numpad = &MakeNumpad(o);
        g.textbox = &Child("Textbox", o);
        SceneObject& box = *g.textbox;
        g.fristText = &Text("First", box);
        g.secondText = &Text("Second", box);
        g.thirdText = &Text("Third", box);
        g.fourthText = &Text("Fourth", box);
        if constexpr (std::is_same_v<G, game::ParentalGatePopup_Quiz>) {
            g.fifthText = &Text("Fifth", box);
            g.sixthText = &Text("Sixth", box);
        }
        g.verifySuccessShotSound = {"Click"};
        g.verifyFailShotSound = {"Click"};
        gm->resultPopups.resultPopups[0] = &g;
        return g;
    }

    // Types digits on the keypad through real taps.
    void TypeDigits(const std::string& digits) {
        for (char c : digits) Tap(*keys[static_cast<size_t>(c - '0')]);
    }
};

// The same scene over a content folder of the test's own: the test writes `content`, then
// UseOwnContent reads the configurations from it; the sample content is back after the test.
class UiContentTest : public UiSceneTest {
public:
    testsupport::TempDir content;

    void UseOwnContent() {
        savedRoot = engine::Assets::ContentRoot();
        engine::Assets::SetContentRoot(content.Path());
        UnloadDiscoveryConfigs();
    }
    void TearDown() override {
        eng.DestroyAllObjects();
        engine::Assets::SetContentRoot(savedRoot);
        engine::Assets::ClearCache();
        UnloadDiscoveryConfigs();
        GameSceneTest::TearDown();
    }

private:
    std::string savedRoot;
};

}  // namespace uiscene
