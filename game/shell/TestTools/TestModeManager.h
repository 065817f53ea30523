#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Plumwick {

// Hides the test canvas when it starts: the test buttons stay hidden until something shows them.
class TestModeManager final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> testModeCanvas;

protected:
    void Start() override;
};

}  // namespace Plumwick
