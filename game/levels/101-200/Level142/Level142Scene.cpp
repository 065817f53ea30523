#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level142/Level142.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* SWITCH_SFX = "142_Switch";
constexpr const char* SUB_BASS_LOOP_SFX = "142_Sub_Bass_Loop";

constexpr float PLAY_TOP = 1.8f;
constexpr float PLAY_BOTTOM = -4.8f;
constexpr float BALL_X = 0.0f;
constexpr float BALL_Y = -1.4f;
constexpr float BALL_SIZE = 0.5f;
// Every wall is an upright bar at rotation 0; its two ends reach a little past it on all sides, so
// walls that meet corner to corner touch.
constexpr float WALL_LENGTH = 2.2f;
constexpr float WALL_THICKNESS = 0.22f;
constexpr float END_REACH = 0.3f;
// The bars wait in the four corners, clear of the pen round the ball.
constexpr float WALL_START_X = 2.3f;
constexpr float WALL_START_TOP_Y = 0.6f;
constexpr float WALL_START_BOTTOM_Y = -3.6f;

const Engine::Color WALL_COLOR{0.365f, 0.278f, 0.231f, 1.0f};

void AddSounds() {
    Engine::SynthSound click = Engine::SoundSynthesizer::Tone(900.0f, 0.08f, Engine::Waveform::Square);
    click.gain = 0.3f;
    click.decayPerSecond = 25.0f;
    SceneBuilder::Sound(SWITCH_SFX, {click});
    Engine::SynthSound bass = Engine::SoundSynthesizer::Tone(45.0f, 2.0f, Engine::Waveform::Sine);
    bass.gain = 0.5f;
    SceneBuilder::Sound(SUB_BASS_LOOP_SFX, {bass}, true);
}

// An end of a wall: a trigger at one end of the bar, out of the pointer's way so presses reach the
// bar itself. Sizes are in the bar's scaled space.
void BuildEnd(const SceneBuilder& wall, const std::string& name, float side) {
    SceneBuilder end =
        wall.Child(name)
            .At(0.0f, 0.5f * side)
            .Scale((WALL_THICKNESS + 2.0f * END_REACH) / WALL_THICKNESS, 2.0f * END_REACH / WALL_LENGTH)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>();
    end.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
}

Engine::Ref<Tools::DraggerWithPhysics> BuildWall(int index, float x, float y, Level142& level) {
    const std::string name = "Wall" + std::to_string(index + 1);
    SceneBuilder wall = SceneBuilder::Object(name)
                            .At(x, y)
                            .Scale(WALL_THICKNESS, WALL_LENGTH)
                            .Shape(Engine::SpriteShape::Rect, WALL_COLOR)
                            .Order(3)
                            .Tag(Level142::WALL_TAG)
                            .BoxCollider({1.0f, 1.0f})
                            .With<Tools::DraggerWithPhysics>(
                                [](Tools::DraggerWithPhysics& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::Toucher>()
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Rect);
                                trace.traceMode = Tools::TraceMode::Rotation;
                                trace.rotationTolerance = 15.0f;
                                trace.traceOutParams = {Kit::FadeOut(0.3f)};
                                trace.SetEnabled(false);
                            })
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = WALL_COLOR;
                                tween.targetColor = Palette::GREEN;
                            });
    // The ends come first: a turned wall looks for overlaps through its first two children.
    BuildEnd(wall, name + "EndTop", 1.0f);
    BuildEnd(wall, name + "EndBottom", -1.0f);
    level.AddColorItemOnSuccess(&wall.Get<Tools::AutoColorTween>());
    return &wall.Get<Tools::DraggerWithPhysics>();
}

}  // namespace

// A restless ball in the middle and four wall bars waiting in the corners.
void BuildLevel142Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(PLAY_TOP, PLAY_BOTTOM);
    AddSounds();

    Level142& level = SceneBuilder::Object("Level142").With<Level142>().Get<Level142>();
    level.ball = &SceneBuilder::Object("Ball")
                      .At(BALL_X, BALL_Y)
                      .Scale(BALL_SIZE, BALL_SIZE)
                      .Shape(Engine::SpriteShape::Circle, Palette::RED)
                      .Order(2)
                      .Object();
    const float corners[4][2] = {{-WALL_START_X, WALL_START_TOP_Y},
                                 {WALL_START_X, WALL_START_TOP_Y},
                                 {-WALL_START_X, WALL_START_BOTTOM_Y},
                                 {WALL_START_X, WALL_START_BOTTOM_Y}};
    for (int i = 0; i < 4; ++i) {
        level.walls.push_back(BuildWall(i, corners[i][0], corners[i][1], level));
    }
    level.switchSFX = SWITCH_SFX;
    level.subBassLoopSFX = SUB_BASS_LOOP_SFX;
}

}  // namespace Plumwick::Levels
