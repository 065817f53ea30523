#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/Events/LevelCompletedEvent.h"

namespace Plumwick {

// Decides when to ask for a rating: after a completed level that the remote list names, until the
// game is rated.
class RateUsManager final : public Engine::Component {
public:
    static constexpr const char* SCRIPT_NAME = "RateUsManager";
    // Seconds of unscaled time the show routine waits for the UI manager.
    static constexpr float UI_MANAGER_WAIT_TIMEOUT = 2.0f;

    RateUsManager() = default;
    RateUsManager(const RateUsManager&) = default;

    // False once rated, else whether the level is in the remote list. Never fails: an error is
    // logged and answers false.
    Engine::Task<bool> ShouldShowRateUsPopupAsync(int levelNo);

    bool IsShowingInProgress() const { return _isShowingInProgress; }
    bool HasShowRoutine() const { return static_cast<bool>(_showRoutine); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelCompleted(const GameEvents::Gameplay::LevelCompletedEvent& levelCompleted);
    Engine::Task<> HandleLevelCompletedAsync(int levelNo);
    Engine::Routine ShowRoutine();
    void EndShow();

    Engine::RoutineHandle _showRoutine;
    bool _isShowingInProgress = false;
};

}  // namespace Plumwick
