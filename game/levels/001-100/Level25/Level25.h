#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/MainLevelBase.h"

class BrightnessReader;
class LevelText;

namespace Engine {
class UIText;
}

namespace Plumwick::Levels {

// Change the phone's screen brightness: from a dark start turn it up, from a bright start turn it
// down, past a margin; the tinted element follows the change on the way.
class Level25 final : public MainLevelBase {
public:
    enum class BrightnessMode { Dark = 0, Light = 1 };

    // How far the brightness has to move past the start's side of the middle.
    static constexpr float DARK_TARGET = 0.55f;
    static constexpr float LIGHT_TARGET = 0.45f;

    Engine::Ref<::BrightnessReader> brightnessReader;
    BrightnessMode brightnessMode = BrightnessMode::Dark;
    Engine::Ref<Engine::UIText> questionText;
    // Texts: 0 for a dark start, 2 for a bright one, 1 once solved.
    Engine::Ref<::LevelText> levelText;
    Engine::Ref<Tools::AutoColorTween> levelColor;
    Engine::Color darkColor{0.2509804f, 0.3019608f, 0.34901962f, 1.0f};
    Engine::Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color normalColor{0.53333336f, 0.5529412f, 0.5921569f, 1.0f};
    Engine::Color startColor;
    float startBrightness = 0.5f;
    float requiredBrightness = 0.5f;

    // A start at or below the middle is a dark one.
    static BrightnessMode ModeFor(float startBrightness) {
        return startBrightness <= 0.5f ? BrightnessMode::Dark : BrightnessMode::Light;
    }
    static float RequiredBrightnessFor(BrightnessMode mode) {
        return mode == BrightnessMode::Dark ? DARK_TARGET : LIGHT_TARGET;
    }
    static bool HasReached(BrightnessMode mode, float brightness, float required) {
        return mode == BrightnessMode::Light ? brightness <= required : brightness >= required;
    }
    // From `from` at no change to `normal` at a change of 0.5 or more.
    static Engine::Color TintFor(const Engine::Color& from, const Engine::Color& normal,
                                 float startBrightness, float brightness);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Plumwick::Levels
