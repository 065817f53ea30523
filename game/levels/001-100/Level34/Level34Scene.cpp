/*
 * Builds the Level34 scene from the BLOCKS table: three columns of bars, each over a line, with
 * the microphone reader, the sounds and the level object that ties them together. BuildBlock
 * creates one column and wires its bars, falling copies and colour tweens into a
 * Level34_SoundBlock. It also collects those tweens in a list, because the level that needs them
 * is created after the columns. The scene function then hands blocks, tweens and sound names to
 * the level.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level34/Level34.h"
#include "game/levels/001-100/Level34/Level34_SoundBlock.h"
#include "game/levels/001-100/Level34/Level34_UnitBlock.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BAR_WIDTH = 1.2f;
constexpr float BAR_HEIGHT = 0.45f;
// Measured from centre to centre, so bars 0.45 high leave a gap of 0.15 between them.
constexpr float BAR_PITCH = 0.6f;
constexpr float LOWEST_BAR_Y = -1.6f;
// The line's upper edge is at -1.99 and the lowest bar's lower edge at -1.825, so the two do not
// touch.
constexpr float LINE_Y = -2.05f;
constexpr float LINE_WIDTH = 1.5f;
constexpr float LINE_HEIGHT = 0.12f;
// In the falling copy's own units (the bar's scale).
constexpr float FALL_DISTANCE = 3.0f;
constexpr float FALL_SECONDS = 0.45f;

const Engine::Color UNLIT{0.860f, 0.870f, 0.900f, 1.0f};

// Louder blocks stand taller: a hum, a voice, then anything at all.
struct BlockLayout {
    float x;
    // The loudness in decibels that the column's top bar stands for. The block divides the range
    // from the level's threshold up to this value evenly among its bars.
    float target;
    int bars;
    Engine::Color lit;
};
// The table order is the playing order. The third entry falls on Level34::ANY_SOUND_BLOCK_INDEX,
// so moving rows also changes which column accepts any sound.
const BlockLayout BLOCKS[] = {
    {-1.8f, -15.0f, 3, Palette::BLUE},
    {0.0f, -5.0f, 4, Palette::ORANGE},
    {1.8f, 0.0f, 5, Palette::RED},
};

std::vector<TweenAnimationParams> FallOut() {
    TweenAnimationParams drop;
    drop.AnimationTypo = AnimationType::LocalMove;
    drop.IsRelative = true;
    // Relative to where the copy stands. The bar's height scale of 0.45 turns these 3 units into a
    // drop of 1.35 in the world.
    drop.endValueV3 = {0.0f, -FALL_DISTANCE, 0.0f};
    drop.Duration = FALL_SECONDS;
    drop.EaseType = Engine::Ease::InQuad;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    // An absolute alpha, unlike the drop: the copy ends fully transparent whatever it started
    // from.
    fade.fadeValue = 0.0f;
    fade.Duration = FALL_SECONDS;
    fade.EaseType = Engine::Ease::Linear;
    return {drop, fade};
}

// Adds the tween to the object and returns the component, so the caller can store a reference to
// it.
Tools::AutoColorTween& ColorTween(SceneBuilder& object, const Engine::Color& from, const Engine::Color& to) {
    return object
        .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
            tween.startColor = from;
            tween.targetColor = to;
            tween.duration = 0.2f;
        })
        .Get<Tools::AutoColorTween>();
}

// Children are placed relative to the column, whose own y is 0, so their heights are also world
// heights. Each tween made here is appended to endColors as well as wired to its owner.
Level34_SoundBlock& BuildBlock(int number, const BlockLayout& layout,
                               std::vector<Tools::AutoColorTween*>& endColors) {
    const std::string name = "SoundBlock" + std::to_string(number);
    SceneBuilder block = SceneBuilder::Object(name).At(layout.x, 0.0f).With<Level34_SoundBlock>();
    Level34_SoundBlock& soundBlock = block.Get<Level34_SoundBlock>();
    soundBlock.targetDesibelLevel = layout.target;

    SceneBuilder line = block.Child(name + "Line")
                            .At(0.0f, LINE_Y)
                            .Scale(LINE_WIDTH, LINE_HEIGHT)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
                            .Order(2);
    soundBlock.lineColorChanger = &ColorTween(line, Palette::INK_SOFT, Palette::GREEN);
    endColors.push_back(soundBlock.lineColorChanger.Get());

    // Runs from the lowest bar to the highest. With five bars the centres go from -1.6 up to 0.8.
    for (int i = 0; i < layout.bars; ++i) {
        SceneBuilder bar =
            block.Child(name + "Bar" + std::to_string(i + 1))
                .At(0.0f, LOWEST_BAR_Y + BAR_PITCH * static_cast<float>(i))
                .Scale(BAR_WIDTH, BAR_HEIGHT)
                .Shape(Engine::SpriteShape::RoundedRect, UNLIT, Engine::ShapeOptions{.cornerRadius = 0.12f})
                .Order(3);
        // A lit copy of the bar, kept inactive until it is needed. As a child it takes on the
        // bar's scale, so it sets no size of its own, and its higher order draws it in front.
        SceneBuilder fall =
            bar.Child(name + "Bar" + std::to_string(i + 1) + "Fall")
                .Shape(Engine::SpriteShape::RoundedRect, layout.lit,
                       Engine::ShapeOptions{.cornerRadius = 0.12f})
                .Order(4)
                .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = FallOut(); })
                .Active(false);
        Level34_UnitBlock& unit = bar.With<Level34_UnitBlock>().Get<Level34_UnitBlock>();
        unit.colorTween = &ColorTween(bar, UNLIT, layout.lit);
        unit.fallingTransform = &fall.Get<AnimationTrigger>();
        // Bottom to top, as Level34_SoundBlock needs: the first entry marks a block as being
        // filled and the last one completes it.
        soundBlock.unitBlocks.emplace_back(&unit);
        endColors.push_back(unit.colorTween.Get());
    }
    return soundBlock;
}

}  // namespace

// Three columns of bars over their lines, lowest and quietest on the left.
void BuildLevel34Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("34_Sequence", {Engine::SoundSynthesizer::Arpeggio({392.0f, 523.3f, 659.3f}, 0.15f)});
    SceneBuilder::Sound("34_Wrong", {Engine::SoundSynthesizer::Arpeggio({220.0f, 165.0f}, 0.15f)});
    SceneBuilder::Sound("34_Ding", {Engine::SoundSynthesizer::Tone(1046.5f, 0.4f)});

    SceneBuilder mic = SceneBuilder::Object("MicLevelReader").With<::MicLevelReader>();
    std::vector<Tools::AutoColorTween*> endColors;
    std::vector<Level34_SoundBlock*> blocks;
    // Only used for the object names, which therefore count from 1 while the level's block index
    // counts from 0.
    int number = 1;
    for (const BlockLayout& layout : BLOCKS) {
        blocks.push_back(&BuildBlock(number++, layout, endColors));
    }

    Level34& level = SceneBuilder::Object("Level34").With<Level34>().Get<Level34>();
    for (Level34_SoundBlock* block : blocks) {
        level.soundBlocks.emplace_back(block);
    }
    // Three lines and twelve bars, fifteen tweens in all, are handed over to take the win colour
    // on success.
    for (Tools::AutoColorTween* tween : endColors) {
        level.AddColorItemOnSuccess(tween);
    }
    // Start subscribes through this reference; left unset, no reading would reach the level.
    level.micLevelReader = &mic.Get<::MicLevelReader>();
    level.WinColor = Palette::GREEN;
    // These names must match the groups registered above, since the level plays its sounds by
    // name.
    level.sequenceSFX = "34_Sequence";
    level.wrongSFX = "34_Wrong";
    level.dingSFX = "34_Ding";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
