#pragma once

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class Scene;
}  // namespace Engine

namespace Plumwick::Tools {
class ShakeDetector;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels::Kit {

// A demonstration of a sensor reader driving an object: every shake of the device wobbles the
// apple on its branch; after enough shakes it falls, and landing in the basket wins.
class ShakeDemoLevel final : public MainLevelBase {
public:
    Engine::Ref<Tools::ShakeDetector> shakeDetector;
    Engine::Ref<Engine::Rigidbody2D> appleBody;
    Engine::Ref<Tools::TriggerEmitter> basketEmitter;
    int shakesToDrop = 3;
    // How far one shake moves the apple sideways; the next shake swings it back.
    float wobble = 0.15f;

    int ShakeCount() const { return _shakeCount; }

    // The scene: a camera, the tree with its apple, the basket below, the detector and this level.
    static void BuildScene(Engine::Scene& scene);

protected:
    void Start() override;

private:
    void OnShake();
    void OnBasketEntered(Engine::Collider2D& other);

    int _shakeCount = 0;
};

}  // namespace Plumwick::Levels::Kit
