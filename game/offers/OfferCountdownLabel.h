#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class UIText;
}  // namespace Engine

namespace Plumwick::Offers {

// A label that shows an offer window's time left as HH:MM:SS (hours not wrapped at a day), once a
// second while the window is open and the component enabled; "00:00:00" when it runs out, after
// which the offer's state change empties it. The two offers with windows derive from it.
class OfferCountdownLabel : public Engine::Component {
public:
    // Designer-set.
    Engine::Ref<Engine::UIText> timerText;

    // Whole hours (more digits past 99), minutes and seconds of the duration; 00:00:00 below zero.
    static std::string FormatHMS(std::chrono::seconds remaining);

    void Refresh();
    bool IsTicking() const { return _cancellationTokenSource.has_value(); }

protected:
    OfferCountdownLabel() = default;
    OfferCountdownLabel(const OfferCountdownLabel& other) : Component(other), timerText(other.timerText) {}

    void OnEnable() override;
    void OnDisable() override;

    virtual const char* ScriptName() const = 0;
    virtual Engine::Event<>& StateChanged() const = 0;
    virtual Engine::Task<bool> IsOfferActiveAsync() const = 0;
    virtual Engine::Task<std::chrono::seconds> GetRemainingOfferTimeAsync() const = 0;
    virtual void ReevaluateStateAndNotify() const = 0;
    // Whether a cancelled count writes its info line.
    virtual bool LogsCancellation() const { return false; }

private:
    Engine::Task<> RefreshAsync();
    Engine::Task<> Tick(Engine::CancellationToken token);
    void StopTimer();

    std::optional<Engine::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace Plumwick::Offers
