/*
 * Runs colour and alpha tweens on sprite and text renderers and checks which channels they leave
 * alone. Each test builds its renderers, starts tweens, lets the headless engine run past a
 * midpoint or the end, and reads the colour back. Killing a tween, destroying its renderer and
 * fading a whole object tree are covered too.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Color;
using Engine::RendererTweens;
using Engine::SceneObject;
using Engine::SpriteRenderer;

class RendererTweensTest : public ::testing::Test {
protected:
    // Without a parent the object is created through the overload that takes only a name; with one
    // it becomes a child of that transform.
    SpriteRenderer& Sprite(const char* name, Color color, Engine::Transform* parent = nullptr) {
        auto& object = parent != nullptr ? SceneObject::Create(name, *parent) : SceneObject::Create(name);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetColor(color);
        return renderer;
    }
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(RendererTweensTest, FadeKeepsTheColourAndColourKeepAlphaKeepsTheAlpha) {
    auto& faded = Sprite("Faded", Color{1, 0, 0, 1});
    // Alpha starts at 0.5 while the target colour below has alpha 1, so a tween that wrote the
    // target's alpha would be noticed.
    auto& tinted = Sprite("Tinted", Color{1, 1, 1, 0.5f});
    RendererTweens::Fade(faded, 0, 1).SetEase(Engine::Ease::Linear);
    RendererTweens::ColorKeepAlpha(tinted, Color{0, 0, 1, 1}, 1).SetEase(Engine::Ease::Linear);
    engine.RunFor(0.5);
    EXPECT_NEAR(faded.GetColor().a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(faded.GetColor().r, 1);
    EXPECT_FLOAT_EQ(tinted.GetColor().a, 0.5f);
    EXPECT_NEAR(tinted.GetColor().r, 0.5f, 0.02f);
    // Brings the total to 1.1 seconds, past the end of both tweens, so the end values can be
    // compared exactly.
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(faded.GetColor().a, 0);
    EXPECT_FLOAT_EQ(tinted.GetColor().b, 1);
    EXPECT_FLOAT_EQ(tinted.GetColor().a, 0.5f);
}

TEST_F(RendererTweensTest, KillByRendererEndsItsTweensAndADestroyedRendererEndsQuietly) {
    auto& a = Sprite("A", Color{1, 1, 1, 1});
    auto& b = Sprite("B", Color{1, 1, 1, 1});
    bool completed = false;
    RendererTweens::Fade(a, 0, 1);
    RendererTweens::Fade(b, 0, 1).OnComplete([&] { completed = true; });
    // No frame has run yet, so the killed fade has not changed the alpha, which must still be 1 at
    // the end.
    Engine::Tweens::Kill(a);
    Engine::Destroy(b.GetSceneObject());
    // Runs past the one-second duration, so the completion callback would have fired if the second
    // tween had survived its renderer.
    engine.RunFor(1.5);
    EXPECT_FLOAT_EQ(a.GetColor().a, 1);
    EXPECT_FALSE(completed);
}

TEST_F(RendererTweensTest, FadeAllReachesEverySpriteUnderTheObject) {
    auto& root = Sprite("Root", Color{1, 1, 1, 1});
    auto& child = Sprite("Child", Color{0, 1, 0, 1}, &root.GetTransform());
    // An inactive child must be faded too, or it would show at its old alpha when activated later.
    child.GetSceneObject().SetActive(false);
    RendererTweens::FadeAll(root.GetSceneObject(), 0.25f, 0.5f);
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(root.GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(child.GetColor().a, 0.25f);
    // Green on the child and white on the root show that only the alpha is shared, not the root's
    // colour.
    EXPECT_FLOAT_EQ(child.GetColor().g, 1);
}

// Text goes through its own Fade overload, so the rule that the colour survives is checked here
// separately.
TEST_F(RendererTweensTest, TextFadeKeepsTheTextColour) {
    auto& text = SceneObject::Create("Text").AddComponent<Engine::TextRenderer>();
    text.SetColor(Color{0, 0, 1, 1});
    RendererTweens::Fade(text, 0, 0.5f);
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(text.Alpha(), 0);
    EXPECT_FLOAT_EQ(text.GetColor().b, 1);
}

}  // namespace
