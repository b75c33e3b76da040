/*
 * Runs a secret spot from waiting to giving. Enabling the spot works out its state from the
 * weekday, the save or isFound, and SetState shows or hides the detector and hint to match. A lens
 * touch queues Discovery, which checks again that something is left, picks the method that gives
 * it, queues that method and turns the spot Idle. Animals, items and spirits share SpawnSecret,
 * with SecretKind supplying what differs between them. The queued calls hold a Ref and test it
 * when they run, so a spot destroyed in between gives nothing.
 */
#include "environment/SecretSpot.h"

#include <utility>

#include "characters/CharacterObject.h"
#include "characters/Discovery.h"
#include "characters/animal/Animal.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/AnimalConfig.h"
#include "game-data/ContentLimits.h"
#include "game-data/GameData_Timers.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "items/Item_Reveal.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/World.h"

// These take the same name lists as GAME_ENUM in the header, so a new enumerator is added there
// once. A new SecretType also needs a case in both RefreshState and Discovery: without one the
// spot stays Idle, since waits and give keep their empty defaults.
GAME_ENUM_DEFINE_ENTRIES(SecretType, GAME_SECRET_TYPE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(SecretSpotState, GAME_SECRET_SPOT_STATE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AnimalControlSpotType, GAME_ANIMAL_CONTROL_SPOT_TYPE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ItemControlSpotType, GAME_ITEM_CONTROL_SPOT_TYPE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(SpiritControlSpotType, GAME_SPIRIT_CONTROL_SPOT_TYPE_NAMES)

namespace game {

namespace {

// A first find's dialog follows what came out two seconds later.
constexpr float kDialogDelay = 2.0f;

// What differs between the three kinds a spot can bring out: where the template is, how the
// area and the book keep one, and how the discoveries dialog is pointed at it.
template <class T>
struct SecretKind;

// The primary template has no definition, so SpawnSecret for a type without its own specialization
// fails to compile. BookIndex gives the id that Record looks up, so the two must use the same
// numbering.
template <>
struct SecretKind<Animal> {
    static constexpr const char* kName = "animal";
    static engine::SceneObject* Template(const AnimalData& kind) { return AnimalConfig::Prefab().GetPrefab(kind); }
    static Animal* Spawn(Animal& prefab, Area* area, engine::Vector3 at) {
        return item_reveal::SpawnAnimal(prefab, area, at);
    }
    static void AddTo(Area& area, Animal& a) { area.AddAnimal(&a); }
    static int BookIndex(const Animal& a) { return a.data.animalCharacterId; }
    static GameData::UnlockableData* Record(int id) { return GameData::FindAnimalCharacter(id, "SecretSpot"); }
    static void Show(DiscoveriesDialog& d, int id) { d.DiscoveryAnimal(id); }
};

// An item's book index is its specialItemId; SpawnSecret takes a negative one as having no book
// entry, and the item comes out without an announcement.
template <>
struct SecretKind<Item> {
    static constexpr const char* kName = "item";
    static engine::SceneObject* Template(const ItemData& kind) { return ItemConfig::Prefab().GetPrefab(kind); }
    static Item* Spawn(Item& prefab, Area* area, engine::Vector3 at) { return item_reveal::SpawnItem(prefab, area, at); }
    static void AddTo(Area& area, Item& i) { area.AddItem(&i); }
    static int BookIndex(const Item& i) { return i.data.specialItemId; }
    static GameData::UnlockableData* Record(int id) { return GameData::FindSpecialItem(id, "SecretSpot"); }
    static void Show(DiscoveriesDialog& d, int id) { d.DiscoveryItem(id); }
};

template <>
struct SecretKind<Spirit> {
    static constexpr const char* kName = "spirit";
    static engine::SceneObject* Template(const SpiritData& kind) { return SpiritConfig::Prefab().GetPrefab(kind); }
    static Spirit* Spawn(Spirit& prefab, Area* area, engine::Vector3 at) {
        return item_reveal::SpawnSpirit(prefab, area, at);
    }
    static void AddTo(Area& area, Spirit& s) { area.AddSpirit(&s); }
    static int BookIndex(const Spirit& s) { return s.data.spiritCharacterId; }
    static GameData::UnlockableData* Record(int id) { return GameData::FindSpiritCharacter(id, "SecretSpot"); }
    static void Show(DiscoveriesDialog& d, int id) { d.DiscoverySpirit(id); }
};

}  // namespace

// ---- set-up ----

std::vector<std::string_view> SecretSpot::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!detector) missing.emplace_back("detector");
    if (!secretObject) missing.emplace_back("secretObject");
    // Other secret types are ready without a target object. The control spots and targetParent are
    // not listed at all: they are tested where they are used, and a spot without them still gives
    // its secret.
    if (secretType == SecretType::ActivateObject && !targetObject) missing.emplace_back("targetObject");
    return missing;
}

std::string SecretSpot::Who() const {
    return "SecretSpot : \"" + GetSceneObject().GetName() + "\"";
}

void SecretSpot::AwakeHook() {
    // Readiness is settled once here, before EnableHook reads it. A reference lost later does not
    // change isReady, so SetState and ActivateSecretObject test their Refs again.
    isReady = MissingReferences().empty();
    if (isReady && secretType == SecretType::ActivateObject) targetObject->SetActive(false);
}

void SecretSpot::EnableHook() {
    if (!isReady) return;
    // Nothing else calls RefreshState, so a new day or a payment timer that has run out shows at
    // the next enable.
    RefreshState();
    if (Detector* d = detector.Get()) d->OnDetectorTriggerEnter.Add(this, &SecretSpot::OnDetectorEnter);
}

void SecretSpot::DisableHook() {
    if (!isReady) return;
    // Pairs with the Add in EnableHook, under the same isReady test, so a disabled spot no longer
    // hears its detector.
    if (Detector* d = detector.Get()) d->OnDetectorTriggerEnter.Remove(this, &SecretSpot::OnDetectorEnter);
}

// The delays of one spot carry the same id, so killing by that id drops a pending discovery, gift
// and payments together. Ignoring the time scale keeps the calls coming while game time is slowed
// or stopped.
template <class F>
void SecretSpot::DelayedCall(float delay, F&& fn) {
    engine::Tweens::DelayedCall(delay, std::forward<F>(fn))
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

// ---- state ----

bool SecretSpot::SpawnsToday() const {
    const int day = engine::Services::Clock().Now().DayOfWeek();
    // The sign test comes first because a negative day cast to size_t would become a huge index.
    // With five flags, days 0 to 4 read their flag, while day 5 falls through to the warning and
    // false.
    if (day >= 0 && static_cast<size_t>(day) < spawnDay.size()) return spawnDay[static_cast<size_t>(day)];
    engine::Log::Warning(Who() + " spawnDay holds " + std::to_string(spawnDay.size()) +
                         " days, not 7; day " + std::to_string(day) + " counts as a day without a secret");
    return false;
}

GameData::StickerData* SecretSpot::StickerRecord() const {
    return GameData::FindSticker(stickerData.stickerCollection, stickerData.stickerId, Who() + " stickerData");
}

void SecretSpot::RefreshState() {
    if (!SpawnsToday()) {
        SetState(SecretSpotState::Idle);
        return;
    }
    bool waits = false;
    switch (secretType) {
        case SecretType::Sticker: {
            // The save decides here, not isFound, so a sticker found elsewhere no longer waits
            // here after the next refresh.
            const GameData::StickerData* record = StickerRecord();
            waits = record && !record->IsDiscovered;
            break;
        }
        case SecretType::Reward:
            // GiveReward moves this key's timer to the next day, so the same test that lets money
            // wait also holds it back once paid.
            waits = GameData::IsTimeReached(reward.timeKey);
            break;
        case SecretType::Animal:
        case SecretType::Item:
        case SecretType::Spirit:
        case SecretType::ActivateObject:
            waits = !isFound;
            break;
    }
    SetState(waits ? SecretSpotState::Spawn : SecretSpotState::Idle);
}

void SecretSpot::SetState(SecretSpotState newState) {
    // Stored before the objects are switched, so code that runs from SetActive already sees the
    // new state.
    state = newState;
    const bool shown = newState == SecretSpotState::Spawn;
    if (Detector* d = detector.Get()) d->GetSceneObject().SetActive(shown);
    if (engine::SceneObject* hint = secretObject.Get()) hint->SetActive(shown);
}

// ---- discovery ----

void SecretSpot::OnDetectorEnter(engine::Collider2D& collider) {
    if (state != SecretSpotState::Spawn) return;
    AbilityPoint* point = item_reveal::TaggedOn<AbilityPoint>(collider, "Ability");
    // Colliders without an ability point, and abilities other than the magnifying glass, leave the
    // spot waiting.
    if (!point || point->GetAbility() != Ability::MagicMagnification) return;
    point->TriggerOnAbilityWork();
    // The lens can enter more than once before Discovery runs. Touches at 0 and 0.3 seconds queue
    // calls for 0.5 and 0.8; when the first finds the spot waiting it turns it Idle, and the
    // second stops at the state test.
    DelayedCall(kDiscoveryDelay, [self = engine::Ref<SecretSpot>(this)] {
        if (SecretSpot* spot = self.Get()) spot->Discovery();
    });
}

void SecretSpot::Discovery() {
    if (state != SecretSpotState::Spawn) return;
    // The move comes first, so payments and spawns later read a position that follows the new
    // parent.
    if (autoTransferParent && targetParent) GetTransform().SetParent(&targetParent->GetTransform(), true);
    // Stays null when nothing is left to give, for example when the sticker was found elsewhere
    // since the last refresh; the spot then turns Idle without effect, sound or event.
    void (SecretSpot::*give)() = nullptr;
    switch (secretType) {
        case SecretType::Reward:
            if (GameData::IsTimeReached(reward.timeKey)) give = &SecretSpot::GiveReward;
            break;
        case SecretType::Animal:
            if (!isFound) give = &SecretSpot::SpawnSecretAnimal;
            break;
        case SecretType::Item:
            if (!isFound) give = &SecretSpot::SpawnSecretItem;
            break;
        case SecretType::Spirit:
            if (!isFound) give = &SecretSpot::SpawnSecretSpirit;
            break;
        case SecretType::ActivateObject:
            if (!isFound) give = &SecretSpot::ActivateSecretObject;
            break;
        case SecretType::Sticker:
            if (const GameData::StickerData* record = StickerRecord(); record && !record->IsDiscovered)
                give = &SecretSpot::DiscoverSecretSticker;
            break;
    }
    if (!give) {
        SetState(SecretSpotState::Idle);
        return;
    }
    PlayEffect(discoveryEffect.Get(), false);
    PlayShotSound(discoveryShotSound);
    // Only the choice is made now. The method runs when the spot is already Idle, 0.5 + 2 = 2.5
    // seconds after the lens touch.
    DelayedCall(kGiveDelay, [self = engine::Ref<SecretSpot>(this), give] {
        if (SecretSpot* spot = self.Get()) (spot->*give)();
    });
    // Listeners are told before anything has been given, so IsFound is still false for them.
    OnDiscovery.Raise(*this);
    SetState(SecretSpotState::Idle);
}

// ---- what is given ----

void SecretSpot::GiveReward() {
    const int times = ClampedCount(reward.times, ContentLimits::kPayments, Who(), "reward.times");
    // Counting from 1 delays the first payment too: three payments fall at 0.2, 0.4 and 0.6
    // seconds.
    for (int i = 1; i <= times; i++)
        DelayedCall(static_cast<float>(i) * kPaymentInterval, [self = engine::Ref<SecretSpot>(this)] {
            if (SecretSpot* spot = self.Get()) spot->GiveRewardOnce();
        });
    // Set at once rather than after the last payment, so the reward already counts as taken while
    // the payments are still coming.
    GameTimers::SetNextDay(reward.timeKey);
}

void SecretSpot::GiveRewardOnce() {
    PlayEffect(surpriseEffect.Get(), false);
    PlayShotSound(surpriseShotSound);
    // Drawn for each payment, not once per find.
    const int amount = CharacterObject::DrawRewardAmount(reward.value);
    CharacterObject::PayMoney(reward.currencyType, amount, GetTransform().GetPosition());
}

template <class T, class Kind>
void SecretSpot::SpawnSecret(const Kind& kind, std::string_view field) {
    using K = SecretKind<T>;
    // Found either way: a spot whose template is missing says so once a run, not at every touch.
    isFound = true;
    // Two failures end in the same warning below: no template object for the kind, or a template
    // object without the T component.
    engine::SceneObject* prefabObject = K::Template(kind);
    T* prefab = prefabObject ? prefabObject->GetComponent<T>() : nullptr;
    if (!prefab) {
        engine::Log::Warning(Who() + " " + std::string(field) + " names " + K::kName + " " +
                             item_reveal::KindText(kind) + ", which has no " + K::kName +
                             " template; nothing comes out");
        return;
    }
    PlayEffect(surpriseEffect.Get(), false);
    PlayShotSound(surpriseShotSound);
    // A spot without a parent area passes null to Spawn and skips AddTo below.
    Area* area = GetAreaParent();
    T* made = K::Spawn(*prefab, area, GetTransform().GetPosition());
    if (!made) return;
    item_reveal::GrowIn(*made);
    // A copy beyond the one the world keeps of a character is refused here and is never saved;
    // it stays in the area as it is.
    World::Authentication(made);
    if (area) K::AddTo(*area, *made);
    // T selects the overload, and with it which control spot field is read. This follows AddTo, so
    // the area already has the newcomer when a spot takes it.
    if (autoAddToControlSpot) AddToControlSpot(*made);
    const int id = K::BookIndex(*made);
    if (id < 0) return;
    GameData::UnlockableData* record = K::Record(id);
    if (!record || record->IsDiscovered) return;
    // Marked now, not when the dialog opens, so another copy that comes out during the dialog
    // delay is not announced again. The lambda captures only the id and so does not read the spot
    // later.
    record->IsDiscovered = true;
    AnnounceDiscovery(engine::Ref<engine::Object>(made), kDialogDelay, [id](DiscoveriesDialog& d) { K::Show(d, id); });
}

void SecretSpot::SpawnSecretAnimal() {
    SpawnSecret<Animal>(animalData, "animalData");
}
void SecretSpot::SpawnSecretItem() {
    SpawnSecret<Item>(itemData, "itemData");
}
void SecretSpot::SpawnSecretSpirit() {
    SpawnSecret<Spirit>(spiritData, "spiritData");
}

void SecretSpot::AddToControlSpot(Animal& animal) {
    // A target that is not set leaves the animal in the area where it came out; the item and
    // spirit overloads do the same.
    switch (animalControlSpot) {
        case AnimalControlSpotType::IdleSpot:
            if (IdleSpot* s = targetIdleSpot.Get()) s->AddChildAnimal(&animal, true);
            break;
        case AnimalControlSpotType::ClingSpot:
            if (ClingSpot* s = targetClingSpot.Get()) s->AddChildAnimal(&animal, true);
            break;
        case AnimalControlSpotType::SitSpot:
            if (SitSpot* s = targetSitSpot.Get()) s->AddChildAnimal(&animal, true);
            break;
        case AnimalControlSpotType::SleepSpot:
            if (SleepSpot* s = targetSleepSpot.Get()) s->AddChildAnimal(&animal, true);
            break;
        case AnimalControlSpotType::WaterArea:
            if (WaterArea* s = targetWaterArea.Get()) s->AddChildAnimal(&animal, true);
            break;
    }
}

void SecretSpot::AddToControlSpot(Item& item) {
    switch (itemControlSpot) {
        case ItemControlSpotType::IdleSpot:
            if (IdleSpot* s = targetIdleSpot.Get()) s->AddChildItem(&item, true);
            break;
        case ItemControlSpotType::KeepSpot:
            if (KeepSpot* s = targetKeepSpot.Get()) s->AddChildItem(&item, true);
            break;
        case ItemControlSpotType::HangSpot:
            if (HangSpot* s = targetHangSpot.Get()) s->AddChildItem(&item, true);
            break;
        case ItemControlSpotType::WaterArea:
            if (WaterArea* s = targetWaterArea.Get()) s->AddChildItem(&item, true);
            break;
    }
}

void SecretSpot::AddToControlSpot(Spirit& spirit) {
    if (spiritControlSpot != SpiritControlSpotType::IdleSpot) return;
    if (IdleSpot* s = targetIdleSpot.Get()) s->AddChildSpirit(&spirit, true);
}

void SecretSpot::DiscoverSecretSticker() {
    PlayEffect(surpriseEffect.Get(), false);
    PlayShotSound(surpriseShotSound);
    // Looked up here because Discovery hands on only the method to run, not the record it tested
    // two seconds earlier.
    GameData::StickerData* record = StickerRecord();
    if (!record) return;
    record->IsDiscovered = true;
    // Copied so that the dialog call, one second on, does not read the spot's fields.
    const StickerData sticker = stickerData;
    AnnounceDiscovery(engine::Ref<engine::Object>(&GetSceneObject()), 1.0f, [sticker](DiscoveriesDialog& d) {
        d.DiscoverySticker(sticker.stickerCollection, sticker.stickerId);
    });
}

void SecretSpot::ActivateSecretObject() {
    // Set even if the target has been destroyed meanwhile, so the spot does not wait again in this
    // run.
    isFound = true;
    PlayEffect(surpriseEffect.Get(), false);
    PlayShotSound(surpriseShotSound);
    engine::SceneObject* target = targetObject.Get();
    if (!target) return;
    target->SetActive(true);
    engine::Transform& t = target->GetTransform();
    // Shrunk before the tween starts: with the default 0.1 the object grows from a tenth to scale
    // 1 in half a second, whatever scale it had in the scene.
    t.SetLocalScale({animateFromScale, animateFromScale, animateFromScale});
    engine::Tweens::Scale(t, 1.0f, kGrowTime).SetId(target->GetInstanceID());
}

void SecretSpot::VisitFields(engine::FieldVisitor& v) {
    // The base class's fields are visited first. Neither state, isFound nor isReady is visited, so
    // they start from their defaults on a reload and AwakeHook and EnableHook work them out again,
    // with isFound back at false.
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "secretObject", secretObject);
    engine::Visit(v, "discoveryEffect", discoveryEffect);
    engine::VisitAsset(v, "discoveryShotSound", discoveryShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "surpriseEffect", surpriseEffect);
    engine::VisitAsset(v, "surpriseShotSound", surpriseShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "secretType", secretType);
    engine::Visit(v, "reward", reward);
    game::Visit(v, "animalData", animalData);
    game::Visit(v, "itemData", itemData);
    game::Visit(v, "spiritData", spiritData);
    engine::Visit(v, "stickerData", stickerData);
    engine::Visit(v, "targetObject", targetObject);
    engine::Visit(v, "animateFromScale", animateFromScale);
    engine::Visit(v, "spawnDay", spawnDay);
    engine::Visit(v, "autoTransferParent", autoTransferParent);
    engine::Visit(v, "targetParent", targetParent);
    engine::Visit(v, "autoAddToControlSpot", autoAddToControlSpot);
    engine::Visit(v, "animalControlSpot", animalControlSpot);
    engine::Visit(v, "itemControlSpot", itemControlSpot);
    engine::Visit(v, "spiritControlSpot", spiritControlSpot);
    engine::Visit(v, "targetIdleSpot", targetIdleSpot);
    engine::Visit(v, "targetClingSpot", targetClingSpot);
    engine::Visit(v, "targetSitSpot", targetSitSpot);
    engine::Visit(v, "targetSleepSpot", targetSleepSpot);
    engine::Visit(v, "targetKeepSpot", targetKeepSpot);
    engine::Visit(v, "targetHangSpot", targetHangSpot);
    engine::Visit(v, "targetWaterArea", targetWaterArea);
}

}  // namespace game
