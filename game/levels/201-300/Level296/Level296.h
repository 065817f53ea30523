#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Bars stretched by dragging: after each drop no bar may be shorter than its left neighbour or
// taller than its right one, or they all break and grow back. A strictly rising row whose last bar
// reaches far beyond the others wins.
class Level296 final : public MainLevelBase {
public:
    struct Bar {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::SpriteRenderer> BarRenderer;
        Engine::Ref<Engine::ParticleSystem> FailParticle;
        Engine::Ref<AnimationTrigger> AnimationTrigger;
        float currentHeight = 0.0f;
        float minHeight = 0.0f;
        float maxHeight = 0.0f;
        bool isDragging = false;
        float initialHeight = 0.0f;
        glm::vec3 initialPosition{0.0f};
        float initialParticleScaleX = 1.0f;
    };

    // Audio & Haptics
    std::string _breakSFX = "88_Break_Crack";
    std::string _dropSFX = "33_Slide_Set";
    std::vector<Bar> _bars;
    float _maxAllowedHeight = 5.0f;
    float _winHeightTolerance = 0.1f;
    float _rightmostTargetHeight = 25.0f;
    float _fadeInDuration = 0.5f;

    // A dropped bar breaks the row when it is below its left neighbour or above its right one.
    static bool BreaksOrder(const std::vector<float>& heights, size_t dropped);
    // Strictly rising, the last at least `target` - `tolerance`.
    static bool IsWon(const std::vector<float>& heights, float target, float tolerance);
    // The height limit of bar `index` of `count`.
    static float MaxHeightOf(size_t index, size_t count, float maxAllowed, float rightmostTarget);

    bool IsResetting() const { return _isResetting; }
    bool LevelCompleted() const { return _levelCompleted; }

protected:
    void Start() override;
    void Update() override;

private:
    float PointerWorldY() const;
    void OnPressed(size_t index);
    void OnReleased(size_t index);
    void ApplyHeight(Bar& bar, float height);
    std::vector<float> Heights() const;
    void CheckWin();
    Engine::Routine BreakSequence();

    Engine::Camera* _cam = nullptr;
    int _draggingIndex = -1;
    float _dragStartMouseY = 0.0f;
    float _dragStartHeight = 0.0f;
    bool _isResetting = false;
    bool _levelCompleted = false;
};

}  // namespace Plumwick::Levels
