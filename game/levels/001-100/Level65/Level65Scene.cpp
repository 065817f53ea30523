/*
 * Builds the level's scene in code: ground, wall, ball, the marker above the wall, two synthesized
 * sounds and the AR session and origin. Heights come from shared constants, so the ball rests on
 * the ground and the marker is where its centre comes to rest on the wall. The level component is
 * created last and gets references to these objects, so its own search for the session and origin
 * is not needed.
 */
#include "game/levels/BuiltLevels.h"

#include "engine/audio/SoundSynthesizer.h"
#include "engine/device/ArOrigin.h"
#include "engine/device/ArSessionComponent.h"
#include "game/levels/001-100/Level65/Level65.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The top surface of the ground, not its centre: the slab is 0.3 high and centred at -3.15.
constexpr float GROUND_Y = -3.0f;
constexpr float BALL_DIAMETER = 0.8f;
constexpr float WALL_LEFT = 0.3f;
constexpr float WALL_WIDTH = 2.0f;
constexpr float WALL_HEIGHT = 3.2f;

}  // namespace

void BuildLevel65Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("65_Sub_Bass", {Engine::SoundSynthesizer::Tone(55.0f, 0.6f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("65_Bounce",
                        {Engine::SoundSynthesizer::Tone(440.0f, 0.1f, Engine::Waveform::Triangle)});

    SceneBuilder::Object("Ground")
        .At(0.0f, GROUND_Y - 0.15f)
        .Scale(5.6f, 0.3f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(1);
    SceneBuilder::Object("Wall")
        .At(WALL_LEFT + WALL_WIDTH / 2.0f, GROUND_Y + WALL_HEIGHT / 2.0f)
        .Scale(WALL_WIDTH, WALL_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1);
    // Half a ball above the wall: -3.0 + 3.2 + 0.4 = 0.6.
    Engine::Transform& top =
        SceneBuilder::Object("WallTopPoint")
            .At(WALL_LEFT + WALL_WIDTH / 2.0f, GROUND_Y + WALL_HEIGHT + BALL_DIAMETER / 2.0f)
            .Object()
            .GetTransform();
    // The ball's right edge is at -0.2, half a unit short of the wall's left side at 0.3, so a
    // straight climb does not touch it.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(-0.6f, GROUND_Y + BALL_DIAMETER / 2.0f)
                            .Scale(BALL_DIAMETER, BALL_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(3);

    // The phone's camera rig: the session runs while the scene is open, and the rig's camera
    // follows the phone from the world origin.
    SceneBuilder session = SceneBuilder::Object("AR Session").With<Engine::ArSessionComponent>();
    SceneBuilder origin = SceneBuilder::Object("XR Origin").With<Engine::ArOrigin>();
    // Start logs the camera only when this reference is set.
    origin.Get<Engine::ArOrigin>().camera = &origin.Child("AR Camera").Object().GetTransform();

    Level65& level = SceneBuilder::Object("Level65").With<Level65>().Get<Level65>();
    level.arSession = &session.Get<Engine::ArSessionComponent>();
    level.xrOrigin = &origin.Get<Engine::ArOrigin>();
    level.ball = &ball.Object().GetTransform();
    level.wallTopPoint = &top;
    // The per-frame height lines would drown the log.
    level.showDebugInfo = false;
    level.subBassSFX = "65_Sub_Bass";
    level.bounceSFX = "65_Bounce";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
