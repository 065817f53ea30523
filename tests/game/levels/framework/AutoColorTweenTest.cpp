/*
 * Plays colour tweens on a sprite and compares its colour at known moments of a virtual clock. The
 * fixture adds the component and runs one frame, so its tests begin with the start colour already
 * applied, black by default. From there a tween heads for the target, a green by default, in half
 * a second unless a duration is given. Two tests build their own objects instead: one covers the
 * other kinds of item, one an object with nothing to colour.
 */
#include "game/levels/framework/AutoColorTween.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Color;
using Plumwick::Testing::Alpha;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Tools::AutoColorTween;

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
// Green channel of the default target. The default start colour has none, so green divided by this
// value tells how much of the change has been applied: a reading near 0.394 means half.
constexpr float GREEN_G = 0.7882353f;

// Expected colour of a linear tween: 0 gives a, 1 gives b, and alpha is blended like the other
// channels. The fraction isn't clamped.
Color Mix(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Frames of 1/8 s on the virtual clock; a white sprite whose colour the tool drives.
class AutoColorTweenTest : public ::testing::Test {
protected:
    // Options() is static because it runs while the engine member is being built, before the
    // sprite and component pointers have been set.
    AutoColorTweenTest() : engine(Options()) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Piece");
        sprite = &object.AddComponent<Engine::SpriteRenderer>();
        colors = &object.AddComponent<AutoColorTween>();
        engine.Frame();  // start: the start colour
    }

    static Plumwick::Testing::HeadlessEngine::Options Options() {
        Plumwick::Testing::HeadlessEngine::Options options;
        // An eighth has an exact binary form, so adding up frames brings no rounding error.
        // Run(0.25) computes 0.25 * 8 + 0.5 = 2.5 and cuts it to 2 frames.
        options.frameSeconds = 0.125;
        return options;
    }
    // Whole frames of 1/8 s.
    void Run(double seconds) { engine.Frames(static_cast<int>(seconds * 8.0 + 0.5)); }
    Color Now() const { return sprite->GetColor(); }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    Engine::SpriteRenderer* sprite = nullptr;
    AutoColorTween* colors = nullptr;
};

TEST(AutoColorTweenItems, EveryKindOfItemShowsItsStartColourOnceTheSceneStarts) {
    struct Case {
        const char* name;
        // The result is a reference, so the lambdas return std::ref(o). A plain "return o" would
        // deduce an object by value, not the one in the scene.
        std::function<Engine::SceneObject&()> make;
        std::function<Color(Engine::SceneObject&)> read;
    };
    const Case cases[] = {
        {"UI image",
         [] {
             Engine::SceneObject& o = Engine::RectTransform::Create("Image").GetSceneObject();
             o.AddComponent<Engine::Image>().SetColor(WHITE);
             return std::ref(o);
         },
         [](Engine::SceneObject& o) { return o.GetComponent<Engine::Image>()->GetColor(); }},
        {"sprite",
         [] {
             Engine::SceneObject& o = Engine::SceneObject::Create("Sprite");
             o.AddComponent<Engine::SpriteRenderer>().SetColor(WHITE);
             return std::ref(o);
         },
         [](Engine::SceneObject& o) { return o.GetComponent<Engine::SpriteRenderer>()->GetColor(); }},
        {"world text",
         [] {
             Engine::SceneObject& o = Engine::SceneObject::Create("Text");
             o.AddComponent<Engine::TextRenderer>().SetColor(WHITE);
             return std::ref(o);
         },
         [](Engine::SceneObject& o) { return o.GetComponent<Engine::TextRenderer>()->GetColor(); }},
    };
    Plumwick::Testing::HeadlessEngine engine;
    for (const Case& c : cases) {
        Engine::SceneObject& object = c.make();
        AutoColorTween& colors = object.AddComponent<AutoColorTween>();
        // Set before the frame that starts the component, because that is when the colour is
        // applied. The check before the frame still finds white, which proves that adding the
        // component alone changes nothing.
        colors.startColor = Color{0.2f, 0.4f, 0.6f, 0.8f};
        ExpectColorNear(c.read(object), WHITE, 1e-3f, c.name, Alpha::Compared);
        engine.Frame();
        ExpectColorNear(c.read(object), colors.startColor, 1e-3f, c.name, Alpha::Compared);
    }
}

