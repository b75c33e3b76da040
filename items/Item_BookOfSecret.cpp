/*
 * Opening the book starts a wait of discoveryDelay seconds, after which it gives up its one
 * secret. SetBookState leads to RevealSecret, which asks SecretAvailable, plays the hint and
 * queues a delayed call; that call branches on secretType to money, a spawned creature or thing,
 * or a sticker. isRevealing covers the wait, pendingPayments the money still to come, and
 * isSecretRevealed bars a second spawn. The spawning branches share one order: find the template,
 * mark the secret spent, spawn, run SpringOut, report the discovery.
 */
#include "items/Item_BookOfSecret.h"

#include <algorithm>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/animal/Animal.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData_Timers.h"
#include "items/Item_Reveal.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"
#include "world/World.h"

GAME_ENUM_DEFINE_ENTRIES(BookSecretType, GAME_BOOK_SECRET_TYPE_NAMES)

namespace game {

namespace {

// Payment i leaves i * 0.2 seconds after GiveReward, so three payments leave at 0.2, 0.4 and 0.6.
constexpr float kPaymentInterval = 0.2f;
constexpr float kMoneyRise = 50;

// These overloads let the SpringOut template pick the area's list by the static type of what was
// made.
void Register(Area& area, Animal& a) {
    area.AddAnimal(&a);
}
void Register(Area& area, Item& i) {
    area.AddItem(&i);
}
void Register(Area& area, Spirit& s) {
    area.AddSpirit(&s);
}

}  // namespace

void item_BookOfSecret::VisitFields(engine::FieldVisitor& v) {
    Item_Book::VisitFields(v);
    engine::Visit(v, "discoveryShotEffect", discoveryShotEffect);
    engine::VisitAsset(v, "discoveryShotSound", discoveryShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "surpriseShotEffect", surpriseShotEffect);
    engine::VisitAsset(v, "surpriseShotSound", surpriseShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "discoveryDelay", discoveryDelay);
    engine::Visit(v, "secretType", secretType);
    engine::Visit(v, "reward", reward);
    game::Visit(v, "animalData", animalData);
    game::Visit(v, "itemData", itemData);
    game::Visit(v, "spiritData", spiritData);
    engine::Visit(v, "stickerData", stickerData);
}

// Payments still to come do not count here; SecretAvailable checks them instead.
bool item_BookOfSecret::IsDoingSomething() {
    return isRevealing || isRemoving;
}

// isSecretRevealed is left alone, so a book that already gave its animal, item or spirit does not
// give another after this.
void item_BookOfSecret::OnItemRemoveEnd() {
    isRevealing = false;
    pendingPayments = 0;
}

void item_BookOfSecret::SetBookState(bool open, bool animate) {
    Item_Book::SetBookState(open, animate);
    // isBookOpened is read after the base call, so the secret starts only if the book really ended
    // up open.
    if (open && isBookOpened) RevealSecret(animate);
}

void item_BookOfSecret::CloseBook() {
    if (!isBookOpened) return;
    // An idle book cannot be closed during the wait. In another state it can, and the delayed call
    // then finds it closed and reveals nothing.
    if (isRevealing && currentState == ItemState::Idle) return;
    SetBookState(false, true);
}

GameData::StickerData* item_BookOfSecret::StickerRecord() {
    return GameData::FindSticker(stickerData.stickerCollection, stickerData.stickerId,
                                 "Item : \"" + GetSceneObject().GetName() + "\" stickerData");
}

bool item_BookOfSecret::SecretAvailable() {
    switch (secretType) {
        // Both tests are needed: the timer is set by the first payment, 0.2 seconds after
        // GiveReward, and until then the time alone would still read as due.
        case SecretType::Reward:
            // Today's payments still running count as today's reward.
            return pendingPayments == 0 && GameData::IsTimeReached(reward.timeKey);
        case SecretType::Animal:
        case SecretType::Item:
        case SecretType::Spirit:
            return !isSecretRevealed;
        // Judged by the sticker's record, not by this book, so a sticker already marked as
        // discovered elsewhere leaves nothing to reveal.
        case SecretType::Sticker: {
            GameData::StickerData* record = StickerRecord();
            return record && !record->IsDiscovered;
        }
    }
    // Reached only when secretType holds a value outside the enumerators.
    return false;
}

void item_BookOfSecret::RevealSecret(bool animate) {
    if (IsDoingSomething() || isStackParent) return;
    if (!SecretAvailable()) return;
    // Set before the call is queued, so opening the book again during the wait stops at
    // IsDoingSomething.
    isRevealing = true;
    if (animate) {
        engine::Transform* axisTransform = Axis();
        PlayShotEffect(discoveryShotEffect.Get(), axisTransform, GetAxisPosition());
        PlayShotSound(discoveryShotSound);
    }
    // The call holds a Ref instead of a bare this, because the book may be gone before the delay
    // ends.
    engine::Tweens::DelayedCall(discoveryDelay, [self = engine::Ref<item_BookOfSecret>(this), animate] {
        item_BookOfSecret* book = self.Get();
        if (!book) return;
        // Cleared before the open test, so a book found closed can try again at its next opening.
        book->isRevealing = false;
        if (!book->isBookOpened) return;
        switch (book->secretType) {
            case SecretType::Reward:
                book->GiveReward(animate);
                break;
            case SecretType::Animal:
                book->RevealAnimal(animate);
                break;
            case SecretType::Item:
                book->RevealItem(animate);
                break;
            case SecretType::Spirit:
                book->RevealSpirit(animate);
                break;
            case SecretType::Sticker:
                book->RevealSticker(animate);
                break;
        }
    }).SetId(DelayedCallTweenId());
}

// A day pays `times` payments, never more and never fewer: the day's timer is set with the first
// payment, and payments once begun come even when the book goes meanwhile (their delayed calls
// are not the book's, so removing it does not kill them). `times` is held to the bound on
// payments, as each payment is a delayed call of its own.
void item_BookOfSecret::GiveReward(bool animate) {
    const int times = ContentCount(reward.times, ContentLimits::kPayments, "reward.times");
    if (times <= 0) {
        // With nothing to pay, the day is still used up; otherwise each opening would play the
        // hint again for no money.
        GameTimers::SetNextDay(reward.timeKey);
        return;
    }
    // The full count is set up front and each call takes one off: for three payments it reads 3,
    // then 2, 1 and 0.
    pendingPayments = times;
    const engine::Ref<item_BookOfSecret> self(this);
    // The settings and the starting point are copied, as the calls may outlive the book they came
    // from.
    const RewardConfig paid = reward;
    const engine::Vector3 from = MoneyPoint();
    for (int i = 1; i <= times; i++) {
        const bool first = i == 1;
        engine::Tweens::DelayedCall(i * kPaymentInterval, [self, paid, from, animate, first] {
            item_BookOfSecret* book = self.Get();
            // A book taken out of the world meanwhile plays nothing, but its money still flies.
            const bool present = book && !book->isRemoving && book->GetSceneObject().ActiveInHierarchy();
            // OnItemRemoveEnd may have zeroed the count while calls were still waiting, so it is
            // held at zero.
            if (book) book->pendingPayments = std::max(0, book->pendingPayments - 1);
            if (present && animate) {
                book->PlayShotEffect(book->surpriseShotEffect.Get());
                book->PlayShotSound(book->surpriseShotSound);
            }
            if (first) GameTimers::SetNextDay(paid.timeKey);
            PayMoney(paid.currencyType, DrawRewardAmount(paid.value), present ? book->MoneyPoint() : from);
        });
    }
}

engine::Vector3 item_BookOfSecret::MoneyPoint() {
    return GetAxisPosition() + engine::Vector3{0, kMoneyRise, 0};
}

engine::Vector3 item_BookOfSecret::SpringPoint(float bottomExtent) {
    // An extent of 30 puts the origin 30 above the axis.
    return GetAxisPosition() + engine::Vector3{0, bottomExtent, 0};
}

// Shared last steps for whatever was spawned. Without an area parent the object is still dropped
// and authenticated, but no area registers it.
template <class T>
void item_BookOfSecret::SpringOut(T& made, bool animate) {
    DropToDragObjectParent(&made, animate);
    if (animate) {
        item_reveal::GrowIn(made);
        PlayShotEffect(surpriseShotEffect.Get());
        PlayShotSound(surpriseShotSound);
    }
    World::Authentication(&made);
    if (Area* area = GetAreaParent()) Register(*area, made);
}

void item_BookOfSecret::RevealAnimal(bool animate) {
    const std::string who = GetSceneObject().GetName();
    Animal* prefab = item_reveal::AnimalTemplate(animalData, who, "animalData");
    if (!prefab) return;
    // Set once a template is found and before the spawn, so a failed spawn also spends the secret,
    // while a missing template leaves it for the next opening.
    isSecretRevealed = true;
    Animal* made =
        item_reveal::SpawnAnimal(*prefab, GetAreaParent(), SpringPoint(item_reveal::BottomExtentOf(*prefab)));
    if (!made) return;
    SpringOut(*made, animate);
    // The callback tells whether the animal still exists; through a Ref it can answer even after
    // the animal is gone.
    item_reveal::DiscoverAnimal(made->data.animalCharacterId, who,
                                [ref = engine::Ref<Animal>(made)] { return static_cast<bool>(ref); });
}

void item_BookOfSecret::RevealItem(bool animate) {
    const std::string who = GetSceneObject().GetName();
    Item* prefab = item_reveal::ItemTemplate(itemData, who, "itemData");
    if (!prefab) return;
    // As with the animal, spent from here on even if SpawnItem returns null.
    isSecretRevealed = true;
    Item* made =
        item_reveal::SpawnItem(*prefab, GetAreaParent(), SpringPoint(item_reveal::BottomExtentOf(*prefab)));
    if (!made) return;
    SpringOut(*made, animate);
    item_reveal::DiscoverItem(made->data.specialItemId, who,
                              [ref = engine::Ref<Item>(made)] { return static_cast<bool>(ref); });
}

void item_BookOfSecret::RevealSpirit(bool animate) {
    const std::string who = GetSceneObject().GetName();
    Spirit* prefab = item_reveal::SpiritTemplate(spiritData, who, "spiritData");
    if (!prefab) return;
    // The same rule as for animals and items: only a missing template keeps the secret unspent.
    isSecretRevealed = true;
    Spirit* made =
        item_reveal::SpawnSpirit(*prefab, GetAreaParent(), SpringPoint(item_reveal::BottomExtentOf(*prefab)));
    if (!made) return;
    SpringOut(*made, animate);
    item_reveal::DiscoverSpirit(made->data.spiritCharacterId, who,
                                [ref = engine::Ref<Spirit>(made)] { return static_cast<bool>(ref); });
}

void item_BookOfSecret::RevealSticker(bool animate) {
    GameData::StickerData* record = StickerRecord();
    if (!record) return;
    if (animate) {
        PlayShotEffect(surpriseShotEffect.Get());
        PlayShotSound(surpriseShotSound);
    }
    // Marked before the event is sent, so a listener that reads the record already sees the
    // sticker as found.
    record->IsDiscovered = true;
    GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
    // The dialog follows a second later and needs the play screen, its dialog and the book to
    // exist then. If one is missing, only the dialog is skipped; the discovery is already
    // recorded.
    engine::Tweens::DelayedCall(1.0f, [self = engine::Ref<item_BookOfSecret>(this), sticker = stickerData] {
        PlayScreen* hud = GameManager::GetPlayScreen();
        DiscoveriesDialog* dialog = hud ? hud->discoveriesDialog.Get() : nullptr;
        if (!dialog || !self) return;
        dialog->DiscoverySticker(sticker.stickerCollection, sticker.stickerId);
        dialog->Show(false);
    }).SetId(engine::TweenId("delayed-discovery"));
}

}  // namespace game
