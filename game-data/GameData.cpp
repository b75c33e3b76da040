/*
 * Holds the player's progress in static records and moves it to and from a plain and a secure
 * preference storage. Visit functions list each section's keys with their storage and default, and
 * the pass object handed to them decides whether the keys are loaded, saved, set to defaults or
 * merely named, so these operations share one key list. Init sizes the records, prepares the
 * storage, raises IsLoaded and then loads; section loads and saves do nothing while that flag is
 * down. FormatKeys runs the same visits to tell the format's own keys from others.
 */
#include "game-data/GameData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game-data/AnimalConfig.h"
#include "game-data/EnumNames.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SaveKeys.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"

namespace game {

// One set of records for the whole process. The Find methods return pointers into these vectors,
// so a pointer must not be kept across ResetAll or Shutdown, which rebuild or empty them.
GameData::PlayerData GameData::Player;
GameData::SettingData GameData::Setting;
GameData::WorldData GameData::World;
GameData::DockData GameData::Dock;
std::vector<engine::DateTime> GameData::Times;
std::vector<GameData::HumanCharacterData> GameData::HumanCharacters;
std::vector<GameData::AnimalCharacterData> GameData::AnimalCharacters;
std::vector<GameData::SpiritCharacterData> GameData::SpiritCharacters;
std::vector<GameData::SpecialItemData> GameData::SpecialItems;
std::vector<GameData::SpecialFoodData> GameData::SpecialFoods;
std::vector<GameData::StickerCollectionData> GameData::StickerCollections;
std::vector<GameData::QuestData> GameData::Quests;
bool GameData::IsLoaded = false;
bool GameData::IsReadOnly = false;

// Takes the ids as given, with no range check. The key list in VisitEntry uses -1 as the default
// for each id and 0 for each coordinate.
GameData::WorldData::AreaData::HumanCharacterData::HumanCharacterData(int32_t humanCharacterId,
                                                                      engine::Vector3 areaPosition, int32_t idleSpotId,
                                                                      int32_t sitSpotId, int32_t sleepSpotId,
                                                                      int32_t waterAreaId)
    : HumanCharacterId(humanCharacterId),
      AreaPosition(areaPosition),
      IdleSpotId(idleSpotId),
      SitSpotId(sitSpotId),
      SleepSpotId(sleepSpotId),
      WaterAreaId(waterAreaId) {}

GameData::WorldData::AreaData::AnimalCharacterData::AnimalCharacterData(int32_t animalCharacterId,
                                                                        engine::Vector3 areaPosition,
                                                                        int32_t idleSpotId, int32_t clingSpotId,
                                                                        int32_t sitSpotId, int32_t sleepSpotId,
                                                                        int32_t waterAreaId)
    : AnimalCharacterId(animalCharacterId),
      AreaPosition(areaPosition),
      IdleSpotId(idleSpotId),
      ClingSpotId(clingSpotId),
      SitSpotId(sitSpotId),
      SleepSpotId(sleepSpotId),
      WaterAreaId(waterAreaId) {}

GameData::WorldData::AreaData::SpiritCharacterData::SpiritCharacterData(int32_t spiritCharacterId,
                                                                        engine::Vector3 areaPosition,
                                                                        int32_t idleSpotId)
    : SpiritCharacterId(spiritCharacterId), AreaPosition(areaPosition), IdleSpotId(idleSpotId) {}

namespace {

using AreaData = GameData::WorldData::AreaData;
using DockData = GameData::DockData;
// KeyStorage values also index FormatKeys::named, an array of two, so they have to stay 0 and 1.
constexpr KeyStorage Plain = KeyStorage::Plain;
constexpr KeyStorage Secure = KeyStorage::Secure;

// Compared for equality with the stored version. Changing it sends each existing save through
// UpdateGameDataVersion once, and that empties the areas and the dock.
constexpr float CurrentDataVersion = 1.0f;
// The presence of this key alone decides whether a save exists. Under another name, existing saves
// would look like a first run and have defaults forced over them.
constexpr std::string_view MarkerKey = "MOSSWICK-HOLLOW";
constexpr std::string_view DataVersionKey = "DataVersion";
constexpr std::string_view DataDateKey = "DataDate";

// The starting state of a character or special item, from its configuration entry.
struct EntryStart {
    bool unlocked = false;
    bool discovered = false;
};

// What the configurations say the defaults are, worked out once whenever the records are built
// (the configurations do not change while the process runs).
struct ConfiguredDefaults {
    // The initial values here hold until ComputeDefaults runs and again after Shutdown.
    std::array<int32_t, kCurrencyTypeCount> starterMoney{};
    float audioMusicVolume = 0.25f;
    float audioSoundVolume = 1.0f;
    std::vector<EntryStart> humans;
    std::vector<EntryStart> animals;
    std::vector<EntryStart> spirits;
    std::vector<EntryStart> specialItems;
};

// The single instance, created on first use. ComputeDefaults fills it, the visits read it and
// Shutdown resets it.
ConfiguredDefaults& Defaults() {
    static ConfiguredDefaults defaults;
    return defaults;
}

// Called without a precision, to_chars gives the shortest text that reads back as the same float:
// 0.25f becomes "0.25" and 1.0f becomes "1".
std::string ShortestFloat(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return "?";
    return std::string(text, end);
}

engine::IPreferenceStorage& PlainStorage() { return engine::Services::PlainPreferences(); }
engine::ISecurePreferenceStorage& SecureStorage() { return engine::Services::SecurePreferences(); }
const std::string& StoreName() { return engine::Services::Preferences().Name(); }
// The time that timers are compared with and that the load and defaults passes receive. The
// DataDate entry uses the clock's DeviceUtcNow instead.
engine::DateTime Now() { return engine::Services::Clock().Now(); }

// An entry is open from the first run when nothing unlocks it, or when the game itself does and
// the entry starts in the dock with an object template to show there.
template <class HasTemplate>
EntryStart StartingState(const UnlockableEntry& entry, HasTemplate&& hasTemplate) {
    // Such an entry is unlocked whatever startInDock says; that flag decides only whether it also
    // starts discovered. The template is not looked up here.
    if (entry.unlockMethod == UnlockMethod::None) return {true, entry.startInDock};
    // The template test comes last, so it runs only for entries that meet the other two
    // conditions. An entry without a template falls through and starts locked and undiscovered.
    if (entry.unlockMethod == UnlockMethod::UnlockGame && entry.startInDock && hasTemplate()) return {true, true};
    return {};
}

// The prefab tables hand back a pointer, and null counts as having no template.
bool Exists(const TemplateRef* ref) { return ref != nullptr && ref->Exists(); }

// State i belongs to configuration entry i, and the same number appears in the save keys.
// Reordering a configuration list therefore gives saved progress to different entries.
template <class Entry, class HasTemplate>
std::vector<EntryStart> StartingStates(const std::vector<Entry>& entries, HasTemplate&& hasTemplate) {
    std::vector<EntryStart> out;
    out.reserve(entries.size());
    // The inner lambda binds the entry without looking anything up, which leaves StartingState to
    // decide whether the template test is needed.
    for (const Entry& e : entries) out.push_back(StartingState(e, [&] { return hasTemplate(e); }));
    return out;
}

// Has to run before a visit that uses Defaults(). CreateEmptyData calls it first, so both Init and
// ResetAll start from the configured values.
void ComputeDefaults() {
    ConfiguredDefaults& d = Defaults();
    const std::vector<int32_t>& starter = GameConfig::Player().starterMoney;
    // The configured list may be shorter or longer than the currencies: {100, 5} gives 100 to
    // currency 0, 5 to currency 1 and 0 to any further ones, while surplus entries are not read.
    for (size_t i = 0; i < d.starterMoney.size(); i++) d.starterMoney[i] = i < starter.size() ? starter[i] : 0;
    if (starter.size() < d.starterMoney.size()) {
        engine::Log::Warning("DATA : " + engine::Assets::PathOf("config", GameConfig::ConfigAssetName) +
                             ": player.starterMoney has " + std::to_string(starter.size()) + " entries for " +
                             std::to_string(kCurrencyTypeCount) + " currencies; the missing ones start at 0");
    }
    d.audioMusicVolume = GameConfig::Setting().audioMusicVolume;
    d.audioSoundVolume = GameConfig::Setting().audioSoundVolume;
    d.humans = StartingStates(HumanConfig::HumanCharacters(),
                              [](const HumanConfig::HumanCharacterConfig& e) { return e.prefab.Exists(); });
    // Humans carry their prefab in the entry itself. Animals and spirits are looked up by their
    // four ids, and special items by their item record.
    d.animals = StartingStates(AnimalConfig::AnimalCharacters(), [](const AnimalConfig::AnimalCharacterConfig& e) {
        const AnimalData& a = e.animalData;
        return Exists(AnimalConfig::Prefab().GetPrefabRef(a.typeId, a.subtypeId, a.subtype2Id, a.prefabId));
    });
    d.spirits = StartingStates(SpiritConfig::SpiritCharacters(), [](const SpiritConfig::SpiritCharacterConfig& e) {
        const SpiritData& s = e.spiritData;
        return Exists(SpiritConfig::Prefab().GetPrefabRef(s.typeId, s.subtypeId, s.subtype2Id, s.prefabId));
    });
    d.specialItems = StartingStates(ItemConfig::SpecialItems(), [](const ItemConfig::SpecialItemConfig& e) {
        return Exists(ItemConfig::Prefab().GetPrefabRef(e.itemData));
    });
}

// An index past the computed states yields a locked, undiscovered entry instead of a read outside
// the vector.
EntryStart StartOf(const std::vector<EntryStart>& starts, size_t index) {
    return index < starts.size() ? starts[index] : EntryStart{};
}

// ---- The keys of each record, listed once for every pass ------------------------------------

void VisitPosition(KeyPass& p, SaveKey& k, engine::Vector3& position) {
    // k must already be marked at the entry's stem, as in SavedList::Entry; each call here
    // supplies just the ending.
    p.Float(Plain, k("_AreaPosition_X"), position.x, 0.0f);
    p.Float(Plain, k("_AreaPosition_Y"), position.y, 0.0f);
    p.Float(Plain, k("_AreaPosition_Z"), position.z, 0.0f);
}

// SavedList picks the overload by record type. The endings listed here also define which stored
// keys count as an entry's own, because EndingsOf collects them by running this function. After an
// ending is renamed, the old keys are neither loaded nor recognised by DeleteFrom.
void VisitEntry(KeyPass& p, SaveKey& k, AreaData::HumanCharacterData& r) {
    p.Int(Plain, k("_HumanCharacterId"), r.HumanCharacterId, -1);
    VisitPosition(p, k, r.AreaPosition);
    p.Int(Plain, k("_IdleSpotId"), r.IdleSpotId, -1);
    p.Int(Plain, k("_SitSpotId"), r.SitSpotId, -1);
    p.Int(Plain, k("_SleepSpotId"), r.SleepSpotId, -1);
    p.Int(Plain, k("_WaterAreaId"), r.WaterAreaId, -1);
}

// Animals have a cling spot in addition to the spots a human has.
void VisitEntry(KeyPass& p, SaveKey& k, AreaData::AnimalCharacterData& r) {
    p.Int(Plain, k("_AnimalCharacterId"), r.AnimalCharacterId, -1);
    VisitPosition(p, k, r.AreaPosition);
    p.Int(Plain, k("_IdleSpotId"), r.IdleSpotId, -1);
    p.Int(Plain, k("_ClingSpotId"), r.ClingSpotId, -1);
    p.Int(Plain, k("_SitSpotId"), r.SitSpotId, -1);
    p.Int(Plain, k("_SleepSpotId"), r.SleepSpotId, -1);
    p.Int(Plain, k("_WaterAreaId"), r.WaterAreaId, -1);
}

// Spirits save their position and an idle spot, with no sit, sleep or water keys.
void VisitEntry(KeyPass& p, SaveKey& k, AreaData::SpiritCharacterData& r) {
    p.Int(Plain, k("_SpiritCharacterId"), r.SpiritCharacterId, -1);
    VisitPosition(p, k, r.AreaPosition);
    p.Int(Plain, k("_IdleSpotId"), r.IdleSpotId, -1);
}

// A dock entry consists of its id alone; no position is saved for it.
void VisitEntry(KeyPass& p, SaveKey& k, DockData::HumanCharacterData& r) {
    p.Int(Plain, k("_HumanCharacterId"), r.HumanCharacterId, -1);
}
void VisitEntry(KeyPass& p, SaveKey& k, DockData::AnimalCharacterData& r) {
    p.Int(Plain, k("_AnimalCharacterId"), r.AnimalCharacterId, -1);
}
void VisitEntry(KeyPass& p, SaveKey& k, DockData::SpiritCharacterData& r) {
    p.Int(Plain, k("_SpiritCharacterId"), r.SpiritCharacterId, -1);
}

// Takes the record as a parameter so that FormatKeys can run it on a scratch player, apart from
// the live one.
void VisitPlayerKeys(KeyPass& p, GameData::PlayerData& player) {
    p.Int(Secure, "ZUNO_Player_DailyRewardCombo", player.DailyRewardCombo, 0);
    p.Int(Secure, "ZUNO_Player_TutorialProgress", player.TutorialProgress, 0);
    SaveKey k;
    for (size_t i = 0; i < player.Money.size(); i++) {
        const int32_t fallback = i < Defaults().starterMoney.size() ? Defaults().starterMoney[i] : 0;
        // The key carries the currency's number, as in "ZUNO_Player_Money_0". Reordering
        // CurrencyType would hand saved amounts to other currencies.
        p.Int(Secure, k.Begin("ZUNO_Player_Money_").Append(static_cast<int32_t>(i)).Text(), player.Money[i], fallback);
    }
    p.Bool(Secure, "ZUNO_Player_RateGame", player.RateGame, false);
    p.Int(Secure, "ZUNO_Player_DiscoveredAreaCount", player.DiscoveredAreaCount, 0);
}
void VisitPlayer(KeyPass& p) { VisitPlayerKeys(p, GameData::Player); }

// A volume the mixer can use: a NaN, an infinity or anything outside 0..1 loads as the default.
void CheckVolume(std::string_view key, float& volume, float fallback) {
    // Written as a test for the good range because NaN fails both comparisons and so goes on to
    // the repair. A stored 1.5 is logged and replaced by the fallback; 0 and 1 themselves pass.
    if (volume >= 0.0f && volume <= 1.0f) return;
    engine::Log::Warning("DATA : " + StoreName() + ": \"" + std::string(key) + "\" holds " + ShortestFloat(volume) +
                         ", which is not a volume from 0 to 1; read as " + ShortestFloat(fallback));
    // Repairs the value in memory only; the stored key keeps its number until the settings are
    // saved.
    volume = fallback;
}

// The pass does not say what kind it is, so the caller does. The range check belongs to values
// just read, and the other passes skip it.
void VisitSetting(KeyPass& p, bool isLoad) {
    constexpr std::string_view music = "ZUNO_Setting_AudioMusicVolume", sound = "ZUNO_Setting_AudioSoundVolume";
    GameData::SettingData& setting = GameData::Setting;
    p.Float(Plain, music, setting.AudioMusicVolume, Defaults().audioMusicVolume);
    p.Float(Plain, sound, setting.AudioSoundVolume, Defaults().audioSoundVolume);
    if (!isLoad) return;
    CheckVolume(music, setting.AudioMusicVolume, Defaults().audioMusicVolume);
    CheckVolume(sound, setting.AudioSoundVolume, Defaults().audioSoundVolume);
}

// The two world keys that follow the ordinary defaults rule.
void VisitWorldFlags(KeyPass& p, bool isLoad) {
    GameData::WorldData& world = GameData::World;
    p.Bool(Plain, "ZUNO_World_IsSet", world.IsSet, false);
    // The pass works on an int32_t, so the enumeration travels through a local variable. Only a
    // load copies it back to the record.
    int32_t cycle = static_cast<int32_t>(world.Cycle);
    p.Int(Plain, "ZUNO_World_Cycle", cycle, static_cast<int32_t>(TimeCycle::Day));
    if (!isLoad) return;
    // Checked before the cast, so that world.Cycle never receives a number from the save that the
    // enumeration lacks.
    if (!IsEnumValue<TimeCycle>(cycle)) {
        engine::Log::Warning("DATA : " + StoreName() + ": \"ZUNO_World_Cycle\" holds " + std::to_string(cycle) +
                             ", which is not a day/night cycle; read as Day");
        cycle = static_cast<int32_t>(TimeCycle::Day);
    }
    world.Cycle = static_cast<TimeCycle>(cycle);
}

// Timers are keyed by name, such as "ZUNO_Time_Default", not by number as money is. Reordering
// TimeKey keeps the saved times; renaming a timer loses its saved time.
void VisitTimeKeys(KeyPass& p, std::vector<engine::DateTime>& times) {
    SaveKey k("ZUNO_Time_");
    for (size_t i = 0; i < times.size(); i++) {
        const auto name = EnumName(static_cast<TimeKey>(i));
        if (!name) continue;  // the list never outgrows the enumeration
        p.Time(k(*name), times[i]);
    }
}
void VisitTime(KeyPass& p) { VisitTimeKeys(p, GameData::Times); }

// Only the discovered and unlocked defaults come from the configuration. IsTemporaryUnlocked is
// left out on purpose of the format: it has no key, so it is not saved, and the section loads
// clear it themselves.
void VisitEntry(KeyPass& p, SaveKey& k, GameData::UnlockableData& r, EntryStart start) {
    p.Bool(Plain, k("_IsSet"), r.IsSet, false);
    p.Bool(Plain, k("_IsDiscovered"), r.IsDiscovered, start.discovered);
    p.Bool(Plain, k("_IsDisplayed"), r.IsDisplayed, false);
    p.Bool(Plain, k("_IsUnlocked"), r.IsUnlocked, start.unlocked);
    p.Bool(Plain, k("_IsGiftUnlocked"), r.IsGiftUnlocked, false);
    p.Int(Plain, k("_TemporaryUnlockCount"), r.TemporaryUnlockCount, 0);
}

template <class Record>
void VisitUnlockables(KeyPass& p, std::string_view prefix, std::vector<Record>& records,
                      const std::vector<EntryStart>& starts) {
    SaveKey k;
    for (size_t i = 0; i < records.size(); i++) {
        // Begin restarts the text and Mark fixes the stem for the endings that follow. For record
        // 4 of the humans the stem is "ZUNO_HumanCharacter_4", and the first key is
        // "ZUNO_HumanCharacter_4_IsSet".
        k.Begin(prefix).Append(static_cast<int32_t>(i)).Mark();
        VisitEntry(p, k, records[i], StartOf(starts, i));
    }
}

// Shared with FormatKeys, so the visit and the recognition of stored keys spell the prefix alike.
// The other numbered families do the same.
constexpr std::string_view SpecialFoodPrefix = "ZUNO_SpecialFood_";
// Foods have no unlock keys, and their defaults are all false, independent of the configuration.
void VisitEntry(KeyPass& p, SaveKey& k, GameData::SpecialFoodData& r) {
    p.Bool(Plain, k("_IsSet"), r.IsSet, false);
    p.Bool(Plain, k("_IsDiscovered"), r.IsDiscovered, false);
    p.Bool(Plain, k("_IsDisplayed"), r.IsDisplayed, false);
}

void VisitSpecialFood(KeyPass& p) {
    SaveKey k;
    for (size_t i = 0; i < GameData::SpecialFoods.size(); i++) {
        k.Begin(SpecialFoodPrefix).Append(static_cast<int32_t>(i)).Mark();
        VisitEntry(p, k, GameData::SpecialFoods[i]);
    }
}

constexpr std::string_view StickerCollectionPrefix = "ZUNO_StickerCollection_";
constexpr std::string_view StickerInfix = "_Sticker_";
void VisitEntry(KeyPass& p, SaveKey& k, GameData::StickerData& r) {
    p.Bool(Plain, k("_IsDiscovered"), r.IsDiscovered, false);
    p.Bool(Plain, k("_IsDisplayed"), r.IsDisplayed, false);
}

// Keys carry two numbers: sticker 5 of collection 2 has the stem
// "ZUNO_StickerCollection_2_Sticker_5". A collection without stickers has no keys at all.
void VisitStickerCollection(KeyPass& p) {
    SaveKey k;
    for (size_t c = 0; c < GameData::StickerCollections.size(); c++) {
        std::vector<GameData::StickerData>& stickers = GameData::StickerCollections[c].Stickers;
        for (size_t s = 0; s < stickers.size(); s++) {
            k.Begin(StickerCollectionPrefix)
                .Append(static_cast<int32_t>(c))
                .Append(StickerInfix)
                .Append(static_cast<int32_t>(s))
                .Mark();
            VisitEntry(p, k, stickers[s]);
        }
    }
}

void VisitQuestKeys(KeyPass& p, std::vector<GameData::QuestData>& quests) {
    SaveKey k;
    for (size_t q = 0; q < quests.size(); q++) {
        // Quests are keyed by their position in QuestId, so a new quest placed before existing
        // ones would shift their saved progress.
        GameData::QuestData& r = quests[q];
        k.Begin("ZUNO_Quest_").Append(static_cast<int32_t>(q)).Mark();
        p.Int(Plain, k("_Progress"), r.Progress, 0);
        p.Bool(Plain, k("_IsActived"), r.IsActived, false);
        p.Bool(Plain, k("_IsCompleted"), r.IsCompleted, false);
    }
}
void VisitQuest(KeyPass& p) { VisitQuestKeys(p, GameData::Quests); }

// The field endings of one entry of a kind (the keys its visit spells after the entry's number).
template <class Record, class... Extra>
const std::vector<std::string>& EndingsOf(Extra... extra) {
    // Computed once for each combination of template arguments, and later calls ignore the values
    // in `extra`. That holds because those values affect only defaults, not key names.
    static const std::vector<std::string> endings = [&] {
        KeyNamesPass names;
        SaveKey k;
        // With an empty stem, the names the pass collects are the bare endings, such as "_IsSet".
        k.Begin("").Mark();
        Record scratch;
        VisitEntry(names, k, scratch, extra...);
        std::vector<std::string> out;
        for (const KeyNamesPass::Key& key : names.Keys()) out.push_back(key.name);
        return out;
    }();
    return endings;
}

// ---- The variable-length lists of the areas and the dock ------------------------------------
// A list of `kind` under `owner` ("ZUNO_World_Area_3_" or "ZUNO_Dock_") has the size key
// owner + kind + "Size" and entry n's keys under owner + kind + "_" + n.

// What a pass does with the variable-length lists: read them, write them (deleting the stale
// entries first), empty them in storage, or only name their size keys.
enum class ListAction { Load, Save, Clear, Name };

// Knows the key names of one list and works directly on the plain storage. The records themselves
// stay with the caller, who passes them to Load or Write.
template <class Record>
struct SavedList {
    std::string sizeKey;
    // The keys of the list's entries, in the plain storage.
    EntryKeys entries;

