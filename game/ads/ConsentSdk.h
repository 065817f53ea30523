#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Plumwick::Ads {

// The consent platform's answer about the player, in its own numbering.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentFormError final {
    int ErrorCode = 0;
    std::string Message;
};

struct ConsentDebugSettings final {
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters final {
    bool TagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> DebugSettings;
};

// What the consent layer calls of the consent platform. Its callbacks may come on any thread.
class IConsentSdk {
public:
    using FormCallback = std::function<void(std::optional<ConsentFormError> error)>;

    virtual ~IConsentSdk() = default;
    // `updated` runs once, with an error when the consent information could not be updated.
    virtual void Update(const ConsentRequestParameters& request, FormCallback updated) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void Reset() = 0;
    // Shows the consent form when the player must answer it; `dismissed` runs once it closes (at once
    // when no form is needed).
    virtual void LoadAndShowConsentFormIfRequired(FormCallback dismissed) = 0;
    // Loads a form; `loaded` runs once, with an error when none could be loaded.
    virtual void LoadForm(FormCallback loaded) = 0;
    virtual void ShowPrivacyOptionsForm(FormCallback dismissed) = 0;
};

// The consent platform in use: this machine's stand-in.
IConsentSdk& ConsentSdk();

}  // namespace Plumwick::Ads
