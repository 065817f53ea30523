#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/Task.h"
#include "engine/input/InputSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "tests/game/shell/UI/GameUITestScene.h"

namespace Plumwick::Testing::LevelMenu {

using Levels::LevelStatus;

// Statuses by level number (Locked where none is set), a reached level, and a level whose status
// read fails.
class FakeLevelSupplier final : public Levels::LevelSupplierBase {
public:
    FakeLevelSupplier() : LevelSupplierBase(nullptr, nullptr) {}

    std::map<int32_t, LevelStatus> statuses;
    int32_t reached = 1;
    std::optional<int32_t> failingLevel;
    std::vector<int32_t> statusReads;

    Engine::Task<int32_t> GetReachedLevelNoAsync() override { co_return reached; }
    Engine::Task<LevelStatus> GetLevelStatusAsync(int32_t levelNo) override {
        statusReads.push_back(levelNo);
        if (failingLevel == levelNo) {
            throw std::runtime_error("progression record unreadable");
        }
        const auto found = statuses.find(levelNo);
        co_return found != statuses.end() ? found->second : LevelStatus::Locked;
    }
    std::string GetLevelID(int32_t levelNo) const override { return std::to_string(levelNo); }
    int32_t GetLevelNo(const std::string& levelId) const override { return std::stoi(levelId); }
    void SendLevelStartEvent(int32_t /*levelNo*/) override {}

protected:
    std::string ConvertToLevelID(int32_t levelNo) const override { return std::to_string(levelNo); }
    void SendLevelCompleteEvent(int32_t /*levelNo*/) override {}
    void SendLevelSkipEvent(int32_t /*levelNo*/) override {}
    void SendUseHintEvent(int32_t /*levelNo*/, int32_t /*hintNo*/, bool /*isFromHintPanel*/) override {}
};

// Records what the menu asks of the level flow, in order.
class FakeLevelManager final : public Levels::LevelManager {
public:
    FakeLevelSupplier* supplier = nullptr;
    int32_t total = 300;
    bool failStart = false;
    std::vector<std::string> calls;

    Engine::Task<bool> StartLevelAsync(int32_t levelNo) override {
        calls.push_back("start " + std::to_string(levelNo));
        if (failStart) {
            throw std::runtime_error("level scene missing");
        }
        co_return true;
    }
    Engine::Task<> UnloadLevelSceneAsync() override {
        calls.push_back("unload");
        co_return;
    }
    int32_t TotalLevelCount() const override { return total; }
    Levels::LevelSupplierBase* CurrentLevelSupplier() override { return supplier; }
};

// The UI manager with a service locator around it that holds the fake level flow.
class LevelMenuScene {
public:
    LevelMenuScene() {
        Engine::SceneObject& object = Engine::SceneObject::Create("GameServices");
        services = &object.AddComponent<GameServices>();
        services->_uiManager = ui.manager;
        levelManager = &object.AddComponent<FakeLevelManager>();
        levelManager->supplier = &supplier;
        services->_levelManager = levelManager;
    }

    static glm::vec2 CentreOf(const Engine::RectTransform& rect, glm::vec2 along = {0.5f, 0.5f}) {
        const auto corners = rect.GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * along.x,
                corners[0].y + (corners[2].y - corners[0].y) * along.y};
    }

    // The first object of that name under `root`, inactive ones included.
    static Engine::RectTransform* FindRect(const Engine::SceneObject& root, const std::string& name) {
        for (Engine::RectTransform* rect : root.GetComponentsInChildren<Engine::RectTransform>(true)) {
            if (rect->GetSceneObject().Name() == name) {
                return rect;
            }
        }
        return nullptr;
    }

    // Presses at `from`, moves to `begin` (past the drag threshold, so the drag begins there), then
    // on to `to` in steps, and lifts.
    void Drag(glm::vec2 from, glm::vec2 begin, glm::vec2 to, int steps = 8) {
        Engine::InputSource::TouchDown(FINGER, from);
        ui.engine.Frame();
        Engine::InputSource::TouchMove(FINGER, begin);
        ui.engine.Frame();
        Drag(begin, to, steps, false);
    }

    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8, bool press = true) {
        if (press) {
            Engine::InputSource::TouchDown(FINGER, from);
            ui.engine.Frame();
        }
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Engine::InputSource::TouchMove(FINGER, from + (to - from) * t);
            ui.engine.Frame();
        }
        Engine::InputSource::TouchUp(FINGER, to);
        ui.engine.Frame();
    }

    void Frames(int count) { ui.engine.Frames(count); }

    // Outlives the engine, which may still ask the manager for it while shutting down.
    FakeLevelSupplier supplier;
    GameUI::GameUITestScene ui;
    GameServices* services = nullptr;
    FakeLevelManager* levelManager = nullptr;

private:
    static constexpr int64_t FINGER = 7;
};

}  // namespace Plumwick::Testing::LevelMenu
