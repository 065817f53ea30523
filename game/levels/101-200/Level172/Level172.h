#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Counters switched on and off by taps; every tick steps each one that is on by its starting number.
// All reading 12 at the end of a tick wins; one passing 100 resets them all.
class Level172 final : public MainLevelBase {
public:
    static constexpr float TickInterval = 1.5f;
    static constexpr int WinTarget = 12;
    static constexpr int OverflowThreshold = 100;

    // One counter.
    struct ButtonSlot {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::TextRenderer> Label;
        Engine::Ref<Engine::SpriteRenderer> ButtonSprite;
        Engine::Ref<AnimationTrigger> RingAnimation;
        // The starting number and the step; 0 counts from the counter's 1-based place in the list.
        int DefaultValue = 0;
        int Value = 0;
        bool IsActive = false;
        glm::vec3 BaseScale{1.0f, 1.0f, 1.0f};
    };

    std::vector<ButtonSlot> buttonSlots;
    Engine::Ref<Tools::Toucher> resetButton;
    Engine::Color inactiveButtonColor;
    Engine::Color activeButtonColor;
    Engine::Color inactiveTextColor;
    Engine::Color activeTextColor;
    float colorTweenDuration = 0.2f;
    std::string counterHitSfx;
    std::string errorDudHitSfx;

    bool LevelEnded() const { return _levelEnded; }
    bool TickRunning() const { return _tickRunning; }
    // Ticks run so far, for watching the cadence.
    int TickCount() const { return _tickCount; }

protected:
    void Start() override;

private:
    void OnButtonClick(size_t index);
    void OnResetClick();
    void StartTick();
    void StopTick();
    void Tick();
    void ResetAll();
    void CheckWin();
    bool IsInitialState() const;
    void ApplyVisuals(const ButtonSlot& slot, bool instant) const;
    void ShowValue(const ButtonSlot& slot) const;
    void Pulse(Engine::Transform& transform, const glm::vec3& base, std::function<void()> onComplete);

    bool _levelEnded = false;
    bool _tickRunning = false;
    std::vector<bool> _slotAnimating;
    bool _resetAnimating = false;
    glm::vec3 _resetBaseScale{1.0f, 1.0f, 1.0f};
    int _tickCount = 0;
    Engine::RoutineHandle _tick;
};

}  // namespace Plumwick::Levels
