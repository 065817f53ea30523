/*
 * Declares the level in which a ball switches cells, with the references and settings a scene
 * fills in and the private state of a running game. The scene sets the public fields before Start,
 * which reads them to prepare the ball and the cells. From then on entries arrive through
 * OnCellEntered, and HasWon reports the result.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class PhysicsMaterial2D;
class Rigidbody2D;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball rolled by the scene toggles every cell it enters; all cells at their targets win.
class Level86 final : public MainLevelBase {
public:
    // One switchable field of the board. It is solved while isOn equals targetOn, so a cell whose
    // target is off must be left dark or be toggled an even number of times.
    struct Cell {
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Tools::AutoColorTween> ColorTween;
        Engine::Ref<Tools::AutoColorTween> RingColorTween;
        Engine::Ref<AnimationTrigger> RingTrigger;
        bool targetOn = false;
        bool isOn = false;
    };

    Engine::Ref<Engine::Rigidbody2D> ballRigidbody;
    Engine::Ref<Engine::Collider2D> ballCollider;
    Engine::Ref<Engine::Transform> ballRoot;
    Engine::Ref<Tools::TraceMaker> ballTrace;
    Engine::Ref<Tools::AutoColorTween> ballColorTween;
    std::vector<Engine::Ref<AnimationTrigger>> ballAnimationTriggers;
    // Shared ownership; Start puts it on the ball's collider, and a null pointer leaves the
    // collider's own material alone.
    std::shared_ptr<Engine::PhysicsMaterial2D> ballRigidMaterial;
    // Settings of the editor's keyboard stand-in for tilting; the device build never reads them.
    float gravityStrength = 18.0f;
    float gravitySmooth = 10.0f;
    float editorInputMultiplier = 1.0f;
    bool invertTiltX = false;
    bool invertTiltY = false;
    bool clampTilt = true;
    float maxTilt = 0.9f;
    float inputDeadZone = 0.06f;
    float maxSpeed = 12.0f;
    float idleSlowdownLerp = 3.5f;
    std::vector<Cell> cells;
    Engine::Color offColor{0.09019608f, 0.29411766f, 0.35686275f, 1.0f};
    Engine::Color onColor{0.02745098f, 0.6901961f, 0.89411765f, 1.0f};
    Engine::Color winGreen{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    Engine::Color winDark{0.011764706f, 0.34901962f, 0.20392157f, 1.0f};
    float colorTweenDur = 0.12f;
    // Seconds during which a cell ignores further entries after a toggle, so a ball jittering on
    // its edge does not flicker it.
    float toggleCooldown = 0.1f;
    float winColorDelay = 1.0f;
    float winDelay = 1.0f;
    std::string ballTag = "Ball";
    std::string switch_On_SFX;
    std::string switch_Off_SFX;

    // A collider entering cell `index`: the same path the cell's emitter takes.
    void OnCellEntered(size_t index, Engine::Collider2D& other);
    // True from the moment the last cell matches, before the win delays have passed.
    bool HasWon() const { return _hasWon; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Toggle(Cell& cell);
    void CheckWin();
    void RunWin();

    bool _hasWon = false;
    // Indices of cells that were just toggled; a timer started with each toggle removes its index
    // again.
    std::set<size_t> _cooldownCells;
    Engine::Tween _winTween;
    glm::vec2 _smoothedGravityDir{0.0f};
};

}  // namespace Plumwick::Levels
