/*
 * Runs the SDL mixer backend itself, with SDL's driver chosen through an environment variable that
 * each test sets first and clears at the end. One test fills all channels to check voice ids,
 * refusal and closing; the other boots the whole runtime with a driver that does not exist and
 * expects it to go on silently.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::SdlMixerAudioBackend;

std::shared_ptr<const Engine::AudioClip> Clip(double seconds) {
    const auto frames = static_cast<size_t>(seconds * Engine::AudioClip::SAMPLE_RATE);
    return std::make_shared<const Engine::AudioClip>("clip", std::vector<int16_t>(frames * 2, 0));
}

// SDL's dummy driver mixes without a sound card, so the real mixer path runs anywhere.
TEST(SdlMixerAudioBackend, PlaysStopsAndCapsVoicesOnTheMixer) {
    // Has to come before Open, because SDL reads the driver name when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto mixer = SdlMixerAudioBackend::Open(error);
    ASSERT_NE(mixer, nullptr) << error;

    const auto clip = Clip(0.5);
    std::vector<Engine::AudioBackend::VoiceId> voices;
    for (int i = 0; i < SdlMixerAudioBackend::CHANNELS; ++i) {
        // Looping keeps each voice on its channel, so none can end by itself and free one before
        // the limit is tested.
        const auto voice = mixer->Start(Engine::VoiceRequest{clip, 0.5f, true, "loop"});
        ASSERT_TRUE(voice.has_value()) << i;
        voices.push_back(*voice);
    }
    EXPECT_FALSE(mixer->Start(Engine::VoiceRequest{clip, 0.5f, true, "loop"}).has_value())
        << "every channel is busy";
    EXPECT_TRUE(mixer->IsPlaying(voices.front()));
    mixer->SetGain(voices.front(), 0.0f);
    mixer->Stop(voices.front());
    EXPECT_FALSE(mixer->IsPlaying(voices.front()));
    EXPECT_TRUE(mixer->IsPlaying(voices.back()));
    const auto reused = mixer->Start(Engine::VoiceRequest{clip, 1.0f, false, "one"});
    ASSERT_TRUE(reused.has_value());
    // With a fresh id, a holder of the old one cannot stop or change the sound that now uses the
    // channel.
    EXPECT_NE(*reused, voices.front()) << "a freed channel gets a new voice id";

    mixer->Close();
    // After Close the backend still answers: voices count as ended, and new ones are refused.
    EXPECT_FALSE(mixer->IsPlaying(voices.back()));
    EXPECT_FALSE(mixer->Start(Engine::VoiceRequest{clip, 1.0f, false, "late"}).has_value());
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlMixerAudioBackend, AWindowRunWithoutAnAudioDeviceFallsBackToSilenceWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::TemporaryFolder folder;
    Engine::RuntimeOptions options;
    // Only a run that is not headless tries to open an audio device, which this test needs to
    // fail.
    options.headless = false;
    options.dataDir = folder.Path();
    options.firstScene.reset();
    // An empty result means that the boot succeeded despite the missing device.
    ASSERT_FALSE(Engine::Runtime::Boot(options).has_value());
    EXPECT_NO_THROW(Engine::Audio::Silent());
    EXPECT_EQ(log.Count("Audio: no audio device"), 1u);
    // Plays are still accepted on the silent backend, so callers need no special case for a
    // machine without sound.
    EXPECT_TRUE(Engine::Audio::PlaySound("gen-click"));
    Engine::Runtime::Shutdown();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
