#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level151/Level151.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

struct BallSetup {
    float x;
    float y;
    float diameter;
};

// The order is the size: purple small to large, blue large to small; neither is laid out in it.
const BallSetup PURPLE[] = {{0.9f, 1.7f, 0.6f}, {-1.5f, 1.2f, 0.9f}, {0.0f, 0.5f, 1.2f}};
const BallSetup BLUE[] = {{-1.2f, -0.9f, 1.2f}, {1.5f, -0.3f, 0.9f}, {0.3f, -1.4f, 0.6f}};
// Far enough apart for three fingers.
const BallSetup ORANGE[] = {{-1.6f, -3.2f, 0.9f}, {0.0f, -2.6f, 0.9f}, {1.6f, -3.2f, 0.9f}};

// Children in order: an empty pivot, then the burst (the level finds it as the second child).
SceneBuilder BuildBall(const std::string& name, const BallSetup& setup, const Engine::Color& color) {
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(setup.x, setup.y)
                            .Scale(setup.diameter, setup.diameter)
                            .Shape(Engine::SpriteShape::Circle, color)
                            .Order(4)
                            .CircleCollider(0.5f, true);
    ball.Child(name + "Pivot");
    Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), color, 0.2f, 18)
        .GetSceneObject()
        .SetActive(false);
    return ball;
}

}  // namespace

// Three purple balls over three blue ones, three orange ones along the bottom.
void BuildLevel151Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Sound("151_Pop", {Engine::SoundSynthesizer::Sweep(900.0f, 300.0f, 0.12f)});
    SceneBuilder::Sound("151_Wrong",
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.35f, Engine::Waveform::Square)});

    Level151& level = SceneBuilder::Object("Level151").With<Level151>().Get<Level151>();
    Kit::QuestionTurningGreen(level);
    int number = 1;
    for (const BallSetup& setup : PURPLE) {
        SceneBuilder ball = BuildBall("Purple" + std::to_string(number++), setup, Palette::PURPLE);
        level._purpleOrder.emplace_back(&ball.Get<Tools::Toucher>());
    }
    number = 1;
    for (const BallSetup& setup : BLUE) {
        SceneBuilder ball = BuildBall("Blue" + std::to_string(number++), setup, Palette::BLUE);
        level._blueOrder.emplace_back(&ball.Get<Tools::Toucher>());
    }
    number = 1;
    for (const BallSetup& setup : ORANGE) {
        SceneBuilder ball = BuildBall("Orange" + std::to_string(number++), setup, Palette::ORANGE);
        level._orangeGroup.emplace_back(&ball.Get<Tools::ToucherMultiTouch>());
    }
    level._explosion = "151_Pop";
    level._wrong = "151_Wrong";
}

}  // namespace Plumwick::Levels
