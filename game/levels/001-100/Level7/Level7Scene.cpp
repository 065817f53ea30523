/*
 * Builds level 7's scene: a grey circle, a halo ring that starts fully transparent, and the Level7
 * component. The colour tweens and the breathing animation are only set up here; Level7 sets them
 * going when it arms the circle. Parts are made in the order they refer to each other, so the
 * halo's animation comes before the button that lists it, and the button before the level.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/001-100/Level7/Level7.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/CircleButtonOnSprite.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CIRCLE_Y = -0.9f;
constexpr float CIRCLE_DIAMETER = 2.6f;

// The colour is taken by value, so the palette entry passed in stays as it is.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The start colour should equal the colour the shape was built with, or the object would jump when
// the tween begins. The lambda borrows both colours, which may be temporaries, so it must not be
// kept beyond this call.
Tools::AutoColorTween& Recolour(SceneBuilder& object, const Engine::Color& from, const Engine::Color& to) {
    return object
        .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
            tween.startColor = from;
            tween.targetColor = to;
            tween.duration = 0.5f;
        })
        .Get<Tools::AutoColorTween>();
}

}  // namespace

void BuildLevel7Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // The scale is on the circle itself, so the collider radius of 0.5 is in its local units and
    // reaches the drawn edge, 1.3 scene units from the middle. The halo inherits the same scale.
    SceneBuilder circle = SceneBuilder::Object("CircleButton")
                              .At(0.0f, CIRCLE_Y)
                              .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                              .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
                              .Order(5)
                              .CircleCollider(0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Grey to yellow in half a second is the sign that the circle can now be tapped.
    Tools::AutoColorTween& circleColor = Recolour(circle, Palette::INK_SOFT, Palette::YELLOW);

    // Invisible until the circle lights up; then it breathes around it.
    SceneBuilder halo = circle.Child("CircleHalo")
                            .Scale(1.25f, 1.25f)
                            .Shape(Engine::SpriteShape::Ring, WithAlpha(Palette::YELLOW, 0.0f),
                                   Engine::ShapeOptions{.innerRatio = 0.86f})
                            .Order(4);
    // Fades in as well as changing hue, from alpha 0 to 0.8. The ring is 2.6 * 1.25 = 3.25 units
    // wide with a hole of about 2.8, which leaves a thin gap around the circle.
    Tools::AutoColorTween& haloColor =
        Recolour(halo, WithAlpha(Palette::YELLOW, 0.0f), WithAlpha(Palette::ORANGE, 0.8f));
    AnimationTrigger& breathe = halo.With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                        TweenAnimationParams step;
                                        step.AnimationTypo = AnimationType::Scale;
                                        step.endValueV3 = {0.12f, 0.12f, 0.0f};
                                        step.Duration = 0.6f;
                                        // Minus one repeats without end, and Yoyo runs every
                                        // second pass backwards, so the ring swells and shrinks
                                        // without a jump.
                                        step.loops = -1;
                                        step.loopType = Engine::LoopType::Yoyo;
                                        step.EaseType = Engine::Ease::InOutSine;
                                        trigger.animationParams = {step};
                                    })
                                    .Get<AnimationTrigger>();

    // Added last because it needs both the toucher and the halo's animation to exist.
    circle.With<Tools::CircleButtonOnSprite>([&](Tools::CircleButtonOnSprite& button) {
        button.toucher = &circle.Get<Tools::Toucher>();
        button.clickEffects = {&breathe};
    });

    Level7& level = SceneBuilder::Object("Level7").With<Level7>().Get<Level7>();
    level.circleButton = &circle.Get<Tools::CircleButtonOnSprite>();
    // These two tweens are what ChangeLevelEndColorItems works on when the circle is armed; an
    // object left out here would keep its colour.
    level.AddColorItemOnSuccess(&circleColor);
    level.AddColorItemOnSuccess(&haloColor);
    level.SetLevelTextColor(Palette::INK);
    // The end colours already ran when the level was solved; replaying them at the win would flash
    // the solved objects back to their start colours.
    level.autoTriggerLevelEndColorChangerOnSuccess = false;
}

}  // namespace Plumwick::Levels
