/*
 * Builds level 1's scene in code: a circle, a triangle to drag into it and a play button, all
 * wired to one Level1 component. The objects come first and the wiring last, because the level
 * stores plain pointers to components that must already exist. The circle's TriggerEmitter links
 * the two halves: the triangle's Snapper and the level both hold the same one. Colour tweens that
 * belong to the solved look go in through AddColorItemOnSuccess, while the triangle's tween has a
 * field of its own.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/001-100/Level1/Level1.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Positions and sizes that depend on each other. The circle spans y from -0.9 to 1.7 (0.4 plus or
// minus 1.3), the triangle starts at -2.45 to -1.35, and the button's top edge is at -3.125, so
// nothing overlaps before the drag.
constexpr float CIRCLE_Y = 0.4f;
constexpr float CIRCLE_DIAMETER = 2.6f;
constexpr float TRIANGLE_SIZE = 1.1f;
constexpr float TRIANGLE_Y = -1.9f;
constexpr float PLAY_BUTTON_Y = -3.6f;

// Works on a copy, so the palette colour passed in keeps its own alpha.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A ring that spreads out of the circle and fades.
AnimationTrigger& BuildRipple(Engine::Transform& circle) {
    // Starts with alpha 0, so the ring stays unseen until its trigger plays.
    SceneBuilder ripple = SceneBuilder::Object("CircleRipple", &circle)
                              .Shape(Engine::SpriteShape::Ring, WithAlpha(Palette::BLUE, 0.0f),
                                     Engine::ShapeOptions{.innerRatio = 0.92f})
                              .Order(1);
    AnimationTrigger& trigger = ripple.With<AnimationTrigger>().Get<AnimationTrigger>();
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.endValueV3 = {0.7f, 0.7f, 0.0f};
    grow.Duration = 0.6f;
    grow.EaseType = Engine::Ease::OutQuad;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = 0.9f;
    // Makes 0.9 the starting alpha instead of the end. The ring is built with alpha 0, so it
    // appears at 0.9 and fades back to 0 over the same 0.6 s in which it grows.
    fade.IsFrom = true;
    fade.IsRelative = false;
    fade.Duration = 0.6f;
    fade.EaseType = Engine::Ease::OutQuad;
    trigger.animationParams = {grow, fade};
    return trigger;
}

}  // namespace

void BuildLevel1Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // The collider radius is in the object's local units, so 0.2 becomes 0.2 * 2.6 = 0.52 in the
    // world, against a visible radius of 1.3. Changing CIRCLE_DIAMETER therefore changes the
    // target area too.
    SceneBuilder circle =
        SceneBuilder::Object("Circle")
            .At(0.0f, CIRCLE_Y)
            .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
            .Shape(Engine::SpriteShape::Circle, WithAlpha(Palette::BLUE, 0.18f))
            // The triangle has to reach the middle, not just touch the rim.
            .CircleCollider(0.2f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // Repeats the alpha given to Shape above, so the tween begins at the colour
                // already on screen. Change both together, or the circle jumps when the tween
                // starts.
                tween.startColor = WithAlpha(Palette::BLUE, 0.18f);
                tween.targetColor = WithAlpha(Palette::GREEN, 0.3f);
                tween.duration = 0.4f;
            })
            .With<AnimationTrigger>(
                [](AnimationTrigger& t) { t.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f)}; });
    // A full-strength outline over the faint disc. As a child it takes the circle's scale, so its
    // band is 6% of the 1.3 radius, about 0.08 units wide.
    SceneBuilder rim =
        circle.Child("CircleRim")
            .Shape(Engine::SpriteShape::Ring, Palette::BLUE, Engine::ShapeOptions{.innerRatio = 0.94f})
            .Order(1)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::BLUE;
                tween.targetColor = Palette::GREEN;
                tween.duration = 0.4f;
            });
    AnimationTrigger& ripple = BuildRipple(circle.Object().GetTransform());

    // Taken before the triangle is built, because the Snapper's set-up below captures it and
    // stores its address.
    Tools::TriggerEmitter& circleEmitter = circle.Get<Tools::TriggerEmitter>();
    SceneBuilder triangle = SceneBuilder::Object("Triangle")
                                .At(0.0f, TRIANGLE_Y)
                                .Scale(TRIANGLE_SIZE, TRIANGLE_SIZE)
                                .Shape(Engine::SpriteShape::Triangle, Palette::RED)
                                .Order(5)
                                .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                    // Sends the triangle back to its start when it is let go
                                    // anywhere but on the circle, so a failed drop can be tried
                                    // again at once.
                                    dragger.autoResetPositionOnRelease = true;
                                    dragger.moveFrontOnDrag = false;
                                    dragger.SetUpComponents();
                                })
                                .With<Tools::Snapper>([&circleEmitter](Tools::Snapper& snapper) {
                                    // The object's origin is half way up the triangle, while its
                                    // visual middle is a third of the way up. The gap is 1/2 - 1/3
                                    // = 1/6 of the height, so the offset is 1.1 / 6, about 0.183,
                                    // and the snapped origin ends at y 0.583 instead of 0.4.
                                    Tools::Snapper::SnapConfigs config(&circleEmitter);
                                    // The triangle's middle, a third up from its base, sits on the
                                    // circle's middle.
                                    config.positionOffset = {0.0f, TRIANGLE_SIZE / 6.0f, 0.0f};
                                    config.snapLerpEase = Engine::Ease::OutQuad;
                                    snapper.snapConfigs.push_back(config);
                                })
                                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                    tween.startColor = Palette::RED;
                                    tween.targetColor = Palette::YELLOW;
                                    tween.duration = 0.3f;
                                });

    // The root keeps a scale of 1 and carries just the collider and the touch handling. The 2.0 by
    // 0.95 collider has to match the scale of PlayButtonFace below, or the pressable area and the
    // drawn face drift apart.
    SceneBuilder playButton = SceneBuilder::Object("PlayButton")
                                  .At(0.0f, PLAY_BUTTON_Y)
                                  .BoxCollider({2.0f, 0.95f}, true)
                                  .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                      toucher.bounceOnClick = true;
                                      toucher.bounceAmount = {0.1f, 0.1f};
                                      toucher.SetUpCollider();
                                  });
    // The stretch to 2.0 by 0.95 sits on this child and not on the root, since the play icon is
    // the root's child as well and would be squashed by an uneven scale.
    SceneBuilder playFace = playButton.Child("PlayButtonFace")
                                .Scale(2.0f, 0.95f)
                                .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                                       Engine::ShapeOptions{.cornerRadius = 0.3f})
                                .Order(2)
                                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                    tween.startColor = Palette::INK_SOFT;
                                    tween.targetColor = Palette::GREEN;
                                    tween.duration = 0.3f;
                                });
    // The play sign, pointing right.
    playButton.Child("PlayIcon")
        .Rotation(-90.0f)
        .Scale(0.42f, 0.42f)
        .Shape(Engine::SpriteShape::Triangle, Palette::WHITE)
        .Order(3);

    Level1& level = SceneBuilder::Object("Level1").With<Level1>().Get<Level1>();
    level.circleTE = &circleEmitter;
    level.triangleDragger = &triangle.Get<Tools::Dragger>();
    level.triangleSnapper = &triangle.Get<Tools::Snapper>();
    // Handed over separately from the success items below, so the level can run this tween on its
    // own.
    level.triangleColorTween = &triangle.Get<Tools::AutoColorTween>();
    // Two triggers on two objects: the circle's own pulse and the ring that spreads from it.
    level.circleEffects = {&circle.Get<AnimationTrigger>(), &ripple};
    level.playButtonToucher = &playButton.Get<Tools::Toucher>();
    level.AddColorItemOnSuccess(&circle.Get<Tools::AutoColorTween>());
    level.AddColorItemOnSuccess(&rim.Get<Tools::AutoColorTween>());
    level.AddColorItemOnSuccess(&playFace.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
    // The end colours already ran when the level was solved; replaying them at the win would flash
    // the solved objects back to their start colours.
    level.autoTriggerLevelEndColorChangerOnSuccess = false;
}

}  // namespace Plumwick::Levels
