/*
 * Touches a round button and follows three things: the scale of its circle, the angle of its click
 * effect and the number of clicks. A toucher reports the touches and the look component turns them
 * into scaling, effects and clicks. The tests wire the look to its toucher before the first frame,
 * then let time run after a touch so that the tweens can settle before the values are read.
 */
#include "game/levels/framework/CircleButtonOnSprite.h"

#include <gtest/gtest.h>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/levels/framework/CircleMultipleToucherButtonOnSprite.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "tests/game/levels/framework/KitTouchScene.h"

namespace {

using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::CircleButtonOnSprite;
using Plumwick::Tools::CircleMultipleToucherButtonOnSprite;
using Plumwick::Tools::Toucher;
using Plumwick::Tools::ToucherMultiTouch;

constexpr glm::vec2 AT{0.0f, 0.0f};
// Three units from the button, far enough to count as having left it.
constexpr glm::vec2 AWAY{0.0f, 3.0f};

// A round button: the collider and toucher on one object, the drawn circle (what scales) below it
// at twice the size, and a spinning click effect beside it.
class CircleButtonOnSpriteTest : public ::testing::Test {
protected:
    CircleButtonOnSpriteTest() {
        button = &scene.Touchable("Button", AT);
        circle = &Engine::SceneObject::Create("Circle", button->GetTransform());
        circle->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        effectObject = &Engine::SceneObject::Create("Effect");
        effect = &effectObject->AddComponent<AnimationTrigger>();
        TweenAnimationParams spin;
        spin.AnimationTypo = AnimationType::LocalRotate;
        // A quarter turn about z, the axis that EffectAngle reads. An angle above zero therefore
        // means that the effect has played.
        spin.endValueV3 = {0.0f, 0.0f, 90.0f};
        effect->animationParams = {spin};
    }

    template <class Look>
    Look& AddLook(Engine::SceneObject& object) {
        // The scope stays open until the function returns, so the look has its transform and
        // effects by the time it closes. The toucher isn't set here; tests that need one assign it
        // afterwards, before their first frame.
        Engine::BuildScope scope;
        Look& look = object.AddComponent<Look>();
        look.scalingTransform = &circle->GetTransform();
        look.clickEffects = {*effect};
        return look;
    }

    float CircleScale() const { return circle->GetTransform().LocalScale().x; }
    float EffectAngle() const { return effectObject->GetTransform().LocalEulerAngles().z; }

