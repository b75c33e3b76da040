/*
 * Gives the dress tests a world in which a Human can be dressed, undressed and handed things.
 * SetUp puts the configuration in place before the base set-up builds the world, and TearDown lets
 * go of it after the base has finished. The makers fill in fields inside the callback of
 * MakeDraggable, ahead of the object's own start-up, which reads them. Tests then call the Human
 * directly or play the player with Grab and LetGoAt, and read the outcome back through Shown,
 * Image and Logged.
 */
#pragma once

// A human built in code as its template builds it, with the part sprites of its style and
// costume, its wear and hand points with their sorting groups and detectors, in a content root
// whose human configuration has small style and costume lists; and the accessories, costume
// items and styling tools that dress it.

#include <optional>
#include <string>

#include "characters/CharacterFixture.h"
#include "characters/human/Human.h"
#include "engine/render/SortingGroup.h"
#include "items/Item_Accessory.h"
#include "items/Item_Kinds.h"
#include "items/Item_Styling.h"
#include "tests/game-data/GameDataFixtures.h"

namespace humantest {

using engine::SceneObject;
using game::AccessoryFamily;
using game::Human;
using game::Item;
using game::Item_Accessory;

// Adults have three hairstyles (the second hides its top front and bottom back parts), two
// hair colours (the second with two shades), and four shirts, pants and skirts; children a
// single entry of each.
inline const char* kHumanConfig = R"({
    "style": {
        "adult": {
            "hairStyle": [
                {"topFrontPartImage": "hair0_tf", "topMiddleFrontPartImage": "hair0_tmf", "topMiddleBackPartImage": "hair0_tmb",
                 "topBackPartImage": "hair0_tb", "bottomBackPartImage": "hair0_bb"},
                {"topFrontPartImage": "blank", "topBackPartImage": "hair1_tb", "bottomBackPartImage": "blank"},
                {"topFrontPartImage": "hair2_tf", "topBackPartImage": "hair2_tb"}],
            "hairColor": [{"colors": [[0, 0, 0, 1]]}, {"colors": [[1, 0, 0, 1], [0, 1, 0, 1]]}],
            "skinColor": [{"color": [1, 1, 1, 1]}, {"color": [0.5, 0.4, 0.3, 1]}],
            "brow": [{"centerPartImage": "brow0"}, {"centerPartImage": "brow1"}],
            "eye": [{"centerPartImage": "eye0"}, {"centerPartImage": "eye1"}, {"centerPartImage": "eye2"}],
            "nose": [{"centerPartImage": "nose0"}, {"centerPartImage": "nose1"}],
            "cheek": [{"centerPartImage": "cheek0"}, {"centerPartImage": "cheek1"}, {"centerPartImage": "cheek2"}],
            "mustache": [{"centerPartImage": "blank"}, {"centerPartImage": "mustache1"}],
            "mouth": [{"centerPartImage": "mouth0"}, {"centerPartImage": "mouth1"}, {"centerPartImage": "mouth2"}]},
        "child": {"hairStyle": [{"topFrontPartImage": "childhair"}], "hairColor": [{"colors": []}]}},
    "costume": {
        "adult": {
            "onesie": [{}, {"shirtCenterFrontPartImage": "onesie1_sf", "pantCenterFrontPartImage": "onesie1_pf",
                            "skirtCenterFrontPartImage": "blank"}],
            "shirt": [{}, {"centerFrontPartImage": "shirt1"}, {"centerFrontPartImage": "shirt2"}, {"centerFrontPartImage": "shirt3"}],
            "pant": [{}, {"centerFrontPartImage": "pant1"}, {"centerFrontPartImage": "pant2"}, {"centerFrontPartImage": "pant3"}],
            "skirt": [{}, {"centerFrontPartImage": "skirt1"}, {"centerFrontPartImage": "skirt2"}, {"centerFrontPartImage": "skirt3"}],
            "sock": [{}, {"leftTopPartImage": "sock1"}],
            "shoe": [{}, {"leftPartImage": "shoe1"}],
            "underwear": [{"topPartImage": "uw_top", "bottomPartImage": "uw_bottom"}]},
        "child": {"onesie": [{}], "shirt": [{}], "pant": [{}], "skirt": [{}], "sock": [{}], "shoe": [{}], "underwear": [{}]}}
})";

