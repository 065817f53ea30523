#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

namespace Plumwick::Ads {

// What the consent layer asks of the IP-geolocation service: one request, answered as the HTTP
// response it got (or the failure that kept it from getting one). Main thread.
class IIpGeolocation {
public:
    virtual ~IIpGeolocation() = default;
    virtual Engine::Task<Engine::HttpResponse> SendAsync(Engine::HttpRequest request) = 0;
};

// The service at the address it is given, through the engine's HTTP client (certificates checked).
class HttpIpGeolocation final : public IIpGeolocation {
public:
    Engine::Task<Engine::HttpResponse> SendAsync(Engine::HttpRequest request) override;
};

// The service in use: the stand-in while the address setting keeps its placeholder, which names
// no service; else the service at that address.
IIpGeolocation& IpGeolocation();

}  // namespace Plumwick::Ads
