#pragma once

#include <atomic>
#include <memory>

namespace Engine {

// Whether the device has a network it could reach the internet through. It says nothing about
// whether a server answers: callers that need to know probe one.
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool IsReachable() const = 0;

    // The backend in use: one installed here, else the device backend's (Device::Backend()), else
    // the desktop one. Main thread.
    static const NetworkReachability& Current();
    static bool IsInternetReachable() { return Current().IsReachable(); }
    // nullptr goes back to the device's backend (the desktop one outside a run).
    static void Install(std::shared_ptr<const NetworkReachability> backend);
};

// Reachable while a network interface other than loopback is up and has an address.
class DesktopNetworkReachability final : public NetworkReachability {
public:
    bool IsReachable() const override;
};

// A flag that tests set.
class ScriptedNetworkReachability final : public NetworkReachability {
public:
    explicit ScriptedNetworkReachability(bool reachable = true) : _reachable(reachable) {}
    bool IsReachable() const override { return _reachable.load(); }
    void SetReachable(bool reachable) { _reachable.store(reachable); }

private:
    std::atomic<bool> _reachable;
};

}  // namespace Engine
