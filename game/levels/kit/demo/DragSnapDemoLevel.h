#pragma once

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Scene;
}

namespace Plumwick::Tools {
class Snapper;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels::Kit {

// A demonstration of the drag tools: drag the key onto the lock; the snap wins.
class DragSnapDemoLevel final : public MainLevelBase {
public:
    Engine::Ref<Tools::Snapper> keySnapper;
    Engine::Ref<Tools::TriggerEmitter> lockEmitter;

    // The scene: a camera, the lock at the top, the key at the bottom and this level component.
    static void BuildScene(Engine::Scene& scene);

protected:
    void Start() override;

private:
    void OnKeySnapped(Tools::TriggerEmitter& target);
};

}  // namespace Plumwick::Levels::Kit
