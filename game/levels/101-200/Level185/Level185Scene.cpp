#include "game/levels/BuiltLevels.h"

#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level185/Level185.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/TurningGreen.h"
#include "game/levels/kit/readers/LightMeterReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CIRCLE_Y = -0.5f;
constexpr float INITIAL_SCALE = 0.8f;
constexpr float WIN_SCALE = 3.2f;
// Four seconds of a covered lens from the start size.
constexpr float GROW_SPEED = (WIN_SCALE - INITIAL_SCALE) / 4.0f;
// Almost any picture activates: the level only waits for the meter's first plausible reading.
constexpr float ACTIVATION_THRESHOLD = 0.95f;
// A fingertip on the lens; a dim room stays above it.
constexpr float COVER_THRESHOLD = 0.15f;

}  // namespace

// The small black circle in the middle, inside a faint ring at the size that wins.
void BuildLevel185Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder meter = SceneBuilder::Object("LightMeterReader").With<::LightMeterReader>();
    SceneBuilder::Object("WinRing")
        .At(0.0f, CIRCLE_Y)
        .Scale(WIN_SCALE, WIN_SCALE)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.3f))
        .Order(1);
    SceneBuilder circle = SceneBuilder::Object("BlackCircle")
                              .At(0.0f, CIRCLE_Y)
                              .Scale(INITIAL_SCALE, INITIAL_SCALE)
                              .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
                              .Order(2);

    Level185& level = SceneBuilder::Object("Level185").With<Level185>().Get<Level185>();
    level.lightMeter = &meter.Get<::LightMeterReader>();
    level.blackCircle = &circle.Object();
    level.activationThreshold = ACTIVATION_THRESHOLD;
    level.coverThreshold = COVER_THRESHOLD;
    level.initialScale = INITIAL_SCALE;
    level.winScale = WIN_SCALE;
    level.growSpeedPerSecond = GROW_SPEED;
    Kit::TurningGreen(level, circle, Palette::NIGHT);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
