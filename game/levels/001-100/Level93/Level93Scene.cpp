#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level93/Level93.h"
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

constexpr const char* PAINT_SFX = "93_Paint_Brush";
constexpr const char* PLACE_SFX = "93_Thud_Place_Set";

// By colour number: blank, the primaries red, yellow and blue, then green (yellow and blue),
// orange (red and yellow) and purple (red and blue).
const Engine::Color BLANK{0.925f, 0.925f, 0.925f, 1.0f};
const Engine::Color COLORS[] = {BLANK,          Palette::RED,    Palette::YELLOW, Palette::BLUE,
                                Palette::GREEN, Palette::ORANGE, Palette::PURPLE};

// The stands along the top, each named by the colour it wants; every mix and two primaries.
const int PLATFORM_COLORS[] = {5, 4, 6, 1, 3};
constexpr float ROW_X[] = {-2.2f, -1.1f, 0.0f, 1.1f, 2.2f};
constexpr float PLATFORM_Y = 1.7f;
constexpr float STAND_WIDTH = 0.9f;
constexpr float STAND_HEIGHT = 0.16f;

constexpr float BOX_Y = -0.35f;
constexpr float BOX_WIDTH = 5.1f;
constexpr float BOX_HEIGHT = 2.3f;

constexpr float BUTTON_Y = -2.35f;
constexpr float BUTTON_X[] = {-1.8f, -0.6f, 0.6f, 1.8f};
constexpr float BUTTON_SIZE = 0.8f;

constexpr float BALL_Y = -3.7f;
constexpr float BALL_SIZE = 0.6f;

void BuildPlatform(Level93& level, size_t index) {
    const int number = PLATFORM_COLORS[index];
    const Engine::Color& color = COLORS[number];
    const float x = ROW_X[index];
    // A platform holds nothing but its ball, so its stand and ghost are objects of their own.
    SceneBuilder::Object("Stand" + std::to_string(index + 1))
        .At(x, PLATFORM_Y)
        .Scale(STAND_WIDTH, STAND_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, color)
        .Order(3);
    SceneBuilder::Object("Ghost" + std::to_string(index + 1))
        .At(x, PLATFORM_Y + Level93::PLACED_LOCAL_Y)
        .Scale(BALL_SIZE, BALL_SIZE)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.55f),
               Engine::ShapeOptions{.innerRatio = 0.8f})
        .Order(2);
    SceneBuilder platform = SceneBuilder::Object(std::to_string(number))
                                .At(x, PLATFORM_Y)
                                .Tag(Level93::PLATFORM_TAG)
                                .BoxCollider({STAND_WIDTH, 1.0f}, true);
    level._platforms.emplace_back(&platform.Object().GetTransform());
}

void BuildButton(Level93& level, int number) {
    const Engine::Color& color = COLORS[number];
    SceneBuilder button = SceneBuilder::Object(std::to_string(number))
                              .At(BUTTON_X[number], BUTTON_Y)
                              .Scale(BUTTON_SIZE, BUTTON_SIZE)
                              .Shape(Engine::SpriteShape::Circle, color)
                              .Order(5)
                              .CircleCollider(0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The rim swells on every tap.
    button.Child("Rim")
        .Scale(1.0f, 1.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.88f})
        .Order(6)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.1f)}; });
    level._colorBtns.emplace_back(&button.Get<Tools::Toucher>());
}

void BuildBall(Level93& level, size_t index) {
    // The animations play on the children: one on the dragged object itself would pull it back to
    // where it was last played whenever it is picked up. The rim is the ball's own sprite, drawn
    // on top, so the ball is what a finger finds over the box or a platform.
    SceneBuilder ball = SceneBuilder::Object("Ball" + std::to_string(index + 1))
                            .At(ROW_X[index], BALL_Y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK, 0.35f),
                                   Engine::ShapeOptions{.innerRatio = 0.92f})
                            .Order(12)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::TriggerEmitter>();
    SceneBuilder body = ball.Child("Body")
                            .Shape(Engine::SpriteShape::Circle, BLANK)
                            .Order(11)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.12f)};
                            });
    SceneBuilder ring = ball.Child("Ring")
                            .Scale(1.3f, 1.3f)
                            .Shape(Engine::SpriteShape::Ring, BLANK, Engine::ShapeOptions{.innerRatio = 0.8f})
                            .Order(10)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f)};
                            });
    Level93::BallData data;
    data._trigger = &ball.Get<Tools::TriggerEmitter>();
    data._dragger = &ball.Get<Tools::Dragger>();
    data._sprite = &body.Get<Engine::SpriteRenderer>();
    data._animTrigger = &body.Get<AnimationTrigger>();
    data._ringAnim = &ring.Get<AnimationTrigger>();
    level._balls.push_back(data);
}

}  // namespace

// Five coloured stands at the top, the paint box in the middle, four paint buttons under it and five
// blank balls at the bottom.
void BuildLevel93Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(PAINT_SFX, {Engine::SoundSynthesizer::Noise(0.18f, 14.0f)});
    SceneBuilder::Sound(PLACE_SFX,
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.12f, Engine::Waveform::Triangle)});

    Level93& level = SceneBuilder::Object("Level93").With<Level93>().Get<Level93>();
    level._colors.assign(std::begin(COLORS), std::end(COLORS));
    level.paint_Brush_SFX = PAINT_SFX;
    level.thud_Place_Set_SFX = PLACE_SFX;
    level.SetLevelTextColor(Palette::INK);

    // The box's fill over a slightly larger frame reads as a bordered tray.
    SceneBuilder frame = SceneBuilder::Object("PaintBoxFrame")
                             .At(0.0f, BOX_Y, 0.6f)
                             .Scale(BOX_WIDTH + 0.12f, BOX_HEIGHT + 0.12f)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                                    Engine::ShapeOptions{.cornerRadius = 0.08f})
                             .Order(0)
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 tween.startColor = Palette::INK_SOFT;
                                 tween.targetColor = Palette::GREEN;
                             });
    SceneBuilder::Object("PaintBox")
        .At(0.0f, BOX_Y, 0.5f)
        .Tag(Level93::PAINT_BOX_TAG)
        .Scale(BOX_WIDTH, BOX_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER, Engine::ShapeOptions{.cornerRadius = 0.08f})
        .Order(1)
        .BoxCollider({1.0f, 1.0f}, true);
    level.AddColorItemOnSuccess(&frame.Get<Tools::AutoColorTween>());

    for (size_t i = 0; i < std::size(PLATFORM_COLORS); ++i) {
        BuildPlatform(level, i);
    }
    for (int number = 0; number < 4; ++number) {
        BuildButton(level, number);
    }
    for (size_t i = 0; i < std::size(ROW_X); ++i) {
        BuildBall(level, i);
    }
}

}  // namespace Plumwick::Levels