class HumanDressTest : public charactertest::CharacterTest {
public:
    // Optional, so that SetUp and TearDown decide when the content directory comes and goes, and
    // not the constructor of the fixture.
    std::optional<game::test::ContentDir> content;

    // The order matters. HumanConfig is written after the samples so that it replaces one of the
    // same name, and PrepareContent follows so that a subclass can add to or replace either. The
    // base set-up comes last, because the world must find its content ready.
    void SetUp() override {
        content.emplace();
        content->CopySampleConfigs();
        content->Config("HumanConfig", kHumanConfig);
        PrepareContent();
        CharacterTest::SetUp();
    }
    // The reverse of SetUp: the world is taken down while its content still exists.
    void TearDown() override {
        CharacterTest::TearDown();
        content.reset();
    }
    // More content before the world is built.
    virtual void PrepareContent() {}

    // The renderer belongs to the new child object, and the caller gets a plain pointer to store
    // in the Human's field.
    static engine::SpriteRenderer* Part(SceneObject& parent, const char* name) {
        return &Child(name, parent).AddComponent<engine::SpriteRenderer>();
    }

    // An adult (unless `prepare` says otherwise) standing at x = 1000 on the ground.
    Human& MakeHuman(const std::function<void(Human&)>& prepare = {}) {
        worldtest::DraggableSetup setup;
        setup.tag = "Human";
        setup.position = {1000, -120, 0};
        // The human checks its style and costume ids and its points as it starts up, so all fields
        // have to be set in this callback. Setting them on the returned reference would come too
        // late for that.
        return MakeDraggable<Human>(Objects(), setup, "Human", [&](Human& h) {
            AddLook(h);
            // h.anim must be set by now, since the points and the part sprites all hang below its
            // object.
            SceneObject& axis = h.anim->GetSceneObject();
            h.hairAnim = &Child("Hair", axis).AddComponent<engine::Animator>();
            h.faceAnim = &Child("Face", axis).AddComponent<engine::Animator>();
            auto point = [&](const char* name, engine::Vector3 at) {
                SceneObject& p = Child(name, axis);
                // The position is local to the axis, so the point moves along with the human.
                p.GetTransform().SetLocalPosition(at);
                return engine::Ref<SceneObject>(&p);
            };
            h.points.head = point("HeadPoint", {0, 60, 0});
            h.points.eye = point("EyePoint", {10, 45, 0});
            h.points.leftEar = point("LeftEarPoint", {-20, 45, 0});
            h.points.rightEar = point("RightEarPoint", {20, 45, 0});
            h.points.back = point("BackPoint", {0, 10, 0});
            h.points.body = point("BodyPoint", {0, 0, 0});
            h.points.mouth = point("MouthPoint", {10, 30, 0});
            h.points.leftHand = point("LeftHandPoint", {-30, 0, 0});
            h.points.rightHand = point("RightHandPoint", {30, 0, 0});
            h.points.face = point("FacePoint", {0, 40, 0});
            auto group = [&](engine::Ref<SceneObject>& p, int order) {
                auto& g = p->AddComponent<engine::SortingGroup>();
                g.SetSortingOrder(order);
                return engine::Ref<engine::SortingGroup>(&g);
            };
            // Each point gets an order of its own, so a test can tell a changed one from the start
            // value. The back begins at -5, behind the others, and a wing with an offset of 3
            // brings it to -2.
            h.pointSortingGroups.head = group(h.points.head, 10);
            h.pointSortingGroups.eye = group(h.points.eye, 11);
            h.pointSortingGroups.leftEar = group(h.points.leftEar, 12);
            h.pointSortingGroups.rightEar = group(h.points.rightEar, 13);
            h.pointSortingGroups.back = group(h.points.back, -5);
            SceneObject& o = h.GetSceneObject();
            // Each detector hangs on its point and follows it; tests take the place for letting go
            // from the detector through At.
            h.specialDetectors.head = MakeDetector(*h.points.head, "HeadDetector");
            h.specialDetectors.eye = MakeDetector(*h.points.eye, "EyeDetector");
            h.specialDetectors.leftEar = MakeDetector(*h.points.leftEar, "LeftEarDetector");
            h.specialDetectors.rightEar = MakeDetector(*h.points.rightEar, "RightEarDetector");
            h.specialDetectors.back = MakeDetector(*h.points.back, "BackDetector");
            h.specialDetectors.body = MakeDetector(*h.points.body, "BodyDetector");
            h.specialDetectors.mouth = MakeDetector(*h.points.mouth, "MouthDetector");
            h.specialDetectors.leftHand = MakeDetector(*h.points.leftHand, "LeftHandDetector");
            h.specialDetectors.rightHand = MakeDetector(*h.points.rightHand, "RightHandDetector");
            (void)o;
// The list macro applies this to each style sprite field it names, so a field added to that list
// gets a renderer without a change here. #f also makes the field's name the name of the child
// object.
#define GAME_TEST_PART(f) h.styles.f = Part(axis, #f);
            GAME_HUMAN_STYLE_SPRITES(GAME_TEST_PART)
#undef GAME_TEST_PART
#define GAME_TEST_PART(f) h.costumes.f = Part(axis, #f);
            GAME_HUMAN_COSTUME_SPRITES(GAME_TEST_PART)
#undef GAME_TEST_PART
            if (prepare) prepare(h);
        });
    }

