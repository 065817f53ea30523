#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Balls inside the paint box take the colour of the tapped button, two primaries mixing; each
// platform wants a ball of the colour its name numbers.
class Level93 final : public MainLevelBase {
public:
    struct BallData {
        Engine::Ref<Tools::TriggerEmitter> _trigger;
        Engine::Ref<Tools::Dragger> _dragger;
        Engine::Ref<Engine::SpriteRenderer> _sprite;
        Engine::Ref<AnimationTrigger> _animTrigger;
        Engine::Ref<AnimationTrigger> _ringAnim;
        int _curColorNum = 0;
        Engine::Ref<Engine::Transform> _curTrigger;
    };

    static constexpr const char* PAINT_BOX_TAG = "CustomTag1";
    static constexpr const char* PLATFORM_TAG = "CustomTag2";
    // Where a placed ball sits on its platform.
    static constexpr float PLACED_LOCAL_Y = 0.32f;

    // The colour a ball of colour `current` takes from button `button`; none when it keeps its
    // colour (a primary painted with itself).
    static std::optional<int> PaintedColor(int current, int button);
    // An object's name read as a decimal number; 0 when it is not one.
    static int NumberOf(const std::string& name);

    std::vector<Engine::Ref<Engine::Transform>> _platforms;
    std::vector<Engine::Ref<Tools::Toucher>> _colorBtns;
    std::vector<BallData> _balls;
    std::vector<Engine::Color> _colors;
    std::vector<int> _ballInBox;
    std::string paint_Brush_SFX;
    std::string thud_Place_Set_SFX;

protected:
    void Start() override;

private:
    void OnBallEntered(size_t ball, Engine::Collider2D& other);
    void OnBallExited(size_t ball, Engine::Collider2D& other);
    void OnBallReleased(size_t ball);
    void OnPaintClicked(size_t button);
    void CheckWin();
};

}  // namespace Plumwick::Levels
