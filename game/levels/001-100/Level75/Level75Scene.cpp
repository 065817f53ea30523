/*
 * Builds the ring, ball, lap text, progress bar and play button, then wires them into the level
 * object. The world objects share one centre and one orbit radius, while the bar lives on an
 * overlay canvas with its own pixel layout. The level comes last because its references point at
 * components made earlier. At run time it measures the orbit from the positions set here, hides
 * the play button and fills in the lap text.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/001-100/Level75/Level75.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Shared by the ring, dot, ball, text and centre object; moving only one of them would break the
// alignment. The ball starts at y = -0.4 + 1.9 = 1.5.
constexpr float CENTRE_Y = -0.4f;
constexpr float ORBIT_RADIUS = 1.9f;
constexpr float BALL_DIAMETER = 0.55f;
// Reference pixels of the 1080 x 1920 canvas: the progress bar near the bottom.
constexpr float BAR_WIDTH = 700.0f;
constexpr float BAR_HEIGHT = 36.0f;
// Height of the bar's middle above the bottom edge. With a height of 36 the bar reaches from 242
// to 278.
constexpr float BAR_Y = 260.0f;

// Makes one bar rectangle. Track and fill both come from here, so they share size and place and
// differ only in what the caller sets afterwards.
Engine::Image& BarImage(const std::string& name, Engine::Transform& canvas, const Engine::Color& color) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
    rect.GetTransform().SetParent(&canvas, false);
    // Both anchors sit at the bottom centre, so the size stays fixed and the position is measured
    // from that point instead of stretching with the canvas.
    rect.SetAnchorMin({0.5f, 0.0f});
    rect.SetAnchorMax({0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({BAR_WIDTH, BAR_HEIGHT});
    rect.SetAnchoredPosition({0.0f, BAR_Y});
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    image.SetColor(color);
    // The bar is display only and should not take touches meant for the scene.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// A ring with the ball on top, the laps left in its middle, a progress bar below and a play button
// that appears after the last lap.
void BuildLevel75Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("75_Lap", {Engine::SoundSynthesizer::Arpeggio({587.3f, 880.0f}, 0.09f)});
    SceneBuilder::Sound("75_Done",
                        {Engine::SoundSynthesizer::Arpeggio({523.3f, 659.3f, 784.0f, 1046.5f}, 0.1f)});

    // An object without a shape, used only as the point the ball turns around. The visible ring is
    // a separate object, so its scale animation leaves this transform alone.
    SceneBuilder centre = SceneBuilder::Object("CircleCenter").At(0.0f, CENTRE_Y);
    // The scale is 2 * 1.9 + 0.2 = 4.0, which puts the outer edge at radius 2.0, slightly beyond
    // the ball's path at 1.9.
    SceneBuilder ring =
        SceneBuilder::Object("Circle")
            .At(0.0f, CENTRE_Y)
            .Scale(2.0f * ORBIT_RADIUS + 0.2f, 2.0f * ORBIT_RADIUS + 0.2f)
            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.95f})
            .Order(1)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::INK_SOFT;
                // The target the level plays towards when the last lap is done; lap ends before
                // that only use the scale animation.
                tween.targetColor = Palette::GREEN;
            })
            .With<AnimationTrigger>(
                [](AnimationTrigger& t) { t.animationParams = {Kit::ScaleYoyo(0.2f, 0.12f, 2)}; });
    // Marks the starting point of the orbit. Its order of 2 places it above the ring and below the
    // ball, which covers it until the ball moves.
    SceneBuilder dot = SceneBuilder::Object("SmallCircle")
                           .At(0.0f, CENTRE_Y + ORBIT_RADIUS)
                           .Scale(0.2f, 0.2f)
                           .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
                           .Order(2)
                           .With<AnimationTrigger>([](AnimationTrigger& t) {
                               t.animationParams = {Kit::ScaleYoyo(0.15f, 0.2f, 2)};
                           });
    // This offset from the centre is what Level75::Start measures, so it sets both the orbit
    // radius of 1.9 and the starting angle of a quarter turn. The orbitRadius field needs no value
    // here.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(0.0f, CENTRE_Y + ORBIT_RADIUS)
                            .Scale(BALL_DIAMETER, BALL_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                            .Order(4)
                            .With<AnimationTrigger>([](AnimationTrigger& t) {
                                t.animationParams = {Kit::ScaleYoyo(0.3f, 0.2f, 2)};
                            })
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::ORANGE;
                                tween.targetColor = Palette::GREEN;
                            })
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                // The level switches this component on in Start and off after the
                                // last lap, so the trail is drawn only during play.
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.4f;
                                trace.traceSpawningDistance = 0.15f;
                                trace.stopTracesWhenNotMoving = true;
                                trace.traceOutParams = {Kit::FadeOut(0.5f)};
                            });
    // Left empty because Level75::Start writes the remaining laps before the first turn.
    SceneBuilder laps =
        SceneBuilder::Object("LapsText").At(0.0f, CENTRE_Y).Text("", 3.6f, Palette::INK).Order(3);
    // The width of 3.4 stays within the orbit's diameter of 3.8, and wrapping lets longer
    // translations use a second line.
    laps.Get<Engine::TextRenderer>().SetRectSize({3.4f, 1.2f});
    laps.Get<Engine::TextRenderer>().SetWordWrap(true);
    laps.With<KerboStudio::LocalizationExtensions::FontLocalizer>([](auto& localizer) {
        localizer.fontMapSource = KerboStudio::LocalizationExtensions::FontLocalizer::FontMapSource::Shared;
    });

    // Built active, then hidden by Level75::Start and shown again after the last lap. It stands at
    // y = -3.6, below the ring, whose lower edge is at -0.4 - 2.0 = -2.4.
    SceneBuilder play = SceneBuilder::Object("PlayButton")
                            .At(0.0f, -3.6f)
                            .Scale(1.3f, 1.3f)
                            .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
                            .Order(5)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                toucher.SetUpCollider();
                                toucher.bounceOnClick = true;
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& t) {
                                t.animationParams = {Kit::ScaleYoyo(0.2f, 0.15f, 2)};
                            });
    // As a child it follows the button's bounce and visibility. Its values are relative to the
    // parent, so a scale of 0.45 comes to 0.45 * 1.3 = 0.585 units.
    play.Child("PlayIcon")
        .At(0.05f, 0.0f)
        .Rotation(-90.0f)
        .Scale(0.45f, 0.45f)
        .Shape(Engine::SpriteShape::Triangle, Palette::WHITE)
        .Order(6);

    Engine::SceneObject& canvas = Engine::SceneObject::Create("ProgressCanvas");
    Engine::OverlayCanvas::AddTo(canvas, -10);
    // The translucent track is made first and the fill second, on the same rectangle, so the track
    // shows where the fill has not reached.
    BarImage("ProgressTrack", canvas.GetTransform(), {0.451f, 0.471f, 0.529f, 0.25f});
    Engine::Image& fill = BarImage("ProgressFill", canvas.GetTransform(), Palette::ORANGE);
    // Needed for the level's SetFillAmount calls to show as a bar growing sideways; 0.5 covers
    // half of the 700 pixels.
    fill.SetType(Engine::Image::ImageType::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);

    // Fields not set below keep the defaults of the class, among them three laps, clockwise
    // counting and automatic choice of the sensor.
    Level75& level = SceneBuilder::Object("Level75").With<Level75>().Get<Level75>();
    level.lapsLocalizedString = Engine::LocalizedString("MainLevelsStringTable", "laps_75");
    level.circleCenter = &centre.Object().GetTransform();
    level.ballRoot = &ball.Object().GetTransform();
    // Despite the field's name this is an AnimationTrigger, and the one given here scales the dot
    // without changing its colour.
    level.smallCircleColorTween = &dot.Get<AnimationTrigger>();
    level.progressFillImage = &fill;
    level.circleStrokeColorTween = &ring.Get<Tools::AutoColorTween>();
    level.traceMaker = &ball.Get<Tools::TraceMaker>();
    // The ring pulses after each lap, and the ball's own trigger is kept for the end of all laps.
    // On the last lap both run.
    level.lapRingAnimation = &ring.Get<AnimationTrigger>();
    level.allLapsCompletedAnimation = &ball.Get<AnimationTrigger>();
    level.playButtonAppearAnimation = &play.Get<AnimationTrigger>();
    level.lapsText = &laps.Get<Engine::TextRenderer>();
    level.playButtonToucher = &play.Get<Tools::Toucher>();
    level.lapSFX = "75_Lap";
    level.winSFX = "75_Done";
    // Only the ball is in the delayed list, so it turns green 0.6 seconds after the ring starts
    // to.
    level.changingColorItems = {&ball.Get<Tools::AutoColorTween>()};
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
