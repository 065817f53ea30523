/*
 * Builds the Level87 scene from a table of seven segments, turning each into a bar object and a
 * separate button object. BuildSegment returns a LineColorChanger that refers to the components of
 * that pair, and BuildLevel87Scene appends it to the level, which is created first to receive it.
 * The table's last column holds the winning pattern. Since every line starts off, the segments
 * marked false are already right and only four taps are needed.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/levels/001-100/Level87/Level87.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The offsets x and y are from the digit's centre. The name is a prefix for object names: "Middle"
// gives "MiddleLine" and "MiddleButton", which the tests look up.
struct Segment {
    const char* name;
    float x;
    float y;
    bool vertical;
    bool onForWin;
};

// Added to each segment's y, so the top bar sits at -0.6 + 2.3 = 1.7 and the bottom bar at -2.9.
constexpr float DIGIT_Y = -0.6f;
constexpr float HALF_WIDTH = 1.25f;
constexpr float HALF_HEIGHT = 2.3f;

// A seven-segment digit, all dark at first; the four is lit by the top-left, top-right, middle and
// bottom-right segments.
const Segment SEGMENTS[] = {
    {"Top", 0.0f, HALF_HEIGHT, false, false},
    {"TopLeft", -HALF_WIDTH, HALF_HEIGHT * 0.5f, true, true},
    {"TopRight", HALF_WIDTH, HALF_HEIGHT * 0.5f, true, true},
    {"Middle", 0.0f, 0.0f, false, true},
    {"BottomLeft", -HALF_WIDTH, -HALF_HEIGHT * 0.5f, true, false},
    {"BottomRight", HALF_WIDTH, -HALF_HEIGHT * 0.5f, true, true},
    {"Bottom", 0.0f, -HALF_HEIGHT, false, false},
};

// These fit the half extents above: an upper vertical bar is centred at 1.15 and runs from 0.2 to
// 2.1, just clear of the middle bar's edge at 0.19 and the top bar's at 2.11. Changing one size
// alone makes the bars overlap or drift apart.
constexpr float SEGMENT_LENGTH = 1.9f;
constexpr float SEGMENT_THICKNESS = 0.38f;
constexpr float BUTTON_SIZE = 0.75f;
const Engine::Color LINE_OFF{0.259f, 0.271f, 0.318f, 1.0f};

Level87::LineColorChanger BuildSegment(const Segment& segment) {
    const std::string name = segment.name;
    // Vertical bars swap the two sizes instead of being rotated.
    const float width = segment.vertical ? SEGMENT_THICKNESS : SEGMENT_LENGTH;
    const float height = segment.vertical ? SEGMENT_LENGTH : SEGMENT_THICKNESS;
    SceneBuilder line = SceneBuilder::Object(name + "Line")
                            .At(segment.x, DIGIT_Y + segment.y)
                            .Scale(width, height)
                            .Shape(Engine::SpriteShape::Rect, LINE_OFF)
                            .Order(1)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = LINE_OFF;
                                tween.targetColor = Palette::YELLOW;
                                tween.duration = 0.2f;
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.1f)};
                            });

    // The button is no child of the line: the line's uneven scale would stretch it, and the line
    // has to stay in place when the button drops.
    SceneBuilder button = SceneBuilder::Object(name + "Button")
                              .At(segment.x, DIGIT_Y + segment.y, -0.1f)
                              .CircleCollider(BUTTON_SIZE * 0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                  toucher.SetUpCollider();
                                  toucher.bounceOnClick = true;
                              })
                              .With<Engine::TweenAnimation>([](Engine::TweenAnimation& drop) {
                                  drop.animationType = Engine::TweenAnimationType::Move;
                                  // The move is relative, so one value serves all buttons: the top
                                  // one goes from 1.7 to -10.3.
                                  drop.endValue = {0.0f, -12.0f, 0.0f};
                                  drop.isRelative = true;
                                  drop.duration = 1.0f;
                                  drop.easeType = Engine::Ease::InBack;
                                  // Without this the buttons would fall as the level opens instead
                                  // of after the win.
                                  drop.autoPlay = false;
                              });
    button.Child(name + "ButtonRim")
        .Scale(BUTTON_SIZE, BUTTON_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::INK)
        .Order(3);
    button.Child(name + "ButtonFace")
        .Scale(BUTTON_SIZE * 0.72f, BUTTON_SIZE * 0.72f)
        .Shape(Engine::SpriteShape::Circle, Palette::RED)
        .Order(4);

    // ButtonFallingAnimations stays empty here, because Init collects the tweens from the button.
    Level87::LineColorChanger changer;
    changer.ButtonToucher = &button.Get<Tools::Toucher>();
    changer.isLineEnabled = false;
    changer.ShouldEnableForWin = segment.onForWin;
    changer.LineColorTween = &line.Get<Tools::AutoColorTween>();
    changer.LineOuterAnimationTrigger = &line.Get<AnimationTrigger>();
    return changer;
}

}  // namespace

// A dark seven-segment digit on a night board, a red button on each of its segments.
void BuildLevel87Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    SceneBuilder::Sound("87_Boost_On",
                        {Engine::SoundSynthesizer::Tone(740.0f, 0.12f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("87_Boost_Off",
                        {Engine::SoundSynthesizer::Tone(370.0f, 0.12f, Engine::Waveform::Triangle)});

    Level87& level = SceneBuilder::Object("Level87").With<Level87>().Get<Level87>();
    for (const Segment& segment : SEGMENTS) {
        level.lineColorChangers.push_back(BuildSegment(segment));
        // The pointer handed over is to the tween component, not into the vector, so later
        // push_back calls that move the changers do not affect it.
        level.AddColorItemOnSuccess(level.lineColorChangers.back().LineColorTween.Get());
    }
    level.greenColor = Palette::GREEN;
    // These names must match the sounds registered above.
    level.boost_On_SFX = "87_Boost_On";
    level.boost_Off_SFX = "87_Boost_Off";
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
