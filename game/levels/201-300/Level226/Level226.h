#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A shape dragged onto the question mark lets go of the finger and glides onto it: the right one
// stays and wins, a wrong one plays its animation and glides back to its start.
class Level226 final : public MainLevelBase {
public:
    static constexpr const char* RIGHT_SHAPE_TAG = "CustomTag1";

    Engine::Ref<Tools::TriggerEmitter> questionMark;
    std::vector<Engine::Ref<Tools::Dragger>> shapes;
    float moveSpeed = 1.5f;
    std::string moveWhooshShortSfx;

protected:
    void Start() override;

private:
    void OnQuestionMarkTriggerEnter(Engine::Collider2D& other);
    void GlideOntoQuestionMark(Tools::Dragger& shape, bool returns);
};

}  // namespace Plumwick::Levels