TEST_F(AutoColorTweenTest, PlayColorTweenSnapsToTheStartColourThenReachesTheTargetInHalfASecond) {
    // The sprite is already black after the fixture's frame. Red makes the snap back to black
    // visible.
    sprite->SetColor(RED);
    colors->PlayColorTween();
    ExpectColorNear(Now(), BLACK, 1e-3f, "at once", Alpha::Compared);
    Run(0.25);
    ExpectColorNear(Now(), Mix(BLACK, colors->TargetColor(), 0.5f), 1e-3f, "half way, linear",
                    Alpha::Compared);
    Run(0.25);
    ExpectColorNear(Now(), colors->TargetColor(), 1e-3f, "done", Alpha::Compared);
    EXPECT_FALSE(colors->CurrentTween().IsActive());
}

TEST_F(AutoColorTweenTest, ADelayHoldsTheStartColourFirst) {
    colors->PlayColorTween(0.25f);
    Run(0.25);
    ExpectColorNear(Now(), BLACK, 1e-3f, "still waiting", Alpha::Compared);
    // The delay comes on top of the duration: 0.5 s have passed, 0.25 s of them waiting, so the
    // tween is 0.25 s into its 0.5 s.
    Run(0.25);
    ExpectColorNear(Now(), Mix(BLACK, colors->TargetColor(), 0.5f), 1e-3f, "half way after the delay",
                    Alpha::Compared);
}

TEST_F(AutoColorTweenTest, OverlappingTweensToTheTargetAddUpTheirChanges) {
    colors->PlayColorTween();
    Run(0.25);
    ASSERT_NEAR(Now().g, GREEN_G * 0.5f, 1e-3f);
    // The second tween's change is what was left (half the way); the first one keeps running.
    colors->PlayColorTween(0.0f, /*fromStartColor=*/false);
    Run(0.25);
    // With G as the target's green, the first tween has now added all of G. The second covers the
    // 0.5 G that was missing when it began and is half done, adding 0.25 G, so the sum is 1.25 G.
    EXPECT_NEAR(Now().g, GREEN_G * 1.25f, 1e-3f);
    Run(0.25);
    // The second tween ends with its full 0.5 G, giving 1.5 G, or about 1.18. The colour goes past
    // its target and past 1, so nothing on this path may clamp the channel.
    EXPECT_NEAR(Now().g, GREEN_G * 1.5f, 1e-3f) << "both changes applied in full";
}

