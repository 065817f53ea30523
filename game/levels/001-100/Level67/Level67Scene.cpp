/*
 * Builds the scene with the two circles, four squares and the walls around them. BuildShape turns
 * a spot into a chain of three objects and returns the references as a DraggableShape, and Wall
 * returns the collider of one side. BuildLevel67Scene creates the level component first and then
 * fills its lists of walls, squares and circles. The constants describe the inner area, and the
 * walls are placed outside it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/001-100/Level67/Level67.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The inside of the walls.
constexpr float LEFT = -2.5f;
constexpr float RIGHT = 2.5f;
constexpr float BOTTOM = -4.2f;
constexpr float TOP = 2.0f;
constexpr float WALL = 0.2f;
constexpr float CIRCLE_DIAMETER = 0.9f;
constexpr float SQUARE_SIZE = 1.0f;

struct Spot {
    const char* name;
    float x;
    float y;
};

// The lovers sit in opposite corners; the straight way between them runs into a square, the way
// along the left and bottom walls is clear.
constexpr Spot CIRCLES[] = {{"Circle1", -1.8f, 1.4f}, {"Circle2", 1.8f, -3.5f}};
// The clear way is narrow. A circle moving down x = -1.8 reaches right to -1.35 while Square3
// begins at -1.1, and along y = -3.5 it reaches up to -3.05 while Square4 ends at -2.8. That
// leaves 0.25 there, and as much towards the left and bottom walls, so moving a square or
// enlarging the circles can close it.
constexpr Spot SQUARES[] = {
    {"Square1", 0.0f, 1.3f}, {"Square2", 1.5f, 0.0f}, {"Square3", -0.6f, -1.1f}, {"Square4", 0.6f, -2.3f}};

// The three levels keep movements apart: dragging and the glide back move the root, the hit shake
// moves the middle object, and scale and colour belong to the view. The collider sits on the root,
// so it isn't resized by the view's scale.
Level67::DraggableShape BuildShape(const Spot& spot, bool circle) {
    SceneBuilder root = SceneBuilder::Object(spot.name).At(spot.x, spot.y);
    if (circle) {
        root.CircleCollider(CIRCLE_DIAMETER / 2.0f, true);
    } else {
        root.BoxCollider({SQUARE_SIZE, SQUARE_SIZE}, true);
    }
    root.With<Tools::Dragger>([](Tools::Dragger& dragger) {
            dragger.isBoundDrag = false;
            dragger.SetUpComponents();
        })
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    SceneBuilder hit =
        root.Child(std::string(spot.name) + "Hit").With<AnimationTrigger>([](AnimationTrigger& t) {
            t.animationParams = {Kit::Shake(0.12f, 0.05f, 6)};
        });
    const Engine::Color color = circle ? Palette::PINK : Palette::INK_SOFT;
    const float size = circle ? CIRCLE_DIAMETER : SQUARE_SIZE;
    SceneBuilder view = hit.Child(std::string(spot.name) + "View")
                            .Scale(size, size)
                            .Shape(circle ? Engine::SpriteShape::Circle : Engine::SpriteShape::Rect, color)
                            .Order(circle ? 3 : 2)
                            .With<Tools::AutoColorTween>([color](Tools::AutoColorTween& tween) {
                                tween.startColor = color;
                                tween.targetColor = Palette::GREEN;
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& t) {
                                t.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f, 4)};
                            });
    Level67::DraggableShape shape;
    shape.Root = &root.Object().GetTransform();
    shape.Collider = root.Object().GetComponent<Engine::Collider2D>();
    shape.Dragger = &root.Get<Tools::Dragger>();
    shape.TriggerEmitter = &root.Get<Tools::TriggerEmitter>();
    shape.HitAnimationTrigger = &hit.Get<AnimationTrigger>();
    // Squares keep an empty list, since a win deactivates their view, the object that holds this
    // trigger.
    if (circle) {
        shape.WinAnimationTriggers = {&view.Get<AnimationTrigger>()};
    }
    shape.ColorTween = &view.Get<Tools::AutoColorTween>();
    shape.IsCircle = circle;
    return shape;
}

// Takes the centre and the full size of a wall. The collider is a unit box because the object's
// scale stretches it along with the sprite; giving it the width and height as well would apply the
// size twice.
Engine::Collider2D* Wall(const char* name, float x, float y, float width, float height) {
    SceneBuilder wall = SceneBuilder::Object(name)
                            .At(x, y)
                            .Scale(width, height)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK)
                            .Order(1)
                            .BoxCollider({1.0f, 1.0f}, true);
    return wall.Object().GetComponent<Engine::Collider2D>();
}

}  // namespace

void BuildLevel67Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("67_Wrong",
                        {Engine::SoundSynthesizer::Tone(150.0f, 0.25f, Engine::Waveform::Square)});
    SceneBuilder::Sound("67_Lovers", {Engine::SoundSynthesizer::Tone(880.0f, 0.3f, Engine::Waveform::Sine)});

    Level67& level = SceneBuilder::Object("Level67").With<Level67>().Get<Level67>();
    level.wrongSFX = "67_Wrong";
    level.shakeSFX = "67_Lovers";
    // Adds the thickness of both neighbouring walls, giving 5.4 by 6.6, so the walls overlap in
    // the corners and leave no gap.
    const float width = RIGHT - LEFT + 2.0f * WALL;
    const float height = TOP - BOTTOM + 2.0f * WALL;
    // A centre lies half a thickness outside the inner edge. The top wall is centred at 2.1, so
    // its lower face is at 2.0, exactly TOP.
    level.boundaryColliders = {
        Wall("WallTop", 0.0f, TOP + WALL / 2.0f, width, WALL),
        Wall("WallBottom", 0.0f, BOTTOM - WALL / 2.0f, width, WALL),
        Wall("WallLeft", LEFT - WALL / 2.0f, (TOP + BOTTOM) / 2.0f, WALL, height),
        Wall("WallRight", RIGHT + WALL / 2.0f, (TOP + BOTTOM) / 2.0f, WALL, height),
    };
    for (const Spot& spot : SQUARES) {
        level.squares.push_back(BuildShape(spot, false));
    }
    for (const Spot& spot : CIRCLES) {
        level.circles.push_back(BuildShape(spot, true));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
