/*
 * Tweens single float properties of a sprite's material and reads them back after simulated time.
 * MaterialTweens::Float is given only a material, yet the tests show that its tween is tied to the
 * renderer owning that material, which decides what kills it and when it ends by itself.
 * Sequences, unset properties and cloned objects are covered as well.
 */
#include "engine/tween/MaterialTweens.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Material;
using Engine::MaterialTweens;
using Engine::SpriteRenderer;

class MaterialTweensTest : public ::testing::Test {
protected:
    // The component belongs to the scene object created here, so the returned reference is good
    // only until that object is destroyed.
    SpriteRenderer& MakeSprite() {
        auto& renderer = Engine::SceneObject::Create("Fill").AddComponent<SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
        return renderer;
    }
    Plumwick::Testing::HeadlessEngine engine;
};

// The timeline lasts 0.6 seconds, 0.3 for each sprite. The checks fall at 0.15, halfway through
// the first, at 0.45, halfway through the second, and at 0.65, after the end.
TEST_F(MaterialTweensTest, FillsOneSpriteAfterAnotherInASequence) {
    SpriteRenderer& first = MakeSprite();
    SpriteRenderer& second = MakeSprite();
    Engine::Sequence fill = Engine::Tweens::CreateSequence();
    for (SpriteRenderer* sprite : {&first, &second}) {
        // The tween is given only an end value and starts from what the material holds. Without
        // this line it would run from 0 to 0.
        sprite->GetMaterial().SetFloat(Material::CLIP_UV_RIGHT, 1);
        fill.Append(MaterialTweens::Float(sprite->GetMaterial(), Material::CLIP_UV_RIGHT, 0, 0.3f)
                        .SetEase(Engine::Ease::Linear));
    }
    engine.RunFor(0.15);
    // The value falls by 1 in 0.3 seconds, so a tolerance of 0.06 allows 0.018 seconds of
    // difference in frame timing.
    EXPECT_NEAR(first.GetMaterial().GetFloat(Material::CLIP_UV_RIGHT), 0.5f, 0.06f);
    // The second sprite must stay untouched until its turn in the sequence.
    EXPECT_FLOAT_EQ(second.GetMaterial().GetFloat(Material::CLIP_UV_RIGHT), 1);
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(first.GetMaterial().GetFloat(Material::CLIP_UV_RIGHT), 0);
    EXPECT_NEAR(second.GetMaterial().GetFloat(Material::CLIP_UV_RIGHT), 0.5f, 0.06f);
    engine.RunFor(0.2);
    EXPECT_FLOAT_EQ(second.GetMaterial().GetFloat(Material::CLIP_UV_RIGHT), 0);
}

TEST_F(MaterialTweensTest, AnUnsetValueStartsAtZero) {
    SpriteRenderer& gold = MakeSprite();
    MaterialTweens::Float(gold.GetMaterial(), Material::SHINE_LOCATION, 1, 1).SetEase(Engine::Ease::Linear);
    engine.RunFor(0.5);
    EXPECT_NEAR(gold.GetMaterial().GetFloat(Material::SHINE_LOCATION), 0.5f, 0.03f);
}

TEST_F(MaterialTweensTest, TheRendererIsTheTarget) {
    SpriteRenderer& killed = MakeSprite();
    SpriteRenderer& destroyed = MakeSprite();
    bool completed = false;
    MaterialTweens::Float(killed.GetMaterial(), Material::FADE_AMOUNT, 1, 1);
    MaterialTweens::Float(destroyed.GetMaterial(), Material::FADE_AMOUNT, 1, 1).OnComplete([&] {
        completed = true;
    });
    engine.Frame();
    EXPECT_TRUE(Engine::Tweens::IsTweening(killed));
    // Kill returns how many tweens it ended. The tween was made from the material, so a count of 1
    // shows that the renderer is its target.
    EXPECT_EQ(Engine::Tweens::Kill(killed), 1);
    // Read after the kill and compared later, since the value reached in one frame depends on the
    // default ease and the frame length.
    const float stopped = killed.GetMaterial().GetFloat(Material::FADE_AMOUNT);
    Engine::Destroy(destroyed.GetSceneObject());
    // Longer than the one-second tweens, so one that was still alive would have completed by now.
    engine.RunFor(1.5);
    EXPECT_FLOAT_EQ(killed.GetMaterial().GetFloat(Material::FADE_AMOUNT), stopped);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(MaterialTweensTest, AClonedRendererOwnsItsOwnMaterial) {
    SpriteRenderer& original = MakeSprite();
    original.GetMaterial().SetFloat(Material::CLIP_UV_UP, 1);
    auto& copy = Engine::Instantiate(original.GetSceneObject()).GetComponent<SpriteRenderer>()->GetMaterial();
    EXPECT_FLOAT_EQ(copy.GetFloat(Material::CLIP_UV_UP), 1);
    MaterialTweens::Float(copy, Material::CLIP_UV_UP, 0, 0.5f);
    // The clone's tween must not count as the original's. A copied material still tied to the
    // first renderer would make this return 1 and stop the tween.
    EXPECT_EQ(Engine::Tweens::Kill(original), 0);
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(copy.GetFloat(Material::CLIP_UV_UP), 0);
    EXPECT_FLOAT_EQ(original.GetMaterial().GetFloat(Material::CLIP_UV_UP), 1);
}

}  // namespace
