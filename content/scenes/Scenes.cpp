#include "content/scenes/Scenes.h"

#include "content/scenes/EngineShowcase.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Plumwick::Content {
namespace {

// Until the shell's start-up exists, the splash goes straight on to the engine showcase.
class ShowcaseLoader final : public Engine::Component {
protected:
    void Start() override {
        if (Engine::SceneManager::IsRegistered(EngineShowcase::NAME)) {
            Engine::SceneManager::LoadSceneAsync(EngineShowcase::NAME, Engine::LoadSceneMode::Single);
        }
    }
};

}  // namespace

void RegisterScenes() {
    // The first scene; the shell's start-up objects are added to it as they are built.
    Engine::SceneManager::RegisterScene(SPLASH_SCENE, "Splash", [](Engine::Scene&) {
        Engine::SceneObject::Create("ShowcaseLoader").AddComponent<ShowcaseLoader>();
    });
}

}  // namespace Plumwick::Content
