#include "content/scenes/Scenes.h"

#include "content/scenes/EngineShowcase.h"
#include "content/scenes/ScreenDemo.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Plumwick::Content {
namespace {

// Until the shell's start-up exists, the splash opens the screen demonstration, and the back key
// in the engine showcase (reached from the demo) returns to it.
class DemoNavigator final : public Engine::Component {
protected:
    void Start() override { Open(ScreenDemo::NAME); }

    void Update() override {
        const Engine::Scene* active = Engine::SceneManager::ActiveScene();
        if (Engine::Input::BackKeyDown() && active != nullptr && active->Name() == EngineShowcase::NAME) {
            Open(ScreenDemo::NAME);
        }
    }

private:
    static void Open(const char* name) {
        if (Engine::SceneManager::IsRegistered(name)) {
            Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Single);
        }
    }
};

}  // namespace

void RegisterScenes() {
    // The first scene; the shell's start-up objects are added to it as they are built.
    Engine::SceneManager::RegisterScene(SPLASH_SCENE, "Splash", [](Engine::Scene&) {
        Engine::SceneObject& navigator = Engine::SceneObject::Create("DemoNavigator");
        navigator.AddComponent<DemoNavigator>();
        Engine::DontDestroyOnLoad(navigator);
    });
}

}  // namespace Plumwick::Content