    // Owner "ZUNO_Dock_" and kind "HumanCharacter" give the size key
    // "ZUNO_Dock_HumanCharacterSize" and entry keys such as
    // "ZUNO_Dock_HumanCharacter_0_HumanCharacterId".
    SavedList(std::string_view owner, std::string_view kind)
        : sizeKey(std::string(owner) + std::string(kind) + "Size"),
          entries{std::string(owner) + std::string(kind) + "_", EndingsOf<Record>(), {}} {}

    // Calls `visit(key, entry number)` for every stored key of the list's entries, whatever the
    // size key says, and only for keys the format gives an entry (never another key that shares
    // the prefix). Costs the keys under the list's prefix, not the whole save.
    template <class Visit>
    void ForEachStoredEntryKey(Visit&& visit) const {
        // The prefix narrows the scan, then EntryOf checks the number and ending and rejects
        // whatever is not an entry's key.
        PlainStorage().ForEachKeyStartingWith(entries.prefix, [&](std::string_view key) {
            if (const std::optional<int32_t> n = entries.EntryOf(key)) visit(key, *n);
        });
    }

    // The entries the size key claims, but never more than the save holds records of (up to the
    // last entry with any key stored) nor more than MaxStoredListSize: a size edited upwards must
    // not grow the save. A size read as less than it claims is logged, and so are entries stored
    // beyond the size (the next save deletes them).
    int32_t StoredSize() const {
        const ListSize size = ReadListSize(PlainStorage(), sizeKey, GameData::MaxStoredListSize, StoreName());
        int32_t held = 0;
        int32_t beyond = -1;
        ForEachStoredEntryKey([&](std::string_view, int32_t n) {
            if (n < size.claimed) {
                // Takes the highest number, not a count, so gaps keep their place. With 5 claimed
                // and keys for entries 0, 1 and 3, held is 4, and entry 2 loads with its defaults.
                held = std::max(held, n + 1);
            } else {
                // Remembers only the highest entry outside the size, for the message: with 5
                // claimed, keys of entry 7 make it 7 and do not raise held.
                beyond = std::max(beyond, n);
            }
        });
        const std::string claims = "DATA : " + StoreName() + ": \"" + sizeKey + "\" claims " +
                                   std::to_string(size.claimed) + " entries but the save holds ";
        if (held < size.claimed) {
            engine::Log::Warning(claims + std::to_string(held) + "; read as " + std::to_string(held));
        } else if (beyond >= 0 && !size.reported) {
            // Left out when ReadListSize has already reported the size, so one bad size does not
            // produce two messages.
            engine::Log::Warning(claims + "keys of entries up to " + std::to_string(beyond) + "; they are left out");
        }
        return held;
    }
    // Begin discards the previous entry's text, which lets one SaveKey serve a whole loop.
    SaveKey& Entry(SaveKey& k, size_t n) const {
        return k.Begin(entries.prefix).Append(static_cast<int32_t>(n)).Mark();
    }

