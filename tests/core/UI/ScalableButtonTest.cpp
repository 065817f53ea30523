/*
 * Drives a button with simulated presses and checks its pressed scale, its click sound and its
 * optional click effect. Pointer events go through the widget scene, the engine then runs long
 * enough for the tweens to settle, and the results are read from the transforms and from a counter
 * bound to the sound hook. The hook and the time scale are global, so the fixture sets them up and
 * restores them around each test.
 */
#include "core/UI/ScalableButton.h"

#include <gtest/gtest.h>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/ButtonClickSoundHook.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Plumwick::Testing::WidgetTestScene;

constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;

class ScalableButtonTest : public ::testing::Test {
protected:
    ScalableButtonTest() {
        ButtonClickSoundHook::Bind([this] { ++clickSounds; });
        Engine::RectTransform& box = scene.Box("Button", {200.0f, 200.0f});
        effectObject = &Engine::SceneObject::Create("Effect");
        effect = &effectObject->AddComponent<AnimationTrigger>();
        TweenAnimationParams spin;
        spin.AnimationTypo = AnimationType::LocalRotate;
        spin.endValueV3 = {0.0f, 0.0f, 90.0f};
        effect->animationParams = {spin};
        // The object stays inactive while the component is added and given its effects, so that it
        // becomes active with clickEffects already filled.
        box.GetSceneObject().SetActive(false);
        button = &box.GetSceneObject().AddComponent<ScalableButton>();
        button->clickEffects = {*effect};
        box.GetSceneObject().SetActive(true);
        scene.engine.Frame();
    }
    ~ScalableButtonTest() override {
        // The bound lambda captures this fixture, so leaving it bound would let a later click
        // reach a destroyed object.
        ButtonClickSoundHook::Unbind();
        Engine::Time::SetTimeScale(1.0f);
    }

    float Scale() const { return button->GetTransform().LocalScale().x; }

    WidgetTestScene scene;
    ScalableButton* button = nullptr;
    Engine::SceneObject* effectObject = nullptr;
    AnimationTrigger* effect = nullptr;
    int clickSounds = 0;
};

TEST_F(ScalableButtonTest, ShrinksWhilePressedOnUnscaledTimeAndSoundsOnRelease) {
    Engine::Time::SetTimeScale(0.0f);
    scene.Press(CENTRE);
    scene.engine.RunFor(0.2);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f) << "the pressed look works while the game is paused";
    EXPECT_EQ(clickSounds, 0);
    scene.Release(CENTRE);
    scene.engine.RunFor(0.2);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_EQ(clickSounds, 1);
}

TEST_F(ScalableButtonTest, ReleasingAfterSlidingOffStillSendsTheClickSound) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    scene.Press(CENTRE);
    // The button reaches 100 units from its centre, so 400 is well outside. The sound follows the
    // release of a press begun on the button, while onClick needs the release to be over it.
    scene.MoveTo(CENTRE + glm::vec2(0.0f, 400.0f));
    scene.engine.RunFor(0.2);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f) << "leaving the button scales it back";
    scene.Release(CENTRE + glm::vec2(0.0f, 400.0f));
    EXPECT_EQ(clickSounds, 1);
    EXPECT_EQ(clicks, 0) << "but it is no click";
}

TEST_F(ScalableButtonTest, ClickEffectsPlayOnlyWhenTurnedOn) {
    for (const bool useClickEffect : {false, true}) {
        SCOPED_TRACE(useClickEffect);
        button->useClickEffect = useClickEffect;
        scene.Press(CENTRE);
        scene.engine.RunFor(0.5);
        const float turned = effectObject->GetTransform().LocalEulerAngles().z;
        // A turn of more than one degree counts as playing, and it must match the flag in both
        // passes.
        EXPECT_EQ(turned > 1.0f, useClickEffect);
        EXPECT_NEAR(Scale(), 0.95f, 1e-4f);
        scene.Release(CENTRE);
        scene.engine.RunFor(1.0);
    }
    // Reads the state left by the second pass, in which the effect did run and then had a second
    // to return.
    EXPECT_NEAR(effectObject->GetTransform().LocalEulerAngles().z, 0.0f, 1e-2f)
        << "a release stops the effect smoothly, easing the rotation back";
}

}  // namespace
