#pragma once

// Record shapes shared by several configuration assets: picture names, object template
// references, the unlockable entry of the character and special item lists, the gender and
// rarity pictures, and the care reward and status effect records of characters.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

namespace engine {
class SceneObject;
}

namespace game {

// The name of a sprite in the game's sprite collections; "blank" stands for no picture.
// Content files write it as a plain string.
struct Texture2dString {
    std::string name = "blank";

    Texture2dString() = default;
    explicit Texture2dString(std::string n) : name(std::move(n)) {}
    const std::string& Name() const { return name; }
    bool IsBlank() const { return name == "blank"; }
};
void Visit(engine::FieldVisitor& v, std::string_view name, Texture2dString& field);
// A list of sprite names, each written as a plain string.
void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<Texture2dString>& field);

// An object template (a prefab, a particle effect template) named in content and resolved
// through the engine's asset registry when asked for, so configuration can name templates
// that are not loaded yet. Content files write the template's name as a plain string; an
// empty name is none.
struct TemplateRef {
    std::string name;

    TemplateRef() = default;
    explicit TemplateRef(std::string n) : name(std::move(n)) {}
    const std::string& Name() const { return name; }
    bool IsNone() const { return name.empty(); }
    // Whether the named template exists; works before any game scene exists.
    bool Exists() const;
    // The template object, or null when none is named or it cannot be loaded (logged).
    engine::SceneObject* Get() const;
};
void Visit(engine::FieldVisitor& v, std::string_view name, TemplateRef& field);

// A pair of 32-bit integers (lowest and highest of a range, both included).
struct Vector2Int {
    int x = 0;
    int y = 0;
    void VisitFields(engine::FieldVisitor& v);
};

// Gender icons, indexed by Gender.
struct GenderConfig {
    std::vector<Texture2dString> icons;
    const std::vector<Texture2dString>& Icons() const { return icons; }
    void VisitFields(engine::FieldVisitor& v);
};

// Rarity badges and captions, indexed by RarityLevel.
struct RarityLevelConfig {
    std::vector<Texture2dString> icons;
    std::vector<Texture2dString> labels;
    const std::vector<Texture2dString>& Icons() const { return icons; }
    const std::vector<Texture2dString>& Labels() const { return labels; }
    void VisitFields(engine::FieldVisitor& v);
};

// The reward a character pays when it is put out, thawed, cured or healed: an amount drawn
// from rewardValue (x to y) in rewardCurrencyType.
struct CareRewardConfig {
    game::CurrencyType rewardCurrencyType = game::CurrencyType::Heart;
    Vector2Int rewardValue{1, 1};

    game::CurrencyType RewardCurrencyType() const { return rewardCurrencyType; }
    const Vector2Int& RewardValue() const { return rewardValue; }
    void VisitFields(engine::FieldVisitor& v);
};
using ExtinguishConfig = CareRewardConfig;
using DefrostConfig = CareRewardConfig;
using DetoxifyConfig = CareRewardConfig;
using HealConfig = CareRewardConfig;

// A lasting effect that a character shows under a key while it has a status.
struct StatusEffectConfig {
    std::string enhanceEffectKey;
    TemplateRef enhanceEffect;

    const std::string& EnhanceEffectKey() const { return enhanceEffectKey; }
    const TemplateRef& EnhanceEffect() const { return enhanceEffect; }
    void VisitFields(engine::FieldVisitor& v);

protected:
    explicit StatusEffectConfig(std::string key) : enhanceEffectKey(std::move(key)) {}
};
struct BurnedStatusConfig : StatusEffectConfig {
    BurnedStatusConfig() : StatusEffectConfig("BurnedStatus") {}
};
struct FrozenStatusConfig : StatusEffectConfig {
    FrozenStatusConfig() : StatusEffectConfig("FrozenStatus") {}
};
struct PoisonedStatusConfig : StatusEffectConfig {
    PoisonedStatusConfig() : StatusEffectConfig("PoisonedStatus") {}
};
struct SickStatusConfig : StatusEffectConfig {
    SickStatusConfig() : StatusEffectConfig("SickStatus") {}
};

// The lasting effects that a human or animal shows while it has a status.
struct CharacterStatusConfig {
    BurnedStatusConfig burned;
    FrozenStatusConfig frozen;
    PoisonedStatusConfig poisoned;
    SickStatusConfig sick;

    const BurnedStatusConfig& Burned() const { return burned; }
    const FrozenStatusConfig& Frozen() const { return frozen; }
    const PoisonedStatusConfig& Poisoned() const { return poisoned; }
    const SickStatusConfig& Sick() const { return sick; }
    void VisitFields(engine::FieldVisitor& v);
};

// The terms on which a character or special item is available. Each list entry adds its
// identity and its secret flag (secretCharacter or secretItem). The position of an entry in
// its list is the id of that character or special item everywhere.
struct UnlockableEntry {
    game::UnlockMethod unlockMethod = game::UnlockMethod::None;
    game::CurrencyType currencyType = game::CurrencyType::Star;
    int priceValue = 1;
    int amountToUnlock = 5;
    bool startInDock = false;