    void Load(KeyPass& load, std::vector<Record>& list) const {
        list.clear();
        // Bounded by what is stored, so the reserve below cannot be blown up by an edited size
        // key.
        const int32_t size = StoredSize();
        list.reserve(static_cast<size_t>(size));
        SaveKey k;
        for (int32_t n = 0; n < size; n++) {
            // A new record for each entry, so nothing carries over from the one before.
            Record r;
            VisitEntry(load, Entry(k, static_cast<size_t>(n)), r);
            list.push_back(r);
        }
    }

    // Deletes every stored key of an entry from `size` on, whatever size the save claimed (a
    // negative one, one smaller than the entries it holds): none of them is ever read again.
    void DeleteFrom(size_t size) const {
        // Keys are gathered first and deleted afterwards, because deleting inside the callback
        // would change the storage while it is being walked.
        std::vector<std::string> stale;
        ForEachStoredEntryKey([&](std::string_view key, int32_t n) {
            if (static_cast<size_t>(n) >= size) stale.emplace_back(key);
        });
        for (const std::string& key : stale) PlainStorage().DeleteKey(key);
    }

    // Every entry is written whole, so the keys below the new size need no deleting first.
    void Write(KeyPass& save, std::vector<Record>& list) const {
        // When a list shrinks from 5 entries to 3, the keys of entries 3 and 4 go here; the loop
        // below then overwrites entries 0 to 2.
        DeleteFrom(list.size());
        PlainStorage().SetInt(sizeKey, static_cast<int32_t>(list.size()));
        SaveKey k;
        for (size_t n = 0; n < list.size(); n++) VisitEntry(save, Entry(k, n), list[n]);
    }

