/*
 * Builds the scene of four outlined bars, the microphone reader and the level that links them. The
 * level component is created before the bars because their geometry comes from its size limits.
 * Each pass of the loop makes one outline and one scaled pivot and appends both to the level's
 * lists, so equal positions in the two lists belong to the same bar.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level70/Level70.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int LINE_COUNT = 4;
constexpr float LINE_WIDTH = 0.9f;
constexpr float LINE_STEP = 1.2f;
constexpr float LINE_BOTTOM_Y = -2.6f;

}  // namespace

void BuildLevel70Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Registered under the same name that wrongShakeSFX gets below; the two strings have to stay
    // equal.
    SceneBuilder::Sound("70_Wrong_Shake",
                        {Engine::SoundSynthesizer::Tone(180.0f, 0.2f, Engine::Waveform::Square)});

    SceneBuilder mic = SceneBuilder::Object("MicLevelReader").With<::MicLevelReader>();
    Level70& level = SceneBuilder::Object("Level70").With<Level70>().Get<Level70>();
    level.micLevelReader = &mic.Get<::MicLevelReader>();
    level.wrongShakeSFX = "70_Wrong_Shake";

    // Size units become world units here: 42.12 * 0.1 = 4.212.
    const float fullHeight = level.boxMaxSizeY * Level70::WORLD_PER_SIZE;
    for (int i = 0; i < LINE_COUNT; ++i) {
        // Centres the row on x = 0. Four bars give -1.8, -0.6, 0.6 and 1.8.
        const float x = (static_cast<float>(i) - (LINE_COUNT - 1) / 2.0f) * LINE_STEP;
        const std::string name = "Line" + std::to_string(i + 1);
        // The outline shows how tall a full bar stands.
        SceneBuilder outer = SceneBuilder::Object(name + "Outer")
                                 .At(x, LINE_BOTTOM_Y + fullHeight / 2.0f)
                                 .With<AnimationTrigger>([](AnimationTrigger& t) {
                                     t.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                                 });
        // Larger than the hollow by 0.16 each way and drawn beneath it, which leaves a border 0.08
        // wide on each side. Both are children of the outer object, so its pulse scales them
        // together.
        outer.Child(name + "Frame")
            .Scale(LINE_WIDTH + 0.16f, fullHeight + 0.16f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                   Engine::ShapeOptions{.cornerRadius = 0.15f})
            .Order(0);
        outer.Child(name + "Hollow")
            .Scale(LINE_WIDTH, fullHeight)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER,
                   Engine::ShapeOptions{.cornerRadius = 0.15f})
            .Order(1);
        // The bar grows up from its bottom: its sprite sits above the scaled pivot.
        SceneBuilder pivot = SceneBuilder::Object(name)
                                 .At(x, LINE_BOTTOM_Y)
                                 .Scale(1.0f, level.boxMinSizeY * Level70::WORLD_PER_SIZE);
        // One unit high and centred at 0.5, the fill spans 0 to 1 in the pivot's space. Scaling
        // the pivot's y therefore moves only the top edge.
        pivot.Child(name + "Fill")
            .At(0.0f, 0.5f)
            .Scale(LINE_WIDTH, 1.0f)
            .Shape(Engine::SpriteShape::Rect, Palette::ORANGE)
            .Order(2);
        // The level scales the pivot, not the fill sprite, so the pivot's transform is the one
        // stored.
        level.lineSpriteRenderers.push_back(&pivot.Object().GetTransform());
        level.lineOuterAnimationTriggers.push_back(&outer.Get<AnimationTrigger>());
    }
    SceneBuilder::Object("MicIcon")
        .At(0.0f, LINE_BOTTOM_Y - 0.9f)
        .Scale(0.7f, 0.7f)
        .Shape(Engine::SpriteShape::Circle, Palette::RED)
        .Order(2);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
