#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the advertising inspector closed.
enum class AdInspectorError { None = 0, Internal, FailedToLoad, NotInTestMode, AlreadyOpen };
std::string_view AdInspectorErrorName(AdInspectorError error);

// The advertising service's consent and set-up calls.
class IAdverts {
public:
    virtual ~IAdverts() = default;

    virtual void SetUserConsent(bool consent) = 0;
    virtual void SetCcpaConsent(bool consent) = 0;
    virtual void Initialize() = 0;
    // The adverts switch: true removes adverts.
    virtual void RemoveAds(bool remove) = 0;
    // A consent entry of the mediation partner, e.g. "gdpr.consent".
    virtual void SetPartnerConsent(std::string_view key, bool value) = 0;
    virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;
    // Answers on the main thread when the inspector closes.
    virtual void OpenInspector(std::function<void(AdInspectorError)> onClosed) = 0;
};

// This edition shows no adverts: the service records what it is told, and its inspector closes at
// once (on the next frame) with the result it is given.
class RecordingAdverts final : public IAdverts {
public:
    void SetUserConsent(bool consent) override;
    void SetCcpaConsent(bool consent) override;
    void Initialize() override;
    void RemoveAds(bool remove) override;
    void SetPartnerConsent(std::string_view key, bool value) override;
    void SetTestDeviceIds(std::vector<std::string> ids) override;
    void OpenInspector(std::function<void(AdInspectorError)> onClosed) override;

    std::optional<bool> UserConsent() const { return userConsent; }
    std::optional<bool> CcpaConsent() const { return ccpaConsent; }
    bool IsInitialized() const { return initialized; }
    bool AdsRemoved() const { return adsRemoved; }
    std::optional<bool> PartnerConsent(std::string_view key) const;
    const std::map<std::string, bool, std::less<>>& PartnerConsents() const { return partnerConsents; }
    const std::vector<std::string>& TestDeviceIds() const { return testDeviceIds; }
    // Every call in order, e.g. "SetUserConsent(false)", "SetPartnerConsent(gdpr.consent, false)".
    const std::vector<std::string>& Calls() const { return calls; }

    void SetInspectorResult(AdInspectorError result) { inspectorResult = result; }

private:
    std::optional<bool> userConsent;
    std::optional<bool> ccpaConsent;
    bool initialized = false;
    bool adsRemoved = false;
    std::map<std::string, bool, std::less<>> partnerConsents;
    std::vector<std::string> testDeviceIds;
    std::vector<std::string> calls;
    AdInspectorError inspectorResult = AdInspectorError::None;
};

}  // namespace engine