    // Changes storage only. The lists in memory keep their contents, so callers that need them
    // empty have to load afterwards or rebuild them.
    void Clear() const {
        DeleteFrom(0);
        PlainStorage().SetInt(sizeKey, 0);
    }

    // Reports just the size key, through a throwaway variable. Entry keys have no fixed count and
    // reach FormatKeys as families through Entries().
    void Name(KeyPass& names) const {
        int32_t size = 0;
        names.Int(Plain, sizeKey, size, 0);
    }
};

// The three lists of a holder (an area or the dock), in their fixed order.
template <class Holder>
struct SavedLists {
    // The record types are taken from the holder's own vectors, so an area and the dock each get
    // the VisitEntry overloads of their own records.
    SavedList<typename decltype(Holder::HumanCharacters)::value_type> humans;
    SavedList<typename decltype(Holder::AnimalCharacters)::value_type> animals;
    SavedList<typename decltype(Holder::SpiritCharacters)::value_type> spirits;

    explicit SavedLists(std::string_view owner)
        : humans(owner, "HumanCharacter"), animals(owner, "AnimalCharacter"), spirits(owner, "SpiritCharacter") {}

    // Clear is the one action that bypasses the pass and writes to storage itself. A new list has
    // to be added to each of the four cases and to Entries(), or its keys will not be recognised
    // as part of the format.
    void Apply(KeyPass& p, Holder& h, ListAction action) const {
        switch (action) {
            case ListAction::Load:
                humans.Load(p, h.HumanCharacters);
                animals.Load(p, h.AnimalCharacters);
                spirits.Load(p, h.SpiritCharacters);
                break;
            case ListAction::Save:
                humans.Write(p, h.HumanCharacters);
                animals.Write(p, h.AnimalCharacters);
                spirits.Write(p, h.SpiritCharacters);
                break;
            case ListAction::Clear:
                humans.Clear();
                animals.Clear();
                spirits.Clear();
                break;
            case ListAction::Name:
                humans.Name(p);
                animals.Name(p);
                spirits.Name(p);
                break;
        }
    }

