/*
 * Builds the playing field of level 96 in code: two tagged trigger areas with six slot markers
 * each, twelve draggable balls, and a submit button with its ring. BuildLevel96Scene creates the
 * Level96 component before the rest, because BuildSide writes straight into its fields and the
 * results of BuildBall are stored in its ball list. The level receives the finished parts as
 * references in those fields, while the areas carry its tag constants. The tests look up the areas
 * and the button by object name, so the names matter too.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level96/Level96.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* CLICK_SFX = "96_Button_Click";
constexpr const char* SHAKE_SFX = "96_Wrong_Shake";

// Two areas side by side with a gap between them, so a ball is never inside both.
constexpr float AREA_Y = 0.75f;
// The left area spans x from -2.675 to -0.125 and the right one mirrors it, which leaves a gap of
// 0.25. Widening an area to 2.8 would close that gap.
constexpr float AREA_X = 1.4f;
constexpr float AREA_WIDTH = 2.55f;
constexpr float AREA_HEIGHT = 2.9f;
// Two columns of three slots, local to the side.
constexpr float SLOT_X[] = {-0.6f, 0.6f};
// In world space the lowest slots lie at y = 0.75 - 0.9 = -0.15, so a ball of radius 0.35 reaches
// down to -0.5 and stays above the area's edge at -0.7.
constexpr float SLOT_Y[] = {0.9f, 0.0f, -0.9f};

// Must not exceed the entries of BALL_X times those of BALL_Y, here 6 * 2, since BuildBall picks
// both coordinates from the ball's index without a range check.
constexpr int BALL_COUNT = 12;
constexpr float BALL_SIZE = 0.7f;
constexpr float BALL_X[] = {-2.25f, -1.35f, -0.45f, 0.45f, 1.35f, 2.25f};
// The upper row reaches up to -1.75 + 0.35 = -1.4, clear of the areas, which end at -0.7, so no
// ball starts out inside a side.
constexpr float BALL_Y[] = {-1.75f, -2.65f};
constexpr float PIECE_OFFSET = 0.22f;

constexpr float SUBMIT_Y = -3.85f;
constexpr float SUBMIT_SIZE = 1.1f;

// The face shivers sideways on a wrong answer.
TweenAnimationParams Shiver() {
    // Eight passes of 0.05 s take 0.4 s, which fits into the level's default shakeDuration of 0.5
    // s. With Yoyo an even number of passes ends where it began, so the face is centred on its
    // ball again; an odd number would leave it off to one side.
    TweenAnimationParams shiver;
    shiver.AnimationTypo = AnimationType::LocalMove;
    shiver.endValueV3 = {0.12f, 0.0f, 0.0f};
    shiver.Duration = 0.05f;
    shiver.loops = 8;
    shiver.loopType = Engine::LoopType::Yoyo;
    return shiver;
}

void BuildSide(Level96& level, const char* name, const char* tag, float x, const Engine::Color& tint,
               bool left) {
    // The area is the visible panel and the trigger that balls enter. Its collider is one unit
    // square and gets its real size from the scale, 2.55 by 2.9.
    SceneBuilder area = SceneBuilder::Object(std::string(name) + "Area")
                            .At(x, AREA_Y, 0.5f)
                            .Tag(tag)
                            .Scale(AREA_WIDTH, AREA_HEIGHT)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(tint, 0.16f),
                                   Engine::ShapeOptions{.cornerRadius = 0.1f})
                            .Order(0)
                            .BoxCollider({1.0f, 1.0f}, true)
                            .With<Tools::AutoColorTween>([tint](Tools::AutoColorTween& tween) {
                                // Repeats the faded tint the panel is drawn with, so the success
                                // tween starts from the look already on screen. Change both
                                // together.
                                tween.startColor = Palette::Faded(tint, 0.16f);
                                tween.targetColor = Palette::Faded(Palette::GREEN, 0.3f);
                            });
    level.AddColorItemOnSuccess(&area.Get<Tools::AutoColorTween>());
    // A second object at the same x and y holds the slots. As children of the area they would
    // inherit its uneven scale, which would stretch the rings and spread out their local
    // positions.
    SceneBuilder side = SceneBuilder::Object(name).At(x, AREA_Y);
    (left ? level.leftTransform : level.rightTransform) = &side.Object().GetTransform();
    // Slots are stored row by row from the top left, and this order is the slot index: 0 is (-0.6,
    // 0.9), 1 is (0.6, 0.9) and 5 is (0.6, -0.9). Names count from 1, so index 0 is "LeftSlot1".
    int slot = 0;
    for (const float y : SLOT_Y) {
        for (const float slotX : SLOT_X) {
            SceneBuilder marker = side.Child(std::string(name) + "Slot" + std::to_string(++slot))
                                      .At(slotX, y)
                                      .Scale(BALL_SIZE, BALL_SIZE)
                                      .Shape(Engine::SpriteShape::Ring, Palette::Faded(tint, 0.5f),
                                             Engine::ShapeOptions{.innerRatio = 0.85f})
                                      .Order(1);
            (left ? level.leftPositions : level.rightPositions).emplace_back(&marker.Object().GetTransform());
        }
    }
}

// Lays the balls out row by row: index 7 gives column 7 % 6 = 1 and row 7 / 6 = 1, so that ball
// starts at (-1.35, -2.65) and is named "Ball8".
Level96::BallData BuildBall(int index) {
    const float x = BALL_X[index % 6];
    const float y = BALL_Y[index / 6];
    SceneBuilder ball = SceneBuilder::Object("Ball" + std::to_string(index + 1))
                            .At(x, y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(10)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::TriggerEmitter>();
    // The face is a child so that the shiver moves it and not the dragged ball. At 0.84 of the
    // ball's size it leaves a rim of the ink circle visible around it.
    SceneBuilder face =
        ball.Child("Face")
            .Scale(0.84f, 0.84f)
            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
            .Order(11)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) { trigger.animationParams = {Shiver()}; });
    // Four quarters of the face, shown only when the ball bursts.
    SceneBuilder burst = ball.Child("Pieces");
    // Same corner order as Level96::FIXED_DIR: top left, top right, bottom left, bottom right.
    // Keep the two in step. The offsets shrink with the ball, so a piece sits 0.22 * 0.7 = 0.154
    // from the centre along each axis.
    const float offsets[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        burst.Child("Piece" + std::to_string(i + 1))
            .At(offsets[i][0] * PIECE_OFFSET, offsets[i][1] * PIECE_OFFSET)
            .Scale(0.42f, 0.42f)
            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
            .Order(11)
            .Active(false);
    }
    // The place animation plays on a child: one on the dragged object itself would pull it back to
    // where it was last played whenever it is picked up.
    SceneBuilder halo = ball.Child("Halo")
                            .Scale(1.2f, 1.2f)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::ORANGE, 0.7f),
                                   Engine::ShapeOptions{.innerRatio = 0.88f})
                            .Order(9)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.35f, 0.12f)};
                            });
    // Fills in the component references and leaves the other fields at their defaults, so a new
    // ball has NO_SIDE and NO_SLOT.
    Level96::BallData data;
    data.trigger = &ball.Get<Tools::TriggerEmitter>();
    data.dragger = &ball.Get<Tools::Dragger>();
    data.placeAnimation = &halo.Get<AnimationTrigger>();
    data.DropAnimationTriggers = {&face.Get<AnimationTrigger>()};
    return data;
}

}  // namespace

// A blue left area and a pink right one with six slots each, twelve balls under them and the submit
// button at the bottom.
void BuildLevel96Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(CLICK_SFX, {Engine::SoundSynthesizer::Tone(660.0f, 0.06f, Engine::Waveform::Square)});
    SceneBuilder::Sound(SHAKE_SFX, {Engine::SoundSynthesizer::Sweep(220.0f, 110.0f, 0.35f)});

    Level96& level = SceneBuilder::Object("Level96").With<Level96>().Get<Level96>();
    level.button_Click_SFX = CLICK_SFX;
    level.wrong_Shake_SFX = SHAKE_SFX;
    level.SetLevelTextColor(Palette::INK);

    BuildSide(level, "Left", Level96::LEFT_TAG, -AREA_X, Palette::BLUE, true);
    BuildSide(level, "Right", Level96::RIGHT_TAG, AREA_X, Palette::PINK, false);
    // The list starts with twelve default entries. Without clearing it, the built balls would
    // follow them and the level would hold 24, the first twelve with no components behind them.
    level.balls.clear();
    for (int i = 0; i < BALL_COUNT; ++i) {
        level.balls.push_back(BuildBall(i));
    }

    SceneBuilder submit = SceneBuilder::Object("Submit")
                              .At(0.0f, SUBMIT_Y)
                              .Scale(SUBMIT_SIZE, SUBMIT_SIZE)
                              .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
                              .Order(5)
                              .CircleCollider(0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                  toucher.bounceOnClick = true;
                                  toucher.SetUpCollider();
                              });
    submit.Child("Tick")
        .Scale(0.45f, 0.45f)
        .Shape(Engine::SpriteShape::Triangle, Palette::WHITE)
        .Rotation(-90.0f)
        .Order(6);
    // The ring is wider than the button, 1.35 against 1.1, and drawn one order below it, so it
    // shows around the edge without covering it.
    SceneBuilder ring = SceneBuilder::Object("SubmitRing")
                            .At(0.0f, SUBMIT_Y, 0.1f)
                            .Scale(SUBMIT_SIZE + 0.25f, SUBMIT_SIZE + 0.25f)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.6f),
                                   Engine::ShapeOptions{.innerRatio = 0.86f})
                            .Order(4)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.15f)};
                            });
    level.submitBtn = &submit.Get<Tools::Toucher>();
    level.btnRing = &ring.Get<AnimationTrigger>();
}

}  // namespace Plumwick::Levels
