#pragma once

// An adult mannequin built as its content builds it: the sixteen costume sprites, the body
// point, the extent and the four part press areas (full outfit, upper body, lower body, feet),
// in a content root whose human configuration has small costume lists and whose item
// configuration makes the sample adult costume items (entry 1 of each part; none for shirt 2).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/Mannequin.h"
#include "items/Item_Accessory.h"
#include "support/MannequinParts.h"
#include "tests/game-data/GameDataFixtures.h"

namespace mannequincostumetest {

using engine::SceneObject;
using engine::Vector3;
using game::CostumePart;
using game::Item_Human_Costume;
using game::Mannequin;

// Adults: one onesie, two shirts, two pants, one skirt, socks, and shoes whose entry 0 is the
// bare feet; children a single onesie.
inline const char* kMannequinHumanConfig = R"({
    "costume": {
        "adult": {
            "onesie": [{}, {"shirtCenterFrontPartImage": "onesie1_sf", "pantCenterFrontPartImage": "onesie1_pf",
                            "pantLeftTopPartImage": "onesie1_plt", "skirtCenterFrontPartImage": "blank"}],
            "shirt": [{}, {"centerFrontPartImage": "shirt1", "leftTopPartImage": "shirt1_lt"},
                      {"centerFrontPartImage": "shirt2"}],
            "pant": [{}, {"centerFrontPartImage": "pant1", "leftTopPartImage": "pant1_lt"},
                     {"centerFrontPartImage": "pant2"}],
            "skirt": [{}, {"centerFrontPartImage": "skirt1"}],
            "sock": [{}, {"leftTopPartImage": "sock1"}],
            "shoe": [{"leftPartImage": "bare_l", "rightPartImage": "bare_r"},
                     {"leftPartImage": "shoe1_l", "rightPartImage": "shoe1_r"}],
            "underwear": [{"topPartImage": "uw_top", "bottomPartImage": "uw_bottom"}]},
        "child": {"onesie": [{}, {"shirtCenterFrontPartImage": "c_onesie1"}]}}
})";

// Where the stand stands, its body point and its four press areas (world points).
constexpr Vector3 kStand{1000, -100, 0};
constexpr Vector3 kBody{1000, -60, 0};
constexpr Vector3 kFull{1000, 20, 0};
constexpr Vector3 kTop{1000, -40, 0};
constexpr Vector3 kBottom{1000, -120, 0};
constexpr Vector3 kFeet{1000, -185, 0};

class MannequinCostumesTest : public charactertest::CharacterTest {
public:
    std::optional<game::test::ContentDir> content;

