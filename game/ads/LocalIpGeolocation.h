#pragma once

#include "game/ads/IpGeolocation.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace Plumwick::Ads {

// The IP-geolocation service on this machine, as the service "geolocation": it answers every
// request with a JSON object of the settings GEO_COUNTRY and GEO_REGION ("US", "New York", a region
// without the do-not-sell control, unless set). Told to fail, no connection is made; told to throw,
// the request raises. Records name no address. Main thread.
class LocalIpGeolocation final : public IIpGeolocation {
public:
    static constexpr const char* SERVICE_NAME = "geolocation";
    static constexpr const char* COUNTRY_SETTING = "GEO_COUNTRY";
    static constexpr const char* REGION_SETTING = "GEO_REGION";
    static constexpr const char* DEFAULT_COUNTRY = "US";
    static constexpr const char* DEFAULT_REGION = "New York";

    static LocalIpGeolocation& Instance();

    Engine::Task<Engine::HttpResponse> SendAsync(Engine::HttpRequest request) override;

    Analytics::ServiceStandIn& StandIn() { return _standIn; }
    static void RegisterSettings();

private:
    LocalIpGeolocation();
    friend class Plumwick::OutsideServices;

    Analytics::ServiceStandIn _standIn{SERVICE_NAME};
};

}  // namespace Plumwick::Ads
