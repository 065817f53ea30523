/*
 * Sets up a dark board with a muted question, a small circle and a hidden ring, and gives the
 * level its references to them. The level reads the circle's scale and the question's colour when
 * it starts, so the values chosen here are the ones a lost attempt returns to.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/201-300/Level285/Level285.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CIRCLE_Y = -0.6f;
// Three times this still fits the screen's width.
constexpr float CIRCLE_SIZE = 1.5f;
// Muted on the dark board, so that white reads as the change.
const Engine::Color QUESTION{0.55f, 0.58f, 0.68f, 1.0f};

}  // namespace

// A small circle in the middle of a dark board, under a muted question.
void BuildLevel285Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    ::LevelText& question = SceneBuilder::Question(QUESTION);
    question.initializeOnStart = true;
    // The name has to match Level285::_growStopSFX, played when a pause loses the progress.
    SceneBuilder::Sound("112_Sub_Bass_Transition_Short",
                        {Engine::SoundSynthesizer::Sweep(110.0f, 45.0f, 0.35f)});

    Level285& level = SceneBuilder::Object("Level285").With<Level285>().Get<Level285>();
    level._questionText = question.text;
    // At the default target of 3 the circle grows from 1.5 to 4.5.
    level._circleTransform = &SceneBuilder::Object("Circle")
                                  .At(0.0f, CIRCLE_Y)
                                  .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                                  .Shape(Engine::SpriteShape::Circle, Palette::PURPLE)
                                  .Order(2)
                                  .Object()
                                  .GetTransform();
    // An object of its own, not a child of the circle, so the growth does not scale it. Its 3 *
    // 1.5 = 4.5 is the size the circle has on winning, and the 3 repeats the default
    // _targetScaleMultiplier: change both together. It is transparent and lies behind the circle
    // until the win triggers it.
    level._outlineAnimation = &SceneBuilder::Object("CircleOutline")
                                   .At(0.0f, CIRCLE_Y)
                                   .Scale(3.0f * CIRCLE_SIZE, 3.0f * CIRCLE_SIZE)
                                   .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::WHITE, 0.0f))
                                   .Order(1)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = Kit::SwellAndFade(3.6f * CIRCLE_SIZE, 0.6f);
                                   })
                                   .Get<AnimationTrigger>();
    level.SetLevelTextColor(QUESTION);
}

}  // namespace Plumwick::Levels
