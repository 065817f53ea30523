/*
 * Builds the level's scene: camera, question, drag area and four numbered balls, then hands the
 * balls to the Level188 component. The drag area is made first because the draggers keep a pointer
 * to its collider. BuildBall fills in the dragger and body of an item, while Level188::Start later
 * adds the animation and start position.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level188/Level188.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BALL_SIZE = 0.9f;
// With ball 3 staying at -0.3, a gap of 1 asks for ball 4 at -1.3 or lower, ball 1 at -2.3 or
// lower and ball 2 at 0.7 or higher. Those heights fit between BOUNDS_BOTTOM and BOUNDS_TOP, so
// check them again when changing any of the three.
constexpr float ROW_Y = -0.3f;
constexpr float COLUMN_SPACING = 1.3f;
constexpr float NUMBER_FONT_SIZE = 5.0f;

// Where the balls may be dragged: under the question, the whole width.
constexpr float BOUNDS_HALF_WIDTH = 2.4f;
constexpr float BOUNDS_BOTTOM = -4.0f;
constexpr float BOUNDS_TOP = 2.4f;

// Indexed by ball number minus one, so a further ball needs a further colour.
const Engine::Color BALL_COLORS[] = {Palette::RED, Palette::ORANGE, Palette::BLUE, Palette::PURPLE};

Level188::BallItem BuildBall(int number, Engine::BoxCollider2D& bounds) {
    const std::string name = "Ball" + std::to_string(number);
    // Centres the row on x = 0: balls 1 to 4 land at -1.95, -0.65, 0.65 and 1.95, with 0.4 units
    // free between neighbours.
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(COLUMN_SPACING * (static_cast<float>(number) - 2.5f), ROW_Y)
                            .CircleCollider(0.5f * BALL_SIZE, true)
                            .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                                dragger.dragBoundsCollider = &bounds;
                                // A released ball has to stay where it was dropped, or no stack
                                // could be built up.
                                dragger.autoResetPositionOnRelease = false;
                                dragger.SetUpComponents();
                            });
    // The bump of a release and of the win is the face's, so the shake and glide of the ball leave
    // it alone.
    ball.Child(name + "Face")
        .Scale(BALL_SIZE, BALL_SIZE)
        .Shape(Engine::SpriteShape::Circle, BALL_COLORS[number - 1])
        .Order(5)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.15f)}; });
    // Sits slightly off the face in z and one order above it, so the digit is drawn over the
    // circle.
    ball.Child(name + "Number")
        .At(0.0f, 0.0f, -0.05f)
        .Text(std::to_string(number), NUMBER_FONT_SIZE, Palette::WHITE)
        .Order(6);
    Level188::BallItem item;
    item.Dragger = ball.Get<Tools::Dragger>();
    item.BallBody = &ball.Object();
    return item;
}

}  // namespace

// Four numbered balls side by side under the question, all at one height.
void BuildLevel188Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    Engine::BoxCollider2D& bounds =
        SceneBuilder::Object(Tools::Dragger::PAGE_DRAG_BOUNDS_NAME)
            .At(0.0f, 0.5f * (BOUNDS_BOTTOM + BOUNDS_TOP))
            .BoxCollider({2.0f * BOUNDS_HALF_WIDTH, BOUNDS_TOP - BOUNDS_BOTTOM}, true)
            .Get<Engine::BoxCollider2D>();

    Level188& level = SceneBuilder::Object("Level188").With<Level188>().Get<Level188>();
    // The items must be filled before Level188::Start runs, since it reads the bodies and
    // subscribes to the draggers once.
    level._ball1 = BuildBall(1, bounds);
    level._ball2 = BuildBall(2, bounds);
    level._ball3 = BuildBall(3, bounds);
    level._ball4 = BuildBall(4, bounds);
}

}  // namespace Plumwick::Levels
