/*
 * Lays out the dial, its ring of ticks and the two end labels, then hands the dial's Rotator and
 * AnimationTrigger to the Level262 component. One rule places everything: a dial angle plus
 * LOW_DIRECTION is the direction the pointer shows. Ticks, labels and pointer all use it, so they
 * stay in line if the range changes.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level262/Level262.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float DIAL_Y = -0.4f;
constexpr float DIAL_SIZE = 3.2f;
// The pointer's direction at the lowest angle: lower right. The dial turns up counter-clockwise.
constexpr float LOW_DIRECTION = -45.0f;
constexpr float MAX_ANGLE = 270.0f;
// Shows as 180 - 45 = 135 degrees, with the pointer to the upper left.
constexpr float START_ANGLE = 180.0f;
constexpr int TICKS = 10;
constexpr float TICK_RADIUS = 2.0f;
constexpr float LABEL_RADIUS = 2.4f;
constexpr float LABEL_FONT_SIZE = 9.0f;

// Degrees run counter-clockwise from the right. The point is relative to the circle's centre, so
// callers placing things in the scene add DIAL_Y.
glm::vec2 OnCircle(float radius, float degrees) {
    return radius * glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

}  // namespace

// A knob with a pointer, a ring of ticks from "-" (lower right) up to "+" (lower left), set two
// thirds of the way up.
void BuildLevel262Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.15f, 12.0f)});
    SceneBuilder::Sound("93_Thud_Place_Set", {Engine::SoundSynthesizer::Tone(110.0f, 0.15f)});

    Level262& level = SceneBuilder::Object("Level262").With<Level262>().Get<Level262>();
    level.moveWhooshShortSfx = "147_Move_Whoosh_Short";
    level.thudPlaceSetSfx = "93_Thud_Place_Set";

    for (int i = 0; i < TICKS; ++i) {
        // Dividing by one less than the count puts a tick on both ends: ten ticks stand 30 degrees
        // apart, from -45 to 225. TICKS must be at least 2.
        const float along = MAX_ANGLE * static_cast<float>(i) / static_cast<float>(TICKS - 1);
        const glm::vec2 at = OnCircle(TICK_RADIUS, LOW_DIRECTION + along);
        const float size = 0.12f + 0.16f * static_cast<float>(i) / static_cast<float>(TICKS - 1);
        SceneBuilder::Object("Tick" + std::to_string(i + 1))
            .At(at.x, DIAL_Y + at.y)
            .Scale(size, size)
            .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
            .Order(0);
    }
    // Both labels stand 12 degrees beyond the end ticks and further out, so they don't cover them.
    const glm::vec2 low = OnCircle(LABEL_RADIUS, LOW_DIRECTION - 12.0f);
    const glm::vec2 high = OnCircle(LABEL_RADIUS, LOW_DIRECTION + MAX_ANGLE + 12.0f);
    SceneBuilder::Object("LowLabel")
        .At(low.x, DIAL_Y + low.y)
        .Text("-", LABEL_FONT_SIZE, Palette::INK)
        .Order(1);
    SceneBuilder::Object("HighLabel")
        .At(high.x, DIAL_Y + high.y)
        .Text("+", LABEL_FONT_SIZE, Palette::INK)
        .Order(1);

    // The collider's radius of 0.5 is scaled with the disc to 1.6, exactly its rim, and the ticks
    // at 2.0 lie outside it. The minimum angle set here is the one Level262 compares against for
    // the win.
    SceneBuilder dial = SceneBuilder::Object("Dial")
                            .At(0.0f, DIAL_Y)
                            .Rotation(START_ANGLE)
                            .Scale(DIAL_SIZE, DIAL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
                            .Order(2)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                rotator.SetUpCollider();
                                rotator.minAngle = 0.0f;
                                rotator.maxAngle = MAX_ANGLE;
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.12f)};
                            });
    // In the dial's own units, so it turns and scales with the dial. Centred at 0.3 and 0.3 long,
    // it reaches from 0.15 to 0.45, just inside the rim at 0.5.
    const glm::vec2 pointer = OnCircle(0.3f, LOW_DIRECTION);
    dial.Child("DialPointer")
        .At(pointer.x, pointer.y)
        .Rotation(LOW_DIRECTION)
        .Scale(0.3f, 0.07f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::YELLOW)
        .Order(3);
    // Level262 subscribes to the dial in Start and skips that when this reference is empty, so it
    // has to be set while the scene is built.
    level.rotator = &dial.Get<Tools::Rotator>();
    level.animationTrigger = &dial.Get<AnimationTrigger>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