    // An accessory of a family lying on the ground to the left.
    Item_Accessory& MakeAccessory(AccessoryFamily family, const char* name = "Accessory") {
        worldtest::DraggableSetup setup;
        // At x = 700 the accessory lies 300 to the left of the human from MakeHuman, so a test has
        // to bring the two together itself.
        setup.position = {700, -150, 0};
        return MakeDraggable<Item_Accessory>(Objects(), setup, name, [&](Item_Accessory& a) {
            AddLook(a);
            a.axis = &a.anim->GetSceneObject();
            a.data.typeId = static_cast<int>(game::ItemType::Accessory);
            // The family is cast without a check, so a test can also pass a number that names no
            // family, such as 9.
            a.data.subtypeId = static_cast<int>(family);
            a.specialDetector = MakeDetector(a.GetSceneObject(), "SpecialDetector");
        });
    }

    // type_identity_t keeps prepare out of template argument deduction, so a lambda can be passed
    // directly. T is either named by the caller or stays Item_General.
    template <class T = game::Item_General>
    T& MakeItem(const char* name = "Item",
                const std::type_identity_t<std::function<void(T&)>>& prepare = {}) {
        worldtest::DraggableSetup setup;
        setup.position = {650, -150, 0};
        return MakeDraggable<T>(Objects(), setup, name, [&](T& i) {
            AddLook(i);
            i.axis = &i.anim->GetSceneObject();
            // Holding is allowed before prepare runs, so a callback can still switch it off.
            i.allowHold = true;
            i.specialDetector = MakeDetector(i.GetSceneObject(), "SpecialDetector");
            if (prepare) prepare(i);
        });
    }

    // Joins the log lines into one text, which the checks print when an expected line is not
    // found.
    std::string Logged() const {
        std::string all;
        for (const std::string& line : log.Lines()) all += line + "\n";
        return all;
    }
    static bool Shown(const engine::Ref<engine::SpriteRenderer>& s) {
        // Asks for the object's own switch and not for that of its parents, so a part counts as
        // shown even below an inactive parent. A sprite that is not set counts as hidden.
        return s && s->GetSceneObject().ActiveSelf();
    }
    static std::string Image(const engine::Ref<engine::SpriteRenderer>& s) {
        return s ? s->GetSprite() : "";
    }
    // The object as the player pressing and dragging it.
    static void Grab(game::DraggableObject& o) {
        // Only the flags are set and no event is raised, so handlers for the start of a touch or a
        // drag do not run.
        o.isTouching = true;
        o.isDragging = true;
    }
    // The player lets go of a grabbed object at `at` (its axis there), without the base's release.
    static void LetGoAt(game::DraggableObject& o, engine::Vector3 at) {
        // The position and the flags come before the event, because the human's handler measures
        // the distance from where the object lies and must find it released.
        o.GetTransform().SetPosition(at);
        o.isTouching = false;
        o.isDragging = false;
        o.objectEvents.OnTouchEnd.Raise(o);
    }
    static engine::Collider2D& ColliderOf(game::DraggableObject& o) {
        return *o.objectCollider.Get();
    }
    static engine::Vector3 At(const engine::Ref<game::Detector>& d, float dx = 0) {
        engine::Vector3 p = d->GetTransform().GetPosition();
        // dx moves the spot sideways, so a test can let go at an exact distance from the detector.
        p.x += dx;
        return p;
    }
};

}  // namespace humantest
