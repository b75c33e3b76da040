/*
 * Keeps the latest value of each setting and adds a line of text to one list for each call, so
 * both the state and the order of calls can be read back. No call reaches an advertising service;
 * the inspector's answer is the result set beforehand.
 */
#include "engine/services/Adverts.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace engine {

namespace {
std::string Flag(bool value) {
    return value ? "true" : "false";
}
}  // namespace

// A value outside the enumerators falls through to "Unknown".
std::string_view AdInspectorErrorName(AdInspectorError error) {
    switch (error) {
        case AdInspectorError::None:
            return "None";
        case AdInspectorError::Internal:
            return "Internal";
        case AdInspectorError::FailedToLoad:
            return "FailedToLoad";
        case AdInspectorError::NotInTestMode:
            return "NotInTestMode";
        case AdInspectorError::AlreadyOpen:
            return "AlreadyOpen";
    }
    return "Unknown";
}

void RecordingAdverts::SetUserConsent(bool consent) {
    userConsent = consent;
    calls.push_back("SetUserConsent(" + Flag(consent) + ")");
}

void RecordingAdverts::SetCcpaConsent(bool consent) {
    ccpaConsent = consent;
    calls.push_back("SetCcpaConsent(" + Flag(consent) + ")");
}

void RecordingAdverts::Initialize() {
    initialized = true;
    calls.emplace_back("Initialize()");
}

void RecordingAdverts::RemoveAds(bool remove) {
    adsRemoved = remove;
    calls.push_back("RemoveAds(" + Flag(remove) + ")");
}

// A repeated key replaces the stored value, while the list keeps both calls.
void RecordingAdverts::SetPartnerConsent(std::string_view key, bool value) {
    partnerConsents.insert_or_assign(std::string(key), value);
    calls.push_back("SetPartnerConsent(" + std::string(key) + ", " + Flag(value) + ")");
}

void RecordingAdverts::SetTestDeviceIds(std::vector<std::string> ids) {
    testDeviceIds = std::move(ids);
    // The ids are left out of the text and kept in testDeviceIds.
    calls.emplace_back("SetTestDeviceIds()");
}

void RecordingAdverts::OpenInspector(std::function<void(AdInspectorError)> onClosed) {
    calls.emplace_back("OpenInspector()");
    if (!onClosed) return;
    // Posted, so the callback does not run inside this call. The result is copied now; changing it
    // later does not alter an answer already posted.
    MainThread::Post([result = inspectorResult, onClosed = std::move(onClosed)] { onClosed(result); });
}

// No value means the key was never set, which differs from a stored false.
std::optional<bool> RecordingAdverts::PartnerConsent(std::string_view key) const {
    const auto it = partnerConsents.find(key);
    if (it == partnerConsents.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
