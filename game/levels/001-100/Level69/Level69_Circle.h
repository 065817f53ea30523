#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Rigidbody2D;
}

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

class Level69;

// A balloon of level 69: dragged about, popped by the tip of the needle shot last.
class Level69_Circle final : public Engine::Component {
public:
    // Game seconds from the pop until the balloon's object goes.
    static constexpr float HIDE_AFTER_SECONDS = 1.0f;

    Engine::Ref<Tools::Dragger> circleDragger;
    Engine::Ref<Tools::TriggerEmitter> circleTE;
    Engine::Ref<Engine::SceneObject> explosionEffect;
    Engine::Ref<Engine::SceneObject> circleView;

    Tools::Dragger* CircleDragger() const;
    Tools::TriggerEmitter* CircleTE() const;
    Engine::Rigidbody2D* CircleRigidbody2D() const;
    bool IsExploded() const { return _isExploded; }

    void Initialize(Level69& level) { levelBase = &level; }
    void ExplodeCircle();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    Engine::Ref<Level69> levelBase;
    bool _isExploded = false;
};

}  // namespace Plumwick::Levels
