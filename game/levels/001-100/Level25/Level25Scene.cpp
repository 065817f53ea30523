/*
 * Builds the brightness level's scene: a question, a brightness reader, a bulb drawn from simple
 * shapes, and the level component that ties them together. The level object comes last because its
 * setup takes pointers to the components made before it. During play the level shifts the starting
 * colour of the bulb's tween, and the same tween is registered for the success colouring.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/ui/UIText.h"
#include "game/levels/001-100/Level25/Level25.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/BrightnessReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Between the level's dark and light question colours, so that either reads on it.
const Engine::Color BACKGROUND{0.62f, 0.65f, 0.70f, 1.0f};

// Centre of the glass; the neck and the base are placed from it and the diameter, so changing
// either moves the whole bulb.
constexpr float BULB_Y = 0.2f;
constexpr float BULB_DIAMETER = 2.6f;

}  // namespace

void BuildLevel25Scene(Engine::Scene&) {
    SceneBuilder::Camera(BACKGROUND);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    // The level picks the opening text from the brightness it finds.
    question.initializeOnStart = false;

    SceneBuilder reader = SceneBuilder::Object("BrightnessReader").With<::BrightnessReader>();

    // A light bulb whose glass takes the level's tint; it lights up yellow on the win.
    SceneBuilder bulb = SceneBuilder::Object("Bulb")
                            .At(0.0f, BULB_Y)
                            .Scale(BULB_DIAMETER, BULB_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(2)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.targetColor = Palette::YELLOW;
                                tween.duration = 0.5f;
                            });
    // Centred on the lower edge of the glass, 0.2 - 1.3 = -1.1, and ordered behind it so that the
    // glass covers the overlap.
    SceneBuilder::Object("BulbNeck")
        .At(0.0f, BULB_Y - BULB_DIAMETER * 0.5f)
        .Scale(1.0f, 0.5f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1);
    // Three stacked strips, each 0.22 lower and 0.12 narrower than the one before: centres at
    // -1.45, -1.67 and -1.89, widths 1.0, 0.88 and 0.76.
    for (int i = 0; i < 3; ++i) {
        SceneBuilder::Object("BulbBase" + std::to_string(i + 1))
            .At(0.0f, BULB_Y - BULB_DIAMETER * 0.5f - 0.35f - 0.22f * static_cast<float>(i))
            .Scale(1.0f - 0.12f * static_cast<float>(i), 0.16f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.5f})
            .Order(3);
    }

    // The lambda captures the local builders by reference, so it is only valid while this function
    // runs.
    SceneBuilder::Object("Level25").With<Level25>([&](Level25& level) {
        level.brightnessReader = &reader.Get<::BrightnessReader>();
        level.questionText = question.GetSceneObject().GetComponent<Engine::UIText>();
        level.levelText = &question;
        level.levelColor = &bulb.Get<Tools::AutoColorTween>();
        level.AddColorItemOnSuccess(&bulb.Get<Tools::AutoColorTween>());
        level.SetLevelTextColor(Palette::INK);
    });
}

}  // namespace Plumwick::Levels