    KitTouchScene scene;
    Engine::SceneObject* button = nullptr;
    Engine::SceneObject* circle = nullptr;
    Engine::SceneObject* effectObject = nullptr;
    AnimationTrigger* effect = nullptr;
};

TEST_F(CircleButtonOnSpriteTest, PressShrinksAndPlaysEffectsReleaseRestoresOnUnscaledTime) {
    Engine::SceneObject& object = *button;
    Toucher& toucher = object.AddComponent<Toucher>();
    CircleButtonOnSprite& look = AddLook<CircleButtonOnSprite>(object);
    look.toucher = toucher;
    int clicks = 0;
    look.onClick.Subscribe([&] { ++clicks; });
    scene.Frame();
    // The rest scale comes from the circle, not from the button object that holds the component.
    EXPECT_FLOAT_EQ(look.OriginalScale().x, 2.0f);

    // With the time scale at zero, only a tween on unscaled time can still move. The circle has to
    // get from 2.0 to 2.0 * 0.95 = 1.9 regardless.
    Engine::Time::SetTimeScale(0.0f);
    scene.Down(AT);
    scene.RunFor(0.5);
    EXPECT_NEAR(CircleScale(), 1.9f, 1e-4f) << "scaleFactor of the rest scale, also while paused";
    // Normal time returns before the effect is checked, so the test demands nothing of the effect
    // during the pause.
    Engine::Time::SetTimeScale(1.0f);
    scene.RunFor(0.5);
    EXPECT_GT(EffectAngle(), 1.0f) << "the click effect plays while pressed";

    scene.Up(AT);
    scene.RunFor(1.0);
    EXPECT_NEAR(CircleScale(), 2.0f, 1e-4f);
    EXPECT_NEAR(EffectAngle(), 0.0f, 1e-2f) << "the release stops the effect smoothly";
    EXPECT_EQ(clicks, 1);
}

TEST_F(CircleButtonOnSpriteTest, SlidingOffRestoresTheScaleWithoutAClick) {
    Engine::SceneObject& object = *button;
    Toucher& toucher = object.AddComponent<Toucher>();
    CircleButtonOnSprite& look = AddLook<CircleButtonOnSprite>(object);
    look.toucher = toucher;
    int clicks = 0;
    look.onClick.Subscribe([&] { ++clicks; });
    scene.Frame();

    scene.Down(AT);
    scene.RunFor(0.5);
    // The finger stays down while it leaves, so the restored scale comes from the exit and not
    // from a release.
    scene.Move(AWAY);
    scene.RunFor(0.5);
    EXPECT_NEAR(CircleScale(), 2.0f, 1e-4f);
    scene.Up(AWAY);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CircleButtonOnSpriteTest, AnimateCircleEffectsStartsEffectsButLeavesTheScale) {
    Engine::SceneObject& object = *button;
    // No toucher is assigned: the effects can be started by a direct call, without any press.
    CircleButtonOnSprite& look = AddLook<CircleButtonOnSprite>(object);
    scene.Frame();
    look.AnimateCircleEffects();
    scene.RunFor(0.5);
    EXPECT_GT(EffectAngle(), 1.0f);
    EXPECT_FLOAT_EQ(CircleScale(), 2.0f);
}

TEST_F(CircleButtonOnSpriteTest, ScalesItsOwnTransformWhenNoneIsSet) {
    Engine::SceneObject& object = *button;
    // The axes differ so that the factor can be checked on more than one value: 3 * 0.95 = 2.85
    // and 1 * 0.95 = 0.95. A fixed pressed size would fail on one of them.
    object.GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f});
    Toucher& toucher = object.AddComponent<Toucher>();
    {
        Engine::BuildScope scope;
        object.AddComponent<CircleButtonOnSprite>().toucher = toucher;
    }
    scene.Frame();
    scene.Down(AT);
    scene.RunFor(0.5);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 2.85f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().LocalScale().z, 0.95f, 1e-4f);
}

TEST_F(CircleButtonOnSpriteTest, DestroyedLookStopsListeningToItsToucher) {
    Engine::SceneObject& object = *button;
    Toucher& toucher = object.AddComponent<Toucher>();
    CircleButtonOnSprite& look = AddLook<CircleButtonOnSprite>(object);
    look.toucher = toucher;
    scene.Frame();
    // Only the look goes; the toucher stays on the button and still gets the press. A subscription
    // left behind would then call into a destroyed component.
    Engine::Destroy(look);
    scene.Frame();

    scene.Down(AT);
    scene.RunFor(0.5);
    EXPECT_FLOAT_EQ(CircleScale(), 2.0f);
    scene.Up(AT);
}

TEST_F(CircleButtonOnSpriteTest, MultipleToucherVariantShowsPressAndReleaseButNeverClicks) {
    Engine::SceneObject& object = *button;
    // A Toucher on the same object is not listened to: only the multi-touch toucher counts.
    Toucher& toucher = object.AddComponent<Toucher>();
    ToucherMultiTouch& multi = object.AddComponent<ToucherMultiTouch>();
    auto& look = AddLook<CircleMultipleToucherButtonOnSprite>(object);
    // Both touchers are assigned, so a click that arrived through the plain one would be counted.
    look.toucher = toucher;
    look.multipleToucher = multi;
    int clicks = 0;
    look.onClick.Subscribe([&] { ++clicks; });
    scene.Frame();

    scene.Down(AT);
    scene.RunFor(0.5);
    EXPECT_NEAR(CircleScale(), 1.9f, 1e-4f);
    // No exit handling: sliding off keeps the pressed look.
    scene.Move(AWAY);
    scene.RunFor(0.5);
    EXPECT_NEAR(CircleScale(), 1.9f, 1e-4f);
    // The release comes outside the button and still ends the pressed look, unlike the slide
    // before it.
    scene.Up(AWAY);
    scene.RunFor(1.0);
    EXPECT_NEAR(CircleScale(), 2.0f, 1e-4f);
    EXPECT_NEAR(EffectAngle(), 0.0f, 1e-2f);
    // A full tap on the button rules out that the click was missing just because the earlier
    // release was outside.
    scene.Tap(AT);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
