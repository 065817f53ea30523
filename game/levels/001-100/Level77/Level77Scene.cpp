/*
 * Builds the scene in which a tilted phone rolls a ball into a box. The shared tilt stage supplies
 * the ball and box; this code adds the question, the bounce sound and two draggable decoys. The
 * stage is built first and then wired to the level component, and the decoys go into the level's
 * list so that it can lock them at the win.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "game/levels/001-100/Level77/Level77.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/tilt/TiltBallIntoBoxScene.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Pieces that follow the finger and do nothing for the ball: they only invite dragging.
Tools::Dragger& Decoy(const std::string& name, float x, float y, const Engine::Color& color) {
    SceneBuilder decoy =
        SceneBuilder::Object(name)
            .At(x, y)
            .Scale(0.9f, 0.9f)
            .Shape(Engine::SpriteShape::RoundedRect, color)
            .Order(6)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    return decoy.Get<Tools::Dragger>();
}

}  // namespace

// A ledge with the ball on it and the box at its right end, below it the open drop.
void BuildLevel77Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    SceneBuilder::Sound("77_Bounce",
                        {Engine::SoundSynthesizer::Tone(180.0f, 0.06f, Engine::Waveform::Triangle)});

    // One colour goes to both Build and Wire, so the two calls cannot drift apart.
    const Engine::Color box = Palette::BLUE;
    TiltBallStage stage = TiltBallStage::Build(TiltBallStage::BoxSide::Right, box,
                                               std::vector<TweenAnimationParams>{Kit::FadeOut(0.35f)});

    Level77& level = SceneBuilder::Object("Level77").With<Level77>().Get<Level77>();
    stage.Wire(level, question, "77_Bounce", box);
    // The level locks just the pieces in this list, so a new decoy has to be added here too. The
    // centres are 1.3 apart and the pieces 0.9 wide, which leaves a gap of 0.4.
    level.draggers = {&Decoy("DecoyOrange", -1.4f, -3.6f, Palette::ORANGE),
                      &Decoy("DecoyPurple", -0.1f, -3.6f, Palette::PURPLE)};
}

}  // namespace Plumwick::Levels