    // The keys of every entry the lists may hold.
    std::array<EntryKeys, 3> Entries() const { return {humans.entries, animals.entries, spirits.entries}; }
};

// Areas and the dock use the same three endings; the owner text keeps their keys apart.
void VisitStarterFlags(KeyPass& p, std::string_view owner, bool& human, bool& animal, bool& spirit) {
    SaveKey k(owner);
    p.Bool(Plain, k("IsSetStarterHuman"), human, false);
    p.Bool(Plain, k("IsSetStarterAnimal"), animal, false);
    p.Bool(Plain, k("IsSetStarterSpirit"), spirit, false);
}

// The closing underscore keeps prefixes distinct: without it, a scan for area 1 would also find
// the keys of area 10.
std::string AreaOwner(size_t area) { return "ZUNO_World_Area_" + std::to_string(area) + "_"; }
constexpr std::string_view DockOwner = "ZUNO_Dock_";

// Works on the live areas unless given others; FormatKeys passes a scratch vector.
void VisitAreas(KeyPass& p, ListAction lists, std::vector<AreaData>& areas = GameData::World.Areas) {
    for (size_t a = 0; a < areas.size(); a++) {
        AreaData& area = areas[a];
        const std::string owner = AreaOwner(a);
        VisitStarterFlags(p, owner, area.IsSetStarterHuman, area.IsSetStarterAnimal, area.IsSetStarterSpirit);
        SavedLists<AreaData>(owner).Apply(p, area, lists);
        // Goes through the pass even when the lists are cleared, so a reset of the areas also
        // resets their lock times.
        p.Time(SaveKey(owner)("LockTime"), area.LockTime);
    }
}

// Same layout as an area, but without a lock time.
void VisitDock(KeyPass& p, ListAction lists) {
    DockData& dock = GameData::Dock;
    VisitStarterFlags(p, DockOwner, dock.IsSetStarterHuman, dock.IsSetStarterAnimal, dock.IsSetStarterSpirit);
    SavedLists<DockData>(DockOwner).Apply(p, dock, lists);
}

constexpr std::string_view HumanCharacterPrefix = "ZUNO_HumanCharacter_";
constexpr std::string_view AnimalCharacterPrefix = "ZUNO_AnimalCharacter_";
constexpr std::string_view SpiritCharacterPrefix = "ZUNO_SpiritCharacter_";
constexpr std::string_view SpecialItemPrefix = "ZUNO_SpecialItem_";

// Pairs the records with the starting states computed from the same configuration list. The three
// functions below do likewise, and each pair must stay together because the states are matched by
// index.
void VisitHumanCharacter(KeyPass& p) {
    VisitUnlockables(p, HumanCharacterPrefix, GameData::HumanCharacters, Defaults().humans);
}
void VisitAnimalCharacter(KeyPass& p) {
    VisitUnlockables(p, AnimalCharacterPrefix, GameData::AnimalCharacters, Defaults().animals);
}
void VisitSpiritCharacter(KeyPass& p) {
    VisitUnlockables(p, SpiritCharacterPrefix, GameData::SpiritCharacters, Defaults().spirits);
}
void VisitSpecialItem(KeyPass& p) {
    VisitUnlockables(p, SpecialItemPrefix, GameData::SpecialItems, Defaults().specialItems);
}

// ---- The keys the format defines, told from any other in a damaged save ---------------------

// Every key of the format, whatever the lengths of the configuration lists and of the saved
// area and dock lists: the keys of fixed names (the enumerations' lists among them: money,
// timers, areas, quests) and the families of numbered entries. Built from the visits above.
class FormatKeys {
public:
    // Built on the first request and shared afterwards. Key names do not depend on the configured
    // defaults, so the result is the same before and after Init.
    static const FormatKeys& Get() {
        static const FormatKeys keys;
        return keys;
    }

