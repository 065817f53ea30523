/*
 * Plays random one-shot clips through an audio source and reads back what reached a silent
 * backend, which records clip name and gain without a sound device. This lets the tests check the
 * choice of clip, the volume and the effect of a muted bus.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Utilities/Extensions.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Clips = std::vector<std::shared_ptr<const Engine::AudioClip>>;

std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<const Engine::AudioClip>(name, std::vector<int16_t>(2000, 0));
}

class ExtensionsAudioTest : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so the engine is built first although it isn't
    // listed here, then the backend is selected, then the source is created. Moving the
    // declarations would change that order.
    ExtensionsAudioTest()
        : silent(Engine::Audio::UseSilentBackend()),
          source(Engine::SceneObject::Create("Speaker").AddComponent<Engine::AudioSource>()) {}

    Plumwick::Testing::HeadlessEngine engine;
    Engine::SilentAudioBackend& silent;
    Engine::AudioSource& source;
};

TEST_F(ExtensionsAudioTest, PlayOneShotRandomPicksEveryClipUniformlyAtTheScaledVolume) {
    Engine::Random::InitState(7);
    source.volume = 0.5f;
    const Clips clips = {Clip("a"), Clip("b"), Clip("c")};
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) {
        Extensions::PlayOneShotRandom(source, clips, 0.8f);
        ASSERT_EQ(silent.Plays().size(), static_cast<size_t>(i + 1));
        // The source volume multiplies the call's volume: 0.5 * 0.8 = 0.4.
        EXPECT_FLOAT_EQ(silent.Plays().back().gain, 0.4f);
        ++counts[silent.Plays().back().clip];
        engine.Frame();  // each short clip ends before the next, so the mixer never fills
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [clip, count] : counts) {
        // A uniform choice gives about 100 plays per clip in 300. The bound of 70 leaves room for
        // chance, and the fixed seed keeps the outcome repeatable.
        EXPECT_GT(count, 70) << clip;
    }
}

TEST_F(ExtensionsAudioTest, PlayOneShotRandomWithNoClipsPlaysNothing) {
    Extensions::PlayOneShotRandom(source, Clips{});
    Extensions::PlayOneShotRandom(source, {});
    EXPECT_TRUE(silent.Plays().empty());
}

TEST_F(ExtensionsAudioTest, TheSourcesClipsRideItsBus) {
    Engine::Audio::MuteBus(Engine::Audio::SFX_BUS);
    Extensions::PlayOneShotRandom(source, Clips{Clip("a")});
    // Muting doesn't suppress the play: it is still recorded, with a gain of 0.
    ASSERT_EQ(silent.Plays().size(), 1u);
    EXPECT_FLOAT_EQ(silent.Plays().back().gain, 0.0f);
}

}  // namespace
