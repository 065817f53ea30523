#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/JobPool.h"
#include "engine/async/Task.h"
#include "engine/input/InputSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Events/CoinCountChangedEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/SaveData/WalletSaveData.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/EconomyManager.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/game/common/SaveData/ShellSaveFixture.h"

namespace Plumwick::Testing::TestTools {

// The level flow as the tools call it: every call is recorded; a level load takes two frames.
class RecordingLevelManager final : public Levels::LevelManager {
public:
    std::vector<std::string> calls;

    Engine::Task<bool> StartLevelAsync(int32_t levelNo) override {
        calls.push_back("start " + std::to_string(levelNo));
        Engine::Task<> frames = Engine::DelayFrames(2);
        co_await frames;
        co_return true;
    }
    void FinishLevel(Levels::LevelFinishStatus status) override {
        calls.push_back("finish " + std::to_string(static_cast<int>(status)));
    }
    Engine::Task<> UnloadLevelSceneAsync() override {
        calls.push_back("unload");
        co_return;
    }
};

// The service locator with its records, coin cache, economy and a recording level manager, and
// an overlay canvas for the tools' buttons, pressed with the mouse.
class TestToolsFixture : public ShellSaveFixture {
protected:
    TestToolsFixture() {
        Engine::SceneObject& object = Engine::SceneObject::Create("GameServices");
        services = &object.AddComponent<GameServices>();
        saves =
            &Engine::SceneObject::Create("Saves", object.GetTransform()).AddComponent<SaveManagerService>();
        Await(saves->InitAsync(SceneSet(3)));
        data = &Engine::SceneObject::Create("Data", object.GetTransform()).AddComponent<DataManager>();
        economy = &Engine::SceneObject::Create("Economy", object.GetTransform())
                       .AddComponent<Economy::EconomyManager>();
        levels = &Engine::SceneObject::Create("Levels", object.GetTransform())
                      .AddComponent<RecordingLevelManager>();
        services->_saveManagerService = saves;
        services->_dataManager = data;
        services->_economyManager = economy;
        services->_levelManager = levels;
        SaveManagerService* savesHandle = saves;
        data->SetWalletProvider([savesHandle] { return savesHandle->GetWalletSaveData().get(); });
        economy->SetDataManager(data);
        Await(data->InitializeAsync());

        Engine::SceneObject& canvas = Engine::SceneObject::Create("ToolsCanvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>().SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
        canvas.AddComponent<Engine::GraphicRaycaster>();
        _canvas = &canvas.GetTransform();
        if (Engine::EventSystem::Current() == nullptr) {
            Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        }
    }

    // A 300x120 button at a point of the screen (pixels from the bottom left).
    Engine::Button& MakeButton(const std::string& name, glm::vec2 at) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, _canvas);
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta({300.0f, 120.0f});
        rect.GetSceneObject().AddComponent<Engine::Image>();
        return rect.GetSceneObject().AddComponent<Engine::Button>();
    }

    void Press(const Engine::Component& button) {
        const auto corners = button.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        const glm::vec2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        Engine::InputSource::MouseDown(0, at);
        _engine->Frame();
        Engine::InputSource::MouseUp(0, at);
        _engine->Frame();
    }

    void SetBalance(int32_t balance) { Await(data->SetCoinCountAsync(balance)); }
    int32_t StoredBalance() { return Await(saves->GetWalletSaveData()->GetCoinCountAsync()); }

    GameServices* services = nullptr;
    SaveManagerService* saves = nullptr;
    DataManager* data = nullptr;
    Economy::EconomyManager* economy = nullptr;
    RecordingLevelManager* levels = nullptr;

private:
    Engine::Transform* _canvas = nullptr;
};

}  // namespace Plumwick::Testing::TestTools