    bool Defines(KeyStorage storage, std::string_view key) const {
        // Fixed names are looked up in the set of the storage asked about, so a secure key found
        // in the plain storage is not accepted.
        if (named[static_cast<size_t>(storage)].contains(key)) return true;
        const auto holds = [&](const EntryKeys& family) { return family.EntryOf(key).has_value(); };
        // Numbered entries live in the plain storage alone. "ZUNO_SpecialItem_12_IsSet" is
        // accepted there even if the configuration lists fewer items, and is refused for the
        // secure storage.
        return storage == Plain && std::any_of(families.begin(), families.end(), holds);
    }

private:
    FormatKeys() {
        KeyNamesPass names;
        // Scratch records sized by the enumerations are used because the live vectors are empty
        // until CreateEmptyData has run, and a visit over an empty vector names no keys.
        GameData::PlayerData player;
        player.Money.resize(static_cast<size_t>(EnumCount<CurrencyType>()));
        VisitPlayerKeys(names, player);
        // False skips the value checks, since nothing has been read.
        VisitSetting(names, false);
        VisitWorldFlags(names, false);
        std::vector<AreaData> areas(static_cast<size_t>(EnumCount<AreaId>()));
        VisitAreas(names, ListAction::Name, areas);
        VisitDock(names, ListAction::Name);
        std::vector<engine::DateTime> times(static_cast<size_t>(EnumCount<TimeKey>()));
        VisitTimeKeys(names, times);
        std::vector<GameData::QuestData> quests(static_cast<size_t>(EnumCount<QuestId>()));
        VisitQuestKeys(names, quests);
        for (const KeyNamesPass::Key& key : names.Keys()) named[static_cast<size_t>(key.storage)].insert(key.name);
        // These three are written directly by SetDefaultGameData and appear in no visit, so they
        // are added by hand. Another entry stored outside the visits would need the same.
        for (const std::string_view key : {MarkerKey, DataVersionKey, DataDateKey})
            named[static_cast<size_t>(Secure)].insert(std::string(key));

        // Copies the key families out, so the temporary SavedLists passed in may end with the
        // call.
        const auto addLists = [&](const auto& lists) {
            for (const EntryKeys& entries : lists.Entries()) families.push_back(entries);
        };
        for (size_t a = 0; a < areas.size(); a++) addLists(SavedLists<AreaData>(AreaOwner(a)));
        addLists(SavedLists<DockData>(DockOwner));
        for (const std::string_view prefix :
             {HumanCharacterPrefix, AnimalCharacterPrefix, SpiritCharacterPrefix, SpecialItemPrefix}) {
            // The three character kinds and the special items share one set of endings, because
            // VisitUnlockables sends them all through the UnlockableData visit.
            families.push_back({std::string(prefix), EndingsOf<GameData::UnlockableData>(EntryStart{}), {}});
        }
        families.push_back({std::string(SpecialFoodPrefix), EndingsOf<GameData::SpecialFoodData>(), {}});
        // The infix is given here because these keys hold a second number after it, the sticker's.
        families.push_back(
            {std::string(StickerCollectionPrefix), EndingsOf<GameData::StickerData>(), std::string(StickerInfix)});
    }

