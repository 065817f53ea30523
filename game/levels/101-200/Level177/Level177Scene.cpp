/*
 * Builds the level's scene: camera, question, explosion sound, the level object and a grid of
 * draggable balls, each with its own burst particles. The balls are not handed to the level, which
 * finds their draggers itself and picks them by tag.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/101-200/Level177/Level177.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerInteractableWithUI.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* EXPLOSION_SFX = "177_Explosion";
// Has to equal Level177::_requiredTag, or the level attaches no listener to the balls.
constexpr const char* BALL_TAG = "CustomTag1";
constexpr float BALL_SIZE = 0.9f;
constexpr int COLUMNS = 3;
// Two more than Level177::BALLS_TO_WIN, so some balls are left over after a win.
constexpr int BALL_COUNT = 9;
constexpr float SPACING = 1.4f;
constexpr float TOP_ROW_Y = 0.4f;

const Engine::Color BALL_COLORS[] = {Palette::RED,   Palette::ORANGE, Palette::BLUE,
                                     Palette::GREEN, Palette::PURPLE, Palette::PINK};

void BuildBall(int index) {
    // Fills the grid row by row: index 5 gives row 1 and column 2, so x = 1.4 * (2 - 1) = 1.4 and
    // y = 0.4 - 1.4 * 1 = -1.0.
    const int row = index / COLUMNS;
    const int column = index % COLUMNS;
    // The colours repeat after six, so index 6 is red again.
    const Engine::Color& color = BALL_COLORS[static_cast<size_t>(index) % std::size(BALL_COLORS)];
    SceneBuilder ball =
        SceneBuilder::Object("Ball" + std::to_string(index + 1))
            .At(SPACING * static_cast<float>(column - 1), TOP_ROW_Y - SPACING * static_cast<float>(row))
            .Scale(BALL_SIZE, BALL_SIZE)
            .Tag(BALL_TAG)
            .Shape(Engine::SpriteShape::Circle, color)
            .Order(5)
            .CircleCollider(0.5f, true)
            .With<Tools::DraggerInteractableWithUI>([](Tools::DraggerInteractableWithUI& dragger) {
                // The way to the game's top bar must stay open.
                dragger.isBoundDrag = false;
                // A ball let go elsewhere returns to its place; the level turns this off for a
                // ball it takes.
                dragger.autoResetPositionOnRelease = true;
                dragger.SetUpComponents();
            });
    // The burst is a child of the ball because the level looks for the particles among the ball's
    // children.
    Kit::BuildBurst(ball.Object().Name() + "Burst", &ball.Object().GetTransform(), color, 0.3f, 22);
}

}  // namespace

// Nine balls below the question; the place they belong is the game's hint button in the top bar.
void BuildLevel177Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(EXPLOSION_SFX, {Engine::SoundSynthesizer::Noise(0.4f, 8.0f)});

    Level177& level = SceneBuilder::Object("Level177").With<Level177>().Get<Level177>();
    level.explosion = EXPLOSION_SFX;
    for (int i = 0; i < BALL_COUNT; ++i) {
        BuildBall(i);
    }
}

}  // namespace Plumwick::Levels
