/*
 * Builds the level's scene in code: camera, slide sound, balls, slots and bars. Small tables give
 * the positions, and one helper each turns a table row into scene objects plus the record the
 * level works with. The level component is created first, because the loops then add their
 * colliders and records to its lists. Sizes and colours both follow from orientation, so a bar and
 * the slots it fits always match.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level99/Level99.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Orientation = Level99::SlotOrientation;

// The bars' own layer: a touch finds only bars, never the slot areas or balls under them.
constexpr int BAR_LAYER = 8;
constexpr float BAR_LONG = 1.3f;
constexpr float BAR_SHORT = 0.25f;
// Slots must leave room for a bar, since the level sends back one that touches a ball on arrival.
// A vertical slot at x = -0.8 spans -0.925 to -0.675, between ball edges at -1.25 and -0.35.
constexpr float BALL_DIAMETER = 0.7f;
constexpr float BALLS_Y = 0.2f;
// Added to the whole width and height, so an area reaches 0.25 beyond the bar's outline on each
// side. A vertical slot's area is 0.75 by 1.8.
constexpr float AREA_MARGIN = 0.5f;

const float BALL_XS[] = {-1.6f, 0.0f, 1.6f};

// One table row, used for slots and bars alike: the centre in world units and the orientation.
struct Placement {
    float x;
    float y;
    bool vertical;
};

// Between the balls stand the vertical slots; above and below the middle ball lie the horizontal ones.
const Placement SLOTS[] = {{-0.8f, BALLS_Y, true},
                           {0.8f, BALLS_Y, true},
                           {0.0f, BALLS_Y + 0.8f, false},
                           {0.0f, BALLS_Y - 0.8f, false}};
// The row order sets the number in each object's name, giving VerticalBar1, VerticalBar2,
// HorizontalBar3 and HorizontalBar4.
const Placement BARS[] = {
    {-1.9f, -3.0f, true}, {-1.1f, -3.0f, true}, {0.9f, -2.6f, false}, {0.9f, -3.5f, false}};

glm::vec2 SizeOf(bool vertical) {
    return vertical ? glm::vec2(BAR_SHORT, BAR_LONG) : glm::vec2(BAR_LONG, BAR_SHORT);
}

Engine::Color ColorOf(bool vertical) {
    return vertical ? Palette::BLUE : Palette::ORANGE;
}

// The root carries the position, while the visible mark and the trigger area are its children. The
// mark is 0.08 larger than a bar, so a rim stays visible around a bar that has been placed.
Level99::SlotZone BuildSlot(int number, const Placement& place) {
    const std::string name = "Slot" + std::to_string(number);
    const glm::vec2 size = SizeOf(place.vertical);
    Engine::Color outline = ColorOf(place.vertical);
    // Same hue as the bars that fit, but faint, so an empty slot does not look like a bar.
    outline.a = 0.3f;
    SceneBuilder slot = SceneBuilder::Object(name).At(place.x, place.y);
    slot.Child(name + "Mark")
        .Scale(size.x + 0.08f, size.y + 0.08f)
        .Shape(Engine::SpriteShape::RoundedRect, outline, {.cornerRadius = 0.3f})
        .Order(1);
    SceneBuilder area =
        slot.Child(name + "Area")
            .BoxCollider(size + glm::vec2(AREA_MARGIN), true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    Level99::SlotZone zone;
    zone.Orientation = place.vertical ? Orientation::Vertical : Orientation::Horizontal;
    // The snap point is the slot's root, so a bar's centre ends on the slot's centre.
    zone.SnapPoint = &slot.Object().GetTransform();
    zone.TriggerEmitter = &area.Get<Tools::TriggerEmitter>();
    return zone;
}

Level99::BarItem BuildBar(int number, const Placement& place) {
    const std::string name = (place.vertical ? "VerticalBar" : "HorizontalBar") + std::to_string(number);
    const glm::vec2 size = SizeOf(place.vertical);
    const Engine::Color color = ColorOf(place.vertical);
    // The shape is stretched by the object's scale, and the unit box collider stretches with it: a
    // horizontal bar collides as 1.3 by 0.25.
    SceneBuilder bar =
        SceneBuilder::Object(name)
            .At(place.x, place.y)
            .Scale(size.x, size.y)
            .Shape(Engine::SpriteShape::RoundedRect, color, {.cornerRadius = 0.3f})
            .Order(5)
            .BoxCollider({1.0f, 1.0f})
            // The level moves the bars itself; the dragger only gives them their body.
            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                dragger.SetUpComponents();
                dragger.isActive = false;
            })
            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect);
                trace.traceInitialFade = 0.25f;
                trace.traceSpawningDistance = 0.3f;
                trace.stopTracesWhenNotMoving = true;
                trace.traceOutParams = {Kit::ScaleTo(0.0f, 0.5f)};
            })
            .With<Tools::AutoColorTween>([color](Tools::AutoColorTween& tween) { tween.startColor = color; })
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.12f)}; });
    // Must agree with barPickMask, or a touch would find no bar.
    bar.Object().SetLayer(BAR_LAYER);
    // A bar at rest is solid; the level makes it a trigger only while it is dragged.
    bar.Object().GetComponent<Engine::Collider2D>()->SetIsTrigger(false);

    Level99::BarItem item;
    item.Root = &bar.Object();
    item.BarCollider = bar.Object().GetComponent<Engine::Collider2D>();
    item.ColorTween = &bar.Get<Tools::AutoColorTween>();
    item.RingTrigger = &bar.Get<AnimationTrigger>();
    item.Dragger = &bar.Get<Tools::Dragger>();
    item.Trace = &bar.Get<Tools::TraceMaker>();
    // SlotAcceptsBar compares this flag with the slot's orientation, so it has to come from the
    // same row as the size.
    item.isVertical = place.vertical;
    return item;
}

}  // namespace

// Three balls in a row with four slots around the middle one, and four bars below to fill them.
void BuildLevel99Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    // The level plays the sound by this name, so it must equal slide_Set_SFX below.
    SceneBuilder::Sound("99_Slide_Set", {Engine::SoundSynthesizer::Sweep(300.0f, 600.0f, 0.12f)});

    Level99& level = SceneBuilder::Object("Level99").With<Level99>().Get<Level99>();
    Kit::QuestionTurningGreen(level);
    int number = 1;
    for (const float x : BALL_XS) {
        SceneBuilder ball = SceneBuilder::Object("Ball" + std::to_string(number++))
                                .At(x, BALLS_Y)
                                .Scale(BALL_DIAMETER, BALL_DIAMETER)
                                .Shape(Engine::SpriteShape::Circle, Palette::INK)
                                .Order(3)
                                .CircleCollider(0.5f);
        // Only colliders in this list block bars; a ball left out would be ignored. Radius 0.5 at
        // scale 0.7 makes 0.35 world units.
        level.ballColliders.emplace_back(ball.Object().GetComponent<Engine::Collider2D>());
    }
    number = 1;
    for (const Placement& place : SLOTS) {
        // Adding an element can move the earlier ones, so pointers into slots or bars may be taken
        // only after these loops are done.
        level.slots.push_back(BuildSlot(number++, place));
    }
    number = 1;
    for (const Placement& place : BARS) {
        level.bars.push_back(BuildBar(number++, place));
        // Registers the bar's colour tween with the level for its success colouring.
        level.AddColorItemOnSuccess(level.bars.back().ColorTween.Get());
    }
    // A mask has one bit per layer, so layer 8 becomes 1 << 8 = 256.
    level.barPickMask = 1u << BAR_LAYER;
    level.slide_Set_SFX = "99_Slide_Set";
}

}  // namespace Plumwick::Levels
