/*
 * Builds the walled lanes, the chequered finish line and the circle, then hands them to a Level16
 * component. The level object is made first because the blocks and the circle register their
 * colour tweens with it as items to recolour on success. Its references are assigned at the end,
 * once the objects they point to exist.
 */
#include "game/levels/BuiltLevels.h"

#include <memory>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/001-100/Level16/Level16.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
using Kit::Palette::BLUE;
using Kit::Palette::GREEN;
using Kit::Palette::INK;
using Kit::Palette::INK_SOFT;
using Kit::Palette::PAPER;
using Kit::Palette::WHITE;

constexpr float CIRCLE_DIAMETER = 0.64f;
constexpr float WALL_THICKNESS = 0.2f;
constexpr float BAR_THICKNESS = 0.25f;
constexpr float SQUARE = 0.2f;
constexpr float FINISH_X = 2.2f;
constexpr float FINISH_Y = 0.76f;
constexpr float FINISH_HEIGHT = 2.0f;

struct Block {
    const char* name;
    float x;
    float y;
    float width;
    float height;
};

// A three-lane zigzag: right along the bottom, left through the middle, right again to the line.
constexpr Block BLOCKS[] = {
    {"WallLeft", -2.7f, -1.41f, WALL_THICKNESS, 6.78f}, {"WallRight", 2.7f, -1.41f, WALL_THICKNESS, 6.78f},
    {"WallBottom", 0.0f, -4.7f, 5.6f, WALL_THICKNESS},  {"WallTop", 0.0f, 1.9f, 5.6f, 0.16f},
    {"BarLower", -0.75f, -2.2f, 3.7f, BAR_THICKNESS},   {"BarUpper", 0.75f, -0.3f, 3.7f, BAR_THICKNESS},
};

// The box collider is one unit square, so the object's scale stretches it to the block's size
// together with the sprite. Changing the collider size as well would apply the size twice.
void BuildBlock(const Block& block, Level16& level) {
    SceneBuilder wall = SceneBuilder::Object(block.name)
                            .At(block.x, block.y)
                            .Scale(block.width, block.height)
                            .Shape(Engine::SpriteShape::Rect, INK_SOFT)
                            .BoxCollider({1.0f, 1.0f})
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = INK_SOFT;
                                tween.targetColor = GREEN;
                            });
    level.AddColorItemOnSuccess(&wall.Get<Tools::AutoColorTween>());
}

Tools::TriggerEmitter& BuildFinishLine() {
    // The line keeps its own scale at one and gives the collider its full size instead, so the
    // squares added as children are not stretched.
    SceneBuilder line =
        SceneBuilder::Object("FinishLine")
            .At(FINISH_X, FINISH_Y)
            .BoxCollider({2.0f * SQUARE, FINISH_HEIGHT}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // The chequered flag pattern, two squares wide.
    const int rows = static_cast<int>(FINISH_HEIGHT / SQUARE);
    // 2.0 / 0.2 gives ten rows, so FINISH_HEIGHT should stay a whole multiple of SQUARE or the
    // pattern and the trigger no longer match.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const float x = (column - 0.5f) * SQUARE;
            // Centres the rows on the line: row 0 sits at -4.5 * 0.2 = -0.9 and row 9 at 0.9, so
            // with half a square beyond each the pattern runs from -1 to 1, just like the
            // collider.
            const float y = (row - (rows - 1) * 0.5f) * SQUARE;
            // The parity of row plus column picks the colour, so squares that share an edge always
            // differ.
            line.Child("Square" + std::to_string(row) + "_" + std::to_string(column))
                .At(x, y)
                .Scale(SQUARE, SQUARE)
                .Shape(Engine::SpriteShape::Rect, (row + column) % 2 == 0 ? INK : WHITE)
                .Order(1);
        }
    }
    return line.Get<Tools::TriggerEmitter>();
}

}  // namespace

void BuildLevel16Scene(Engine::Scene&) {
    SceneBuilder::Camera(PAPER);
    SceneBuilder::Question(INK).initializeOnStart = true;

    Level16& level = SceneBuilder::Object("Level16").With<Level16>().Get<Level16>();
    for (const Block& block : BLOCKS) {
        BuildBlock(block, level);
    }
    Tools::TriggerEmitter& finish = BuildFinishLine();

    // The tag has to be CIRCLE_TAG, or OnFinishLineEntered ignores the circle. The collider radius
    // of 0.5 is scaled by the diameter, giving 0.32.
    SceneBuilder circle = SceneBuilder::Object("Circle")
                              .At(-1.8f, -3.7f)
                              .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                              .Tag(Level16::CIRCLE_TAG)
                              .Shape(Engine::SpriteShape::Circle, BLUE)
                              .Order(10)
                              .CircleCollider(0.5f)
                              .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                              .With<GyroBasedMovement>([](GyroBasedMovement& movement) {
                                  movement.forceMultiplier = 4.0f;
                                  movement.deadZone = 0.05f;
                              })
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  tween.startColor = BLUE;
                                  tween.targetColor = GREEN;
                              });
    circle.Get<Engine::Rigidbody2D>().SetLinearDamping(1.2f);
    circle.Get<Engine::CircleCollider2D>().SetSharedMaterial(
        std::make_shared<Engine::PhysicsMaterial2D>("Level16Bounce", 0.2f, 0.35f));
    level.AddColorItemOnSuccess(&circle.Get<Tools::AutoColorTween>());

    // A ring that swells and fades from the circle when it reaches the line.
    SceneBuilder ring = circle.Child("FinishRing")
                            .Scale(0.0f, 0.0f)
                            .Shape(Engine::SpriteShape::Ring, GREEN, Engine::ShapeOptions{.innerRatio = 0.8f})
                            .Order(11)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                // Growth eases out and the fade eases in, so most of the swelling
                                // shows before the ring thins away. Both targets are absolute; the
                                // ring itself starts at scale zero and stays unseen until it is
                                // triggered.
                                TweenAnimationParams grow;
                                grow.AnimationTypo = AnimationType::Scale;
                                grow.IsUniformScale = true;
                                grow.uniformValue = 2.6f;
                                grow.IsRelative = false;
                                grow.Duration = 0.6f;
                                grow.EaseType = Engine::Ease::OutQuad;
                                TweenAnimationParams fade;
                                fade.AnimationTypo = AnimationType::Fade;
                                fade.fadeValue = 0.0f;
                                fade.IsRelative = false;
                                fade.Duration = 0.6f;
                                fade.EaseType = Engine::Ease::InQuad;
                                trigger.animationParams = {grow, fade};
                            });

    // Start subscribes only through references that are set, so these must be assigned before it
    // runs; an empty one would leave its event unheard without any error.
    level.circleMovement = circle.Get<GyroBasedMovement>();
    level.finishLineTE = finish;
    level.circleCollisionEffects.push_back(&ring.Get<AnimationTrigger>());
    level.hitSFX = "14_Ball_Bounce";
}

}  // namespace Plumwick::Levels
