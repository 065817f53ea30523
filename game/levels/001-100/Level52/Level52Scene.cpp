/*
 * Builds level 52 from a table with one row for each box. A row becomes a track, a box with a tap
 * area and a sliding tween, a colored face and a number; a BoxFeature then hands the parts to the
 * Level52 component. The slide belongs to the box object, so face and number travel with it, while
 * the tap effect belongs to the face alone. The boxes are built at rest, and the level starts
 * them.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/levels/001-100/Level52/Level52.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BOX_SIZE = 1.1f;
// The distance from the middle to either end of the slide: a box's center runs from -1.3 to 1.3.
constexpr float SWING = 1.3f;

struct BoxLook {
    float y;
    int number;  // what the box shows: its place in the tap order, from 1
    float secondsPerSwing;
    const Engine::Color* color;
};

// Rows are placed from top to bottom, with the tap order mixed among them. The numbers must stay 1
// to 4 with no gap or repeat, because the level's count of correct taps has to meet each one in
// turn.
const BoxLook BOXES[] = {
    {1.7f, 3, 1.1f, &Palette::BLUE},
    {0.2f, 1, 0.8f, &Palette::ORANGE},
    {-1.3f, 4, 1.3f, &Palette::PURPLE},
    {-2.8f, 2, 0.95f, &Palette::RED},
};

}  // namespace

void BuildLevel52Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    // Level52 does not bring in the question text itself, so the text is told to do so on start.
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("52_Box_Loop",
                        {Engine::SoundSynthesizer::Tone(110.0f, 1.0f, Engine::Waveform::Triangle)}, true);
    SceneBuilder::Sound("52_Box_Correct",
                        {Engine::SoundSynthesizer::Tone(784.0f, 0.12f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("52_Box_Wrong",
                        {Engine::SoundSynthesizer::Tone(160.0f, 0.25f, Engine::Waveform::Square)});

    Level52& level = SceneBuilder::Object("Level52").With<Level52>().Get<Level52>();
    int index = 0;
    for (const BoxLook& look : BOXES) {
        // Names count the rows from 0 and are unrelated to the number shown: Box0 shows 3.
        const std::string name = "Box" + std::to_string(index++);
        // The width is the full slide plus half a box at each end, 2 * 1.3 + 1.1 = 3.7, so the
        // track reaches under the whole box at both ends.
        SceneBuilder::Object(name + "Track")
            .At(0.0f, look.y)
            .Scale(2.0f * SWING + BOX_SIZE, 0.08f)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(0);
        // Starts at the left end. The tween below is relative and covers 2.6, which brings the box
        // to +1.3, so the start and the distance have to change together.
        SceneBuilder box = SceneBuilder::Object(name)
                               .At(-SWING, look.y)
                               .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
                               .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                               .With<Engine::TweenAnimation>([&look](Engine::TweenAnimation& tween) {
                                   tween.animationType = Engine::TweenAnimationType::LocalMove;
                                   tween.isRelative = true;
                                   tween.endValue = {2.0f * SWING, 0.0f, 0.0f};
                                   tween.duration = look.secondsPerSwing;
                                   tween.easeType = Engine::Ease::InOutSine;
                                   tween.loops = -1;
                                   // Each run reverses the one before, so the first row, at 1.1
                                   // seconds a run, is back at its start after 2.2.
                                   tween.loopType = Engine::LoopType::Yoyo;
                                   // Stays still until Level52::MoveBox plays it, after the boxes
                                   // have been shown.
                                   tween.autoPlay = false;
                               });
        // Built with alpha 0, because ShowBox fades this sprite up to 1.
        SceneBuilder face = box.Child(name + "Face")
                                .Scale(BOX_SIZE, BOX_SIZE)
                                .Shape(Engine::SpriteShape::RoundedRect,
                                       Engine::Color{look.color->r, look.color->g, look.color->b, 0.0f},
                                       Engine::ShapeOptions{.cornerRadius = 0.18f})
                                .Order(2)
                                .With<AnimationTrigger>([](AnimationTrigger& t) {
                                    t.animationParams = {Kit::ScaleYoyo(0.25f, 0.12f)};
                                })
                                .With<Tools::AutoColorTween>([&look](Tools::AutoColorTween& tween) {
                                    // The same transparent color the face is built with.
                                    tween.startColor = {look.color->r, look.color->g, look.color->b, 0.0f};
                                    tween.overrideGradientStartColor = false;
                                    tween.targetColor = Palette::GREEN;
                                });
        // A child of the box and not of the face, so the face's scale effect leaves the number at
        // its size.
        box.Child(name + "Number")
            .At(0.0f, 0.0f, -0.1f)
            .Text(std::to_string(look.number), 7.0f, Palette::WHITE)
            .Order(3);

        Level52::BoxFeature feature;
        feature.BoxToucher = &box.Get<Tools::Toucher>();
        feature.BoxToucherAnimationTriggers = {&face.Get<AnimationTrigger>()};
        feature.BoxSpriteRenderer = &face.Get<Engine::SpriteRenderer>();
        feature.boxTween = &box.Get<Engine::TweenAnimation>();
        // The shown number counts from 1 and the level from 0, so the box showing 3 must be the
        // tap with index 2.
        feature.correctClickIndex = look.number - 1;
        // Added in table order, so a box's place in boxFeatures equals the number in its name.
        level.boxFeatures.push_back(feature);
        level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
    }
    // These names have to match the sounds registered above.
    level.loopSoundSFX = "52_Box_Loop";
    level.correctSFX = "52_Box_Correct";
    level.wrongSFX = "52_Box_Wrong";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
