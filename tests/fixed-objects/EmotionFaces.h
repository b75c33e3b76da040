#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/animal/AnimalKinds.h"
#include "characters/human/Human.h"
#include "engine/core/Math.h"
#include "game-data/EnumNames.h"
#include "tests/world/WorldFixture.h"

namespace emotionfaces {

// What the characters of a test showed, in order: "<label>:<Emotion>:<animate 0/1>". A test sets
// both while it runs and clears them at its end.
inline std::vector<std::string>* shownLog = nullptr;
inline std::map<const game::DraggableObject*, std::string>* labels = nullptr;

inline void Record(const game::DraggableObject& who, game::Emotion e, bool animate) {
    if (!shownLog || !labels) return;
    const auto it = labels->find(&who);
    shownLog->push_back((it == labels->end() ? "?" : it->second) + ":" + game::EnumNameOrNumber(e) + ":" +
                        (animate ? "1" : "0"));
}

// A human and a cat that write the emotions they are asked to show into the log.
class FaceHuman : public game::Human {
public:
    void EmotionDisplay(game::Emotion e, bool animate) override { Record(*this, e, animate); }
};
class FaceCat : public game::Animal_Cat {
public:
    void EmotionDisplay(game::Emotion e, bool withEffect) override { Record(*this, e, withEffect); }
};

// A fixture `Base` (a spot test or one derived from it) whose humans and cats write what they
// show into `shown`, each under its label.
template <class Base>
class EmotionFacesTest : public Base {
public:
    void SetUp() override {
        Base::SetUp();
        shownLog = &shown;
        labels = &names;
    }
    void TearDown() override {
        shownLog = nullptr;
        labels = nullptr;
        Base::TearDown();
    }

    FaceHuman& Person(const std::string& label, engine::Vector3 at) {
        FaceHuman& h = this->template Object<FaceHuman>(at, "Human");
        names[&h] = label;
        return h;
    }
    FaceCat& Pet(const std::string& label, engine::Vector3 at) {
        worldtest::DraggableSetup setup;
        setup.position = at;
        setup.gravityScale = 0;
        FaceCat& c = this->template MakeAnimal<FaceCat>(setup);
        names[&c] = label;
        return c;
    }
    // What was shown since the last call, in order.
    std::vector<std::string> TakeShown() {
        std::vector<std::string> s;
        s.swap(shown);
        return s;
    }

    std::vector<std::string> shown;
    std::map<const game::DraggableObject*, std::string> names;
};

}  // namespace emotionfaces
