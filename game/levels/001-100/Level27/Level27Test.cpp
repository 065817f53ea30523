#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/levels/001-100/Level27/Level27.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level27;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 27;
constexpr float DEG = 3.14159265f / 180.0f;
// The tests run in UTC, so this is also the local time: 3:40:30 (the boot adds a few seconds).
const int64_t START_UTC_MS = Engine::DateTime::FromFields(2026, 12, 28, 3, 40, 30).UnixMilliseconds();
constexpr float MINUTE_TARGET = -243.0f;
constexpr float HOUR_TARGET = -110.25f;

LevelHarness::Options AtTheClockTime(const char* locale) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, locale);
    options.startUtcMilliseconds = START_UTC_MS;
    return options;
}

float LocalZ(const Engine::SceneObject& dial) {
    const float z = std::fmod(dial.GetTransform().LocalEulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

// A finger on a dial, `radius` world units from the clock's middle, circling it in small steps.
class DialFinger {
public:
    DialFinger(LevelHarness& harness, const std::string& dial, float radius)
        : _harness(harness), _radius(radius) {
        _centre = harness.ScreenPointOf(harness.Get(dial));
        // "Twelve" stands straight above the middle; its distance gives the screen's scale.
        const glm::vec2 toTwelve = harness.ScreenPointOf(harness.Get("Twelve")) - _centre;
        const float pixelsPerUnit = glm::length(toTwelve) / (4.4f * 0.42f);
        _up = toTwelve / glm::length(toTwelve) * pixelsPerUnit;
        _right = glm::vec2(pixelsPerUnit, 0.0f);
    }

    // Press at twelve and turn by `degrees` (counter-clockwise positive), holding on.
    void PressAndTurn(float degrees) {
        _harness.Press(At(90.0f));
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(degrees) / 10.0f)));
        for (int i = 1; i <= steps; ++i) {
            _last = At(90.0f + degrees * static_cast<float>(i) / static_cast<float>(steps));
            _harness.MoveTo(_last);
        }
    }
    void Release() { _harness.Release(_last); }
    void Turn(float degrees) {
        PressAndTurn(degrees);
        Release();
    }

private:
    glm::vec2 At(float degrees) const {
        return _centre + _radius * (std::cos(degrees * DEG) * _right + std::sin(degrees * DEG) * _up);
    }

    LevelHarness& _harness;
    float _radius;
    glm::vec2 _centre{0.0f};
    glm::vec2 _up{0.0f};
    glm::vec2 _right{0.0f};
    glm::vec2 _last{0.0f};
};

// Turns the dial the short way round until it stands at `z`, a finger at `radius` on it; a
// short follow-up turn takes up what the first left over.
void TurnDialTo(LevelHarness& harness, const std::string& dial, float radius, float z) {
    for (int turn = 0; turn < 3; ++turn) {
        const float left = std::remainder(z - LocalZ(harness.Get(dial)), 360.0f);
        if (std::fabs(left) < 0.005f) {
            return;
        }
        DialFinger(harness, dial, radius).Turn(left);
    }
}

TEST(Level27Rules, TargetsFollowTheTimeAndTheErrorFoldsAroundTheDial) {
    const Engine::DateTime time = Engine::DateTime::FromFields(2026, 12, 28, 15, 40, 30);
    EXPECT_FLOAT_EQ(Level27::MinuteTarget(time), MINUTE_TARGET);
    EXPECT_FLOAT_EQ(Level27::HourTarget(time), HOUR_TARGET) << "15 o'clock is 3 on the dial";
    EXPECT_FLOAT_EQ(Level27::MinuteTarget(Engine::DateTime::FromFields(2026, 1, 1, 0, 0, 0, 500)), -0.05f);

    struct Case {
        float target;
        float rotation;
        float error;
    };
    const Case cases[] = {
        {-243.0f, 120.0f, 3.0f},     // 120 is -240
        {-243.0f, 117.0f, 0.0f},     // the same angle
        {-243.0f, 147.0f, 30.0f},    // exactly the tolerance
        {-10.0f, 350.0f, 0.0f},      // across twelve
        {-5.0f, 10.0f, 15.0f},       // the short way round
        {-110.25f, 69.75f, 180.0f},  // opposite
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Level27::DialError(c.target, c.rotation), c.error, 1e-3f)
            << c.target << " at " << c.rotation;
    }
    EXPECT_FALSE(Level27::DialError(-243.0f, 147.0f) < 30.0f) << "an error of exactly the tolerance fails";
}

class Level27Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level27Test, TurningBothDialsToTheStartTimeWinsOnlyOnTheLastRelease) {
    LevelHarness harness(AtTheClockTime(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& minute = harness.Get("MinuteDial");
    Engine::SceneObject& hour = harness.Get("HourDial");

    DialFinger(harness, "HourDial", 0.7f).Turn(HOUR_TARGET);
    EXPECT_NEAR(Level27::DialError(HOUR_TARGET, LocalZ(hour)), 0.0f, 1.0f);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "the minute dial is still at twelve";

    DialFinger minuteFinger(harness, "MinuteDial", 1.7f);
    minuteFinger.PressAndTurn(MINUTE_TARGET);
    EXPECT_NEAR(Level27::DialError(MINUTE_TARGET, LocalZ(minute)), 0.0f, 1.0f);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "checked only when the finger lifts";
    minuteFinger.Release();
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    // One clock sound per release, the first a tock.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("27_Clock_Tock").size(), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("27_Clock_Tick").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, Level27Test, ::testing::Values("en", "de"));

TEST(Level27Test, ADialAToleranceOffOrTheTimePassingDoesNotWin) {
    LevelHarness harness(AtTheClockTime("en"));
    ASSERT_TRUE(harness.LevelOpen());
    // The hour right, the minute dial 31 degrees short of the start time.
    DialFinger(harness, "HourDial", 0.7f).Turn(HOUR_TARGET);
    DialFinger(harness, "MinuteDial", 1.7f).Turn(MINUTE_TARGET + 31.0f);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);

    // Turned to a hair past the tolerance: still no win.
    Engine::SceneObject& minute = harness.Get("MinuteDial");
    TurnDialTo(harness, "MinuteDial", 1.7f, MINUTE_TARGET + 30.0f + 0.01f);
    const float pastTheTolerance = Level27::DialError(MINUTE_TARGET, LocalZ(minute));
    EXPECT_GT(pastTheTolerance, 30.0f);
    EXPECT_LT(pastTheTolerance, 30.05f);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);

    // Ten minutes later the dials have to show the time the level began, not the clock's.
    Engine::Clock::JumpForward(10 * 60 * 1000);
    TurnDialTo(harness, "MinuteDial", 1.7f, MINUTE_TARGET - 60.0f);
    EXPECT_NEAR(Level27::DialError(MINUTE_TARGET - 60.0f, LocalZ(minute)), 0.0f, 0.05f);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);

    TurnDialTo(harness, "MinuteDial", 1.7f, MINUTE_TARGET + 29.0f);
    EXPECT_NEAR(Level27::DialError(MINUTE_TARGET, LocalZ(minute)), 29.0f, 0.05f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success) << "inside the tolerance";
}

}  // namespace
