/*
 * Lays out a row of shapes with a rising number of corners, a question mark as its last place, and
 * four answers to drag below it. Both rows share the same four slots, so they line up. Each
 * draggable object carries the collider and the dragger, while its picture and animation sit on a
 * child, which is where the level looks for the animation. The mark and the shapes are handed to
 * the level by reference as they are built.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/201-300/Level226/Level226.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* MOVE_WHOOSH_SHORT_SFX = "226_Move_Whoosh_Short";
constexpr float STEP = 1.3f;
constexpr float ROW_Y = 0.9f;
constexpr float SHAPES_Y = -2.6f;
constexpr float SHAPE_SIZE = 1.0f;
constexpr float MARK_RADIUS = 0.6f;

// Centres four slots on x = 0: slots 0 to 3 lie at -1.95, -0.65, 0.65 and 1.95.
float SlotX(size_t slot) {
    return STEP * (static_cast<float>(slot) - 1.5f);
}

struct ShapeLayout {
    const char* name;
    Engine::SpriteShape shape;
    // Corner count for a Polygon; 0 is used for the other kinds, and the builder then passes 6 in
    // its place.
    int sides;
    Engine::Color color;
    // True for the answer alone. It decides both the tag the level compares and which animation
    // the picture gets.
    bool right;
};

// Three, four and five corners: six come next.
constexpr std::array<int, 3> ROW_SIDES = {3, 4, 5};
const std::array<ShapeLayout, 4> SHAPES = {{
    {"Circle", Engine::SpriteShape::Circle, 0, Palette::RED, false},
    {"Star", Engine::SpriteShape::Star, 0, Palette::YELLOW, false},
    {"Hexagon", Engine::SpriteShape::Polygon, 6, Palette::GREEN, true},
    {"Triangle", Engine::SpriteShape::Triangle, 0, Palette::PURPLE, false},
}};

Engine::ShapeOptions Sides(int sides) {
    Engine::ShapeOptions options;
    options.sides = sides;
    return options;
}

}  // namespace

// A row of a triangle, a square and a pentagon that ends in a question mark, and four shapes
// below it to drop on the mark.
void BuildLevel226Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Sound(MOVE_WHOOSH_SHORT_SFX, {Engine::SoundSynthesizer::Noise(0.18f, 12.0f)});

    Level226& level = SceneBuilder::Object("Level226").With<Level226>().Get<Level226>();
    Kit::QuestionTurningGreen(level);
    level.moveWhooshShortSfx = MOVE_WHOOSH_SHORT_SFX;
    for (size_t i = 0; i < ROW_SIDES.size(); ++i) {
        const int sides = ROW_SIDES[i];
        // Three and four corners have shape kinds of their own; five falls through to Polygon,
        // where the side count does the work.
        const Engine::SpriteShape shape = sides == 3   ? Engine::SpriteShape::Triangle
                                          : sides == 4 ? Engine::SpriteShape::Rect
                                                       : Engine::SpriteShape::Polygon;
        SceneBuilder::Object("Row" + std::to_string(i + 1))
            .At(SlotX(i), ROW_Y)
            .Scale(SHAPE_SIZE * 0.9f, SHAPE_SIZE * 0.9f)
            .Shape(shape, Palette::INK_SOFT, Sides(sides))
            .Order(2);
    }
    // Its radius of 0.6 and a shape's 0.5 touch once the centres are 1.1 apart, so a shape is
    // judged well before it covers the mark.
    SceneBuilder mark =
        SceneBuilder::Object("QuestionMark")
            .At(SlotX(3), ROW_Y)
            .CircleCollider(MARK_RADIUS, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& trigger) { trigger.SetUpCollider(); });
    // The ring is scaled to the trigger's diameter, 1.2, on a child of its own, so neither the
    // collider nor the text is scaled with it.
    mark.Child("QuestionMarkRing")
        .Scale(MARK_RADIUS * 2.0f, MARK_RADIUS * 2.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.6f),
               Engine::ShapeOptions{.innerRatio = 0.9f})
        .Order(1);
    mark.Child("QuestionMarkText").Text("?", 8.0f, Palette::INK).Order(1);
    level.questionMark = &mark.Get<Tools::TriggerEmitter>();

    for (size_t i = 0; i < SHAPES.size(); ++i) {
        const ShapeLayout& layout = SHAPES[i];
        const std::string name = std::string("Shape") + layout.name;
        SceneBuilder shape =
            SceneBuilder::Object(name)
                .At(SlotX(i), SHAPES_Y)
                .CircleCollider(SHAPE_SIZE / 2.0f, true)
                .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
        if (layout.right) {
            shape.Tag(Level226::RIGHT_SHAPE_TAG);
        }
        // Has to stay the first child, since the level plays the animation found on child 0. Being
        // a child also lets the picture shake or swell while the parent glides.
        shape.Child(name + "Picture")
            .Scale(SHAPE_SIZE, SHAPE_SIZE)
            .Shape(layout.shape, layout.color, Sides(layout.sides == 0 ? 6 : layout.sides))
            .Order(3)
            .With<AnimationTrigger>([&layout](AnimationTrigger& trigger) {
                // The captured layout belongs to SHAPES, which lives as long as the program, so
                // the reference stays valid.
                trigger.animationParams = {layout.right ? Kit::ScaleYoyo(0.25f, 0.15f)
                                                        : Kit::Shake(0.12f, 0.06f, 6)};
            });
        level.shapes.emplace_back(&shape.Get<Tools::Dragger>());
    }
}

}  // namespace Plumwick::Levels
