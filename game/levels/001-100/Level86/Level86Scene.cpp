/*
 * Builds the three-by-three board, the ball and the sounds, and connects them to the level
 * component. BuildCell makes one cell from its column and row and returns the references the level
 * needs, which the scene function appends row by row. The ball carries its own tilt movement, so
 * the level learns of it only through the cells' trigger emitters. Sizes and positions derive from
 * the constants at the top, which have to fit together.
 */
#include "game/levels/BuiltLevels.h"

#include <memory>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/001-100/Level86/Level86.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int COLUMNS = 3;
constexpr int ROWS = 3;
constexpr float CELL_SIZE = 1.2f;
constexpr float BOARD_Y = 0.0f;
constexpr float BALL_RADIUS = 0.28f;
// Puts the ball clear of the cells, so nothing toggles before the player tilts. Its right edge is
// at -2.35 + 0.28 = -2.07, and the first trigger of the middle row begins at -1.2 - 0.54 = -1.74.
constexpr float BALL_START_X = -2.35f;
// The board's walls, just outside its top and bottom rows.
constexpr float WALL_TOP = 2.1f;
constexpr float WALL_BOTTOM = -2.1f;

// The middle row is to be lit, the rest left dark.
bool TargetOn(int, int row) {
    return row == 1;
}

Level86::Cell BuildCell(int column, int row, const Engine::Color& off) {
    // Row first, then column: Cell10 is the left cell of the middle row.
    const std::string name = "Cell" + std::to_string(row) + std::to_string(column);
    // Subtracting 1 centres a grid of three: columns 0, 1 and 2 land at -1.2, 0 and 1.2. Another
    // number of columns or rows needs another centre here. Rows count downwards, so row 0 is at y
    // = 1.2.
    const float x = (static_cast<float>(column) - 1.0f) * CELL_SIZE;
    const float y = BOARD_Y + (1.0f - static_cast<float>(row)) * CELL_SIZE;
    // The trigger is 1.08 wide in a cell of 1.2, which leaves 0.12 between neighbours. A ball
    // rolling along y = 0 reaches up to 0.28, well below the top row's triggers at 0.66, so a
    // straight roll touches just the middle row.
    SceneBuilder cell = SceneBuilder::Object(name)
                            .At(x, y)
                            .BoxCollider({CELL_SIZE * 0.9f, CELL_SIZE * 0.9f}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // Slightly larger than the face and drawn beneath it, so it shows as a rim about 0.06 wide.
    SceneBuilder ring =
        cell.Child(name + "Ring")
            .Scale(CELL_SIZE * 0.96f, CELL_SIZE * 0.96f)
            .Shape(Engine::SpriteShape::RoundedRect, off, Engine::ShapeOptions{.cornerRadius = 0.16f})
            .Order(1)
            .With<Tools::AutoColorTween>();
    SceneBuilder face =
        cell.Child(name + "Face")
            .Scale(CELL_SIZE * 0.86f, CELL_SIZE * 0.86f)
            .Shape(Engine::SpriteShape::RoundedRect, off, Engine::ShapeOptions{.cornerRadius = 0.14f})
            .Order(2)
            .With<Tools::AutoColorTween>()
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.1f, 0.08f)}; });
    const bool target = TargetOn(column, row);
    if (target) {
        // Drawn above the face, so the mark stays visible whether the cell is lit or dark.
        cell.Child(name + "Target")
            .Scale(CELL_SIZE * 0.3f, CELL_SIZE * 0.3f)
            .Shape(Engine::SpriteShape::Ring, Palette::WHITE, Engine::ShapeOptions{.innerRatio = 0.7f})
            .Order(3);
    }
    Level86::Cell result;
    result.TriggerEmitter = &cell.Get<Tools::TriggerEmitter>();
    result.ColorTween = &face.Get<Tools::AutoColorTween>();
    result.RingColorTween = &ring.Get<Tools::AutoColorTween>();
    // The trigger sits on the face, so it is the face that pulses when the level fires
    // RingTrigger.
    result.RingTrigger = &face.Get<AnimationTrigger>();
    result.targetOn = target;
    return result;
}

}  // namespace

// A walled board of nine dark cells, the middle row marked with rings, and the ball waiting at its
// left; the phone's tilt rolls the ball.
void BuildLevel86Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    SceneBuilder::ScreenWalls(WALL_TOP, WALL_BOTTOM);
    SceneBuilder::Sound("86_Switch_On",
                        {Engine::SoundSynthesizer::Tone(988.0f, 0.07f, Engine::Waveform::Sine)});
    // Half the frequency of the switch-on tone, so switching off sounds one octave lower.
    SceneBuilder::Sound("86_Switch_Off",
                        {Engine::SoundSynthesizer::Tone(494.0f, 0.07f, Engine::Waveform::Sine)});

    SceneBuilder::Object("Board")
        .At(0.0f, BOARD_Y)
        .Scale(5.6f, WALL_TOP - WALL_BOTTOM)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(0);

    Level86& level = SceneBuilder::Object("Level86").With<Level86>().Get<Level86>();
    // Gives a cell the index row * 3 + column: Cell00 is cells[0] and the middle row is 3 to 5.
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            level.cells.push_back(BuildCell(column, row, level.offColor));
        }
    }

    // The collider radius is in the ball's local units: 0.5 times the scale of 0.56 gives 0.28,
    // the drawn radius. Gravity is zero, so the tilt movement alone sets the ball rolling.
    SceneBuilder ball =
        SceneBuilder::Object("Ball")
            .At(BALL_START_X, BOARD_Y)
            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
            .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
            .Order(5)
            .CircleCollider(0.5f)
            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
            .With<GyroBasedMovement>([](GyroBasedMovement& movement) { movement.deadZone = 0.05f; })
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f)}; });
    // ballTrace is not assigned in this scene, and the level's null checks then skip the trace
    // steps.
    level.ballRigidbody = &ball.Get<Engine::Rigidbody2D>();
    level.ballCollider = ball.Object().GetComponent<Engine::Collider2D>();
    level.ballRoot = &ball.Object().GetTransform();
    level.ballAnimationTriggers = {&ball.Get<AnimationTrigger>()};
    level.ballRigidMaterial = std::make_shared<Engine::PhysicsMaterial2D>("BallRigid", 0.0f, 0.0f);
    level.switch_On_SFX = "86_Switch_On";
    level.switch_Off_SFX = "86_Switch_Off";
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
