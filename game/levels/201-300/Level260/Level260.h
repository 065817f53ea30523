#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Coloured balls dragged into an area, where they push each other apart and stay inside its
// rectangle; the boxes only sound. A drop that leaves one blue, three red and four turquoise balls
// in the area wins.
class Level260 final : public MainLevelBase {
public:
    enum class ColorType { Blue = 0, Red = 1, Turquoise = 2 };

    static constexpr const char* AREA_TAG = "CustomTag1";
    // Balls of each colour, in ColorType order, that win.
    static constexpr std::array<int, 3> WINNING_MIX{1, 3, 4};

    struct Ball {
        ColorType Color = ColorType::Blue;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        bool IsInside = false;
    };
    struct Box {
        ColorType Color = ColorType::Blue;
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
    };

    // Audio & Haptics
    std::string _blueBoxSFX = "2_Piano_Hit";
    std::string _redBoxSFX = "260_Red_Box_Sequence";
    std::string _turquoiseBoxSFX = "260_Teal_Box_Sequence";
    // Level Objects
    std::vector<Ball> _balls;
    std::vector<Box> _boxes;
    // Its bounds keep the balls in.
    Engine::Ref<Engine::Collider2D> _targetArea;
    // Custom Physics Settings: world units, and the push-apart rate per second.
    float _ballRadius = 0.5f;
    float _separationSpeed = 10.0f;

    // Whether balls inside the area in these numbers (ColorType order) win.
    static bool IsWinningMix(const std::array<int, 3>& inside);

protected:
    void Start() override;
    void Update() override;

private:
    void OnBallDragEnded(Ball& ball);
    void PlayBoxFeedback(ColorType color) const;
    void SeparateBalls();
    void KeepBallsInsideArea();
    bool CheckResult();
    void LevelComplete();
};

}  // namespace Plumwick::Levels
