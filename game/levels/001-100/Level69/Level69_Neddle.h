#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

class Level69;

// A needle of level 69: one shot moves it a fixed way at its speed unless a blocking needle is
// still there; a shot that hits nothing jumps back to its start.
class Level69_Neddle final : public Engine::Component {
public:
    // Seconds of the fade of a used-up needle.
    static constexpr float FADE_SECONDS = 0.5f;

    Engine::Ref<Tools::Toucher> needleToucher;
    Engine::Ref<Engine::Collider2D> needleTipCollider;
    Engine::Ref<Engine::SpriteRenderer> needleSpriteRenderer;
    std::vector<Engine::Ref<Level69_Neddle>> blockingNeedles;
    glm::vec2 movingDistance{0.0f};
    float movingSpeed = 1.0f;

    Tools::Toucher* NeedleToucher() const;
    Engine::Collider2D* NeedleTipCollider() const;
    bool IsNeedleMoved() const { return _isNeedleMoved; }
    const glm::vec3& OriginalPosition() const { return originalPosition; }

    void Initialize(Level69& level);
    bool CanMoveNeddle() const;
    void MoveNeddle(std::function<void()> onFinished);
    void StopNiddle();
    void UpdateOriginalPosition();
    void ResetBlockingNeedles() { blockingNeedles.clear(); }
    void ShakeNeedle();

private:
    void RunFinished();

    glm::vec3 originalPosition{0.0f};
    Engine::Ref<Level69> levelBase;
    std::function<void()> onMovementFinished;
    bool _isNeedleMoved = false;
};

}  // namespace Plumwick::Levels