TEST_F(AutoColorTweenTest, ATweenToANewColourStopsTheCurrentOneAndCallsBackWhenDone) {
    int firstDone = 0;
    int secondDone = 0;
    colors->PlayColorTween(RED, 1.0f, true, [&] { ++firstDone; });
    Run(0.25);
    colors->PlayColorTween(BLUE, 0.5f, false, [&] { ++secondDone; });
    // Brings the total to 1.25 s, past the moment at which the first tween would have ended. Had
    // it survived, its callback would have run and its red would show in the result.
    Run(1.0);
    ExpectColorNear(Now(), BLUE, 1e-3f, "only the second tween moved the colour on", Alpha::Compared);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(AutoColorTweenTest, BackwardJumpsToTheTargetThenReturnsToTheStartColour) {
    // The given 2 s replace the default duration, so half way is reached after 1 s.
    colors->PlayColorTweenBackward(true, 2.0f);
    ExpectColorNear(Now(), colors->TargetColor(), 1e-3f, "at once", Alpha::Compared);
    Run(1.0);
    ExpectColorNear(Now(), Mix(colors->TargetColor(), BLACK, 0.5f), 1e-3f, "half way", Alpha::Compared);
    Run(1.0);
    ExpectColorNear(Now(), BLACK, 1e-3f, "done", Alpha::Compared);
}

TEST_F(AutoColorTweenTest, AMinusOneDurationMeansTheDefaultDuration) {
    struct Case {
        float given;
        float used;
    };
    // The second case lies 5e-7 above -1, which a float can still tell from -1. It passes only if
    // the default is chosen with a tolerance and not by exact equality.
    const Case cases[] = {{-1.0f, 0.5f}, {-1.0f + 5e-7f, 0.5f}, {0.25f, 0.25f}, {2.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        colors->PlayColorTween(RED, c.given);
        EXPECT_FLOAT_EQ(colors->CurrentTween().Duration(), c.used);
        colors->PlayColorTweenBackward(true, c.given);
        EXPECT_FLOAT_EQ(colors->CurrentTween().Duration(), c.used);
    }
}

TEST_F(AutoColorTweenTest, WithoutTheOverrideFlagsTheItemKeepsItsAlpha) {
    colors->overrideGradientStartColor = false;
    colors->overrideGradientTargetColor = false;
    // An alpha of 0.4 differs from the 1.0 of the start colour, so keeping it and overwriting it
    // can be told apart.
    sprite->SetColor(Color{1.0f, 1.0f, 1.0f, 0.4f});
    colors->SetToInitialColor();
    ExpectColorNear(Now(), Color{0.0f, 0.0f, 0.0f, 0.4f}, 1e-3f, "", Alpha::Compared);
    colors->SetToFinalColor();
    EXPECT_NEAR(Now().a, 0.4f, 1e-4f);
    colors->PlayColorTween();
    Run(0.5);
    EXPECT_NEAR(Now().a, 0.4f, 1e-4f);
    EXPECT_NEAR(Now().g, GREEN_G, 1e-3f);

    // Just the start flag goes back on, and SetToInitialColor alone is enough to bring the alpha
    // from 0.4 to 1.
    colors->overrideGradientStartColor = true;
    colors->SetToInitialColor();
    EXPECT_NEAR(Now().a, 1.0f, 1e-4f) << "the start colour's own alpha";
}

TEST_F(AutoColorTweenTest, ChangedColoursApplyAtOnceOnlyWhenAsked) {
    colors->ChangeInitialColor(RED);
    ExpectColorNear(Now(), BLACK, 1e-3f, "kept", Alpha::Compared);
    colors->ChangeInitialColor(RED, true);
    ExpectColorNear(Now(), RED, 1e-3f, "applied", Alpha::Compared);
    colors->ChangeFinalColor(BLUE);
    ExpectColorNear(colors->TargetColor(), BLUE, 1e-3f, "the new target", Alpha::Compared);
    ExpectColorNear(Now(), RED, 1e-3f, "kept", Alpha::Compared);
    colors->ChangeFinalColor(BLUE, true);
    ExpectColorNear(Now(), BLUE, 1e-3f, "applied", Alpha::Compared);
    // Replaces the default duration, the one used by a PlayColorTween call that names none.
    colors->ChangeTweenTime(3.0f);
    colors->PlayColorTween();
    EXPECT_FLOAT_EQ(colors->CurrentTween().Duration(), 3.0f);
}

TEST(AutoColorTweenItems, WithNothingToColourItWarnsAndNeverCallsBack) {
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    AutoColorTween& colors = Engine::SceneObject::Create("Empty").AddComponent<AutoColorTween>();
    engine.Frame();
    int done = 0;
    colors.PlayColorTween();
    colors.PlayColorTween(RED, 0.1f, true, [&] { ++done; });
    colors.PlayColorTweenBackward();
    // Runs ten times the 0.1 s asked for, so a callback that was merely late would show. Code that
    // waits for the callback gets no signal when there is nothing to colour.
    engine.RunFor(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(log.Count("Empty: AutoColorTween found none of the components it can colour"), 3u);
    EXPECT_FALSE(colors.CurrentTween().IsActive());
}

}  // namespace
