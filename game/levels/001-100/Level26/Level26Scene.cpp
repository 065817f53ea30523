/*
 * Builds the sound-wave level from a small table with one row per column. Each row yields a column
 * that starts transparent, a faint outline of its full height and a hidden mark above it. The loop
 * then adds the column and its loudness to the level's two lists, which the level matches by
 * index. The microphone reader, the sounds and the winning colour are set once the columns are in
 * place.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level26/Level26.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// One row of the table; to add a column, keep its loudness window clear of the others and of the
// silence.
struct Column {
    float x;
    // dBFS; ten apart, so that with the 5 dB tolerance no reading fixes two columns, and every
    // window lies above the -25 dB silence: [-25, -16), (-16, -6), (-6, 0].
    float desibel;
    // Whole numbers from 1 to 4 matter here, because the level picks a haptic only for those
    // heights.
    float correctHeight;
    Engine::Color color;
};

const Column COLUMNS[] = {
    {-1.6f, -21.0f, 1.0f, Palette::BLUE},
    {0.0f, -11.0f, 2.0f, Palette::PURPLE},
    {1.6f, -1.0f, 3.0f, Palette::PINK},
};

// Shared centre of the columns and their outlines; a column therefore grows up and down from this
// line, not from a base.
constexpr float COLUMNS_Y = -0.7f;
// Both the width and the resting height, so an open column rests as a 0.64 square.
constexpr float IDLE_HEIGHT = 0.64f;

// Works on its own copy, so the palette colour passed in stays as it is.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A pop of the dot over a column that was just fixed.
TweenAnimationParams Pop() {
    TweenAnimationParams pop;
    pop.AnimationTypo = AnimationType::Scale;
    // The mark is built at a scale of 0.3, so the two Yoyo loops take it to 0.4 and back.
    pop.endValueV3 = {0.4f, 0.4f, 0.0f};
    pop.Duration = 0.15f;
    pop.loops = 2;
    pop.loopType = Engine::LoopType::Yoyo;
    return pop;
}

}  // namespace

void BuildLevel26Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder mic = SceneBuilder::Object("MicLevelReader").With<::MicLevelReader>();
    // Made before the columns because the loop fills its lists; the reference stays in use while
    // further objects are created.
    Level26& level = SceneBuilder::Object("Level26").With<Level26>().Get<Level26>();
    int number = 1;
    for (const Column& column : COLUMNS) {
        const std::string name = "SoundWave" + std::to_string(number++);
        // Transparent until the launch fades it in.
        SceneBuilder bar = SceneBuilder::Object(name)
                               .At(column.x, COLUMNS_Y)
                               .Shape(Engine::SpriteShape::RoundedRect, WithAlpha(Palette::INK_SOFT, 0.0f),
                                      Engine::ShapeOptions{.cornerRadius = 0.5f})
                               .Order(1)
                               .With<Tools::AutoColorTween>([&column](Tools::AutoColorTween& tween) {
                                   tween.startColor = Palette::INK_SOFT;
                                   tween.targetColor = column.color;
                                   tween.duration = 0.4f;
                               });
        // A faint outline of the full height the column can reach.
        SceneBuilder ghost = SceneBuilder::Object(name + "Full")
                                 .At(column.x, COLUMNS_Y)
                                 .Shape(Engine::SpriteShape::RoundedRect, WithAlpha(Palette::INK_SOFT, 0.15f),
                                        Engine::ShapeOptions{.cornerRadius = 0.5f})
                                 .Order(0);
        Engine::SpriteRenderer& ghostSprite = ghost.Get<Engine::SpriteRenderer>();
        // The outline has its final size from the start, the same width and full height that the
        // column reaches when fixed.
        ghostSprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        ghostSprite.SetSize({IDLE_HEIGHT, column.correctHeight});
        Engine::SpriteRenderer& sprite = bar.Get<Engine::SpriteRenderer>();
        sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        sprite.SetSize({IDLE_HEIGHT, IDLE_HEIGHT});
        // Sits 0.4 above the top of the fixed column: for a height of 2 that is -0.7 + 1.0 + 0.4 =
        // 0.7. It stays inactive until the column has finished growing.
        SceneBuilder mark =
            SceneBuilder::Object(name + "Mark")
                .At(column.x, COLUMNS_Y + column.correctHeight * 0.5f + 0.4f)
                .Scale(0.3f, 0.3f)
                .Shape(Engine::SpriteShape::Circle, column.color)
                .Order(2)
                .With<AnimationTrigger>([](AnimationTrigger& trigger) { trigger.animationParams = {Pop()}; })
                .Active(false);

        // The back reference to the level is left unset here; the level's Start fills it in.
        Level26::SoundWave wave;
        wave.SoundWaveSpriteRenderer = &sprite;
        wave.autoColorTween = &bar.Get<Tools::AutoColorTween>();
        wave.idleHeight = IDLE_HEIGHT;
        wave.correctHeight = column.correctHeight;
        wave.correctAnimationTriggers = {&mark.Get<AnimationTrigger>()};
        // Both lists grow together, so index i means the same column in each. They have to be
        // complete before play, because a wobble keeps a pointer into its list element.
        level.soundWaves.push_back(wave);
        level.desibelLevels.push_back(column.desibel);
        level.AddColorItemOnSuccess(&bar.Get<Tools::AutoColorTween>());
    }
    level.micLevelReader = &mic.Get<::MicLevelReader>();
    level.correctColor = Palette::GREEN;
    level.wrongSFX = "26_Static_Wrong";
    level.correctSFX = "26_Correct_Ding_Soft";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
