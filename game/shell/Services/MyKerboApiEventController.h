#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/common/Events/LevelCompletedEvent.h"

// Forwards level completions and the rewarded-advertisement count to the backend's progress
// service while enabled; never waits for the backend.
class MyKerboApiEventController final : public Engine::Component {
protected:
    void OnEnable() override;

private:
    // The level manager's current level is sent; the event's own number is not read.
    void OnLevelCompleted(const Plumwick::GameEvents::Gameplay::LevelCompletedEvent& gameEvent);
    static void OnWatchedRewardedCountChanged(int count);
};
