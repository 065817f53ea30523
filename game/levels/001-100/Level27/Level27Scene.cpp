/*
 * Builds the clock out of flat shapes and connects it to the level logic. From back to front come
 * the face with its twelve marks, the minute dial and hand, the hour dial and hand, and the pin. A
 * small collider on the minute hand's tip and a fixed trigger zone at twelve supply the events
 * that recolour the minute dial. The level component is created last, because its fields point at
 * the dials and the zone built before it.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level27/Level27.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CLOCK_Y = -0.7f;
constexpr float FACE_DIAMETER = 5.2f;
constexpr float MINUTE_DIAL_DIAMETER = 4.4f;
constexpr float HOUR_DIAL_DIAMETER = 2.3f;
// Puts the marks on the rim left free between the minute dial (radius 2.2) and the edge of the
// face (radius 2.6). The longest mark is 0.3, so it reaches from 2.25 to 2.55.
constexpr float TICK_RADIUS = 2.4f;
constexpr float DEG = 3.14159265f / 180.0f;

const Engine::Color MINUTE_DIAL{0.882f, 0.898f, 0.933f, 1.0f};
const Engine::Color MINUTE_DIAL_AT_TWELVE{0.984f, 0.925f, 0.741f, 1.0f};
const Engine::Color HOUR_DIAL{0.792f, 0.824f, 0.890f, 1.0f};

// A dial turning about the clock's middle, with its hand pointing at twelve when unturned. The
// hand's length and width are fractions of the dial's diameter.
SceneBuilder Dial(const std::string& name, float diameter, const Engine::Color& color, int order,
                  float handLength, float handWidth, const Engine::Color& handColor) {
    SceneBuilder dial = SceneBuilder::Object(name)
                            .At(0.0f, CLOCK_Y)
                            .Scale(diameter, diameter)
                            .Shape(Engine::SpriteShape::Circle, color)
                            .Order(order)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                // The target can lie anywhere on the circle, for example at -243
                                // degrees, so the turn is not limited.
                                rotator.clampAngle = false;
                                rotator.SetUpCollider();
                            })
                            .With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) {
                                // Matches the shape's own colour, so the change to green begins
                                // from what is on screen.
                                tween.startColor = color;
                                tween.targetColor = Palette::GREEN;
                            });
    // Raised by half its length, the hand has its inner end on the dial's middle and swings round
    // it as the dial turns. For the minute dial, 0.44 of 4.4 makes a hand 1.936 units long.
    dial.Child(name + "Hand")
        .At(0.0f, handLength * 0.5f)
        .Scale(handWidth, handLength)
        .Shape(Engine::SpriteShape::RoundedRect, handColor, Engine::ShapeOptions{.cornerRadius = 0.5f})
        .Order(order + 1);
    return dial;
}

}  // namespace

void BuildLevel27Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The level plays these sounds by name, so the names here must match tickSFX and tockSFX
    // below.
    SceneBuilder::Sound("27_Clock_Tick",
                        {Engine::SoundSynthesizer::Tone(1400.0f, 0.04f, Engine::Waveform::Square)});
    SceneBuilder::Sound("27_Clock_Tock",
                        {Engine::SoundSynthesizer::Tone(900.0f, 0.05f, Engine::Waveform::Square)});

    SceneBuilder::Object("ClockFace")
        .At(0.0f, CLOCK_Y)
        .Scale(FACE_DIAMETER, FACE_DIAMETER)
        .Shape(Engine::SpriteShape::Circle, Palette::INK)
        .Order(0);
    for (int hour = 0; hour < 12; ++hour) {
        // Angles grow counter-clockwise from the right, so hours are subtracted from 90: hour 0 is
        // at the top and hour 3 at 0 degrees, on the right.
        const float angle = 90.0f - 30.0f * static_cast<float>(hour);
        const bool quarter = hour % 3 == 0;
        // Turning the mark by 90 degrees less than its angle points its long side at the middle of
        // the clock.
        SceneBuilder::Object("Tick" + std::to_string(hour))
            .At(TICK_RADIUS * std::cos(angle * DEG), CLOCK_Y + TICK_RADIUS * std::sin(angle * DEG))
            .Rotation(angle - 90.0f)
            .Scale(quarter ? 0.14f : 0.08f, quarter ? 0.3f : 0.2f)
            .Shape(Engine::SpriteShape::Rect, Palette::WHITE)
            .Order(1);
    }

    SceneBuilder minute =
        Dial("MinuteDial", MINUTE_DIAL_DIAMETER, MINUTE_DIAL, 2, 0.44f, 0.03f, Palette::INK);
    // The minute hand's tip lights its dial up while it stands at twelve.
    minute.Child("MinuteTip")
        .At(0.0f, 0.42f)
        .Tag(Level27::MINUTE_TIP_TAG)
        .CircleCollider(0.02f, true)
        .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    // The zone sits 4.4 * 0.42 = 1.848 units above the middle, exactly where the tip is when the
    // dial is unturned. It is not a child of the dial, so it stays at twelve while the tip moves
    // away.
    SceneBuilder twelve =
        SceneBuilder::Object("Twelve")
            .At(0.0f, CLOCK_Y + MINUTE_DIAL_DIAMETER * 0.42f)
            .CircleCollider(0.15f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // Drawn over the minute dial, which stays visible as a ring between radius 1.15 and 2.2.
    SceneBuilder hour = Dial("HourDial", HOUR_DIAL_DIAMETER, HOUR_DIAL, 4, 0.36f, 0.07f, Palette::RED);
    SceneBuilder::Object("ClockPin")
        .At(0.0f, CLOCK_Y)
        .Scale(0.22f, 0.22f)
        .Shape(Engine::SpriteShape::Circle, Palette::INK)
        .Order(6);

    Level27& level = SceneBuilder::Object("Level27").With<Level27>().Get<Level27>();
    level.minuteCircle = &minute.Object().GetTransform();
    level.hourCircle = &hour.Object().GetTransform();
    level.minuteCircleRotator = &minute.Get<Tools::Rotator>();
    level.hourCircleRotator = &hour.Get<Tools::Rotator>();
    level.bigCircleTE = &twelve.Get<Tools::TriggerEmitter>();
    level.minuteCirlceColorTween = &minute.Get<Tools::AutoColorTween>();
    level.minuteCirlceSpriteRenderer = minute.Object().GetComponent<Engine::SpriteRenderer>();
    level.insideCircleColor = MINUTE_DIAL_AT_TWELVE;
    // The same colour the dial was built with, so leaving twelve restores its first look.
    level.outsideCircleColor = MINUTE_DIAL;
    level.tickSFX = "27_Clock_Tick";
    level.tockSFX = "27_Clock_Tock";
    // This is the tween the level also holds as minuteCirlceColorTween, so a start colour changed
    // during play carries over to the win.
    level.AddColorItemOnSuccess(&minute.Get<Tools::AutoColorTween>());
    level.AddColorItemOnSuccess(&hour.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
