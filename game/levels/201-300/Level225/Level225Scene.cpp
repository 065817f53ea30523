/*
 * Builds a level where sound waves leave a circle on a vertical track and burst the stars standing
 * to its right. One set of constants places the track, the circle, the wave columns and the stars,
 * and the same height range is handed to the level, so that what is drawn matches what is judged.
 * The level component is made early, and its references are filled in as each object comes into
 * being.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level225/Level225.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CIRCLE_X = -2.2f;
constexpr float CIRCLE_SIZE = 0.7f;
constexpr float TARGET_SIZE = 0.55f;
// Below the question: the track's top stays clear of its text.
constexpr float MIN_Y = -3.8f;
// The track spans 6.0, so a volume step of 0.1 moves the circle by 0.6. Volume 0.9 gives -3.8 +
// 5.4 = 1.6, 0.4 gives -1.4 and 0.1 gives -3.2, which are the target heights; moving either end
// means moving the targets as well.
constexpr float MAX_Y = 2.2f;
// Each target sits at a height the arrow keys' tenths reach (volume 0.9, 0.4, 0.4 and 0.1); the
// middle two share theirs, so one wave bursts both.
constexpr std::array<glm::vec2, 4> TARGETS = {{{0.2f, 1.6f}, {0.9f, -1.4f}, {2.2f, -1.4f}, {1.6f, -3.2f}}};
// The last column stands at -1.4 + 7 * 0.55 = 2.45, just past the rightmost target at 2.2.
constexpr int SONIC_COUNT = 8;
constexpr float SONIC_FIRST_X = -1.4f;
constexpr float SONIC_GAP = 0.55f;
// Pale, so the lit columns read as the ripples of the sound and not as bars.
const Engine::Color SONIC_COLOR{0.72f, 0.85f, 0.95f, 0.0f};

}  // namespace

// The volume track on the left with its circle, four targets to its right, and the faint wave
// columns between them.
void BuildLevel225Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.1f, 30.0f)});

    SceneBuilder mic = SceneBuilder::Object("MicLevelReader").With<::MicLevelReader>();
    Level225& level = SceneBuilder::Object("Level225").With<Level225>().Get<Level225>();
    level._micLevelReader = &mic.Get<::MicLevelReader>();
    // Replaces the level's default range of -3 to 3, which would not match the track drawn below.
    level._minY = MIN_Y;
    level._maxY = MAX_Y;

    SceneBuilder::Object("VolumeTrack")
        .At(CIRCLE_X, (MIN_Y + MAX_Y) * 0.5f)
        .Scale(0.12f, MAX_Y - MIN_Y)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.35f))
        .Order(0);
    // Starts at the height of volume one half, -3.8 + 3.0 = -0.8.
    SceneBuilder circle = SceneBuilder::Object("Circle")
                              .At(CIRCLE_X, MIN_Y + (MAX_Y - MIN_Y) * 0.5f)
                              .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                              .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                              .Order(3)
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  tween.startColor = Palette::BLUE;
                                  tween.targetColor = Palette::GREEN;
                              });
    level._circleSprite = &circle.Get<Engine::SpriteRenderer>();
    level.AddColorItemOnSuccess(&circle.Get<Tools::AutoColorTween>());

    for (int i = 0; i < SONIC_COUNT; ++i) {
        SceneBuilder sonic =
            SceneBuilder::Object("Sonic" + std::to_string(i + 1))
                .At(SONIC_FIRST_X + SONIC_GAP * static_cast<float>(i), (MIN_Y + MAX_Y) * 0.5f)
                .Scale(0.06f, MAX_Y - MIN_Y + 0.6f)
                .Shape(Engine::SpriteShape::RoundedRect, SONIC_COLOR)
                .Order(1);
        // Added from left to right. Their colour has alpha 0, so the columns stay unseen until the
        // level changes it.
        level._sonicSprites.emplace_back(&sonic.Get<Engine::SpriteRenderer>());
    }
    for (size_t i = 0; i < TARGETS.size(); ++i) {
        const std::string name = "Target" + std::to_string(i + 1);
        SceneBuilder target = SceneBuilder::Object(name)
                                  .At(TARGETS[i].x, TARGETS[i].y)
                                  .Scale(TARGET_SIZE, TARGET_SIZE)
                                  .Shape(Engine::SpriteShape::Star, Palette::ORANGE)
                                  .Order(2);
        Level225::TargetObject object;
        object.Picture = &target.Get<Engine::SpriteRenderer>();
        object.ExplodeParticleSystem =
            &Kit::BuildBurst(name + "Burst", &target.Object().GetTransform(), Palette::ORANGE);
        // The list keeps the order of TARGETS, so index 0 is the target at volume 0.9 and index 3
        // the one at 0.1.
        level._targetObjects.push_back(object);
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
