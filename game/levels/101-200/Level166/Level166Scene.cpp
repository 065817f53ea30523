/*
 * Builds the scene for the day puzzle from code. BuildLevel166Scene sets up the camera, question
 * and sounds, creates the level, then calls BuildBall for each entry of SPOTS and stores the
 * result in the level's list. BuildBall makes one small object tree per day and returns references
 * to the parts that the level's rules drive later. The sounds are registered under the same names
 * that are finally written into the level's sound fields.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level166/Level166.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each name is used twice, to register the sound and to fill the level's field; if the two
// differed, the level would ask for a sound that was not registered here.
constexpr const char* CORRECT_SFX = "166_Correct_Click";
constexpr const char* WRONG_SFX = "166_Wrong_Click";
constexpr const char* WIN_SFX = "166_Win";

constexpr float BALL_SIZE = 1.15f;
constexpr float RING_GROWTH = 1.7f;
constexpr float RING_SECONDS = 0.45f;
constexpr float DAY_FONT_SIZE = 7.0f;

// A day number and the place of its ball in the scene.
struct Spot {
    int day;
    float x;
    float y;
};

// A week of seven days, Sunday first: four balls on the upper row, three under them.
const Spot SPOTS[] = {
    {1, -1.95f, -0.4f}, {2, -0.65f, -0.4f}, {3, 0.65f, -0.4f}, {4, 1.95f, -0.4f},
    {5, -1.3f, -1.9f},  {6, 0.0f, -1.9f},   {7, 1.3f, -1.9f},
};

void AddSounds() {
    SceneBuilder::Sound(CORRECT_SFX,
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound(WRONG_SFX, {Engine::SoundSynthesizer::Tone(180.0f, 0.2f, Engine::Waveform::Square)});
    SceneBuilder::Sound(WIN_SFX, {Engine::SoundSynthesizer::Sweep(520.0f, 1040.0f, 0.35f)});
}

// Makes a root that takes the taps, with the ring, face and number as its children. The ball's
// ballColorTween stays empty here, as the level fills it in when the ball is marked.
Level166::Ball BuildBall(Level166& level, const Spot& spot) {
    const std::string name = "Day" + std::to_string(spot.day);
    // The collider's radius is half the face's scale, 0.5 * 1.15 = 0.575. The object's name, such
    // as Day2, is also what the tests tap.
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(spot.x, spot.y)
                            .CircleCollider(0.5f * BALL_SIZE, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                toucher.SetUpCollider();
                                toucher.bounceOnClick = true;
                                toucher.bounceAmount = {0.1f, 0.1f};
                            });
    // Drawn at order 1, below the face at 2 and the number at 3. The animation is given 1.15 * 1.7
    // = 1.955 as its scale, so the ring swells out past the face that covers it at rest.
    SceneBuilder ring =
        root.Child(name + "Ring")
            .Scale(BALL_SIZE, BALL_SIZE)
            .Shape(Engine::SpriteShape::Ring, level.normalColor, Engine::ShapeOptions{.innerRatio = 0.8f})
            .Order(1)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = Kit::SwellAndFade(BALL_SIZE * RING_GROWTH, RING_SECONDS);
            });
    SceneBuilder face = root.Child(name + "Face")
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, level.normalColor)
                            .Order(2)
                            .With<Tools::AutoColorTween>([&level](Tools::AutoColorTween& tween) {
                                tween.startColor = level.normalColor;
                                tween.targetColor = Palette::GREEN;
                            });
    root.Child(name + "Number").Text(std::to_string(spot.day), DAY_FONT_SIZE, Palette::WHITE).Order(3);
    // Hands the face's colour tween to the level for its success colouring; the start colour set
    // above is replaced once the ball is marked.
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());

    Level166::Ball ball;
    ball.dayIndex = spot.day;
    ball.ballToucher = root.Get<Tools::Toucher>();
    ball.ballRenderer = face.Get<Engine::SpriteRenderer>();
    ball.ringAnimation = ring.Get<AnimationTrigger>();
    ball.ringRenderer = ring.Get<Engine::SpriteRenderer>();
    return ball;
}

}  // namespace

// The seven days of a week as numbered balls, Sunday first; the question names three of them.
void BuildLevel166Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    AddSounds();

    // The level has to exist before the balls, because BuildBall reads its normalColor and
    // registers a colour tween with it.
    Level166& level = SceneBuilder::Object("Level166").With<Level166>().Get<Level166>();
    for (const Spot& spot : SPOTS) {
        level.balls.push_back(BuildBall(level, spot));
    }
    level.levelText = question;
    level.correctClickSfx = CORRECT_SFX;
    level.wrongClickSfx = WRONG_SFX;
    level.winSfx = WIN_SFX;
}

}  // namespace Plumwick::Levels
