/*
 * Builds the scene of level 136 in code and hands its parts to the Level136 component. The
 * component is created first, and its references are filled in as the bars, circles, heart and
 * walls are made. What starts hidden is split between the two: the bump rings and pulses are built
 * invisible here, while the heart and walls are built visible and hidden by Level136::Start. The
 * object names matter too, because the tests find the circles by them.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level136/Level136.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each name is used twice below, once to register the sound and once in the level's field, and the
// two must agree for the sound to be found.
constexpr const char* MERGE_SFX = "136_Merge";
constexpr const char* BUMP_SFX = "136_Bump";

// The play field below the question, framed by the screen's walls; two bars cut it into a zig-zag,
// one circle at each end.
constexpr float FIELD_TOP = 2.2f;
constexpr float FIELD_BOTTOM = -4.8f;
constexpr float HALF_WIDTH = 2.8125f;
// Two circles touch with their centres 0.9 apart, well before the default merge distance of 0.5,
// so in this scene it is contact that merges them.
constexpr float CIRCLE_DIAMETER = 0.9f;
constexpr float BAR_THICKNESS = 0.25f;
// In a field 5.625 wide this leaves a gap of 1.625 at the free end, enough for a circle of 0.9 to
// pass.
constexpr float BAR_LENGTH = 4.0f;
constexpr float UPPER_BAR_Y = 0.3f;
// The bars are 2.3 apart, which leaves 2.05 between their faces for the circle to cross the field.
constexpr float LOWER_BAR_Y = -2.0f;
constexpr float HEART_SIZE = 1.3f;
constexpr float BUMP_RING_SIZE = 1.5f;
constexpr float BUMP_SECONDS = 0.25f;
// The hidden walls line the frame, two pieces a side.
constexpr float WALL_INSET = 0.12f;
constexpr float WALL_THICKNESS = 0.1f;

struct CircleLayout {
    const char* name;
    float x;
    float y;
    Engine::Color color;
};

int IgnoreRaycastLayer() {
    return Engine::LayerNameToLayer(Tools::DraggerWithPhysics::IGNORE_RAYCAST_LAYER);
}

// A bar reaching in from one side wall; it is no touch target, so its tag makes it an obstacle.
void Bar(const std::string& name, float fromSide, float y) {
    // Puts the outer end on the side wall. For -1 the centre is -(2.8125 - 2) = -0.8125, so the
    // bar runs from -2.8125 to 1.1875 and the gap is on the right.
    const float x = fromSide * (HALF_WIDTH - 0.5f * BAR_LENGTH);
    // The collider is given in the object's own units, so the unit box is scaled with the bar to 4
    // by 0.25.
    SceneBuilder bar = SceneBuilder::Object(name)
                           .At(x, y)
                           .Scale(BAR_LENGTH, BAR_THICKNESS)
                           .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                           .Order(2)
                           .BoxCollider({1.0f, 1.0f})
                           .Tag(Level136::OBSTACLE_TAG);
    bar.Object().SetLayer(IgnoreRaycastLayer());
}

SceneBuilder Circle(const CircleLayout& layout) {
    // The collider radius is scaled too: 0.5 of a 0.9 circle is 0.45, exactly the drawn edge.
    SceneBuilder circle = SceneBuilder::Object(layout.name)
                              .At(layout.x, layout.y)
                              .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                              .Shape(Engine::SpriteShape::Circle, layout.color)
                              .Order(10)
                              .CircleCollider(0.5f)
                              .Body(Engine::RigidbodyType2D::Dynamic, 0.0f);
    // Comes after the collider and the body have been added; keep that order when the circle gets
    // more parts.
    circle.With<Tools::DraggerWithPhysics>().Get<Tools::DraggerWithPhysics>().SetUpComponents();
    // The ring is built with zero alpha behind the circle and stays unseen until a bump or the
    // merge triggers its animation.
    circle.Child(std::string(layout.name) + "Ring")
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(layout.color, 0.0f),
               Engine::ShapeOptions{.innerRatio = 0.8f})
        .Order(9)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = Kit::SwellAndFade(BUMP_RING_SIZE, BUMP_SECONDS);
        });
    return circle;
}

// Builds eight pieces, which are pictures without colliders; what stops the circles is the
// screen's walls. Their order in wallLines follows the loops, so the front one is the left half of
// the top edge.
void Walls(Level136& level) {
    const float top = FIELD_TOP - WALL_INSET;
    const float bottom = FIELD_BOTTOM + WALL_INSET;
    const float side = HALF_WIDTH - WALL_INSET;
    // With the present numbers the top is 2.08, the bottom -4.68 and the height 6.76.
    const float height = top - bottom;
    int index = 0;
    for (const float half : {-1.0f, 1.0f}) {
        for (const float y : {top, bottom}) {
            // A half edge as long as `side`, centred at half of it, so the left and right pieces
            // meet at x = 0 and end at the uprights.
            level.wallLines.emplace_back(&SceneBuilder::Object("Wall" + std::to_string(++index))
                                              .At(half * 0.5f * side, y)
                                              .Scale(side, WALL_THICKNESS)
                                              .Shape(Engine::SpriteShape::Rect, Palette::INK)
                                              .Order(4)
                                              .Get<Engine::SpriteRenderer>());
        }
        for (const float part : {-1.0f, 1.0f}) {
            // An upright of half the height, set a quarter of the height from the middle: 3.38
            // long, centred 1.69 below or above -1.3, so the two meet in the middle.
            level.wallLines.emplace_back(&SceneBuilder::Object("Wall" + std::to_string(++index))
                                              .At(half * side, 0.5f * (top + bottom) + part * 0.25f * height)
                                              .Scale(WALL_THICKNESS, 0.5f * height)
                                              .Shape(Engine::SpriteShape::Rect, Palette::INK)
                                              .Order(4)
                                              .Get<Engine::SpriteRenderer>());
        }
    }
}

}  // namespace

// Two circles at the ends of a zig-zag field; brought together they become a heart that breaks the
// walls round the field.
void BuildLevel136Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(FIELD_TOP, FIELD_BOTTOM);
    SceneBuilder::Sound(MERGE_SFX, {Engine::SoundSynthesizer::Arpeggio({523.0f, 659.0f, 784.0f}, 0.09f)});
    SceneBuilder::Sound(BUMP_SFX,
                        {Engine::SoundSynthesizer::Tone(180.0f, 0.07f, Engine::Waveform::Triangle)});

    Level136& level = SceneBuilder::Object("Level136").With<Level136>().Get<Level136>();
    Bar("UpperBar", -1.0f, UPPER_BAR_Y);
    Bar("LowerBar", 1.0f, LOWER_BAR_Y);

    // The first circle starts above the upper bar and the second below the lower one, so the way
    // between them leads round both free ends.
    const std::array<CircleLayout, 2> circles = {
        {{"Circle1", -1.4f, 1.4f, Palette::RED}, {"Circle2", 1.4f, -3.6f, Palette::PINK}}};
    for (size_t i = 0; i < circles.size(); ++i) {
        SceneBuilder circle = Circle(circles[i]);
        Tools::DraggerWithPhysics& dragger = circle.Get<Tools::DraggerWithPhysics>();
        // The trigger sits on the ring child and not on the circle, hence the search through the
        // children.
        AnimationTrigger* bump = circle.Object().GetComponentInChildren<AnimationTrigger>();
        (i == 0 ? level.circle1 : level.circle2) = &dragger;
        (i == 0 ? level.circle1Transform : level.circle2Transform) = &circle.Object().GetTransform();
        (i == 0 ? level.circle1Renderer : level.circle2Renderer) = &circle.Get<Engine::SpriteRenderer>();
        (i == 0 ? level.circle1AnimationTrigger : level.circle2AnimationTrigger) = bump;
    }

    // The pulses grow in the heart's own size, so they spread beyond it.
    SceneBuilder heart = SceneBuilder::Object("Heart");
    // The size sits on this child because ShowHeart drives the scale of the root from 0 to 1,
    // which would overwrite a size set there.
    SceneBuilder body = heart.Child("HeartBody").Scale(HEART_SIZE, HEART_SIZE);
    SceneBuilder shape = body.Child("HeartShape").Shape(Engine::SpriteShape::Heart, Palette::RED).Order(12);
    // Zero scale hides the pulse while the heart grows. Inside the body's 1.3 the two pulses end
    // at 1.2 x 1.3 = 1.56 and 1.5 x 1.3 = 1.95, drawn behind the heart but over the circles.
    SceneBuilder pulse1 = body.Child("HeartPulse1")
                              .Scale(0.0f, 0.0f)
                              .Shape(Engine::SpriteShape::Heart, Palette::Faded(Palette::PINK, 0.8f))
                              .Order(11);
    SceneBuilder pulse2 = body.Child("HeartPulse2")
                              .Scale(0.0f, 0.0f)
                              .Shape(Engine::SpriteShape::Heart, Palette::Faded(Palette::PINK, 0.6f))
                              .Order(11);
    level.heartObject = &heart.Object();
    level.heartTransform = &heart.Object().GetTransform();
    level.heartRenderer = &shape.Get<Engine::SpriteRenderer>();
    level.heartPulse1 = &pulse1.Get<Engine::SpriteRenderer>();
    level.heartPulse2 = &pulse2.Get<Engine::SpriteRenderer>();
    Walls(level);
    level.circleMergeSfx = MERGE_SFX;
    level.collisionSfx = BUMP_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
