#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "core/EventBus/EventBus.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/UI/NavigationService.h"
#include "tests/game/shell/UI/GameUITestScene.h"

namespace Plumwick::Testing::GameUI {

// A level manager that records what the screens ask of it.
class FakeLevelManager final : public Levels::LevelManager {
public:
    int32_t reachedLevel = 7;
    int startLatestReachedLevelCalls = 0;
    int startNextLevelCalls = 0;

    void StartLatestReachedLevel() override { ++startLatestReachedLevelCalls; }
    Engine::Task<> StartNextLevelAsync() override {
        ++startNextLevelCalls;
        return Engine::Task<>::CompletedTask();
    }
    Engine::Task<int32_t> GetReachedLevelNoAsync() override {
        return Engine::Task<int32_t>::FromResult(reachedLevel);
    }
    void SetCurrentLevel(int32_t levelNo) { _currentLevelId = levelNo; }
};

// Counts one event type on the bus while it lives.
template <class TEvent>
class EventCounter final {
public:
    EventCounter()
        : _token(
              KerboStudio::Core::Messaging::EventBus::Subscribe<TEvent>([this](const TEvent&) { ++count; })) {
    }
    ~EventCounter() { KerboStudio::Core::Messaging::EventBus::Unsubscribe(_token); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    KerboStudio::Core::Messaging::EventToken<TEvent> _token;
};

// The game's UI manager with a service locator around it: the fake level manager and the
// navigation service, as the home scene wires them.
class ShellScreensScene : public GameUITestScene {
public:
    ShellScreensScene() {
        Engine::SceneObject& servicesObject = Engine::SceneObject::Create("GameServices");
        services = &servicesObject.AddComponent<GameServices>();
        levelManager = &servicesObject.AddComponent<FakeLevelManager>();
        navigation = &servicesObject.AddComponent<NavigationService>();
        services->_uiManager = manager;
        services->_levelManager = levelManager;
        services->navigationService = navigation;
    }

    ~ShellScreensScene() {
        Levels::SceneTransitionManager::ForgetLevelScene();
        Levels::LevelManager::SetSuccessScreenOpen(false);
    }

    // Steps frames for `seconds` of game time.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 100.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine.Frame();
        }
    }

    // A tap in the middle of the named object under `root`.
    void TapOn(const Engine::Component& root, const std::string& path) {
        Engine::Transform* target = root.GetTransform().Find(path);
        ASSERT_NE(target, nullptr) << path;
        Tap(CentreOf(*target));
    }

    static glm::vec2 CentreOf(const Engine::Transform& target) {
        const auto corners = target.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        return glm::vec2((corners[0] + corners[2]) * 0.5f);
    }

    GameServices* services = nullptr;
    FakeLevelManager* levelManager = nullptr;
    NavigationService* navigation = nullptr;
};

}  // namespace Plumwick::Testing::GameUI
