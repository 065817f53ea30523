/*
 * Checks that a chain of builder calls ends up as real components with the given values, and that
 * sounds a level registers live exactly as long as the scenes that use them. The first test builds
 * one object with a child and reads each part back through the engine. The second loads two scenes
 * that share a sound group, unloads them one after the other and watches the sound bank in
 * between.
 */
#include "game/levels/kit/SceneBuilder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Levels::Kit::SceneBuilder;

TEST(SceneBuilder, AnObjectReadsAsItsListOfParts) {
    Plumwick::Testing::HeadlessEngine engine;
    Engine::Camera& camera = SceneBuilder::Camera({0.1f, 0.2f, 0.3f, 1.0f}, 6.0f);
    EXPECT_EQ(Engine::Camera::Main(), &camera);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 6.0f);
    EXPECT_EQ(camera.GetSceneObject().GetComponent<Engine::CameraBackground>()->color,
              (Engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));

    SceneBuilder ball =
        SceneBuilder::Object("Ball")
            .At(1.0f, 2.0f)
            .Scale(0.5f, 0.5f)
            .Shape(Engine::SpriteShape::Circle, {1.0f, 0.0f, 0.0f, 1.0f})
            .Order(3)
            .CircleCollider(0.5f, true)
            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
            .Tag("CustomTag1")
            .With<Plumwick::Tools::Toucher>([](auto& toucher) { toucher.bounceOnClick = true; });
    SceneBuilder label = ball.Child("Label").At(0.0f, -1.0f).Text("7", 1.0f, {1.0f, 1.0f, 1.0f, 1.0f});

    Engine::SceneObject& object = ball.Object();
    EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    // Scale takes only x and y, so z has to remain 1.
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0.5f, 0.5f, 1.0f));
    const auto* sprite = object.GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(sprite->SortingOrder(), 3);
    ASSERT_NE(object.GetComponent<Engine::CircleCollider2D>(), nullptr);
    EXPECT_TRUE(object.GetComponent<Engine::CircleCollider2D>()->IsTrigger());
    EXPECT_EQ(object.GetComponent<Engine::Rigidbody2D>()->BodyType(), Engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(object.Tag(), "CustomTag1");
    EXPECT_TRUE(object.GetComponent<Plumwick::Tools::Toucher>()->bounceOnClick);
    EXPECT_EQ(label.Object().GetTransform().Parent(), &object.GetTransform());
    EXPECT_EQ(label.Get<Engine::TextRenderer>().Text(), "7");

    // Asking for a part twice changes the one part, not a second copy.
    ball.BoxCollider({1.0f, 1.0f}).BoxCollider({2.0f, 3.0f});
    // The count matters as much as the size: GetComponent returns a single box and would not
    // reveal a second one.
    EXPECT_EQ(object.GetComponents<Engine::BoxCollider2D>().size(), 1u);
    EXPECT_EQ(object.GetComponent<Engine::BoxCollider2D>()->Size(), glm::vec2(2.0f, 3.0f));
}

// A level's own sounds are rendered for it and leave with it; the bank's own groups stay.
TEST(SceneBuilder, ALevelsOwnSoundGroupLeavesWithTheLastSceneThatBuiltIt) {
    Plumwick::Testing::HeadlessEngine engine;
    // Both scenes run the same builder, so the second registers a group that already exists. It
    // also registers the bank's own click group, with a different tone.
    const auto build = [](Engine::Scene&) {
        SceneBuilder::Sound("lvl-hum", {Engine::SoundSynthesizer::Tone(220.0f, 0.2f)});
        SceneBuilder::Sound(Engine::SoundBank::CLICK_GROUP, {Engine::SoundSynthesizer::Tone(880.0f, 0.1f)});
    };
    Engine::SceneManager::RegisterScene(901, "SoundLevelA", build);
    Engine::SceneManager::RegisterScene(902, "SoundLevelB", build);
    const auto* click = Engine::Audio::Bank().FindGroup(Engine::SoundBank::CLICK_GROUP);
    ASSERT_NE(click, nullptr);
    // Taken before any level loads, so the comparison at the end shows that neither the 880 Hz
    // tone nor the unloading replaced the bank's clip. Holding the pointer also keeps the clip
    // alive, so its address cannot be reused by another one.
    const auto shellClick = click->variations.front();

    Engine::Scene& a = Engine::SceneManager::LoadScene("SoundLevelA", Engine::LoadSceneMode::Additive);
    ASSERT_NE(Engine::Audio::Bank().FindGroup("lvl-hum"), nullptr);
    // A weak pointer observes the clip without keeping it alive. With a shared pointer the check
    // for expiry below could not succeed.
    const std::weak_ptr<const Engine::AudioClip> hum =
        Engine::Audio::Bank().FindGroup("lvl-hum")->variations[0];
    // Additive loading leaves the first scene open, so for a moment both scenes hold the group.
    Engine::Scene& b = Engine::SceneManager::LoadScene("SoundLevelB", Engine::LoadSceneMode::Additive);
    Engine::SceneManager::UnloadScene(a);
    ASSERT_NE(Engine::Audio::Bank().FindGroup("lvl-hum"), nullptr)
        << "the level that shares it is still open";
    // The clip is still the one rendered for the first scene: the second scene joined the existing
    // group and did not replace it.
    EXPECT_EQ(Engine::Audio::Bank().FindGroup("lvl-hum")->variations[0], hum.lock());
    Engine::SceneManager::UnloadScene(b);

    EXPECT_EQ(Engine::Audio::Bank().FindGroup("lvl-hum"), nullptr);
    // Removing the name from the bank is not enough; the clip itself must have no owner left.
    EXPECT_TRUE(hum.expired());
    ASSERT_NE(Engine::Audio::Bank().FindGroup(Engine::SoundBank::CLICK_GROUP), nullptr);
    EXPECT_EQ(Engine::Audio::Bank().FindGroup(Engine::SoundBank::CLICK_GROUP)->variations.front(),
              shellClick);
}

}  // namespace
