/*
 * Builds the level 81 scene in code: camera, question text, sounds, a hidden purple background and
 * four squares made from the PLACES table. BuildSquare creates the objects for one square and
 * returns the references that Level81 needs to drive them. The builder then hands these squares,
 * the text tween, the background and the sound names to the level component. Objects that appear
 * later, such as marks, falling copies and the background, are built inactive.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level81/Level81.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// One row of the square table. `order` is the square's place in the tapping sequence, counted from
// 1, and must agree with the sizes: 0.8, 1.1, 1.5 and 1.9 give 1, 2, 3 and 4.
struct Place {
    const char* name;
    float x;
    float y;
    float size;
    Engine::Color color;
    int order;
};

// The order hides in plain sight: from the smallest square to the largest.
const Place PLACES[] = {
    {"SquareA", -1.3f, 1.3f, 1.5f, Palette::BLUE, 3},
    {"SquareB", 1.4f, 1.6f, 0.8f, Palette::ORANGE, 1},
    {"SquareC", -1.2f, -1.6f, 1.1f, Palette::PINK, 2},
    {"SquareD", 1.2f, -1.2f, 1.9f, Palette::RED, 4},
};

constexpr float FALL_DISTANCE = 9.0f;
// Shorter than Level81::RESTART_SECONDS, so the 0.8 s fall is over before the restart at 1.0 s
// hides the copy.
constexpr float FALL_SECONDS = 0.8f;

TweenAnimationParams Fall() {
    TweenAnimationParams fall;
    fall.AnimationTypo = AnimationType::Move;
    fall.endValueV3 = {0.0f, -FALL_DISTANCE, 0.0f};
    fall.Duration = FALL_SECONDS;
    // Starts slowly and speeds up, like something dropped.
    fall.EaseType = Engine::Ease::InQuad;
    return fall;
}

// Makes a root with the collider and toucher, a coloured face and a white mark as its children,
// and a separate falling copy. The copy is not a child of the root because FallSquares deactivates
// the root while the copy has to stay visible.
Level81::Square BuildSquare(const Place& place) {
    const std::string name = place.name;
    const Engine::ShapeOptions rounded{.cornerRadius = 0.12f};
    // The root itself is not scaled; size goes to the collider and to each child. The face can
    // therefore swell on a win without resizing the mark or the touch area.
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(place.x, place.y)
                            .BoxCollider({place.size, place.size}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                toucher.SetUpCollider();
                                toucher.bounceOnClick = true;
                            });
    SceneBuilder face = root.Child(name + "Face")
                            .Scale(place.size, place.size)
                            .Shape(Engine::SpriteShape::RoundedRect, place.color, rounded)
                            .Order(3)
                            .With<Tools::AutoColorTween>([&place](Tools::AutoColorTween& tween) {
                                // The start colour equals the drawn colour, so Reset brings back
                                // the square's own colour after it has turned purple.
                                tween.startColor = place.color;
                                tween.targetColor = Palette::PURPLE;
                                tween.duration = 0.25f;
                            });
    // Sized in proportion to the square: 0.3 of the largest, 1.9, gives a dot 0.57 across. Order 4
    // draws it above the face at 3.
    SceneBuilder mark = root.Child(name + "Mark")
                            .Scale(place.size * 0.3f, place.size * 0.3f)
                            .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
                            .Order(4)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                            });
    mark.Active(false);
    // Same place, size, colour and corners as the face, so the swap on a wrong tap isn't
    // noticeable. Order 2 puts it behind the other squares' faces and above the background at 0.
    SceneBuilder falling =
        SceneBuilder::Object(name + "Falling")
            .At(place.x, place.y)
            .Scale(place.size, place.size)
            .Shape(Engine::SpriteShape::RoundedRect, place.color, rounded)
            .Order(2)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) { trigger.animationParams = {Fall()}; });
    // Stays hidden until a wrong tap makes FallSquares activate it.
    falling.Active(false);

    Level81::Square square;
    square.squareToucher = &root.Get<Tools::Toucher>();
    square.clickableSquareTransform = &root.Object().GetTransform();
    square.fallingSquareTransform = &falling.Object();
    square.squareColorTween = &face.Get<Tools::AutoColorTween>();
    // The list form allows several marks per square; here there is one.
    square.clickedAnimationTriggers = {&mark.Get<AnimationTrigger>()};
    square.fallingAnimationTrigger = &falling.Get<AnimationTrigger>();
    square.squareCorrectClickIndex = place.order;
    return square;
}

}  // namespace

// Four squares of four sizes scattered over the paper; a purple sheet waits behind them.
void BuildLevel81Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    auto& textColor = question.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    // Starts from the same ink as the question text. The level plays this tween towards purple on
    // a win, then resets it and plays on to white.
    textColor.startColor = Palette::INK;
    textColor.targetColor = Palette::PURPLE;
    textColor.duration = 0.5f;

    // The names registered here must match the strings given to the level below, since the level
    // refers to its sounds by name alone.
    SceneBuilder::Sound("81_Piano_Hit",
                        {Engine::SoundSynthesizer::Tone(523.3f, 0.3f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("81_Wrong_Shake",
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.35f, Engine::Waveform::Square)});
    SceneBuilder::Sound("81_Drag_Purple", {Engine::SoundSynthesizer::Chord({392.0f, 493.9f, 587.3f}, 0.6f)});

    SceneBuilder background = SceneBuilder::Object("PurpleBackground")
                                  .Scale(12.0f, 20.0f)
                                  .Shape(Engine::SpriteShape::Rect, Palette::PURPLE)
                                  .Order(0);
    // Level81 activates it during the win sequence; until then the paper colour shows.
    background.Active(false);

    Level81& level = SceneBuilder::Object("Level81").With<Level81>().Get<Level81>();
    for (const Place& place : PLACES) {
        // The list follows the table, not the tapping order: SquareB is tapped first but sits
        // second. The list order sets the stagger of the win swell, so SquareA starts at 0 s and
        // SquareD at 0.6 s.
        level.squares.push_back(BuildSquare(place));
    }
    level.textColorTween = &textColor;
    level.purpleBackground = &background.Object();
    level.wrong_Shake_SFX = "81_Wrong_Shake";
    level.piano_hit_SFX = "81_Piano_Hit";
    level.drag_purple_SFX = "81_Drag_Purple";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
