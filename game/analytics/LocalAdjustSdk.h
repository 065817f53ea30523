#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "game/analytics/AdjustSdk.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace Plumwick::Analytics {

// The attribution SDK on this machine, as the service "attribution": records its start, the end of
// the first-session delay and each tracked event (tokens and ids only as their presence). The
// install's attribution (organic unless a test sets another) becomes known once the first session
// has gone out: at the start, or at the end of the first-session delay when one was asked for; the
// attribution-changed callback then gets it. The ad id and the advertising id are random ids kept
// in the data folder, so they stay the same across runs. Told to fail, tracking raises and both ids
// answer empty. Any thread.
class LocalAdjustSdk final : public IAdjustSdk {
public:
    static constexpr const char* SERVICE_NAME = "attribution";
    static constexpr const char* AD_ID_FILE_NAME = "attribution-adid";
    static constexpr const char* ADVERTISING_ID_FILE_NAME = "advertising-id";

    static LocalAdjustSdk& Instance();

    void InitSdk(AdjustConfig config) override;
    void EndFirstSessionDelay() override;
    void GetAttribution(std::function<void(std::optional<AdjustAttribution>)> answer) override;
    void GetAdid(std::function<void(std::string)> answer) override;
    void GetGoogleAdId(std::function<void(std::string)> answer) override;
    void TrackEvent(const AdjustEvent& event) override;
    void AddGlobalPartnerParameter(std::string key, std::string value) override;

    // The attribution this install has; set after the first session, it is delivered as a change.
    void SetAttribution(std::optional<AdjustAttribution> attribution);
    static AdjustAttribution OrganicAttribution();
    bool IsStarted() const;
    bool IsFirstSessionSent() const;

    ServiceStandIn& StandIn() { return _standIn; }
    // Tests only: not started, organic, the stand-in's controls reset.
    void ResetForTests();

private:
    LocalAdjustSdk();
    friend class Plumwick::OutsideServices;
    void SendFirstSession(std::unique_lock<std::mutex> lock);
    void AnswerId(const char* fileName, std::function<void(std::string)> answer);

    mutable std::mutex _mutex;
    bool _started = false;
    bool _firstSessionSent = false;
    std::function<void(const AdjustAttribution&)> _attributionChanged;
    std::optional<AdjustAttribution> _attribution;
    ServiceStandIn _standIn{SERVICE_NAME};
};

}  // namespace Plumwick::Analytics