    game::UnlockMethod UnlockMethod() const { return unlockMethod; }
    game::CurrencyType CurrencyType() const { return currencyType; }
    int PriceValue() const { return priceValue; }
    int AmountToUnlock() const { return amountToUnlock; }
    bool StartInDock() const { return startInDock; }

protected:
    // Visits the shared terms with the entry's own secret flag.
    void VisitTerms(engine::FieldVisitor& v, std::string_view secretName, bool& secret);
};

}  // namespace game

// Records whose fields are all of one kind are written as X-lists of (field, Property) pairs,
// so the fields, their read-only accessors and their visit come from one list.
#define GAME_PICTURE_FIELD(f, F)       \
    Texture2dString f;                 \
    const Texture2dString& F() const { \
        return f;                      \
    }
#define GAME_EFFECT_FIELD(f, F)    \
    TemplateRef f;                 \
    const TemplateRef& F() const { \
        return f;                  \
    }
#define GAME_SOUND_FIELD(f, F)           \
    engine::AssetName f;                 \
    const engine::AssetName& F() const { \
        return f;                        \
    }
#define GAME_VISIT_FIELD(f, F) Visit(v, #f, f);
#define GAME_VISIT_SOUND(f, F) engine::VisitAsset(v, #f, f, engine::AssetKind::AudioClip);

// A record of pictures only, from an X-list of its fields.
#define GAME_PICTURE_RECORD(Name, LIST)                                      \
    struct Name {                                                            \
        LIST(GAME_PICTURE_FIELD)                                             \
        void VisitFields(engine::FieldVisitor& v) { LIST(GAME_VISIT_FIELD) } \
    }

// The global one-shot effect (a template) and sound of each event of a kind of object: the
// two sections ShotEffectConfig and ShotSoundConfig, with the same fields in the same order.
// An entry left empty plays nothing.
#define GAME_SHOT_SECTIONS(LIST)                                             \
    struct ShotEffectConfig {                                                \
        LIST(GAME_EFFECT_FIELD)                                              \
        void VisitFields(engine::FieldVisitor& v) { LIST(GAME_VISIT_FIELD) } \
    };                                                                       \
    struct ShotSoundConfig {                                                 \
        LIST(GAME_SOUND_FIELD)                                               \
        void VisitFields(engine::FieldVisitor& v) { LIST(GAME_VISIT_SOUND) } \
    }

// The thought-bubble pictures of a kind of character.
#define GAME_MIND_SECTION(LIST)                                               \
    struct MindConfig {                                                       \
        GAME_PICTURE_RECORD(MindIconConfig, LIST);                            \
        MindIconConfig icon;                                                  \
        const MindIconConfig& Icon() const { return icon; }                   \
        void VisitFields(engine::FieldVisitor& v) { Visit(v, "icon", icon); } \
    }

namespace game {

// Logs that a lookup asked for a position outside a configuration list.
void ReportOutOfRange(std::string_view where, int position, size_t size);

// The element at `position` of a configuration list, or null (logged, naming `where`) when
// the position is outside the list. Positions often come from content or the save, so every
// lookup by position goes through here.
template <class T>
const T* ElementAt(const std::vector<T>& list, int position, std::string_view where) {
    if (position < 0 || static_cast<size_t>(position) >= list.size()) {
        ReportOutOfRange(where, position, list.size());
        return nullptr;
    }
    return &list[static_cast<size_t>(position)];
}

}  // namespace game

namespace game {

// The object template of an entry found by a lookup, or null for no entry.
inline engine::SceneObject* TemplateOf(const TemplateRef* ref) {
    return ref != nullptr ? ref->Get() : nullptr;
}

}  // namespace game

namespace game {

// The shared defaults and rewards of the human and animal configurations: gender and rarity
// pictures, care rewards, and the foods and poo item of characters that use the global ones.
struct CharacterDataConfig {
    GenderConfig gender;
    RarityLevelConfig rarityLevel;
    ExtinguishConfig extinguish;
    DefrostConfig defrost;
    DetoxifyConfig detoxify;
    HealConfig heal;
    std::vector<FoodData> favFoodsData{FoodData(), FoodData(), FoodData()};
    std::vector<FoodData> hateFoodsData;
    ItemData pooData;

    const GenderConfig& Gender() const { return gender; }
    const RarityLevelConfig& RarityLevel() const { return rarityLevel; }
    const ExtinguishConfig& Extinguish() const { return extinguish; }
    const DefrostConfig& Defrost() const { return defrost; }
    const DetoxifyConfig& Detoxify() const { return detoxify; }
    const HealConfig& Heal() const { return heal; }
    const std::vector<FoodData>& FavFoodsData() const { return favFoodsData; }
    const std::vector<FoodData>& HateFoodsData() const { return hateFoodsData; }
    const ItemData& PooData() const { return pooData; }
    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
