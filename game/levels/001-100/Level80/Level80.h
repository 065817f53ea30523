#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

class Level80_Ball;
class Level80_Box;

// Balls dragged into boxes until every box holds exactly its number; a black cover over a code
// picture fades once the tagged ball leaves it.
class Level80 final : public MainLevelBase {
public:
    static constexpr const char* COVER_TAG = "CustomTag2";

    std::vector<Engine::Ref<Level80_Box>> boxes;
    std::vector<Engine::Ref<Level80_Ball>> balls;
    Engine::Color winColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    // A ball entering it floats where it is.
    Engine::Ref<Tools::TriggerEmitter> ballsTriggerCollider;
    Engine::Ref<Engine::SpriteRenderer> qrCodeBlackFrontSpriteRenderer;
    Engine::Ref<Tools::TriggerEmitter> qrCodeTE;
    std::string subBassSFX;

    // A collider entering or leaving box `index`: the same path the box's emitter takes.
    void OnBoxEntered(size_t index, Engine::Collider2D& other);
    void OnBoxExited(size_t index, Engine::Collider2D& other);

protected:
    void Start() override;

private:
    Level80_Ball* BallOf(const Engine::Collider2D& collider) const;
    // Switches a ball's physics; the contacts the switch ends and reopens are not moves.
    void SwitchPhysics(Level80_Ball& ball, bool enable);
    void OnFreeAreaEntered(Engine::Collider2D& other);
    void OnCoverExited(Engine::Collider2D& other);
    void CheckWin();

    const Level80_Ball* _switchingBall = nullptr;
};

}  // namespace Plumwick::Levels
