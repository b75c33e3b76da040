#pragma once

#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"
#include "game-data/SecretRecords.h"
#include "items/Item_Book.h"

// clang-format off
#define GAME_BOOK_SECRET_TYPE_NAMES(X) X(Reward) X(Animal) X(Item) X(Spirit) X(Sticker)
// clang-format on

namespace game {

GAME_ENUM(BookSecretType, GAME_BOOK_SECRET_TYPE_NAMES, 5)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(BookSecretType)
}

namespace game {

// A book that reveals its secret a moment after it is opened, if it is still open then: money
// that can be claimed once a calendar day, or an animal, item or spirit that springs out once per
// book, or a sticker for the sticker book. What is found for the first time goes into the
// discovery book.
class item_BookOfSecret : public Item_Book {
public:
    using SecretType = BookSecretType;
    using RewardConfig = SecretRewardConfig;

    // ---- set on the template ----
    engine::Ref<engine::ParticleEffect> discoveryShotEffect;
    engine::AssetName discoveryShotSound;
    engine::Ref<engine::ParticleEffect> surpriseShotEffect;
    engine::AssetName surpriseShotSound;
    float discoveryDelay = 0;
    SecretType secretType = SecretType::Reward;
    RewardConfig reward;
    AnimalData animalData;
    ItemData itemData;
    SpiritData spiritData;
    StickerData stickerData;

    // ---- run time (not saved) ----
    bool isRevealing = false;
    bool isSecretRevealed = false;
    // Payments of today's reward still to come; the day's timer is set with the first one.
    int pendingPayments = 0;

    bool IsRevealing() const { return isRevealing; }
    bool IsSecretRevealed() const { return isSecretRevealed; }

    void SetBookState(bool open, bool animate) override;
    void CloseBook() override;
    virtual void RevealSecret(bool animate);
    bool IsDoingSomething() override;
    void OnItemRemoveEnd() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "item_BookOfSecret"; }

private:
    bool SecretAvailable();
    void GiveReward(bool animate);
    // Where the reward's money flies from: above the book's axis.
    engine::Vector3 MoneyPoint();
    void RevealAnimal(bool animate);
    void RevealItem(bool animate);
    void RevealSpirit(bool animate);
    void RevealSticker(bool animate);
    GameData::StickerData* StickerRecord();
    // Where what springs out of the book starts: the axis raised by the template's bottom.
    engine::Vector3 SpringPoint(float bottomExtent);
    template <class T>
    void SpringOut(T& made, bool animate);
};

}  // namespace game
