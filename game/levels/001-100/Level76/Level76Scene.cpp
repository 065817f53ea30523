/*
 * Builds the Level76 scene: a battery with a wire up to each of three lamps, a page to drag and a
 * cable to turn, and then gives the level component its references to them. The drawing order
 * makes the puzzle work. Each wire is whole and lies lowest, with its lit strip above it; paper
 * covers hide a stretch of the left and right ones, and the page's piece and the cable are drawn
 * over the covers. The positions depend on one another, so moving a gap, the page or the cable's
 * foot means checking the sums that use them.
 */
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level76/Level76.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float LAMP_Y = 1.7f;
constexpr float LAMP_X = 1.7f;
constexpr float LAMP_DIAMETER = 0.9f;
constexpr float BATTERY_Y = -4.0f;
constexpr float WIRE = 0.14f;
// The left line's gap, which the scrolled piece fills once it is 2 units higher.
constexpr float LEFT_GAP_BOTTOM = -1.2f;
constexpr float LEFT_GAP_TOP = 0.8f;
constexpr float CABLE_PIVOT_Y = -1.6f;
constexpr float CABLE_LENGTH = 2.2f;
// Far outside the level's default tolerance of 5 degrees around 0, so the right line starts out
// broken.
constexpr float CABLE_START_DEGREES = 70.0f;

const Engine::Color WIRE_COLOR = Palette::INK_SOFT;
// The same values as the default lampOnColor in Level76, so strip and lamp match once lit.
const Engine::Color LIT = {1.0f, 0.5882353f, 0.28235295f, 1.0f};

// A wire from y0 to y1 at x.
SceneBuilder Wire(const std::string& name, float x, float y0, float y1, const Engine::Color& color,
                  int order = 1, Engine::Transform* parent = nullptr) {
    // The object sits at the middle of the span and is scaled to its length. A lamp's wire from -4
    // to 1.7 is centred at -1.15 and 5.7 long. y1 must be the larger, or the height turns
    // negative.
    return SceneBuilder::Object(name, parent)
        .At(x, (y0 + y1) * 0.5f)
        .Scale(WIRE, y1 - y0)
        .Shape(Engine::SpriteShape::Rect, color)
        .Order(order);
}

// The current running up a line: a lit strip grows from the battery to the lamp.
TweenAnimationParams Flow(float height) {
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    // The end value is the final scale itself, not an amount to add. Its x equals the strip's
    // starting width, so only the height changes.
    grow.IsRelative = false;
    grow.endValueV3 = {WIRE, height, 1.0f};
    grow.Duration = 0.5f;
    grow.EaseType = Engine::Ease::InOutSine;
    return grow;
}

// Makes a lamp together with its wire and its lit strip, and returns an entry pointing at their
// components. The powered lamp's strip is at full height from the start; the others start at 0 and
// grow when the level triggers lineAnimation. IsOn is left false even for the powered lamp,
// because Level76::Start turns it on.
Level76::Lamp BuildLamp(const std::string& name, float x, bool powered = false) {
    SceneBuilder lamp = SceneBuilder::Object(name)
                            .At(x, LAMP_Y)
                            .Scale(LAMP_DIAMETER, LAMP_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(4)
                            .With<Tools::AutoColorTween>()
                            .With<AnimationTrigger>([](AnimationTrigger& t) {
                                t.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f, 2)};
                            });
    Wire(name + "Wire", x, BATTERY_Y, LAMP_Y, WIRE_COLOR);
    // The strip's pivot is its middle, so it grows about the line's middle.
    const float height = LAMP_Y - BATTERY_Y;
    SceneBuilder flow =
        SceneBuilder::Object(name + "Flow")
            .At(x, (BATTERY_Y + LAMP_Y) * 0.5f)
            .Scale(WIRE, powered ? height : 0.0f)
            .Shape(Engine::SpriteShape::Rect, LIT)
            .Order(3)
            .With<AnimationTrigger>([height](AnimationTrigger& t) { t.animationParams = {Flow(height)}; });
    Level76::Lamp entry;
    entry.circleColorTween = &lamp.Get<Tools::AutoColorTween>();
    entry.circleRingAnimation = &lamp.Get<AnimationTrigger>();
    entry.lineAnimation = &flow.Get<AnimationTrigger>();
    return entry;
}

}  // namespace

