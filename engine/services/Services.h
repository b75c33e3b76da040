#pragma once

#include <memory>

#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/ApplicationInfo.h"
#include "engine/services/Connectivity.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/TrustedClock.h"

namespace engine {

// The device services of the process, reachable from anywhere on the main thread. Until something
// else is installed each is its headless stand-in: a save kept in memory, the system's clocks,
// recording analytics and adverts, a connectivity check that reports online, links recorded only.
// The clock keeps its latest time seen in the installed save's engine state.
class Services {
public:
    static PreferenceStore& Preferences();
    static IPreferenceStorage& PlainPreferences() { return Preferences().Plain(); }
    static ISecurePreferenceStorage& SecurePreferences() { return Preferences().Secure(); }
    static TrustedClock& Clock();
    static IAnalytics& Analytics();
    static IAdverts& Adverts();
    static IConnectivity& Connectivity();
    static ILinkOpener& Links();
    static const ApplicationInfo& AppInfo();

    // Each takes over the service; nullptr puts the stand-in back.
    static void SetPreferences(std::unique_ptr<PreferenceStore> store);
    static void SetClock(std::unique_ptr<TrustedClock> clock);
    static void SetAnalytics(std::unique_ptr<IAnalytics> analytics);
    static void SetAdverts(std::unique_ptr<IAdverts> adverts);
    static void SetConnectivity(std::unique_ptr<IConnectivity> connectivity);
    static void SetLinks(std::unique_ptr<ILinkOpener> links);
    static void SetAppInfo(ApplicationInfo info);

    // Everything back to the stand-ins (tests start from here).
    static void Reset();
};

}  // namespace engine
