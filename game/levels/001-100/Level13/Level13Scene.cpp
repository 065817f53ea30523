/*
 * Builds the level 13 scene: three spots with a smiley drawn over each, and a row of three
 * draggable circles below. References go into the Level13 component, whose lists are matched by
 * index, so each spot and its smiley are added in the same pass. Each circle is an unpainted
 * parent with the tag, collider and dragger, while its ring and disc are children that animate on
 * their own. The parent's small scale means that child sizes and the collider radius are divided
 * by it.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level13/Level13.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

namespace {

using Kit::SceneBuilder;
using Kit::Palette::BLUE;
using Kit::Palette::GREEN;
using Kit::Palette::INK;
using Kit::Palette::INK_SOFT;
using Kit::Palette::PINK;
using Kit::Palette::YELLOW;

struct Spot {
    float x;
    float y;
};
// Scattered over the page, clear of the question and of the circles' row.
constexpr Spot SPOTS[] = {{-1.5f, 1.3f}, {1.4f, 0.4f}, {0.2f, -1.1f}};
// In world units. With a disc radius of 0.65, a circle touches a spot once their centers are
// within 0.95.
constexpr float SPOT_RADIUS = 0.3f;
constexpr float CIRCLE_ROW_Y = -3.4f;
// Spaced 1.6 apart for discs 1.3 wide, which leaves 0.3 between them.
constexpr float CIRCLE_X[] = {-1.6f, 0.0f, 1.6f};
// The circles rest at a small scale and pulse around it when they settle on a spot; their sprites
// are children drawn at DISC_SIZE world units.
constexpr float CIRCLE_SCALE = 0.2f;
// Divided by CIRCLE_SCALE wherever it is used: 1.3 / 0.2 gives a local scale of 6.5.
constexpr float DISC_SIZE = 1.3f;

Engine::Color Faded(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Scales to an absolute local value. Yoyo matters only with more than one loop; an even count
// brings the object back to the scale it started from.
TweenAnimationParams ScaleTo(float scale, float seconds, Engine::Ease ease, int loops = 1) {
    TweenAnimationParams step;
    step.AnimationTypo = AnimationType::Scale;
    step.IsUniformScale = true;
    step.IsRelative = false;
    step.uniformValue = scale;
    step.Duration = seconds;
    step.EaseType = ease;
    step.loops = loops;
    step.loopType = Engine::LoopType::Yoyo;
    return step;
}

// Sets no loop values, so the fade keeps the defaults of TweenAnimationParams.
TweenAnimationParams FadeTo(float alpha, float seconds) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = alpha;
    fade.Duration = seconds;
    fade.EaseType = Engine::Ease::OutQuad;
    return fade;
}

// A face drawn in ink: two eyes and a smile of dots, one unit across.
Engine::SceneObject& Smiley(const std::string& name, const Spot& spot) {
    // Lies in front of the circles at -0.2, and order 10 draws its parts over a disc's 5, so the
    // face stays visible once a circle covers the spot.
    SceneBuilder face = SceneBuilder::Object(name).At(spot.x, spot.y, -0.3f);
    for (const float eyeX : {-0.2f, 0.2f}) {
        face.Child(eyeX < 0.0f ? "EyeLeft" : "EyeRight")
            .At(eyeX, 0.15f)
            .Scale(0.16f, 0.2f)
            .Shape(Engine::SpriteShape::Circle, INK)
            .Order(10);
    }
    // At least two are needed, since the angle step divides by one less than this.
    constexpr int SMILE_DOTS = 7;
    for (int i = 0; i < SMILE_DOTS; ++i) {
        // Sweeps the lower arc from 1.15 to 1.85 pi, both ends included. The middle dot, i = 3,
        // gets 1.5 pi and sits lowest at y = 0.05 - 0.3 = -0.25; the first is at about (-0.27,
        // -0.09), so the ends turn up.
        const float angle = 3.14159265f * (1.15f + 0.7f * static_cast<float>(i) / (SMILE_DOTS - 1));
        face.Child("Smile" + std::to_string(i + 1))
            .At(0.3f * std::cos(angle), 0.05f + 0.3f * std::sin(angle))
            .Scale(0.1f, 0.1f)
            .Shape(Engine::SpriteShape::Circle, INK)
            .Order(10);
    }
    return face.Object();
}

}  // namespace

void BuildLevel13Scene(Engine::Scene&) {
    SceneBuilder::Camera(Kit::Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question();
    question.initializeOnStart = true;
    // Added to the question's own object, because the level looks for this tween on the object of
    // its levelText.
    auto& questionColor = question.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    questionColor.startColor = INK;
    questionColor.targetColor = GREEN;

    SceneBuilder::Sound("13_Laugh_1",
                        {Engine::SoundSynthesizer::Arpeggio({520.0f, 480.0f, 520.0f, 480.0f}, 0.1f)});
    SceneBuilder::Sound(
        "13_Laugh_3", {Engine::SoundSynthesizer::Arpeggio({620.0f, 560.0f, 500.0f, 440.0f, 620.0f}, 0.09f)});

    // Created before the loops, which append to its lists.
    Level13& level = SceneBuilder::Object("Level13").With<Level13>().Get<Level13>();
    level.levelText = &question;
    level.laugh1SFX = "13_Laugh_1";
    level.laugh2SFX = "13_Laugh_2";
    level.laugh3SFX = "13_Laugh_3";

    int number = 1;
    // Emitter and smiley are appended once per pass, which keeps the two lists aligned. Skipping
    // one of them would make a spot reveal the wrong face.
    for (const Spot& spot : SPOTS) {
        const std::string index = std::to_string(number++);
        SceneBuilder place =
            SceneBuilder::Object("Spot" + index)
                .At(spot.x, spot.y)
                .CircleCollider(SPOT_RADIUS, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
        // Order 0 keeps the mark beneath the discs and faces, so a settled circle covers it.
        place.Child("SpotDot")
            .Scale(0.34f, 0.3f)
            .Shape(Engine::SpriteShape::Circle, Faded(INK_SOFT, 0.55f))
            .Order(0);
        level.smileyTriggerEmitters.emplace_back(&place.Get<Tools::TriggerEmitter>());
        level.smileys.emplace_back(&Smiley("Smiley" + index, spot));
    }

    // One color per entry of CIRCLE_X; a longer row needs more colors here, or the loop would read
    // past the end.
    const Engine::Color colors[] = {YELLOW, PINK, BLUE};
    for (size_t i = 0; i < std::size(CIRCLE_X); ++i) {
        const std::string index = std::to_string(i + 1);
        // Tag, collider and dragger have to share this object, since the level checks all three on
        // the object that entered the spot. The local collider radius is 0.5 * 1.3 / 0.2 = 3.25,
        // which is 0.65 in the world and matches the disc.
        SceneBuilder circle =
            SceneBuilder::Object("Circle" + index)
                .At(CIRCLE_X[i], CIRCLE_ROW_Y, -0.2f)
                .Scale(CIRCLE_SCALE, CIRCLE_SCALE)
                .Tag(Level13::CIRCLE_TAG)
                .CircleCollider(0.5f * DISC_SIZE / CIRCLE_SCALE, true)
                .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
        const float discScale = DISC_SIZE / CIRCLE_SCALE;
        // The first trigger under a circle rings out when it settles on its spot.
        circle.Child("Glow")
            .Scale(discScale, discScale)
            .Shape(Engine::SpriteShape::Ring, Faded(colors[i], 0.8f),
                   Engine::ShapeOptions{.innerRatio = 0.88f})
            .Order(4)
            .With<AnimationTrigger>([discScale](AnimationTrigger& trigger) {
                // Grows from 6.5 to 10.4 locally, or 1.3 to 2.08 in the world, and vanishes in the
                // same 0.6 s. The glow must stay ahead of the disc among the children to be the
                // trigger found first.
                trigger.animationParams = {ScaleTo(discScale * 1.6f, 0.6f, Engine::Ease::OutQuad),
                                           FadeTo(0.0f, 0.6f)};
            });
        // Clear until the intro fades it in, so no disc shows before its turn.
        SceneBuilder disc =
            circle.Child("Disc")
                .Scale(discScale, discScale)
                .Shape(Engine::SpriteShape::Circle, Faded(colors[i], 0.0f))
                .Order(5)
                .With<AnimationTrigger>([discScale](AnimationTrigger& trigger) {
                    // Four yoyo loops of 0.25 s make two beats in one second, from 6.5 to about
                    // 7.5 and back, so the disc ends at its normal size.
                    trigger.animationParams = {ScaleTo(discScale * 1.15f, 0.25f, Engine::Ease::OutQuad, 4)};
                });
        // The disc serves twice: its sprite is faded in by the intro, and its trigger plays when
        // the level is won.
        level.allCircleRenderers.emplace_back(&disc.Get<Engine::SpriteRenderer>());
        level.allCircleEffects.emplace_back(&disc.Get<AnimationTrigger>());
    }
}

}  // namespace Plumwick::Levels
