/*
 * Checks the clip that holds interleaved 16-bit stereo samples, both when the samples are handed
 * in and when a callback renders them on the first read. Expected values come from a ramp whose
 * samples equal their frame number, so a change in the resampling arithmetic shows as a wrong
 * number. The deferred clips count their callback's runs, which shows when a render happens and
 * whether its result is kept. The last test expects a synthesized sound to have the same samples
 * whether rendered at once or on demand.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/SoundSynthesizer.h"

namespace {

using Engine::AudioClip;

// A stereo ramp: frame i holds the value i in both channels.
AudioClip Ramp(size_t frames) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        samples.push_back(static_cast<int16_t>(i));
        samples.push_back(static_cast<int16_t>(i));
    }
    return AudioClip("ramp", samples);
}

TEST(AudioClip, ResamplingByPitchScalesTheLengthAndReadsBetweenFrames) {
    struct Case {
        float pitch;
        size_t frames;
        int16_t second;  // the value of frame 1
    };
    const AudioClip clip = Ramp(1000);
    // The length is frames divided by pitch with the fraction dropped: 1000 / 1.5 = 666.67 gives
    // 666. Frame 1 reads source position 1 * pitch and rounds it, so pitch 0.5 reads 0.5 and gives
    // 1, and pitch 1.5 gives 2.
    for (const Case c : {Case{2.0f, 500, 2}, Case{0.5f, 2000, 1}, Case{1.5f, 666, 2}}) {
        const auto resampled = clip.Resampled(c.pitch);
        EXPECT_EQ(resampled->FrameCount(), c.frames) << c.pitch;
        // Left and right samples alternate, so frame 1 sits at indices 2 and 3.
        EXPECT_EQ(resampled->Samples()[2], c.second) << c.pitch;
        EXPECT_EQ(resampled->Samples()[3], c.second) << c.pitch;
        EXPECT_EQ(resampled->Name(), "ramp");
    }
    // Half pitch interpolates: frame 3 of the result lies between source frames 1 and 2.
    EXPECT_EQ(clip.Resampled(0.5f)->Samples()[6], 2);  // round(1.5)
}

TEST(AudioClip, RejectsAPitchThatIsNotPositiveAndSamplesThatAreNotStereoFrames) {
    const AudioClip clip = Ramp(10);
    EXPECT_THROW((void)clip.Resampled(0.0f), std::invalid_argument);
    EXPECT_THROW((void)clip.Resampled(-2.0f), std::invalid_argument);
    EXPECT_THROW((void)clip.Resampled(INFINITY), std::invalid_argument);
    // Three samples make one and a half stereo frames.
    EXPECT_THROW(AudioClip("odd", std::vector<int16_t>(3, 0)), std::invalid_argument);
}

TEST(AudioClip, LengthIsFramesOverTheSampleRate) {
    EXPECT_DOUBLE_EQ(Ramp(AudioClip::SAMPLE_RATE / 2).Length(), 0.5);
}

TEST(AudioClip, ADeferredClipKnowsItsLengthAndRendersOnceOnFirstRead) {
    // Atomic because the render may run on any of the reader threads below.
    std::atomic<int> renders = 0;
    const AudioClip clip("later", 3, [&] {
        ++renders;
        return std::vector<int16_t>{1, 1, 2, 2, 3, 3};
    });
    // The length comes from the declared 3 frames, so asking for it must not run the callback.
    EXPECT_EQ(clip.FrameCount(), 3u);
    EXPECT_DOUBLE_EQ(clip.Length(), 3.0 / AudioClip::SAMPLE_RATE);
    EXPECT_FALSE(clip.IsRendered());
    EXPECT_EQ(renders, 0);

    // Readers on several threads at once share one render.
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] { EXPECT_EQ(clip.Samples().size(), 6u); });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(clip.IsRendered());
    EXPECT_EQ(clip.Samples(), (std::vector<int16_t>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(clip.Resampled(1.0f)->Samples(), clip.Samples());
}

TEST(AudioClip, ADeferredRenderOfTheWrongLengthFailsEveryRead) {
    int renders = 0;
    // Four frames are declared, but the callback returns two samples, which is one frame.
    const AudioClip clip("short", 4, [&] {
        ++renders;
        return std::vector<int16_t>{1, 1};
    });
    EXPECT_THROW(clip.Samples(), std::logic_error);
    EXPECT_THROW(clip.Samples(), std::logic_error);
    // A failed render is not kept, so the second read ran the callback again.
    EXPECT_EQ(renders, 2);
    EXPECT_FALSE(clip.IsRendered());
    EXPECT_THROW(AudioClip("none", 1, nullptr), std::invalid_argument);
}

TEST(SoundSynthesizer, ASoundRenderedWhenPlayedMatchesOneRenderedNow) {
    for (const Engine::SynthSound& sound :
         {Engine::SoundSynthesizer::Tone(440.0f, 0.2f), Engine::SoundSynthesizer::Noise(0.3f, 9.0f),
          Engine::SoundSynthesizer::Arpeggio({523.3f, 659.3f}, 0.1f)}) {
        const auto now = Engine::SoundSynthesizer::Render("now", sound);
        const auto later = Engine::SoundSynthesizer::RenderWhenPlayed("later", sound);
        EXPECT_FALSE(later->IsRendered());
        EXPECT_EQ(later->FrameCount(), now->FrameCount());
        EXPECT_EQ(later->Samples(), now->Samples());
        EXPECT_EQ(later->Name(), "later");
    }
}

}  // namespace