    // By KeyStorage.
    std::array<std::set<std::string, std::less<>>, 2> named;
    std::vector<EntryKeys> families;
};

// ---- Running a pass --------------------------------------------------------------------------

LoadPass MakeLoad() { return LoadPass(PlainStorage(), SecureStorage(), Now(), StoreName()); }
SavePass MakeSave() { return SavePass(PlainStorage(), SecureStorage()); }
// `force` is true for a first run or a reset and false for a version upgrade.
DefaultsPass MakeDefaults(bool force) { return DefaultsPass(PlainStorage(), SecureStorage(), force, Now()); }

template <class Visit>
void LoadWith(bool loaded, Visit&& visit) {
    // Nothing is read until Init has sized the records; a visit over empty vectors would read no
    // entries.
    if (!loaded) return;
    LoadPass p = MakeLoad();
    visit(p);
}

template <class Visit>
void SaveWith(bool loaded, Visit&& visit) {
    // Without this, a save before Init would write the unloaded records over stored progress, and
    // Write would delete the entries of lists that are still empty.
    if (!loaded) return;
    SavePass p = MakeSave();
    visit(p);
}

template <class Visit>
void DefaultsWith(bool force, Visit&& visit) {
    // Has no loaded test like the two above, because Init and ResetAll set the defaults while
    // IsLoaded is false.
    DefaultsPass p = MakeDefaults(force);
    visit(p);
}

// Needed since the flag has no key: a load pass does not touch it, and a value from before a
// reload would remain.
void ClearTemporaryUnlocks(auto& records) {
    for (auto& r : records) r.IsTemporaryUnlocked = false;
}

template <class Record>
Record* FindRecord(std::vector<Record>& list, int32_t id, std::string_view what, std::string_view where) {
    // An id is the record's position. With 5 entries, ids 0 to 4 give a pointer, while -1 and 5
    // are logged and give null, which callers have to handle.
    if (id >= 0 && static_cast<size_t>(id) < list.size()) return &list[static_cast<size_t>(id)];
    engine::Log::Warning("DATA : " + std::string(where) + ": " + std::string(what) + " id " + std::to_string(id) +
                         " is outside the " + std::to_string(list.size()) + " saved entries");
    return nullptr;
}

}  // namespace

// ---- Sections --------------------------------------------------------------------------------

void GameData::LoadPlayer() { LoadWith(IsLoaded, VisitPlayer); }
// Passes true so that both volumes are checked right after they are read.
void GameData::LoadSetting() {
    LoadWith(IsLoaded, [](KeyPass& p) { VisitSetting(p, true); });
}
// Replaces the lists of each area with the stored ones, so changes not yet saved are dropped.
void GameData::LoadWorld() {
    LoadWith(IsLoaded, [](KeyPass& p) {
        VisitWorldFlags(p, true);
        VisitAreas(p, ListAction::Load);
    });
}
void GameData::LoadDock() { LoadWith(IsLoaded, [](KeyPass& p) { VisitDock(p, ListAction::Load); }); }
void GameData::LoadTime() { LoadWith(IsLoaded, VisitTime); }
void GameData::LoadHumanCharacter() {
    LoadWith(IsLoaded, VisitHumanCharacter);
    // Runs after the visit and under the same condition, so a call before Init leaves the records
    // alone.
    if (IsLoaded) ClearTemporaryUnlocks(HumanCharacters);
}
void GameData::LoadAnimalCharacter() {
    LoadWith(IsLoaded, VisitAnimalCharacter);
    if (IsLoaded) ClearTemporaryUnlocks(AnimalCharacters);
}
void GameData::LoadSpiritCharacter() {
    LoadWith(IsLoaded, VisitSpiritCharacter);
    if (IsLoaded) ClearTemporaryUnlocks(SpiritCharacters);
}
void GameData::LoadSpecialItem() {
    LoadWith(IsLoaded, VisitSpecialItem);
    if (IsLoaded) ClearTemporaryUnlocks(SpecialItems);
}
void GameData::LoadSpecialFood() { LoadWith(IsLoaded, VisitSpecialFood); }
void GameData::LoadStickerCollection() { LoadWith(IsLoaded, VisitStickerCollection); }
void GameData::LoadQuest() { LoadWith(IsLoaded, VisitQuest); }

void GameData::SavePlayer() { SaveWith(IsLoaded, VisitPlayer); }
void GameData::SaveSetting() {
    // False because the values come from memory and the check is for values just read.
    SaveWith(IsLoaded, [](KeyPass& p) { VisitSetting(p, false); });
}
// Rewrites each area's lists whole and deletes stored entries beyond their new sizes. The commit
// is not made here; SaveAll ends with one for all sections.
void GameData::SaveWorld() {
    SaveWith(IsLoaded, [](KeyPass& p) {
        VisitWorldFlags(p, false);
        VisitAreas(p, ListAction::Save);
    });
}
void GameData::SaveDock() { SaveWith(IsLoaded, [](KeyPass& p) { VisitDock(p, ListAction::Save); }); }
void GameData::SaveTime() { SaveWith(IsLoaded, VisitTime); }
void GameData::SaveHumanCharacter() { SaveWith(IsLoaded, VisitHumanCharacter); }
void GameData::SaveAnimalCharacter() { SaveWith(IsLoaded, VisitAnimalCharacter); }
void GameData::SaveSpiritCharacter() { SaveWith(IsLoaded, VisitSpiritCharacter); }
void GameData::SaveSpecialItem() { SaveWith(IsLoaded, VisitSpecialItem); }
void GameData::SaveSpecialFood() { SaveWith(IsLoaded, VisitSpecialFood); }
void GameData::SaveStickerCollection() { SaveWith(IsLoaded, VisitStickerCollection); }
void GameData::SaveQuest() { SaveWith(IsLoaded, VisitQuest); }

// The default setters reuse the visits of loading and saving, with a pass that writes defaults to
// storage. Init and ResetAll call LoadAll later to bring the result into the records.
void GameData::SetDefaultPlayer(bool force) { DefaultsWith(force, VisitPlayer); }
void GameData::SetDefaultSetting(bool force) {
    DefaultsWith(force, [](KeyPass& p) { VisitSetting(p, false); });
}
void GameData::SetDefaultWorld(bool force) {
    // `force` matters only for these two keys, the set flag and the day/night cycle.
    DefaultsWith(force, [](KeyPass& p) { VisitWorldFlags(p, false); });
    // The rest of the world is reset whatever `force` says: an upgrade clears every area.
    DefaultsWith(true, [](KeyPass& p) { VisitAreas(p, ListAction::Clear); });
}
void GameData::SetDefaultDock(bool) {
    // Reset whatever `force` says: an upgrade empties the dock.
    DefaultsWith(true, [](KeyPass& p) { VisitDock(p, ListAction::Clear); });
}
void GameData::SetDefaultTime(bool force) { DefaultsWith(force, VisitTime); }
void GameData::SetDefaultHumanCharacter(bool force) { DefaultsWith(force, VisitHumanCharacter); }
void GameData::SetDefaultAnimalCharacter(bool force) { DefaultsWith(force, VisitAnimalCharacter); }
void GameData::SetDefaultSpiritCharacter(bool force) { DefaultsWith(force, VisitSpiritCharacter); }
void GameData::SetDefaultSpecialItem(bool force) { DefaultsWith(force, VisitSpecialItem); }
void GameData::SetDefaultSpecialFood(bool force) { DefaultsWith(force, VisitSpecialFood); }
void GameData::SetDefaultStickerCollection(bool force) { DefaultsWith(force, VisitStickerCollection); }
void GameData::SetDefaultQuest(bool force) { DefaultsWith(force, VisitQuest); }

// ---- Lifecycle -------------------------------------------------------------------------------

void GameData::Init(bool readOnly) {
    if (IsLoaded) return;  // the first call wins
    // Set before anything can write, because the steps below test it.
    IsReadOnly = readOnly;
    // Comes before the storage steps: the default passes walk the records, so with unsized lists
    // they would write no entries, and they take their values from the defaults computed here.
    CreateEmptyData();
    if (!HasData()) {
        // Has to come first, since it may switch to read-only, which turns the next call into a
        // no-op.
        KeepSaveAside("first-run defaults are written over it");
        SetDefaultGameData();
    }
    // After a first run this finds the version just written and is skipped. In a read-only run
    // without data it is entered, but both calls return at once.
    if (!IsCurrentDataVersion()) {
        KeepSaveAside("its data version is upgraded, which empties the areas and the dock");
        UpdateGameDataVersion();
    }
    // Raised between the two steps because CreateEmptyData refuses to run once it is set, while
    // the section loads refuse to run until it is.
    IsLoaded = true;
    LoadAll();
}

void GameData::KeepSaveAside(std::string_view why) {
    // A read-only run writes nothing over the save, so no copy is needed.
    if (IsReadOnly) return;
    // Only the marker and version entries, or nothing: there is no progress to lose.
    size_t markers = 0;
    // Each HasKey adds 0 or 1. If the secure storage holds just these three keys, both counts are
    // 3 and, with an empty plain storage, no copy is made; a fourth key makes one necessary.
    for (const std::string_view key : {MarkerKey, DataVersionKey, DataDateKey}) markers += SecureStorage().HasKey(key);
    if (PlainStorage().KeyCount() == 0 && SecureStorage().KeyCount() == markers) return;
    if (engine::Services::Preferences().KeepCopyAside(why)) return;
    // Writing over the only copy of the player's progress is worse than not saving this run.
    engine::Log::Error("DATA : " + StoreName() + ": no copy of the save could be kept aside before " +
                       std::string(why) + "; it is left as it is and progress is not saved this run");
    // Lasts until Shutdown. Init still loads what is stored, but the default passes and SaveAll
    // now return without writing.
    IsReadOnly = true;
}

void GameData::CreateEmptyData() {
    // Guards a loaded game, whose records would be wiped below. ResetAll lowers the flag first for
    // this reason.
    if (IsLoaded) return;
    ComputeDefaults();

    // Only the size matters here; the amounts arrive with the load, using the configured starting
    // money as the default.
    Player.Money.assign(static_cast<size_t>(EnumCount<CurrencyType>()), 0);
    // One record for each AreaId. Their character lists start empty, since their lengths come from
    // the save and not from a configuration.
    World.Areas.assign(static_cast<size_t>(EnumCount<AreaId>()), WorldData::AreaData{});
    Times.assign(static_cast<size_t>(EnumCount<TimeKey>()), engine::DateTime());
    // Sized by the configuration, so after an entry is added to the end of it, the new record
    // finds no stored keys and loads with its starting state.
    HumanCharacters.assign(HumanConfig::HumanCharacters().size(), HumanCharacterData{});
    AnimalCharacters.assign(AnimalConfig::AnimalCharacters().size(), AnimalCharacterData{});
    SpiritCharacters.assign(SpiritConfig::SpiritCharacters().size(), SpiritCharacterData{});
    SpecialItems.assign(ItemConfig::SpecialItems().size(), SpecialItemData{});
    SpecialFoods.assign(FoodConfig::SpecialFoods().size(), SpecialFoodData{});
    StickerCollections.clear();
    for (const auto& collection : StickerBookConfig::StickerCollections()) {
        // Each sticker needs its record up front, because the visit takes the number of stickers
        // from this vector.
        StickerCollections.push_back(StickerCollectionData{std::vector<StickerData>(collection.stickers.size())});
    }
    Quests.assign(static_cast<size_t>(EnumCount<QuestId>()), QuestData{});
}

bool GameData::HasData() {
    // Other keys without the marker still count as no data. Init then tries to keep them aside
    // before the defaults replace them.
    if (SecureStorage().HasKey(MarkerKey)) return true;
    engine::Log::Debug("DATA : No Game Data !!");
    return false;
}

void GameData::SetDefaultGameData() {
    if (IsReadOnly) return;
    engine::Log::Debug("DATA : Set Default Game Data v" + ShortestFloat(CurrentDataVersion));
    engine::ISecurePreferenceStorage& secure = SecureStorage();
    // Only the key's presence is tested later, not this text.
    secure.SetString(MarkerKey, "ON");
    // Stored along with the marker so that the version check that follows in Init passes.
    secure.SetFloat(DataVersionKey, CurrentDataVersion);
    secure.SetString(DataDateKey, engine::Services::Clock().DeviceUtcNow().ToString());
    // Ends in the commit that also covers the three entries above, so the marker is not stored
    // without the defaults.
    SetAllDefaults();
}

bool GameData::IsCurrentDataVersion() {
    // A missing version reads as 0 and so counts as outdated. Any number other than the current
    // one does, higher ones included.
    if (SecureStorage().GetFloat(DataVersionKey, 0.0f) == CurrentDataVersion) return true;
    engine::Log::Debug("DATA : No Game Data Version v" + ShortestFloat(CurrentDataVersion));
    return false;
}

void GameData::UpdateGameDataVersion() {
    if (IsReadOnly) return;
    engine::ISecurePreferenceStorage& secure = SecureStorage();
    // Read before the new version replaces it, since the message shows both.
    const float stored = secure.GetFloat(DataVersionKey, 0.0f);
    engine::Log::Debug("DATA : Update Game Data Version v" + ShortestFloat(stored) + " -> v" +
                       ShortestFloat(CurrentDataVersion));
    secure.SetFloat(DataVersionKey, CurrentDataVersion);
    secure.SetString(DataDateKey, engine::Services::Clock().DeviceUtcNow().ToString());
    // Visits the keys with `force` false, so the player's other progress is not forced back to
    // defaults; the areas and the dock are emptied even so.
    SetMissingDefaults();
}

void GameData::SetAllDefaults() { RunDefaultPasses(true); }
void GameData::SetMissingDefaults() { RunDefaultPasses(false); }

// Expects the records to be sized by CreateEmptyData. A new section must be added here, in LoadAll
// and in SaveAll, or it will miss its defaults, its load or its save.
void GameData::RunDefaultPasses(bool force) {
    if (IsReadOnly) return;
    SetDefaultPlayer(force);
    SetDefaultSetting(force);
    SetDefaultWorld(force);
    SetDefaultDock(force);
    SetDefaultTime(force);
    SetDefaultHumanCharacter(force);
    SetDefaultAnimalCharacter(force);
    SetDefaultSpiritCharacter(force);
    SetDefaultSpecialItem(force);
    SetDefaultSpecialFood(force);
    SetDefaultStickerCollection(force);
    SetDefaultQuest(force);
    // Both storages in one commit: the save is whole or not written at all.
    engine::Services::Preferences().FlushAll();
}

void GameData::LoadAll() {
    // The section loads test this as well; here it spares the twelve calls.
    if (!IsLoaded) return;
    LoadPlayer();
    LoadSetting();
    LoadWorld();
    LoadDock();
    LoadTime();
    LoadHumanCharacter();
    LoadAnimalCharacter();
    LoadSpiritCharacter();
    LoadSpecialItem();
    LoadSpecialFood();
    LoadStickerCollection();
    LoadQuest();
}

void GameData::SaveAll() {
    // Read-only covers both a caller's request in Init and a save that could not be copied aside.
    if (!IsLoaded || IsReadOnly) return;
    SavePlayer();
    SaveSetting();
    SaveWorld();
    SaveDock();
    SaveTime();
    SaveHumanCharacter();
    SaveAnimalCharacter();
    SaveSpiritCharacter();
    SaveSpecialItem();
    SaveSpecialFood();
    SaveStickerCollection();
    SaveQuest();
    // One commit for the whole save: a crash leaves either the old save or the new one, never an
    // area whose entries were deleted but not written again.
    engine::Services::Preferences().FlushAll();
}

void GameData::ResetAll() {
    if (!IsLoaded) return;
    // Lowered so that CreateEmptyData runs, and raised again before LoadAll, which needs it. In a
    // read-only run the defaults are not written, so the load brings back the stored save.
    IsLoaded = false;
    CreateEmptyData();
    SetDefaultGameData();
    IsLoaded = true;
    LoadAll();
}

// The version this code writes, not the one found in the save.
float GameData::GetDataVersion() { return CurrentDataVersion; }

engine::SaveKeyFormat GameData::SaveFormat() {
    // One test for each storage. Neither captures anything, so the key set is built only when the
    // first key is asked about.
    return {[](std::string_view key) { return FormatKeys::Get().Defines(Plain, key); },
            [](std::string_view key) { return FormatKeys::Get().Defines(Secure, key); }};
}

bool GameData::IsTimeReached(TimeKey key) {
    // Before loading there are no times to compare with, so no timer counts as reached.
    if (!IsLoaded) return false;
    const auto index = static_cast<int32_t>(key);
    if (index < 0 || static_cast<size_t>(index) >= Times.size()) {
        engine::Log::Warning("DATA : IsTimeReached: " + std::to_string(index) + " is not a timer");
        return false;
    }
    // The exact moment already counts as reached.
    return Now() >= Times[static_cast<size_t>(index)];
}

// `where` goes into the warning only, to tell which caller used a bad id. The finders below work
// the same way.
GameData::HumanCharacterData* GameData::FindHumanCharacter(int32_t id, std::string_view where) {
    return FindRecord(HumanCharacters, id, "human character", where);
}
GameData::AnimalCharacterData* GameData::FindAnimalCharacter(int32_t id, std::string_view where) {
    return FindRecord(AnimalCharacters, id, "animal character", where);
}
GameData::SpiritCharacterData* GameData::FindSpiritCharacter(int32_t id, std::string_view where) {
    return FindRecord(SpiritCharacters, id, "spirit character", where);
}
GameData::SpecialItemData* GameData::FindSpecialItem(int32_t id, std::string_view where) {
    return FindRecord(SpecialItems, id, "special item", where);
}
GameData::SpecialFoodData* GameData::FindSpecialFood(int32_t id, std::string_view where) {
    return FindRecord(SpecialFoods, id, "special food", where);
}
GameData::StickerData* GameData::FindSticker(StickerCollectionId collection, int32_t sticker,
                                             std::string_view where) {
    // A negative collection becomes a huge number in this cast and fails the size test. The
    // sticker number is still signed when compared, so it gets its own test for below zero.
    const auto c = static_cast<size_t>(collection);
    if (c < StickerCollections.size() && sticker >= 0 &&
        static_cast<size_t>(sticker) < StickerCollections[c].Stickers.size())
        return &StickerCollections[c].Stickers[static_cast<size_t>(sticker)];
    engine::Log::Warning(std::string(where) + " names sticker " + std::to_string(sticker) +
                         " of collection " + EnumNameOrNumber(collection) +
                         ", which the saved sticker book does not hold");
    return nullptr;
}

// Drops the data in memory without saving it, so progress has to be saved beforehand. With both
// flags down, Init can run again and choose read-only anew.
void GameData::Shutdown() {
    IsLoaded = false;
    IsReadOnly = false;
    Player = PlayerData{};
    Setting = SettingData{};
    World = WorldData{};
    Dock = DockData{};
    Times.clear();
    HumanCharacters.clear();
    AnimalCharacters.clear();
    SpiritCharacters.clear();
    SpecialItems.clear();
    SpecialFoods.clear();
    StickerCollections.clear();
    Quests.clear();
    // Also forgets the configured defaults; the next CreateEmptyData works them out again.
    Defaults() = ConfiguredDefaults{};
}

}  // namespace game
