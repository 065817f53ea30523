#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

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
    for (const Case c : {Case{2.0f, 500, 2}, Case{0.5f, 2000, 1}, Case{1.5f, 666, 2}}) {
        const auto resampled = clip.Resampled(c.pitch);
        EXPECT_EQ(resampled->FrameCount(), c.frames) << c.pitch;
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
    EXPECT_THROW(AudioClip("odd", std::vector<int16_t>(3, 0)), std::invalid_argument);
}

TEST(AudioClip, LengthIsFramesOverTheSampleRate) {
    EXPECT_DOUBLE_EQ(Ramp(AudioClip::SAMPLE_RATE / 2).Length(), 0.5);
}

}  // namespace
