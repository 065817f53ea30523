#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Coloured balls: a tap makes one the ball the phone's tilt pushes. Run into a ball of its colour,
// both burst; into another colour, every ball drops away and comes back to its start.
class Level170 final : public MainLevelBase {
public:
    static constexpr float BURST_DELAY_SECONDS = 0.8f;
    static constexpr float VANISH_DELAY_SECONDS = 0.5f;
    static constexpr float RESET_PAUSE_SECONDS = 0.2f;

    // When the failure's reset runs, after the contact: the last of the `others` drops has ended.
    static float ResetDelay(int others, float dropDelayMin, float dropDelayStep, float dropDuration);

    std::vector<Engine::Ref<Tools::Toucher>> ballTouchers;
    float dropDistance = 6.0f;
    float dropDuration = 0.4f;
    float dropDelayMin = 0.3f;
    float dropDelayStep = 0.1f;

    // The ball the tilt pushes, or none.
    Engine::SceneObject* ActiveBall() const { return activeBall.Get(); }
    bool IsResetting() const { return isResetting; }

protected:
    void Start() override;

private:
    static void SetGyroEnabled(Engine::SceneObject& go, bool enabled);
    void OnBallTouch(Tools::Toucher& ballToucher);
    void SetActiveBall(Engine::SceneObject* ball);
    void ScaleBall(Engine::SceneObject& ball);
    void OnBallTriggerEnter(Tools::TriggerEmitter& ballTrigger, Engine::Collider2D& col);
    static bool IsSameColor(const Engine::SceneObject& ball1, const Engine::SceneObject& ball2);
    void DropBall(Tools::Toucher& ballToucher);
    void ResetLevel();
    void CheckWin();

    Engine::Ref<Engine::SceneObject> activeBall;
    std::vector<glm::vec3> initialPositions;
    glm::vec3 initialScale{1.0f};
    bool isResetting = false;
};

}  // namespace Plumwick::Levels
