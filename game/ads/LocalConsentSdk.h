#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/ConsentSdk.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace Plumwick::Ads {

// How the stand-in's consent start-up goes, one per start-up path of the consent layer.
enum class ConsentPath {
    // The update fails.
    UpdateError,
    // No consent is needed: advertisements may be requested once the update is in.
    NotRequired,
    // A form is needed; the player answers it and advertisements may be requested.
    FormObtained,
    // A form is needed and fails to show.
    FormError,
    // A form is needed; the player closes it and advertisements still may not be requested.
    FormDismissed,
};

// The consent platform on this machine, as the service "consent". The setting CONSENT_PATH picks
// the start-up path by name ("not-required" unless set); told to fail, the update and form loads
// fail. Callbacks
// come on a worker of the job pool, as the real platform's may. Any thread.
class LocalConsentSdk final : public IConsentSdk {
public:
    static constexpr const char* SERVICE_NAME = "consent";
    static constexpr const char* PATH_SETTING = "CONSENT_PATH";
    static constexpr const char* DEFAULT_PATH = "not-required";

    static LocalConsentSdk& Instance();

    void Update(const ConsentRequestParameters& request, FormCallback updated) override;
    ConsentStatus GetConsentStatus() const override;
    bool CanRequestAds() const override;
    bool IsConsentFormAvailable() const override;
    void Reset() override;
    void LoadAndShowConsentFormIfRequired(FormCallback dismissed) override;
    void LoadForm(FormCallback loaded) override;
    void ShowPrivacyOptionsForm(FormCallback dismissed) override;

    Analytics::ServiceStandIn& StandIn() { return _standIn; }
    // A test's path in place of the setting's.
    void SetPath(ConsentPath path);
    ConsentPath Path() const;
    // Tests only: the setting's path, nothing asked yet, answers at once on the main thread.
    void ResetForTests();

    static const char* PathName(ConsentPath path);
    static std::optional<ConsentPath> PathFromName(std::string_view name);
    static void RegisterSettings();

private:
    LocalConsentSdk();
    friend class Plumwick::OutsideServices;
    void SetState(ConsentStatus status, bool canRequestAds);

    Analytics::ServiceStandIn _standIn{SERVICE_NAME};
    mutable std::mutex _mutex;
    std::optional<ConsentPath> _path;
    ConsentStatus _status = ConsentStatus::Unknown;
    bool _canRequestAds = false;
};

}  // namespace Plumwick::Ads
