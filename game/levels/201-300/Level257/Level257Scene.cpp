/*
 * Builds the scene of level 257 and wires it to the level component. One table drives the loop:
 * each row makes a target under the scaled row object and a ball outside it, and adds both to the
 * level's lists in the same pass. That shared pass is what keeps ball i and target i a pair.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level257/Level257.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The targets hang from one scaled row, so their world size is their own scale times the row's.
constexpr float TARGET_ROW_Y = -0.2f;
constexpr float TARGET_ROW_SCALE = 1.2f;
constexpr float BALL_Y = -3.4f;
constexpr float BALL_SIZE = 0.9f;
constexpr float DRAG_TOP = 2.6f;
constexpr float DRAG_BOTTOM = -4.6f;
constexpr float DRAG_HALF_WIDTH = 2.6f;

struct Pair {
    const char* name;
    Engine::Color color;
    // The target in the row's space, and its own size.
    float targetX;
    float targetY;
    float targetSize;
    // Already a world position, unlike targetX, because the balls are not children of the row.
    float ballX;
};
// Red and blue start on the side opposite their targets, so their straight paths cross. The order
// here becomes the index in the level's lists.
const std::array<Pair, 3> PAIRS{{
    {"Red", Palette::RED, -1.2f, 1.3f, 1.4f, 1.8f},
    {"Blue", Palette::BLUE, 1.1f, 0.7f, 1.6f, -1.8f},
    {"Green", Palette::GREEN, -0.6f, -1.0f, 1.2f, 0.0f},
}};

}  // namespace

// Three coloured rings on a scaled row, and the three balls to drop into them below.
void BuildLevel257Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Registered under the same name as the level's eyeball string, which is played at each grab;
    // change both together.
    SceneBuilder::Sound("257_Eyeball_Click_Squish", {Engine::SoundSynthesizer::Sweep(900.0f, 300.0f, 0.1f)});
    // One box shared by all three draggers. Its range of -4.6 to 2.6 has to hold both the balls'
    // starting height of -3.4 and the highest target centre at 1.36.
    Engine::BoxCollider2D& bounds = SceneBuilder::PageDragBounds(DRAG_TOP, DRAG_BOTTOM, DRAG_HALF_WIDTH);

    Level257& level = SceneBuilder::Object("Level257").With<Level257>().Get<Level257>();
    SceneBuilder row =
        SceneBuilder::Object("Targets").At(0.0f, TARGET_ROW_Y).Scale(TARGET_ROW_SCALE, TARGET_ROW_SCALE);
    for (const Pair& pair : PAIRS) {
        const std::string name = pair.name;
        SceneBuilder target = row.Child(name + "Target")
                                  .At(pair.targetX, pair.targetY)
                                  .Scale(pair.targetSize, pair.targetSize)
                                  .Shape(Engine::SpriteShape::Ring, pair.color, {.innerRatio = 0.88f})
                                  .Order(1)
                                  .CircleCollider(0.5f, true)
                                  .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                      trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.2f)};
                                  });
        // A child of the target, so it takes on the target's size and follows when the win
        // animation scales the ring.
        target.Child(name + "TargetFill")
            .Shape(Engine::SpriteShape::Circle, Palette::Faded(pair.color, 0.12f));
        level._targets.push_back({&target.Object().GetTransform(), &target.Get<Engine::CircleCollider2D>()});
        level._winAnimationTriggers.emplace_back(&target.Get<AnimationTrigger>());

        SceneBuilder ball = SceneBuilder::Object(name + "Ball")
                                .At(pair.ballX, BALL_Y)
                                .Scale(BALL_SIZE, BALL_SIZE)
                                .Shape(Engine::SpriteShape::Circle, pair.color)
                                .Order(3)
                                .CircleCollider(0.5f, true)
                                .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                                    dragger.SetUpComponents();
                                    dragger.dragBoundsCollider = &bounds;
                                });
        // The drop's bump: a ring that swells off the ball.
        ball.Child(name + "BallDrop")
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(pair.color, 0.0f))
            .Order(2)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.6f, 0.3f); });
        // The drop ring made just above has to stay the ball's first child: the level looks for
        // the drop animation on child 0 and skips it silently if there is none there. Another
        // child added before it would stop the bump.
        level._balls.push_back({&ball.Object().GetTransform(), &ball.Get<Tools::Dragger>(), false});
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
