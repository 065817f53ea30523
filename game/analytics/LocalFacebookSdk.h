#pragma once

#include <atomic>
#include <functional>

#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace Plumwick::Analytics {

// The social SDK as the game calls it. Any thread.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `initialized` is called once the initialisation has finished, well or not; `hideApp` whenever
    // the SDK covers (false) or uncovers (true) the game.
    virtual void Init(std::function<void()> initialized, std::function<void(bool)> hideApp) = 0;
    virtual void ActivateApp() = 0;
};

// The social SDK on this machine, as the service "social-sdk": records each initialisation and app
// activation. Told to fail, an initialisation finishes without initialising. Any thread.
class LocalFacebookSdk final : public IFacebookSdk {
public:
    static constexpr const char* SERVICE_NAME = "social-sdk";

    static LocalFacebookSdk& Instance();

    bool IsInitialized() const override { return _initialized.load(); }
    void Init(std::function<void()> initialized, std::function<void(bool)> hideApp) override;
    void ActivateApp() override;

    ServiceStandIn& StandIn() { return _standIn; }
    // Tests only: not initialised, the stand-in's controls reset.
    void ResetForTests();

private:
    LocalFacebookSdk() = default;
    friend class Plumwick::OutsideServices;

    std::atomic<bool> _initialized{false};
    ServiceStandIn _standIn{SERVICE_NAME};
};

}  // namespace Plumwick::Analytics
