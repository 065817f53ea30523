#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class ColorDetectorReader;

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels {

// Show the camera something red, something blue and something yellow; each ticks its box.
class Level55 final : public MainLevelBase {
public:
    enum class ObjectColors { Black = 0, Red = 1, Yellow = 2, Blue = 3 };

    struct ColorBox {
        Engine::Ref<Engine::Transform> boxParent;
        // Transparent until the colour is shown.
        Engine::Ref<Engine::SpriteRenderer> boxCheckMarkSpriteRenderer;
        ObjectColors boxColor = ObjectColors::Black;
        bool isMade = false;
    };

    Engine::Ref<::ColorDetectorReader> colorDetector;
    ColorBox redColorBox;
    ColorBox blueColorBox;
    ColorBox yellowColorBox;
    std::string bellSFX;

protected:
    void Start() override;

private:
    void OnRed();
    void OnBlue();
    void OnYellow();
    void Mark(ColorBox& box);
};

}  // namespace Plumwick::Levels
