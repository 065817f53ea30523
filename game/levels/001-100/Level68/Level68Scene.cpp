/*
 * Builds the level's scene in code: sounds, a five by five grid of cells, the ball and five
 * buttons. The text map ROWS decides what each cell is, and the level's rules later read the flags
 * and positions set from it. The parts are stored on the one Level68 component, so it has to exist
 * before the cells and buttons are made. The colour tweens of cells and buttons are set up here
 * and played by the level at the win.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level68/Level68.h"
#include "game/levels/001-100/Level68/Level68_GridCell.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int GRID_SIZE = 5;
// Distance between the centres of neighbouring cells; frames are 0.8 wide, which leaves a gap of
// 0.05.
constexpr float CELL_STEP = 0.85f;
constexpr float GRID_CENTER_Y = 0.0f;
constexpr float BUTTON_SIZE = 0.95f;
constexpr float PAD_Y = -3.4f;
constexpr float PAD_STEP = 1.05f;

// The grid from its top row down: S start, T target, # wall, . floor. The walls are in plain sight;
// only the ball hides, so the player keeps count of the steps.
constexpr const char* ROWS[GRID_SIZE] = {
    "...#T", ".#.#.", ".#...", ".###.", "S....",
};

// Adds the tween to the object and returns it, so that callers can store its address on the level
// or a cell.
Tools::AutoColorTween& ColorTween(SceneBuilder& object, const Engine::Color& from, const Engine::Color& to) {
    object.With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
        tween.startColor = from;
        tween.targetColor = to;
        tween.duration = 0.35f;
    });
    return object.Get<Tools::AutoColorTween>();
}

// Besides returning the toucher, this adds the face's colour tween to the level's list, so a
// button made here turns green at the win without further wiring.
Tools::Toucher& Button(Level68& level, const std::string& name, float x, float y, float degrees,
                       Engine::SpriteShape shape) {
    SceneBuilder button = SceneBuilder::Object(name)
                              .At(x, y)
                              .BoxCollider({BUTTON_SIZE, BUTTON_SIZE}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                  toucher.bounceOnClick = true;
                                  toucher.bounceAmount = {0.1f, 0.1f};
                                  toucher.SetUpCollider();
                              });
    SceneBuilder face = button.Child(name + "Face")
                            .Scale(BUTTON_SIZE, BUTTON_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK,
                                   Engine::ShapeOptions{.cornerRadius = 0.25f})
                            .Order(3);
    level.buttonColorTweens.push_back(&ColorTween(face, Palette::INK, Palette::GREEN));
    // The rotation is on the icon alone, so the collider and the face stay upright.
    button.Child(name + "Icon")
        .Rotation(degrees)
        .Scale(BUTTON_SIZE * 0.5f, BUTTON_SIZE * 0.5f)
        .Shape(shape, Palette::WHITE, Engine::ShapeOptions{.innerRatio = 0.6f})
        .Order(4);
    return button.Get<Tools::Toucher>();
}

}  // namespace

void BuildLevel68Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("68_Ball_Move",
                        {Engine::SoundSynthesizer::Tone(600.0f, 0.05f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("68_Ball_Hit",
                        {Engine::SoundSynthesizer::Tone(140.0f, 0.2f, Engine::Waveform::Square)});

    Level68& level = SceneBuilder::Object("Level68").With<Level68>().Get<Level68>();
    // These have to match the names the two sounds were registered under above.
    level.moveSFX = "68_Ball_Move";
    level.hitSFX = "68_Ball_Hit";

    // Half the span in cells, (5 - 1) / 2 = 2, centres the grid on x = 0: columns 0 to 4 land at
    // -1.7, -0.85, 0, 0.85 and 1.7.
    const float half = (GRID_SIZE - 1) / 2.0f;
    for (int row = 0; row < GRID_SIZE; ++row) {
        // ROWS is written from the top while y grows upwards, so row 0 becomes y = 4. The S in row
        // 4, column 0 is Cell00 and the T in row 0, column 4 is Cell44.
        const int y = GRID_SIZE - 1 - row;
        for (int x = 0; x < GRID_SIZE; ++x) {
            const char mark = ROWS[row][x];
            const std::string name = "Cell" + std::to_string(x) + std::to_string(y);
            SceneBuilder cell =
                SceneBuilder::Object(name).At((static_cast<float>(x) - half) * CELL_STEP,
                                              GRID_CENTER_Y + (static_cast<float>(y) - half) * CELL_STEP);
            SceneBuilder frame = cell.Child(name + "Frame")
                                     .Scale(CELL_STEP - 0.05f, CELL_STEP - 0.05f)
                                     .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
                                     .Order(0);
            const Engine::Color fillColor = mark == '#'   ? Palette::INK
                                            : mark == 'T' ? Palette::YELLOW
                                                          : Palette::WHITE;
            SceneBuilder fill = cell.Child(name + "Fill")
                                    .Scale(CELL_STEP - 0.15f, CELL_STEP - 0.15f)
                                    .Shape(Engine::SpriteShape::RoundedRect, fillColor)
                                    .Order(1);
            Level68_GridCell& gridCell = cell.Get<Level68_GridCell>();
            gridCell.Position = {x, y};
            gridCell.isWalkable = mark != '#';
            gridCell.isStart = mark == 'S';
            gridCell.isTarget = mark == 'T';
            gridCell.gridFrameColorTween = &ColorTween(frame, Palette::INK_SOFT, Palette::GREEN);
            // A wall's tween goes from INK to INK, so walls keep their fill at the win while the
            // other cells turn pale green.
            gridCell.gridFillColorTween = &ColorTween(
                fill, fillColor, mark == '#' ? Palette::INK : Engine::Color{0.75f, 0.93f, 0.8f, 1.0f});
            level.gridCells.push_back(&gridCell);
        }
    }

    // The root carries the position and the hit shake, the child the sprite and the pulse, so
    // hiding or scaling the sprite leaves the moving root alone.
    SceneBuilder ball = SceneBuilder::Object("Ball").With<AnimationTrigger>(
        [](AnimationTrigger& t) { t.animationParams = {Kit::Shake(0.12f, 0.05f, 6)}; });
    SceneBuilder ballView = ball.Child("BallView")
                                .Scale(0.6f, 0.6f)
                                .Shape(Engine::SpriteShape::Circle, level.ballIdleColor)
                                .Order(5)
                                .With<AnimationTrigger>([](AnimationTrigger& t) {
                                    t.animationParams = {Kit::ScaleYoyo(0.2f, 0.12f)};
                                });
    level.ballRoot = &ball.Object().GetTransform();
    level.ballSprite = &ballView.Get<Engine::SpriteRenderer>();
    level.ballHitAnimationTrigger = &ball.Get<AnimationTrigger>();
    level.ballAnimationTriggers = {&ballView.Get<AnimationTrigger>()};
    level.ballColorTween = &ColorTween(ballView, level.ballIdleColor, level.ballCompleteColor);

    // The arrow takes 0 degrees for right, so up is a quarter turn. Up and down sit 0.525 above
    // and below PAD_Y, 1.05 apart, which leaves 0.1 between buttons 0.95 high.
    level.upToucher =
        &Button(level, "UpButton", 0.0f, PAD_Y + PAD_STEP / 2.0f, 90.0f, Engine::SpriteShape::Arrow);
    level.downToucher =
        &Button(level, "DownButton", 0.0f, PAD_Y - PAD_STEP / 2.0f, -90.0f, Engine::SpriteShape::Arrow);
    level.leftToucher = &Button(level, "LeftButton", -PAD_STEP, PAD_Y, 180.0f, Engine::SpriteShape::Arrow);
    level.rightToucher = &Button(level, "RightButton", PAD_STEP, PAD_Y, 0.0f, Engine::SpriteShape::Arrow);
    // At x = 2.2 its left edge is at 1.725, clear of the right button's edge at 1.525.
    level.resetToucher = &Button(level, "ResetButton", 2.2f, PAD_Y, 0.0f, Engine::SpriteShape::Ring);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