    void SetUp() override {
        content.emplace();
        content->CopySampleConfigs();
        content->Config("HumanConfig", kMannequinHumanConfig);
        const std::filesystem::path dir(engine::Assets::ContentRoot());
        std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / "settings.json",
                                   dir / "settings.json", std::filesystem::copy_options::overwrite_existing);
        for (const char* name :
             {"Costume_Adult_Onesies_001", "Costume_Adult_Shirt_001", "Costume_Adult_Pants_001",
              "Costume_Adult_Skirt_001", "Costume_Adult_Sock_001", "Costume_Adult_Shoes_001",
              "Costume_Child_Onesies_001"})
            std::filesystem::copy_file(
                std::filesystem::path(GAME_CONTENT_DIR) / "templates" / (std::string(name) + ".json"),
                dir / "templates" / (std::string(name) + ".json"),
                std::filesystem::copy_options::overwrite_existing);
        CharacterTest::SetUp();
        engine::AudioClip::Register("Dress", 0.3f);
    }
    void TearDown() override {
        CharacterTest::TearDown();
        content.reset();
    }

    static engine::TouchItem& PressArea(SceneObject& parent, const char* name, Vector3 at, engine::Vector2 size) {
        SceneObject& o = Child(name, parent);
        o.GetTransform().SetPosition({at.x, at.y, -20});
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(true);
        auto& press = o.AddComponent<engine::TouchItem>();
        press.SetCollider(&box);
        return press;
    }

    // The stand set up with every scene reference and woken: its start-up dresses it and its
    // enabling binds the presses. `prepare` runs before it wakes.
    Mannequin& MakeMannequin(const std::function<void(Mannequin&)>& prepare = {}) {
        SceneObject& o = SceneObject::Create("Mannequin", &AreaOf(game::AreaId::FrontManor).GetTransform());
        o.SetActive(false);
        o.GetTransform().SetPosition(kStand);
        Mannequin& m = o.AddComponent<Mannequin>();
        spottest::BuildMannequinParts(o, m);
        SceneObject& body = *m.points.body;
        body.GetTransform().SetPosition(kBody);
        SceneObject& extent = Child("CostumeExtent", o);
        extent.SetLayer(engine::LayerMask::NameToLayer("Extent"));
        auto& box = extent.AddComponent<engine::BoxCollider2D>();
        box.SetSize({120, 200});
        box.SetTrigger(true);
        m.extentCollider = &box;
#define GAME_TEST_SPRITE(f) m.costumes.f = &Child(#f, body).AddComponent<engine::SpriteRenderer>();
        GAME_MANNEQUIN_COSTUME_SPRITES(GAME_TEST_SPRITE)
#undef GAME_TEST_SPRITE
        m.fullPartUiItem = &PressArea(o, "FullPart", kFull, {100, 40});
        m.topPartUiItem = &PressArea(o, "TopPart", kTop, {100, 40});
        m.bottomPartUiItem = &PressArea(o, "BottomPart", kBottom, {100, 80});
        m.shoePartUiItem = &PressArea(o, "ShoePart", kFeet, {100, 30});
        auto& effect = Child("ChangeEffect", o).AddComponent<engine::ParticleEffect>();
        effect.SetPlayOnAwake(false);
        m.changeCostumeShotEffect = &effect;
        m.changeCostumeShotSound = {"Dress"};
        if (prepare) prepare(m);
        o.SetActive(true);
        stand = &m;
        return m;
    }

    // A costume item lying left of the stand: its age group, part and entry.
    Item_Human_Costume& MakeCostume(CostumePart part, int index, int age = 0, const char* name = "Costume") {
        worldtest::DraggableSetup setup;
        setup.tag = "Item";
        setup.position = {700, -150, 0};
        return MakeDraggable<Item_Human_Costume>(Objects(), setup, name, [&](Item_Human_Costume& c) {
            AddLook(c);
            c.axis = &c.anim->GetSceneObject();
            c.data.typeId = static_cast<int>(game::ItemType::Human_Costume);
            c.data.subtypeId = age;
            c.data.subtype2Id = static_cast<int>(part);
            c.data.prefabId = index;
            c.specialDetector = MakeDetector(c.GetSceneObject(), "SpecialDetector");
        });
    }

    // The costume items out in the world, the one put on excepted.
    std::vector<Item_Human_Costume*> Garments() {
        std::vector<Item_Human_Costume*> all;
        for (auto* c : Objects().GetSceneObject().GetComponentsInChildren<Item_Human_Costume>())
            if (!c->IsRemoving()) all.push_back(c);
        return all;
    }
    // The (part, entry) of each garment, in the order found.
    std::vector<std::pair<int, int>> GarmentKinds() {
        std::vector<std::pair<int, int>> kinds;
        for (auto* c : Garments()) kinds.emplace_back(c->data.subtype2Id, c->data.prefabId);
        return kinds;
    }
    void RemoveGarments() {
        for (auto* c : Garments()) engine::Destroy(c->GetSceneObject());
        StepOnce();
    }

    static bool Shown(const engine::Ref<engine::SpriteRenderer>& s) { return s && s->GetSceneObject().ActiveSelf(); }
    static std::string Image(const engine::Ref<engine::SpriteRenderer>& s) { return s ? s->GetSprite() : ""; }
    std::vector<int> Worn() const {
        const auto& c = stand->costumes;
        return {c.onesieId, c.shirtId, c.pantId, c.skirtId, c.shoeId};
    }
    bool PressShown(const engine::Ref<engine::TouchItem>& p) const { return p->GetSceneObject().ActiveSelf(); }

    std::string Logged() const {
        std::string all;
        for (const std::string& line : log.Lines()) all += line + "\n";
        return all;
    }

    Mannequin* stand = nullptr;
};

}  // namespace mannequincostumetest
