/*
 * Lays out six tappable boxes in two columns and three rows, with a ring behind each and a hidden
 * mark below them. The level component is made first, since the boxes take their colours from it.
 * Each box is then described by a ColorBox entry, which is appended to the level's list. Start
 * attaches listeners only to the boxes in that list, so it has to be filled before Start runs.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level71/Level71.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BOX_SIZE = 1.6f;
constexpr float COLUMN_X = 1.05f;
constexpr float TOP_ROW_Y = 1.3f;
constexpr float ROW_STEP = 2.0f;
// Taps each box needs, left to right and top to bottom; nothing on screen tells them apart.
constexpr int TAP_COUNTS[] = {1, 3, 2, 1, 1, 4};

}  // namespace

void BuildLevel71Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    // The name has to match correctSFX below.
    SceneBuilder::Sound("71_Box_Correct",
                        {Engine::SoundSynthesizer::Tone(740.0f, 0.08f, Engine::Waveform::Sine)});

    Level71& level = SceneBuilder::Object("Level71").With<Level71>().Get<Level71>();
    level.correctSFX = "71_Box_Correct";
    // HandleWin triggers this animation, so the question pulses when the last box is done.
    level.qestionTextAnimationTrigger = &question.GetSceneObject().AddComponent<AnimationTrigger>();
    level.qestionTextAnimationTrigger->animationParams = {Kit::ScaleYoyo(0.1f, 0.15f)};

    // The bound has to match the length of TAP_COUNTS, which is indexed by i.
    for (int i = 0; i < 6; ++i) {
        // Even indices go to the left column and odd ones to the right.
        const float x = i % 2 == 0 ? -COLUMN_X : COLUMN_X;
        // The integer division gives both boxes of a pair the same row: i = 0 and 1 stand at 1.3,
        // 2 and 3 at -0.7, 4 and 5 at -2.7.
        const float y = TOP_ROW_Y - ROW_STEP * static_cast<float>(i / 2);
        // Numbered from 1, while the level's list counts from 0: Box2 is boxes[1]. The tests find
        // the boxes by these names.
        const std::string name = "Box" + std::to_string(i + 1);
        // The ring is 0.3 wider than the box and drawn beneath it, so 0.15 shows on each side. As
        // a separate object it can pulse without scaling the box.
        SceneBuilder ring = SceneBuilder::Object(name + "Ring")
                                .At(x, y)
                                .Scale(BOX_SIZE + 0.3f, BOX_SIZE + 0.3f)
                                .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                                       Engine::ShapeOptions{.cornerRadius = 0.3f})
                                .Order(1)
                                .With<AnimationTrigger>([](AnimationTrigger& t) {
                                    t.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                                });
        SceneBuilder box = SceneBuilder::Object(name)
                               .At(x, y)
                               .Scale(BOX_SIZE, BOX_SIZE)
                               .Shape(Engine::SpriteShape::RoundedRect, level.idleBoxColor,
                                      Engine::ShapeOptions{.cornerRadius = 0.25f})
                               .Order(2)
                               .BoxCollider({1.0f, 1.0f}, true)
                               .With<Tools::AutoColorTween>([&level](Tools::AutoColorTween& tween) {
                                   // The same colour as the sprite above and as the one Start
                                   // applies, so the box does not change its look when the level
                                   // begins.
                                   tween.startColor = level.idleBoxColor;
                                   tween.targetColor = level.activeBoxColor;
                               })
                               .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                   toucher.bounceOnClick = true;
                                   toucher.bounceAmount = {0.1f, 0.1f};
                                   toucher.SetUpCollider();
                               });
        Level71::ColorBox entry;
        entry.toucher = &box.Get<Tools::Toucher>();
        entry.boxColorTween = &box.Get<Tools::AutoColorTween>();
        entry.squareRingAnimationTriggers = {&ring.Get<AnimationTrigger>()};
        entry.requiredTapCount = TAP_COUNTS[i];
        level.boxes.push_back(entry);
    }

    // Stands at 1.3 - 6.0 + 0.4 = -4.3, below the last row.
    SceneBuilder endMark = SceneBuilder::Object("LevelEndMark")
                               .At(0.0f, TOP_ROW_Y - ROW_STEP * 3.0f + 0.4f)
                               .Scale(0.8f, 0.8f)
                               .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
                               .Order(3)
                               .With<AnimationTrigger>();
    // Stays hidden until HandleWin activates it through levelEndText.
    endMark.Active(false);
    level.levelEndText = &endMark.Get<AnimationTrigger>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
