#pragma once

// The discovery book's three character tabs: humans, animals and spirits, one box per character
// of the kind's config list. A discovered character shows as a live preview with its name,
// strength, stars, gender, rarity and lock state (humans and animals also with previews of their
// favourite foods); an undiscovered one as the placeholder picture with question marks.

#include <type_traits>
#include <vector>

#include "game-data/GameData.h"
#include "meta/BookInfoTab.h"

namespace game {

class AnimalConfig;
class Human;
class HumanConfig;
class Animal;
class Spirit;
class SpiritConfig;

// A character box; KindIcon names its placeholder picture field.
template <class KindIcon, bool kFavFoods>
struct BookCharacterInfoBox : BookBoxLook, KindIcon {
    struct NoFavFoodPoints {};
    // Parents of the favourite food previews, one per shown food; spirits have none.
    [[no_unique_address]] std::conditional_t<kFavFoods, std::vector<engine::Ref<engine::SceneObject>>,
                                             NoFavFoodPoints> favFoodPoints{};
    engine::Ref<engine::TextMesh> strengthsText;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<engine::SceneObject> unlockIcon;
    engine::Ref<engine::Sprite> genderIcon;
    engine::Ref<engine::Sprite> rarityLevelIcon;
    engine::Ref<engine::Sprite> rarityLevelBadge;

    BookCharacterInfoBox() {
        if constexpr (kFavFoods) favFoodPoints.resize(3);
    }
    void VisitFields(engine::FieldVisitor& v);
};

struct HumanBookKind {
    GAME_BOOK_PLACEHOLDER_ICON(Icon, humanIcon)
    using InfoBox = BookCharacterInfoBox<Icon, true>;
    using Shown = Human;
    using Config = HumanConfig;
    static std::vector<GameData::HumanCharacterData>& Records() { return GameData::HumanCharacters; }
    static engine::SceneObject* Template(int entry);
};

struct AnimalBookKind {
    GAME_BOOK_PLACEHOLDER_ICON(Icon, animalIcon)
    using InfoBox = BookCharacterInfoBox<Icon, true>;
    using Shown = Animal;
    using Config = AnimalConfig;
    static std::vector<GameData::AnimalCharacterData>& Records() { return GameData::AnimalCharacters; }
    static engine::SceneObject* Template(int entry);
};

struct SpiritBookKind {
    GAME_BOOK_PLACEHOLDER_ICON(Icon, spiritIcon)
    using InfoBox = BookCharacterInfoBox<Icon, false>;
    using Shown = Spirit;
    using Config = SpiritConfig;
    static std::vector<GameData::SpiritCharacterData>& Records() { return GameData::SpiritCharacters; }
    static engine::SceneObject* Template(int entry);
};

class BookPopup_HumanInfoTab : public BookInfoTabOf<HumanBookKind> {
public:
    // Turns to the page of the human with that config index.
    void DisplayHumanData(int index) { DisplayEntry(index); }
    std::string_view TypeName() const override { return "BookPopup_HumanInfoTab"; }
};

class BookPopup_AnimalInfoTab : public BookInfoTabOf<AnimalBookKind> {
public:
    void DisplayAnimalData(int index) { DisplayEntry(index); }
    std::string_view TypeName() const override { return "BookPopup_AnimalInfoTab"; }
};

class BookPopup_SpiritInfoTab : public BookInfoTabOf<SpiritBookKind> {
public:
    void DisplaySpiritData(int index) { DisplayEntry(index); }
    std::string_view TypeName() const override { return "BookPopup_SpiritInfoTab"; }
};

}  // namespace game
