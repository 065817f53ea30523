/*
 * Checks a level text drawn in the world: the keys it builds from the level number, when it
 * appears, how a change pops in and what it logs when there is nothing to show. A test builds a
 * sign with Make(), lets it load through Initialize() or on its own start, then steps frames and
 * reads the renderer's text and scale.
 */
#include "game/levels/framework/LevelTextOnSprite.h"

#include <gtest/gtest.h>

#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/game/levels/framework/LevelTextFixture.h"

namespace {

using Plumwick::Testing::LevelTextFixture;

// World text on a sprite, resting at scale 2.
class LevelTextOnSpriteTest : public ::testing::Test, public LevelTextFixture {
protected:
    // Every call adds a new sign and points `label` at it, so Scale() reads the latest one. The
    // scale is set before the components are added.
    LevelTextOnSprite& Make(bool initializeOnStart = false) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Sign");
        object.GetTransform().SetLocalScale(glm::vec3(2.0f));
        label = &object.AddComponent<Engine::TextRenderer>();
        LevelTextOnSprite& created = object.AddComponent<LevelTextOnSprite>();
        created.text = label;
        created.initializeOnStart = initializeOnStart;
        return created;
    }
    float Scale() const { return label->GetTransform().LocalScale().x; }

    Engine::TextRenderer* label = nullptr;
};

TEST_F(LevelTextOnSpriteTest, KeysByTheLevelNumberRaisedToOne) {
    struct Case {
        int32_t number;
        const char* prefix;
        const char* first;
    };
    // The prefix uses the larger of the number and 1, so 0 and 1 share text_1_.
    const Case cases[] = {
        {5, "text_5_", "Count the dots."}, {0, "text_1_", "Tap the star."}, {1, "text_1_", "Tap the star."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        levels->Set("12", c.number);  // the level id plays no part here
        LevelTextOnSprite& text = Make();
        text.Initialize(-1);
        RunFor(0.5);
        EXPECT_EQ(text.LevelBasedKeyPrefix(), c.prefix);
        EXPECT_EQ(label->Text(), c.first);
    }
}

TEST_F(LevelTextOnSpriteTest, ShowsAFrameAfterLoadingWithAPopInToTheRestScale) {
    LevelTextOnSprite& text = Make(/*initializeOnStart=*/true);
    Frames(1);
    EXPECT_FALSE(label->Enabled()) << "hidden while loading";
    Frames(2);
    ASSERT_TRUE(label->Enabled());
    EXPECT_EQ(label->Text(), "Count the dots.");
    EXPECT_EQ(text.ShowingTextIndex(), 0);
    RunFor(0.25);
    ASSERT_NEAR(Scale(), 2.0f, 1e-3f);

    text.ShowText(1);
    EXPECT_EQ(label->Text(), "Count again.");
    EXPECT_NEAR(Scale(), 0.0f, 1e-3f) << "popping in from nothing";
    // One frame is 0.125 s into the pop-in: the scale has already passed 2 and settles back within
    // the next 0.25 s.
    Frames(1);
    EXPECT_GT(Scale(), 2.0f) << "overshooting on the way";
    RunFor(0.25);
    EXPECT_NEAR(Scale(), 2.0f, 1e-3f);
}

TEST_F(LevelTextOnSpriteTest, QuickChangesNeverShrinkTheRestScale) {
    LevelTextOnSprite& text = Make();
    text.Initialize(1);
    RunFor(0.5);
    ASSERT_EQ(label->Text(), "Count again.");
    text.ShowNextText();
    Frames(1);
    // The object stands at a mid-animation scale here. If that were taken as the new rest scale,
    // the sign would not return to 2.
    text.ShowNextText();  // the last one again, while the pop-in still runs
    Frames(1);
    EXPECT_EQ(label->Text(), "Once more.");
    RunFor(0.5);
    EXPECT_NEAR(Scale(), 2.0f, 1e-3f);
}

TEST_F(LevelTextOnSpriteTest, InvalidIndicesAndMissingTextsAreLogged) {
    // No text_44_ key exists, so the list is empty. Initialize(3) logs the index it was given,
    // while ShowNextText() has a message of its own.
    levels->Set("12", 44);
    LevelTextOnSprite& text = Make();
    text.Initialize(3);
    RunFor(0.5);
    EXPECT_EQ(log.Count("Invalid text index: 3"), 1u);
    EXPECT_FALSE(label->Enabled());
    text.ShowNextText();
    EXPECT_EQ(log.Count("No texts available to show."), 1u);
}

}  // namespace
