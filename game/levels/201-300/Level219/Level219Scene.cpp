/*
 * Builds the level's scene and hands it to a Level219 component. BuildLevel219Scene walks the rows
 * of PIECES in order, BuildPiece turns a row into an object with collider, body, dragger and
 * outline child, and the returned record joins the level's _draggableObjects, so that list keeps
 * the order of the rows. The sounds and the drag bounds are made before the pieces, the gold star
 * and its ring after them. References set at the end let the level reach the star and its outline.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level219/Level219.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Type = Level219::ObjectType;

// Level219::circleExplodeSFX holds the same text by default, and GOLD_SFX is paired with
// goldAppearSFX in the same way, so a renamed sound has to change in both places.
constexpr const char* POP_SFX = "45_Poof_Explosion_Pop";
constexpr const char* GOLD_SFX = "61_Flute_Triumph_Positive";
constexpr float PIECE_SIZE = 0.9f;
// The star's scale as built, not the one it ends with: that is Level219::_goldTargetScale, 1.2 by
// default.
constexpr float GOLD_SIZE = 1.6f;
const Engine::Color GOLD{0.95f, 0.75f, 0.2f, 1.0f};

// The kind of a piece and where its centre starts. The order of rows within a kind decides the
// number in the piece's name.
struct PieceLayout {
    Type type;
    float x;
    float y;
};

// Two squares guard the upper circles: a triangle has to go round them, and brushing one only
// flashes both outlines. The middle circle stands where the gold comes to rest.
constexpr std::array<PieceLayout, 7> PIECES = {{{Type::Circle, -1.5f, 1.8f},
                                                {Type::Circle, 1.5f, 1.8f},
                                                {Type::Circle, 0.0f, -0.7f},
                                                {Type::Square, -1.5f, 0.5f},
                                                {Type::Square, 1.5f, 0.5f},
                                                {Type::Triangle, -1.5f, -3.4f},
                                                {Type::Triangle, 1.5f, -3.4f}}};

const char* NameOf(Type type) {
    switch (type) {
        case Type::Circle:
            return "Circle";
        case Type::Square:
            return "Square";
        case Type::Triangle:
            return "Triangle";
    }
    // Reached only by a value outside the enum, as the cases cover all three kinds.
    return "Shape";
}

Engine::SpriteShape ShapeOf(Type type) {
    switch (type) {
        case Type::Circle:
            return Engine::SpriteShape::Circle;
        case Type::Square:
            return Engine::SpriteShape::RoundedRect;
        case Type::Triangle:
            return Engine::SpriteShape::Triangle;
    }
    return Engine::SpriteShape::Rect;
}

Engine::Color ColorOf(Type type) {
    switch (type) {
        case Type::Circle:
            return Palette::RED;
        case Type::Square:
            return Palette::BLUE;
        case Type::Triangle:
            return Palette::PURPLE;
    }
    return Palette::INK;
}

Level219::DraggableObject BuildPiece(const std::string& name, const PieceLayout& layout) {
    const Engine::SpriteShape shape = ShapeOf(layout.type);
    const Engine::Color color = ColorOf(layout.type);
    SceneBuilder piece = SceneBuilder::Object(name)
                             .At(layout.x, layout.y)
                             .Scale(PIECE_SIZE, PIECE_SIZE)
                             .Shape(shape, color, {.cornerRadius = 0.15f})
                             .Order(3);
    // Collider sizes are for a shape one unit across: radius 0.5, a 1 by 1 box, a triangle from
    // -0.5 to 0.5. PIECE_SIZE comes in through the object's scale, so it must not be multiplied in
    // here too.
    switch (layout.type) {
        case Type::Circle:
            piece.CircleCollider(0.5f);
            break;
        case Type::Square:
            piece.BoxCollider({1.0f, 1.0f});
            break;
        case Type::Triangle:
            piece.Object().AddComponent<Engine::PolygonCollider2D>().SetPoints(
                {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}});
            break;
    }
    // Shapes rest kinematic; a body turns dynamic while it is dragged.
    piece.Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    piece.With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
        dragger.SetUpComponents();
        dragger.useBounds = dragger.UsePageDragBounds();
    });
    // The outline: the same shape behind the piece, swelling out of it and fading.
    piece.Child(name + "Outline")
        .Shape(shape, Palette::Faded(Palette::YELLOW, 0.0f), {.cornerRadius = 0.15f})
        .Order(2)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.4f, 0.4f); });

    Level219::DraggableObject record;
    record.Dragger = &piece.Get<Tools::DraggerWithPhysics>();
    record.Type = layout.type;
    // Circles are the kind that pops, so the reference stays empty in the records of squares and
    // triangles.
    if (layout.type == Type::Circle) {
        record.ExplodeParticle = &Kit::BuildBurst(name + "Burst", nullptr, color, 0.3f, 18);
    }
    // Comes after the dragger is set and the outline child is built, because it searches the
    // dragger's object and its children for the remaining references.
    record.FillFromDragger();
    return record;
}

}  // namespace

// Three red circles, two blue squares and two purple triangles; a hidden gold star waits to come to
// the middle.
void BuildLevel219Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(POP_SFX, {Engine::SoundSynthesizer::Noise(0.2f, 0.3f)});
    SceneBuilder::Sound(GOLD_SFX,
                        {Engine::SoundSynthesizer::Arpeggio({523.3f, 659.3f, 784.0f, 1046.5f}, 0.12f)});

    // The unit box scaled to 4.8 by 7.2 around y = -0.6 spans x from -2.4 to 2.4 and y from -4.2
    // to 3.0. It is built before the pieces, which ask for the page bounds while they are being
    // made.
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, -0.6f)
        .Scale(4.8f, 7.2f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level219& level = SceneBuilder::Object("Level219").With<Level219>().Get<Level219>();
    std::array<int, 3> counts{};
    for (const PieceLayout& layout : PIECES) {
        // One counter per kind, indexed by the enum's value and raised before use, so names start
        // at 1: the third row becomes Circle3 and the fourth Square1. A new kind needs a larger
        // array.
        const int number = ++counts[static_cast<size_t>(layout.type)];
        level._draggableObjects.push_back(BuildPiece(NameOf(layout.type) + std::to_string(number), layout));
    }

    SceneBuilder gold = SceneBuilder::Object("Gold")
                            .Scale(GOLD_SIZE, GOLD_SIZE)
                            .Shape(Engine::SpriteShape::Star, GOLD, {.points = 5, .innerRatio = 0.5f})
                            .Order(6);
    // A child of the star, so it moves and scales with it; it starts at alpha 0 and stays unseen
    // until its animation is triggered.
    SceneBuilder goldRing =
        gold.Child("GoldOutline")
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(GOLD, 0.0f), {.innerRatio = 0.85f})
            .Order(5)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(2.0f, 0.6f); });
    level._goldSpriteRenderer = &gold.Get<Engine::SpriteRenderer>();
    level._goldOutlineAnimation = &goldRing.Get<AnimationTrigger>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