// Three lamps over a battery; the left line has a gap the scrolling page can close, the right one
// a cable to turn into place.
void BuildLevel76Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("76_Join", {Engine::SoundSynthesizer::Tone(220.0f, 0.15f, Engine::Waveform::Square)});
    SceneBuilder::Sound("76_Lit", {Engine::SoundSynthesizer::Arpeggio({659.3f, 987.8f}, 0.1f)});

    SceneBuilder::Object("Battery")
        .At(0.0f, BATTERY_Y - 0.3f)
        .Scale(4.6f, 0.6f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.3f})
        .Order(2);

    Level76& level = SceneBuilder::Object("Level76").With<Level76>().Get<Level76>();
    // The order is a rule: the level uses index 0 for the scrolled line, 1 for the lamp lit at the
    // start and 2 for the cable's line.
    level.lamps = {BuildLamp("LeftLamp", -LAMP_X), BuildLamp("MiddleLamp", 0.0f, true),
                   BuildLamp("RightLamp", LAMP_X)};
    // These names must match the sounds registered above.
    level.hitSFX = "76_Join";
    level.slideSFX = "76_Lit";

    // Paper covers the gaps so the lines below show only where they are whole.
    SceneBuilder::Object("LeftGapCover")
        .At(-LAMP_X, (LEFT_GAP_BOTTOM + LEFT_GAP_TOP) * 0.5f)
        .Scale(0.5f, LEFT_GAP_TOP - LEFT_GAP_BOTTOM)
        .Shape(Engine::SpriteShape::Rect, Palette::PAPER)
        .Order(5);
    // Covers exactly what the upright cable spans: from its foot at -1.6 to -1.6 + 2.2 = 0.6, with
    // the middle at -0.5.
    SceneBuilder::Object("RightGapCover")
        .At(LAMP_X, (CABLE_PIVOT_Y + CABLE_PIVOT_Y + CABLE_LENGTH) * 0.5f)
        .Scale(0.5f, CABLE_LENGTH)
        .Shape(Engine::SpriteShape::Rect, Palette::PAPER)
        .Order(5);

    // The page: dragged up and down; its piece of line sits 2 units under the gap.
    SceneBuilder page = SceneBuilder::Object("Content")
                            .At(-LAMP_X, -1.4f)
                            .BoxCollider({2.6f, 5.0f}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                // Only vertical dragging, because the piece must keep the x of the
                                // left line to fit its gap.
                                dragger.dragType = Tools::Dragger::DragType::Vertical;
                                dragger.isBoundDrag = false;
                                dragger.SetUpComponents();
                            });
    page.Child("ContentPanel")
        .Scale(2.6f, 5.0f)
        .Shape(Engine::SpriteShape::RoundedRect, {0.451f, 0.471f, 0.529f, 0.12f},
               Engine::ShapeOptions{.cornerRadius = 0.1f})
        .Order(6);
    // Local to the page, whose own y of -1.4 is taken off again. The gap's middle is -0.2, so the
    // piece belongs at -2.2 in the scene, which is -0.8 on the page. A scroll of 2 brings it to
    // -0.2, and that 2 has to agree with leftLineMergeOffsetY.
    const float pieceMiddle = (LEFT_GAP_BOTTOM + LEFT_GAP_TOP) * 0.5f - 2.0f - (-1.4f);
    page.Child("ContentLine")
        .At(0.0f, pieceMiddle)
        .Scale(WIRE, LEFT_GAP_TOP - LEFT_GAP_BOTTOM)
        .Shape(Engine::SpriteShape::Rect, WIRE_COLOR)
        .Order(7);
    // The level reads this transform's local y as the scroll, so it must be the object that the
    // dragger moves.
    level.contentRoot = &page.Object().GetTransform();
    level.contentDragger = &page.Get<Tools::Dragger>();

    // The cable turns about its foot; upright it reaches the upper part of the right line.
    SceneBuilder cable = SceneBuilder::Object("RightCable")
                             .At(LAMP_X, CABLE_PIVOT_Y)
                             .Rotation(CABLE_START_DEGREES)
                             .CircleCollider(1.3f, true)
                             .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                 // The limits take in both the starting 70 degrees and the target
                                 // 0, and keep the angle in the signed range that CableInPlace
                                 // compares.
                                 rotator.minAngle = -90.0f;
                                 rotator.maxAngle = 90.0f;
                                 rotator.SetUpCollider();
                             });
    // Placed in the cable's own space, from its foot at 0 up to 2.2, so turning the parent swings
    // the whole wire about the foot.
    Wire("RightCableWire", 0.0f, 0.0f, CABLE_LENGTH, Palette::INK, 7, &cable.Object().GetTransform());
    SceneBuilder knob = cable.Child("RightCableKnob")
                            .Scale(0.5f, 0.5f)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(8)
                            .With<AnimationTrigger>([](AnimationTrigger& t) {
                                t.animationParams = {Kit::ScaleYoyo(0.2f, 0.12f, 2)};
                            });
    level.rightCableRotator = &cable.Get<Tools::Rotator>();
    // The knob at the cable's foot pulses when the cable falls into place.
    level.panelAnimationTrigger = &knob.Get<AnimationTrigger>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
