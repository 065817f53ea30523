#include "game/levels/201-300/Level215/Level215Scene.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level215/Level215.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/shell/Localization/LevelText.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BALL_Y = -2.6f;
constexpr float BALL_SIZE = 0.8f;
constexpr float BOX_Y = 2.0f;
constexpr float BOX_SIZE = 1.6f;

// A shape with an outline of the same shape behind it that swells out of it and fades.
AnimationTrigger& WithOutline(SceneBuilder& shape, const std::string& name, Engine::SpriteShape kind,
                              const Engine::Color& color) {
    return shape.Child(name + "Outline")
        .Shape(kind, Palette::Faded(color, 0.0f))
        .Order(1)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.4f, 0.4f); })
        .Get<AnimationTrigger>();
}

}  // namespace

// A ball low on the screen and an open box high above it.
void BuildLevel215Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("215_Splat_Cartoon",
                        {Engine::SoundSynthesizer::Sweep(520.0f, 140.0f, 0.18f, Engine::Waveform::Triangle)});

    Level215& level = SceneBuilder::Object("Level215").With<Level215>().Get<Level215>();
    SceneBuilder box = SceneBuilder::Object("Box")
                           .At(0.0f, BOX_Y)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE)
                           .Order(2);
    level._boxOutlineAnimation = &WithOutline(box, "Box", Engine::SpriteShape::RoundedRect, Palette::ORANGE);
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(0.0f, BALL_Y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(4);
    level._ballOutlineAnimation = &WithOutline(ball, "Ball", Engine::SpriteShape::Circle, Palette::BLUE);
    level._ball = &ball.Object();
    level._box = &box.Object();
}

}  // namespace Plumwick::Levels
