/*
 * Gives UI tests a running engine with the game's UI manager built and initialised, plus helpers
 * that wait for tasks and send touches and keys. Time advances in the helpers by whole frames, so
 * a test decides when the UI gets to react. Screen state is shared by the whole process, so it is
 * reset both before the manager is built and when the scene goes away.
 */
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/async/Task.h"
#include "engine/content/Addressables.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/UI/UIManager.h"
#include "game/shell/UI/GameUIBuilder.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing::GameUI {

// The game's UI manager as the home scene builds it, initialised, on a 1080x1920 screen.
class GameUITestScene {
public:
    // Half of the 1080x1920 screen in each direction.
    static constexpr glm::vec2 SCREEN_CENTRE{540.0f, 960.0f};

    GameUITestScene() : engine(Options()) {
        Engine::detail::ScreenControl::Reset();
        manager = &GameUIBuilder::Build(nullptr);
        manager->Init();
    }

    ~GameUITestScene() {
        // The destructor's body runs before the members are destroyed, so the engine still exists
        // during these resets.
        Engine::Addressables::ResetForTests();
        Engine::detail::ScreenControl::Reset();
    }

    // A copy would hold the same manager pointer beside a second engine, and its destructor would
    // repeat the process-wide resets.
    GameUITestScene(const GameUITestScene&) = delete;
    GameUITestScene& operator=(const GameUITestScene&) = delete;

    // Steps frames until the task ends (or the limit); the frames it took in `frames`.
    template <class T>
    T Await(Engine::Task<T> task, int* frames = nullptr, int limit = 30) {
        // A task that is already complete takes no frame and reports 0.
        int stepped = 0;
        while (!task.IsCompleted() && stepped < limit) {
            engine.Frame();
            ++stepped;
        }
        if (frames != nullptr) {
            *frames = stepped;
        }
        return task.Result();
    }

    // The home screen, shown, with a button in the middle of it that counts its clicks.
    HomeLayoutController& ShowHomeWithButton(int& clicks) {
        HomeLayoutController* home = Await(manager->HomeLayoutController());
        Await(home->SetActivationStateAsync(true));
        Engine::Transform& canvas = *home->GetTransform().Find("Canvas");
        Engine::RectTransform& rect = Engine::RectTransform::Create("TestButton", &canvas);
        rect.SetSizeDelta({400.0f, 400.0f});
        rect.GetSceneObject().AddComponent<Engine::Image>();
        // The listener holds a reference to the caller's counter, so the counter must live as long
        // as the button can be clicked.
        rect.GetSceneObject().AddComponent<Engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
        engine.Frame();
        return *home;
    }

    void Tap(glm::vec2 at = SCREEN_CENTRE) {
        // Press and release get a frame each, so the UI handles the press before the lift arrives.
        // Both use the same finger id, which makes them one touch.
        Engine::InputSource::TouchDown(FINGER, at);
        engine.Frame();
        Engine::InputSource::TouchUp(FINGER, at);
        engine.Frame();
    }

    void PressBack() {
        Engine::InputSource::KeyDown(Engine::KeyCode::Escape);
        engine.Frame();
        Engine::InputSource::KeyUp(Engine::KeyCode::Escape);
        engine.Frame();
    }

    HeadlessEngine engine;
    UIManager* manager = nullptr;

private:
    static constexpr int64_t FINGER = 5;

    static HeadlessEngine::Options Options() {
        HeadlessEngine::Options options;
        options.frameSeconds = 1.0 / 100.0;
        return options;
    }
};

}  // namespace Plumwick::Testing::GameUI
