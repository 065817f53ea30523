/*
 * Presses a lamp that carries a toucher and a scaler, and checks the lamp's scale and a click
 * effect beside it. The scaler listens to the toucher on its own object: a press shrinks the lamp
 * to 0.95 and starts the listed effects if useClickEffect is on, and the release undoes both. The
 * single and the multi-touch kind go through the same fixture but differ when the pointer slides
 * off: the first comes back at once, the second waits for the lift. Half a second of frames is
 * enough for the scale to settle.
 */
#include "game/levels/framework/ToucherScalerOnClick.h"

#include <gtest/gtest.h>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/levels/framework/MultiToucherScalerOnClick.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "tests/game/levels/framework/KitTouchScene.h"

namespace {

using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::Toucher;
using Plumwick::Tools::ToucherMultiTouch;

constexpr glm::vec2 AT{0.0f, 0.0f};
constexpr glm::vec2 AWAY{0.0f, 3.0f};

// A touchable world object with the toucher of each kind and a spinning click effect beside it.
class TouchScalerTest : public ::testing::Test {
protected:
    TouchScalerTest() : object(scene.Touchable("Lamp", AT)) {
        effectObject = &Engine::SceneObject::Create("Effect");
        effect = &effectObject->AddComponent<AnimationTrigger>();
        // A turn of 90 degrees around z in one second, so the effect's angle tells whether it was
        // started and whether it was reset.
        TweenAnimationParams spin;
        spin.AnimationTypo = AnimationType::LocalRotate;
        spin.endValueV3 = {0.0f, 0.0f, 90.0f};
        spin.Duration = 1.0f;
        effect->animationParams = {spin};
    }

    template <class Scaler>
    Scaler& AddScaler(bool useClickEffect) {
        // The scope stays open until the function returns, so the component is added and its
        // fields are filled in within the same scope.
        Engine::BuildScope scope;
        Scaler& scaler = object.AddComponent<Scaler>();
        scaler.useClickEffect = useClickEffect;
        scaler.clickEffects = {*effect};
        return scaler;
    }

    float Scale() const { return object.GetTransform().LocalScale().x; }
    float EffectAngle() const { return effectObject->GetTransform().LocalEulerAngles().z; }

    KitTouchScene scene;
    Engine::SceneObject& object;
    Engine::SceneObject* effectObject = nullptr;
    AnimationTrigger* effect = nullptr;
};

TEST_F(TouchScalerTest, ToucherScalerShrinksWhilePressedEvenWhilePaused) {
    Toucher& toucher = object.AddComponent<Toucher>();
    auto& scaler = AddScaler<ToucherScalerOnClick>(false);
    // The test never sets the scaler's toucher; after this frame it has to have found the one on
    // the lamp.
    scene.Frame();
    EXPECT_EQ(scaler.toucher.Get(), &toucher) << "fetched from its own object";

    // Game time stands still from here on, so the scale can change only if its tween does not
    // depend on the time scale.
    Engine::Time::SetTimeScale(0.0f);
    scene.Down(AT);
    scene.RunFor(0.5);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f);
    EXPECT_NEAR(EffectAngle(), 0.0f, 1e-3f) << "listed effects stay still while useClickEffect is off";
    scene.Up(AT);
    scene.RunFor(0.5);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(TouchScalerTest, ToucherScalerComesBackWhenThePointerLeavesOrLiftsOverUI) {
    object.AddComponent<Toucher>();
    AddScaler<ToucherScalerOnClick>(false);
    scene.UiPanel("Panel", AWAY);
    scene.Frame();

    struct Case {
        const char* name;
        glm::vec2 to;
    };
    // Onto bare world space the exit restores it; onto UI the exit is silent and the release over
    // UI has to.
    const Case cases[] = {{"slide off", {3.0f, 0.0f}}, {"lift over UI", AWAY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.Down(AT);
        scene.RunFor(0.5);
        ASSERT_NEAR(Scale(), 0.95f, 1e-4f);
        scene.Move(c.to);
        scene.Up(c.to);
        scene.RunFor(0.5);
        EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    }
}

TEST_F(TouchScalerTest, DisabledToucherScalerDoesNotReact) {
    object.AddComponent<Toucher>();
    // The click effect is switched on so that a disabled scaler has two ways to give itself away,
    // the scale and the angle.
    auto& scaler = AddScaler<ToucherScalerOnClick>(true);
    scene.Frame();
    scaler.SetEnabled(false);
    scene.Down(AT);
    scene.RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_NEAR(EffectAngle(), 0.0f, 1e-3f);
    scene.Up(AT);
}

TEST_F(TouchScalerTest, ToucherScalerResetsClickEffectsSmoothlyOrAtOnce) {
    object.AddComponent<Toucher>();
    auto& scaler = AddScaler<ToucherScalerOnClick>(true);
    scene.Frame();
    // Both rounds use the same effect, so the first has to bring the angle back to 0 or the second
    // would start from a turned one.
    for (const bool smoothly : {false, true}) {
        SCOPED_TRACE(smoothly);
        scaler.resetClickEffectSmoothly = smoothly;
        scene.Down(AT);
        scene.RunFor(0.5);
        const float turned = EffectAngle();
        // Makes sure the spin is well under way, because a reset to 0 means nothing if the effect
        // never turned.
        ASSERT_GT(turned, 10.0f);
        scene.Up(AT);
        if (smoothly) {
            EXPECT_GT(EffectAngle(), 1.0f) << "a smooth stop lets the spin finish first";
            scene.RunFor(2.0);
        }
        // In the first round no extra time is run after the lift, so the angle has to be back
        // already. In the second, two seconds let the one-second spin finish and return.
        EXPECT_NEAR(EffectAngle(), 0.0f, 1e-2f);
    }
}

TEST_F(TouchScalerTest, MultiToucherScalerFollowsItsFinger) {
    object.AddComponent<ToucherMultiTouch>();
    auto& scaler = AddScaler<MultiToucherScalerOnClick>(true);
    scene.Frame();
    ASSERT_NE(scaler.GetToucher().Get(), nullptr) << "fetched from its own object";

    Engine::Time::SetTimeScale(0.0f);
    scene.Down(AT, 21);
    scene.RunFor(0.5);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f) << "the scale tween runs while paused";
    // Game time goes on again so that the click effect can turn while the finger is still down.
    Engine::Time::SetTimeScale(1.0f);
    // No exit: sliding off keeps the pressed look until the finger lifts.
    scene.Move(AWAY, 21);
    scene.RunFor(0.5);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f);
    EXPECT_GT(EffectAngle(), 10.0f);
    scene.Up(AWAY, 21);
    scene.RunFor(2.0);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_NEAR(EffectAngle(), 0.0f, 1e-2f);
}

TEST_F(TouchScalerTest, DestroyedScalersStopListening) {
    object.AddComponent<Toucher>();
    object.AddComponent<ToucherMultiTouch>();
    auto& single = AddScaler<ToucherScalerOnClick>(false);
    auto& multi = AddScaler<MultiToucherScalerOnClick>(false);
    // Gives both scalers a frame to connect to their touchers before they are destroyed; otherwise
    // there might be no listener left to remove.
    scene.Frame();
    Engine::Destroy(single);
    Engine::Destroy(multi);
    scene.Frame();
    // Both touchers are still on the lamp and receive this press, so an unchanged scale shows that
    // no destroyed scaler reacts to them.
    scene.Down(AT);
    scene.RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    scene.Up(AT);
}

}  // namespace
