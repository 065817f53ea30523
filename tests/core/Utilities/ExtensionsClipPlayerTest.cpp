/*
 * Checks that layer weights can be read and written by layer name instead of index. The helpers
 * are compared with the player's own index-based calls, and the log shows whether a name was
 * resolved.
 */
#include <gtest/gtest.h>

#include "core/Utilities/Extensions.h"
#include "engine/render/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class ExtensionsClipPlayerTest : public ::testing::Test {
protected:
    ExtensionsClipPlayerTest()
        : animator(Engine::SceneObject::Create("Obstacles").AddComponent<Engine::ClipPlayer>()) {
        // The player already has its base layer at index 0, so this one gets index 1, which the
        // tests rely on.
        animator.AddLayer("Blink", 0.0f);
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ClipPlayer& animator;
};

TEST_F(ExtensionsClipPlayerTest, SetAndGetLayerWeightByName) {
    EXPECT_FLOAT_EQ(Extensions::GetLayerWeight(animator, "Blink"), 0.0f);
    Extensions::SetLayerWeight(animator, "Blink", 1.0f);
    EXPECT_FLOAT_EQ(Extensions::GetLayerWeight(animator, "Blink"), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 1.0f);
    EXPECT_FLOAT_EQ(Extensions::GetLayerWeight(animator, "Base Layer"), 1.0f);
    EXPECT_FALSE(log.Contains("invalid layer"));
}

TEST_F(ExtensionsClipPlayerTest, AnUnknownLayerNameChangesNothingAndIsLogged) {
    Extensions::SetLayerWeight(animator, "Missing", 0.5f);
    // An unknown name turns into index -1, which the player rejects with a log line. Reading such
    // a layer yields 0, so a weight of 0 alone doesn't prove that the layer exists.
    EXPECT_TRUE(log.Contains("ClipPlayer: invalid layer index -1"));
    EXPECT_FLOAT_EQ(Extensions::GetLayerWeight(animator, "Missing"), 0.0f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.0f);
}

}  // namespace
