/*
 * Holds the services in one registry and builds the default for a slot when it is read while
 * empty, so installing null brings the default back. The clock and the save are tied together: the
 * clock keeps a bare pointer to the save's engine state. Installing either one therefore goes
 * through KeepClockIn, and a save is released only after the clock has been detached or destroyed.
 */
#include "engine/services/Services.h"

#include <utility>

#include "engine/services/MemoryPreferenceStore.h"

namespace engine {

namespace {

// Members are destroyed in reverse order, so at exit the clock goes before the save it points
// into.
struct Registry {
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<TrustedClock> clock;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IAdverts> adverts;
    std::unique_ptr<IConnectivity> connectivity;
    std::unique_ptr<ILinkOpener> links;
    ApplicationInfo appInfo;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

// The reference returned lasts only until the slot is set again or reset.
template <class T, class Default>
T& OrDefault(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<Default>();
    return *slot;
}

// Points the clock at the save's engine state. Saves from before the engine had a storage of its
// own kept the clock's time among the game's secure entries: it moves over (at the next save), so
// the game's storage holds only the game's keys.
void KeepClockIn(TrustedClock& clock, PreferenceStore& store) {
    const std::string_view key = TrustedClock::DefaultKey;
    ISecurePreferenceStorage& engineState = store.EngineState();
    if (store.Secure().HasKey(key)) {
        // A time already in the engine state wins; the game's copy is deleted in both cases.
        if (!engineState.HasKey(key)) engineState.SetString(key, store.Secure().GetString(key));
        store.Secure().DeleteKey(key);
    }
    // Comes after the move, so that Persist finds the moved time and restores it.
    clock.Persist(&engineState);
}

}  // namespace

PreferenceStore& Services::Preferences() {
    return OrDefault<PreferenceStore, MemoryPreferenceStore>(Get().preferences);
}

TrustedClock& Services::Clock() {
    Registry& r = Get();
    if (!r.clock) {
        r.clock = std::make_unique<TrustedClock>();
        // With no save installed, this also creates the one in memory.
        KeepClockIn(*r.clock, Preferences());
    }
    return *r.clock;
}

IAnalytics& Services::Analytics() {
    return OrDefault<IAnalytics, RecordingAnalytics>(Get().analytics);
}
IAdverts& Services::Adverts() {
    return OrDefault<IAdverts, RecordingAdverts>(Get().adverts);
}
IConnectivity& Services::Connectivity() {
    return OrDefault<IConnectivity, HeadlessConnectivity>(Get().connectivity);
}
ILinkOpener& Services::Links() {
    return OrDefault<ILinkOpener, LinkOpener>(Get().links);
}
const ApplicationInfo& Services::AppInfo() {
    return Get().appInfo;
}

void Services::SetPreferences(std::unique_ptr<PreferenceStore> store) {
    Registry& r = Get();
    // The clock must let go of the old storage before it goes.
    if (r.clock) r.clock->Persist(nullptr);
    r.preferences = std::move(store);
    // The clock keeps its own latest time across the swap, so a save holding an earlier one does
    // not set it back. If `store` was null, the default save is created here.
    if (r.clock) KeepClockIn(*r.clock, Preferences());
}

void Services::SetClock(std::unique_ptr<TrustedClock> clock) {
    Registry& r = Get();
    r.clock = std::move(clock);
    if (r.clock) KeepClockIn(*r.clock, Preferences());
}

void Services::SetAnalytics(std::unique_ptr<IAnalytics> analytics) {
    Get().analytics = std::move(analytics);
}
void Services::SetAdverts(std::unique_ptr<IAdverts> adverts) {
    Get().adverts = std::move(adverts);
}
void Services::SetConnectivity(std::unique_ptr<IConnectivity> connectivity) {
    Get().connectivity = std::move(connectivity);
}
void Services::SetLinks(std::unique_ptr<ILinkOpener> links) {
    Get().links = std::move(links);
}
void Services::SetAppInfo(ApplicationInfo info) {
    Get().appInfo = std::move(info);
}

void Services::Reset() {
    Registry& r = Get();
    // Goes first, while the engine state it points to still exists.
    r.clock.reset();
    r.preferences.reset();
    r.analytics.reset();
    r.adverts.reset();
    r.connectivity.reset();
    r.links.reset();
    r.appInfo = ApplicationInfo{};
}

}  // namespace engine
