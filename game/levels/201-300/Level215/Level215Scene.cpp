/*
 * Builds the level's scene in code and hands the level its references: camera, question and sound
 * first, then the level object, then the two shapes with their outlines. The heights chosen here
 * fix the ball's travel, because the level reads both positions when it starts.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level215/Level215.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The ball travels from -2.6 to 1.5, which is 4.1 units, so half a lift puts it at -0.55.
constexpr float BALL_Y = -2.6f;
constexpr float BALL_SIZE = 0.8f;
constexpr float BOX_Y = 1.5f;
constexpr float BOX_SIZE = 1.6f;

// A shape at height `y` with an outline of the same shape behind it that swells out of it and
// fades.
Engine::SceneObject& BuildShape(const std::string& name, float y, float size, Engine::SpriteShape kind,
                                const Engine::Color& color, int order,
                                Engine::Ref<AnimationTrigger>& outline) {
    SceneBuilder shape =
        SceneBuilder::Object(name).At(0.0f, y).Scale(size, size).Shape(kind, color).Order(order);
    // As a child the outline follows its shape when the level moves it. It starts at alpha 0, so
    // it stays unseen until triggered.
    outline = &shape.Child(name + "Outline")
                   .Shape(kind, Palette::Faded(color, 0.0f))
                   .Order(order - 1)
                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                       trigger.animationParams = Kit::SwellAndFade(1.4f, 0.4f);
                   })
                   .Get<AnimationTrigger>();
    return shape.Object();
}

}  // namespace

// A ball low on the screen and a box high above it.
void BuildLevel215Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name has to match the default of the level's attachSFX, which is what the lock plays.
    SceneBuilder::Sound("215_Splat_Cartoon",
                        {Engine::SoundSynthesizer::Sweep(520.0f, 140.0f, 0.18f, Engine::Waveform::Triangle)});

    // The level comes first because BuildShape writes each outline straight into one of its
    // fields.
    Level215& level = SceneBuilder::Object("Level215").With<Level215>().Get<Level215>();
    level._box = &BuildShape("Box", BOX_Y, BOX_SIZE, Engine::SpriteShape::RoundedRect, Palette::ORANGE, 2,
                             level._boxOutlineAnimation);
    // Order 4 puts the ball and its outline at 3 in front of the box at 2, so the ball stays
    // visible when they meet.
    level._ball = &BuildShape("Ball", BALL_Y, BALL_SIZE, Engine::SpriteShape::Circle, Palette::BLUE, 4,
                              level._ballOutlineAnimation);
}

}  // namespace Plumwick::Levels
