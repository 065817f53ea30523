/*
 * Runs the motion reader components in a headless engine against a scripted phone. A test writes
 * readings into the device state, advances the engine by frames or seconds, and then compares
 * component state, body velocity, log text or the events that its fixture collected. A reading
 * stays in force until it is replaced, so one write can feed many frames. Where an input mode is
 * chosen, it is set on an inactive object, because the mode is resolved when the object is
 * activated. Loops that create objects destroy them at the end of the pass, since all passes share
 * one scene and one device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/ArSession.h"
#include "engine/device/Device.h"
#include "engine/device/Gyroscope.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/kit/readers/ARMovmentDetector.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"
#include "game/levels/kit/readers/GForceGyroBasedMovement.h"
#include "game/levels/kit/readers/GravityDirectionSetter.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/readers/GyroCollisionEffect.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/readers/StepCounter.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Testing::UPRIGHT;
using Plumwick::Tools::GravityDirectionSetter;
using Plumwick::Tools::ShakeDetector;

// Lying on its back the phone has all of its gravity along z, which makes this a rest pose with
// nothing in the screen plane.
const glm::vec3 FACE_UP{0.0f, 0.0f, -1.0f};

// Components added to it wake when it is activated, after their designer fields are set.
Engine::SceneObject& Inactive(const char* name) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.SetActive(false);
    return object;
}

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// The log sink therefore exists before the engine and outlives it, and the device reference is
// taken once the engine is there.
class MotionReaderTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();

    // An empty optional stands for a phone that gives no reading, which the readers treat
    // differently from a zero vector. The shake tests rely on that difference.
    void Tilt(std::optional<glm::vec3> acceleration) { device.State().acceleration = acceleration; }

    // A free body of mass 1 without gravity, so a force F changes the velocity by F * dt per step.
    static Engine::Rigidbody2D& FloatingBody(Engine::SceneObject& object) {
        auto& body = object.AddComponent<Engine::Rigidbody2D>();
        object.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
        body.SetGravityScale(0.0f);
        body.SetMass(1.0f);
        return body;
    }
    static Engine::SceneObject& Ground() {
        Engine::SceneObject& ground = Engine::SceneObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. A ball of radius 0.5
        // touches it when its centre is at 0.5.
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<Engine::BoxCollider2D>().SetSize({20.0f, 1.0f});
        return ground;
    }
};

// --- tilt push --------------------------------------------------------------------------------

TEST_F(MotionReaderTest, TiltPushFollowsTheAccelerometer) {
    // The push is ten times the screen-plane part of the reading. With useGravity a downward y is
    // dropped while an upward one stays: (0.5, -1) gives (5, 0), but (0.5, 0.5) gives (5, 5). The
    // dead zone is compared with the length in the plane, so (0.3, 0.4) counts as 0.5 and the z of
    // -0.8 has no say.
    const struct {
        glm::vec3 a;
        bool useGravity;
        float deadZone;
        glm::vec2 force;
    } cases[] = {
        {{0.5f, -1.0f, 0.0f}, true, 0.0f, {5.0f, 0.0f}},  // upright: only the sideways part pushes
        {{0.5f, -1.0f, 0.0f}, false, 0.0f, {5.0f, -10.0f}},
        {{0.5f, 0.5f, 0.0f}, true, 0.0f, {5.0f, 5.0f}},    // upward tilt still pushes up
        {{0.3f, 0.4f, -0.8f}, false, 0.6f, {0.0f, 0.0f}},  // inside the dead zone
        {{0.3f, 0.4f, -0.8f}, false, 0.5f, {3.0f, 4.0f}},  // exactly at the dead zone pushes
    };
    auto& movement = Engine::SceneObject::Create("Ball").AddComponent<GyroBasedMovement>();
    for (const auto& c : cases) {
        movement.useGravity = c.useGravity;
        movement.deadZone = c.deadZone;
        const glm::vec2 force = movement.ForceFor(c.a);
        EXPECT_NEAR(force.x, c.force.x, 1e-5f) << c.a.x << " " << c.a.y << " " << c.useGravity;
        EXPECT_NEAR(force.y, c.force.y, 1e-5f) << c.a.x << " " << c.a.y << " " << c.useGravity;
    }
}

TEST_F(MotionReaderTest, TiltPushMovesTheBodyOnlyWithAReading) {
    Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
    Engine::Rigidbody2D& body = FloatingBody(ball);
    ball.AddComponent<GyroBasedMovement>();
    engine.RunFor(0.5);
    EXPECT_EQ(body.Velocity(), glm::vec2(0.0f)) << "no reading, no push";

    // The z part is there to show that tilt into the screen pushes nothing: y of the reading is
    // zero, so any vertical speed would have leaked in from z.
    Tilt(glm::vec3(0.5f, 0.0f, -0.8f));
    engine.RunFor(0.5);
    EXPECT_GT(body.Velocity().x, 0.0f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-5f);
}

TEST_F(MotionReaderTest, RampedTiltPushGrowsWithTheSquareOfTheTiltPastTheDeadZone) {
    // The length past the dead zone of 0.05 is scaled to 0..1, squared and multiplied by 10. For
    // 0.525 that is (0.525 - 0.05) / 0.95 = 0.5, squared 0.25, so 2.5. A length of 2 is clamped to
    // 1 first and gives the full 10.
    const struct {
        glm::vec3 a;
        bool useGravity;
        float magnitude;
    } cases[] = {
        {{0.05f, 0.0f, -1.0f}, false, 0.0f},   // just at the dead zone
        {{0.0f, 0.04f, -1.0f}, false, 0.0f},   // inside it
        {{0.525f, 0.0f, -1.0f}, false, 2.5f},  // half-way: a quarter of the multiplier
        {{0.0f, 1.0f, 0.0f}, false, 10.0f},   {{2.0f, 0.0f, 0.0f}, false, 10.0f},  // clamped at 1 g
        {{0.525f, -1.0f, 0.0f}, true, 2.5f},  // upright with gravity: only x counts
    };
    auto& movement = Engine::SceneObject::Create("Ball").AddComponent<GForceGyroBasedMovement>();
    for (const auto& c : cases) {
        movement.useGravity = c.useGravity;
        const glm::vec2 force = movement.ForceFor(c.a);
        EXPECT_NEAR(glm::length(force), c.magnitude, 1e-4f) << c.a.x << " " << c.a.y;
        // A zero push has no direction, so y is compared just for real pushes. Without useGravity
        // it must keep the direction of the tilt, with it the downward part must be gone.
        if (c.magnitude > 0.0f) {
            EXPECT_NEAR(force.y, c.useGravity ? 0.0f : c.a.y / std::hypot(c.a.x, c.a.y) * c.magnitude, 1e-4f);
        }
    }
}

TEST_F(MotionReaderTest, RampedTiltPushCapsTheSpeedInTheSameStep) {
    Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
    Engine::Rigidbody2D& body = FloatingBody(ball);
    auto& movement = ball.AddComponent<GForceGyroBasedMovement>();
    movement.forceMultiplier = 0.0f;  // only the cap acts
    Tilt(glm::vec3(1.0f, 0.0f, 0.0f));
    engine.Frame();
    // The speed is 10 and has to come back as 5 with the direction kept, so (6, 8) becomes (3, 4).
    // The frame that follows lasts one fixed step, which leaves the cap no later step to act in.
    body.SetVelocity({6.0f, 8.0f});
    engine.Frame(Engine::Time::FixedDeltaTime());
    EXPECT_NEAR(body.Velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(body.Velocity().y, 4.0f, 1e-4f);

    body.SetVelocity({3.0f, 0.0f});
    engine.Frame(Engine::Time::FixedDeltaTime());
    EXPECT_NEAR(body.Velocity().x, 3.0f, 1e-4f) << "slower bodies are left alone";
}

TEST_F(MotionReaderTest, MovementReportsTheColliderItHits) {
    Engine::SceneObject& ground = Ground();
    Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
    ball.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    ball.AddComponent<Engine::Rigidbody2D>();
    ball.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
    auto& plain = ball.AddComponent<GyroBasedMovement>();
    auto& ramped = ball.AddComponent<GForceGyroBasedMovement>();
    std::vector<std::string> hits;
    plain.onCollisionEnter2D.Subscribe(
        [&](Engine::Collider2D& other) { hits.push_back("plain " + other.Name()); });
    ramped.onCollisionEnter2D.Subscribe(
        [&](Engine::Collider2D& other) { hits.push_back("ramped " + other.Name()); });
    // One second lets the ball land and then rest on the ground. A component that reported the
    // lasting contact again, and not just its beginning, would add more entries to the list.
    engine.RunFor(1.0);
    EXPECT_EQ(hits, (std::vector<std::string>{"plain " + ground.Name(), "ramped " + ground.Name()}));
}

TEST_F(MotionReaderTest, CollisionEffectPlaysOnceForTaggedHits) {
    const struct {
        const char* tag;
        bool animates;
    } cases[] = {{"CustomTag2", true}, {"CustomTag1", false}, {"Untagged", false}};
    for (const auto& c : cases) {
        Engine::SceneObject& ground = Ground();
        auto& effect = ground.AddComponent<GyroCollisionEffect>();
        auto& trigger = Engine::SceneObject::Create("Pulse").AddComponent<AnimationTrigger>();
        TweenAnimationParams pulse;
        pulse.AnimationTypo = AnimationType::Scale;
        pulse.Duration = 0.25f;
        // The end value is absolute, so the scale runs from 1 to 1.2. Any value other than 1
        // during the run shows that the tween has begun.
        pulse.IsRelative = false;
        pulse.endValueV3 = glm::vec3(1.2f);
        trigger.animationParams.push_back(pulse);
        effect.animations.emplace_back(trigger);

        Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
        ball.SetTag(c.tag);
        // At 0.49 the ball overlaps the ground's top by 0.01, so contact begins at once instead of
        // after a fall. The check after 0.1 s then falls inside the 0.25 s animation.
        ball.GetTransform().SetPosition({0.0f, 0.49f, 0.0f});  // resting on the ground
        ball.AddComponent<Engine::Rigidbody2D>();
        ball.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
        engine.RunFor(0.1);
        EXPECT_EQ(effect.isAnimating, c.animates) << c.tag;
        if (c.animates) {
            EXPECT_NE(trigger.GetTransform().LocalScale(), glm::vec3(1.0f)) << "the animation runs";
            // By now 0.6 s have passed, well beyond the animation's 0.25 s. The ball still rests
            // on the ground, so the cleared flag also shows that a lasting contact does not start
            // the animation again.
            engine.RunFor(0.5);
            EXPECT_FALSE(effect.isAnimating) << "its completion ends the run";
        }
        // A ball or ground left over from this pass would take part in the next one, where a
        // different tag must give a different result.
        Engine::DestroyImmediate(ball);
        Engine::DestroyImmediate(trigger.GetSceneObject());
        Engine::DestroyImmediate(ground);
    }
}

// --- orientation ------------------------------------------------------------------------------

class OrientationTest : public MotionReaderTest {
protected:
    // The strength is a rate per second, used as 1 - e^(-strength * dt). The default of 6 moves
    // the smoothed gravity by about 10 % per frame at 60 Hz, while the 1000 passed by some tests
    // makes it follow the reading practically at once, so that the hold time is the one delay left
    // to measure.
    DeviceOrientationDetector& AddDetector(float smoothStrength = 6.0f) {
        auto& object = Engine::SceneObject::Create("Orientation");
        auto& detector = object.AddComponent<DeviceOrientationDetector>();
        detector.smoothStrength = smoothStrength;
        detector.OnOrientationChanged.Subscribe([this](DeviceOrientation o) { reports.push_back(o); });
        return detector;
    }
    std::vector<DeviceOrientation> reports;
};

TEST_F(OrientationTest, ResolvesGyroscopeOrAccelerometer) {
    using Mode = DeviceOrientationDetector::SensorInputMode;
    // Auto takes the gyroscope when the device has one. An explicit wish for it is still no
    // guarantee: if enabling fails, the detector falls back to the accelerometer.
    const struct {
        bool hasGyroscope;
        bool enableFails;
        Mode mode;
        Mode resolved;
    } cases[] = {
        {true, false, Mode::Auto, Mode::Gyroscope},
        {true, false, Mode::Gyroscope, Mode::Gyroscope},
        {true, false, Mode::Accelerometer, Mode::Accelerometer},
        {false, false, Mode::Auto, Mode::Accelerometer},
        {true, true, Mode::Gyroscope, Mode::Accelerometer},
    };
    for (const auto& c : cases) {
        // The gyroscope is shared by all detectors and stays on after one is destroyed unless it
        // is switched off. Without this line a case could start with it already enabled by the
        // case before, and the failing enable would prove nothing.
        Engine::Gyroscope::Disable();
        device.State().hasGyroscope = c.hasGyroscope;
        device.State().gyroscopeEnableFails = c.enableFails;
        Engine::SceneObject& object = Inactive("Orientation");
        auto& detector = object.AddComponent<DeviceOrientationDetector>();
        detector.inputMode = c.mode;
        // Activation wakes the detector, which resolves the mode there and then. That is why the
        // mode is written before this line and can be checked after it without running a frame.
        object.SetActive(true);
        EXPECT_EQ(detector.ResolvedMode(), c.resolved) << static_cast<int>(c.mode) << c.hasGyroscope;
        if (c.resolved == Mode::Gyroscope) {
            EXPECT_FLOAT_EQ(Engine::Gyroscope::UpdateInterval(), 1.0f / 60.0f);
        }
        Engine::DestroyImmediate(object);
    }
}

TEST_F(OrientationTest, ClassifiesWithHysteresisAgainstTheCurrentOrientation) {
    using O = DeviceOrientation;
    // The limit depends on the orientation held now, and holding one takes more than entering it.
    // A z of -0.9 turns Portrait into FaceUp, yet the same reading from FaceUp gives Unknown
    // because 0.93 is needed there. The order of the checks settles readings that pass two limits:
    // z wins over y, and y over x.
    const struct {
        O current;
        glm::vec3 gravity;
        bool faceUpDown;
        O expected;
    } cases[] = {
        {O::Portrait, {0.0f, -0.55f, 0.0f}, true, O::Unknown},  // 0.68 while upright
        {O::Portrait, {0.0f, -0.69f, 0.0f}, true, O::Portrait},
        {O::Unknown, {0.0f, -0.65f, 0.0f}, true, O::Portrait},  // 0.6 otherwise
        {O::FaceUp, {0.0f, -0.65f, 0.0f}, true, O::Portrait},
        {O::Portrait, {0.7f, 0.0f, 0.0f}, true, O::LandscapeRight},
        {O::Portrait, {-0.7f, 0.0f, 0.0f}, true, O::LandscapeLeft},
        {O::Portrait, {0.0f, 0.7f, 0.0f}, true, O::PortraitUpsideDown},
        {O::Portrait, {0.0f, 0.0f, -0.9f}, true, O::FaceUp},
        {O::Portrait, {0.0f, 0.0f, 0.9f}, true, O::FaceDown},
        {O::FaceUp, {0.0f, 0.0f, -0.9f}, true, O::Unknown},  // 0.93 while lying
        {O::FaceUp, {0.0f, 0.0f, -0.95f}, true, O::FaceUp},
        {O::Portrait, {0.0f, -0.7f, -0.9f}, true, O::FaceUp},  // face checks come first
        {O::Portrait, {0.0f, -0.3f, -0.9f}, false, O::Unknown},
        {O::Portrait, {0.7f, -0.7f, 0.0f}, true, O::Portrait},  // y before x
    };
    DeviceOrientationDetector& detector = AddDetector();
    for (const auto& c : cases) {
        detector.detectFaceUpDown = c.faceUpDown;
        // Classify picks its limits by the current orientation, so that has to be set first.
        // Forcing also adds to the reports, which this test ignores.
        detector.ForceOrientation(c.current);
        EXPECT_EQ(detector.Classify(c.gravity), c.expected)
            << static_cast<int>(c.current) << " " << c.gravity.x << " " << c.gravity.y << " " << c.gravity.z;
    }
}

TEST_F(OrientationTest, StartsFromTheDeviceWithoutAnEventAndReportsAChangeAfterTheHoldTime) {
    // The reading is in place before the detector exists, so its first frame can adopt Portrait as
    // the start. The missing report shows that adopting a start is not treated as a change.
    Tilt(UPRIGHT);
    engine.Frame();
    DeviceOrientationDetector& detector = AddDetector(1000.0f);
    engine.Frame();
    EXPECT_EQ(detector.CurrentOrientation(), DeviceOrientation::Portrait);
    EXPECT_TRUE(reports.empty());

    Tilt(glm::vec3(0.7f, 0.0f, 0.0f));
    // The two runs straddle the hold time: 0.15 s is below 0.2 s, and together with the next 0.1 s
    // it makes 0.25 s.
    engine.RunFor(0.15);
    EXPECT_TRUE(reports.empty()) << "held for less than 0.2 s";
    engine.RunFor(0.1);
    EXPECT_EQ(reports, std::vector<DeviceOrientation>{DeviceOrientation::LandscapeRight});
    EXPECT_NEAR(detector.SmoothedGravity().x, 0.7f, 1e-3f);

    Tilt(glm::vec3(0.0f, 0.0f, -0.9f));
    // Again longer than the hold time. The count of two shows that nothing was reported between
    // landscape and face up.
    engine.RunFor(0.3);
    EXPECT_EQ(reports.back(), DeviceOrientation::FaceUp);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(OrientationTest, StartsFaceUpWhenLyingAndSmoothsSlowly) {
    Tilt(glm::vec3(0.0f, 0.0f, -0.9f));
    engine.Frame();
    DeviceOrientationDetector& detector = AddDetector();
    engine.Frame();
    EXPECT_EQ(detector.CurrentOrientation(), DeviceOrientation::FaceUp);

    Tilt(UPRIGHT);
    engine.Frame();
    // One frame at strength 6 gives k = 1 - e^-0.1, about 0.095. Smoothed y has then moved from 0
    // to -0.095 and z from -0.9 to about -0.814, so the orientation cannot change yet.
    const float k = 1.0f - std::exp(-6.0f / 60.0f);
    EXPECT_NEAR(detector.SmoothedGravity().y, -k, 1e-3f);
    EXPECT_NEAR(detector.SmoothedGravity().z, -0.9f + 0.9f * k, 1e-3f);
    // Smoothed y needs about 0.15 s to pass 0.6, and the hold time comes on top, so 2 s is ample.
    // On the way the reading fits no orientation, and that must leave no entry in the reports.
    engine.RunFor(2.0);
    EXPECT_EQ(reports, std::vector<DeviceOrientation>{DeviceOrientation::Portrait});
}

TEST_F(OrientationTest, FlickingFasterThanTheHoldTimeAndUnknownAreNeverReported) {
    Tilt(UPRIGHT);
    engine.Frame();
    AddDetector(1000.0f);
    engine.Frame();
    // Both sides are clear landscape readings, but each lasts 0.1 s, half the hold time. The wait
    // has to begin again at every switch; if it ran on across them, a report would appear during
    // this second.
    for (int i = 0; i < 10; ++i) {
        Tilt(glm::vec3(i % 2 == 0 ? 0.9f : -0.9f, 0.0f, 0.0f));
        engine.RunFor(0.1);
    }
    // No part reaches a limit, so this classifies as Unknown. It is held for five times the hold
    // time, which means its silence does not come from being too short.
    Tilt(glm::vec3(0.3f, 0.3f, -0.3f));
    engine.RunFor(1.0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(OrientationTest, WithoutAReadingKeepsPortraitUntilTheFirstReadingStartsIt) {
    DeviceOrientationDetector& detector = AddDetector(1000.0f);
    engine.RunFor(1.0);
    EXPECT_EQ(detector.CurrentOrientation(), DeviceOrientation::Portrait);
    EXPECT_TRUE(reports.empty());

    // A reading that arrives late is still a start and not a change: it takes effect in one frame,
    // with no hold time and no event, although Portrait was shown for a second before.
    Tilt(glm::vec3(0.9f, 0.0f, 0.0f));
    engine.Frame();
    EXPECT_EQ(detector.CurrentOrientation(), DeviceOrientation::LandscapeRight) << "taken as the start";
    EXPECT_TRUE(reports.empty());
}

TEST_F(OrientationTest, ForcingAnOrientationReportsIt) {
    Tilt(UPRIGHT);
    DeviceOrientationDetector& detector = AddDetector();
    engine.Frame();
    // Forcing skips the hold time and reports from inside the call, so no frame is needed before
    // the checks. It does not lock the orientation: the sensor takes over again once its own
    // reading has been held long enough.
    detector.ForceOrientation(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(detector.CurrentOrientation(), DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(reports, std::vector<DeviceOrientation>{DeviceOrientation::PortraitUpsideDown});
    engine.RunFor(1.0);
    EXPECT_EQ(reports.back(), DeviceOrientation::Portrait) << "the device still stands upright";
}

// --- AR distance ------------------------------------------------------------------------------

TEST_F(MotionReaderTest, ArDetectorLogsTheDistanceFromTheFirstPose) {
    // The camera position counts as a pose while the session is tracking and enabled, so both are
    // set before the detector is created. The detector then stores the first pose it sees as its
    // start.
    device.State().arState = Engine::ArSessionState::SessionTracking;
    device.State().arCameraPosition = glm::vec3(0.0f);
    Engine::ArSession::SetEnabled(true);
    engine.Frame();
    auto& detector = Engine::SceneObject::Create("AR").AddComponent<ARMovmentDetector>();
    engine.Frame();
    EXPECT_TRUE(detector.HasStarted());
    EXPECT_TRUE(log.Contains("Başlangıç pozisyonu kaydedildi: (0.00, 0.00, 0.00)"));

    // The distance is sqrt(1.2^2 + 1.6^2) = 2.00 metres from the stored start. The Turkish
    // messages are matched literally, with two decimals; they report the saved start position, the
    // current distance and that the player walked to the target.
    device.State().arCameraPosition = glm::vec3(1.2f, 0.0f, 1.6f);
    engine.Frame();
    EXPECT_TRUE(log.Contains("Mevcut mesafe: 2.00 metre"));
    EXPECT_EQ(log.Count("Oyuncu hedefe yürüdü!"), 1u);

    // Back at sqrt(0.3^2 + 0.4^2) = 0.50 metres the distance is logged again, while the message
    // about reaching the target must not gain a second entry.
    device.State().arCameraPosition = glm::vec3(0.3f, 0.0f, 0.4f);
    engine.Frame();
    EXPECT_TRUE(log.Contains("Mevcut mesafe: 0.50 metre"));
    EXPECT_EQ(log.Count("Oyuncu hedefe yürüdü!"), 1u);
}

TEST_F(MotionReaderTest, ArDetectorFollowsTheCameraTransformWithoutATrackedPose) {
    auto& camera = Engine::SceneObject::Create("XR Camera");
    camera.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& detector = Engine::SceneObject::Create("AR").AddComponent<ARMovmentDetector>();
    engine.Frame();
    EXPECT_FALSE(detector.HasStarted()) << "nothing to follow";
    EXPECT_FALSE(log.Contains("Başlangıç"));

    // The start is taken in the next frame, from where the camera stands then. Moving z from 3 to
    // 6 afterwards gives a distance of 3.00, whereas measuring from the origin would give about
    // 6.40.
    detector.xrCamera = camera.GetTransform();
    engine.Frame();
    EXPECT_TRUE(log.Contains("Başlangıç pozisyonu kaydedildi: (1.00, 2.00, 3.00)"));
    camera.GetTransform().SetPosition({1.0f, 2.0f, 6.0f});
    engine.Frame();
    EXPECT_TRUE(log.Contains("Mevcut mesafe: 3.00 metre"));
    EXPECT_TRUE(log.Contains("Oyuncu hedefe yürüdü!"));
}

// --- steps ------------------------------------------------------------------------------------

class StepCounterTest : public MotionReaderTest {
protected:
    StepCounter& AddCounter(StepCounter::StepInputMode mode = StepCounter::StepInputMode::Auto) {
        // The mode is resolved on activation, so it has to be set while the object is inactive.
        // The subscription is made before activation too, which means no event can be missed.
        Engine::SceneObject& object = Inactive("Steps");
        auto& counter = object.AddComponent<StepCounter>();
        counter.inputMode = mode;
        // The two thresholds form a band: motion between 0.08 and 0.4 g counts as walking, and
        // weaker or stronger motion does not. They must be set here because the component's
        // default values never let a step count.
        counter.minimumThreshold = 0.08f;
        counter.maximumThreshold = 0.4f;
        counter.OnStep.Subscribe([this](int steps) { reported.push_back(steps); });
        object.SetActive(true);
        return counter;
    }
    // This is acceleration with gravity already removed, which the gyroscope mode reads. The
    // accelerometer mode ignores it and works from the value set by Tilt.
    void Move(float g) { device.State().userAcceleration = glm::vec3(g, 0.0f, 0.0f); }
    std::vector<int> reported;
};

TEST_F(StepCounterTest, ASteadyMotionInTheBandCountsOneStepPerWalkingTimeWithAPauseBetween) {
    StepCounter& counter = AddCounter();
    EXPECT_EQ(counter.ResolvedMode(), StepCounter::StepInputMode::Gyroscope);
    // The times add up as follows. Looking starts at 0.2 s, the first step is complete after 0.4 s
    // of walking at 0.6 s, and the pause of 0.33 s ends near 0.93 s. The second step then comes
    // near 1.33 s, and a third could not come before about 2.06 s, so the end at 1.5 s sees
    // exactly two.
    Move(0.2f);
    engine.RunFor(0.15);
    EXPECT_FALSE(counter.IsWalking()) << "not looking for 0.2 s after the start";
    engine.RunFor(0.1);
    EXPECT_TRUE(counter.IsWalking());
    engine.RunFor(0.3);
    EXPECT_TRUE(reported.empty()) << "walking lasts 0.4 s";
    engine.RunFor(0.15);
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_EQ(counter.Steps(), 1);

    engine.RunFor(0.2);
    EXPECT_FALSE(counter.IsWalking()) << "no new step within 0.33 s";
    engine.RunFor(0.6);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
}

TEST_F(StepCounterTest, LeavingTheBandCancelsAWalk) {
    // One value above the band, one below it and no motion at all.
    const struct { float g; } leaves[] = {{0.5f}, {0.05f}, {0.0f}};
    for (const auto& leave : leaves) {
        StepCounter& counter = AddCounter();
        Move(0.2f);
        // Walking began at about 0.2 s and would become a step at about 0.6 s, so 0.45 s is late
        // enough to be walking and early enough to cancel it.
        engine.RunFor(0.45);
        ASSERT_TRUE(counter.IsWalking());
        Move(leave.g);
        engine.Frame();
        EXPECT_FALSE(counter.IsWalking()) << leave.g;
        engine.RunFor(1.0);
        EXPECT_TRUE(reported.empty()) << leave.g;
        Move(0.0f);
        // All counters made by this fixture report into the same list, so an old one left alive
        // could add steps to the next pass.
        Engine::DestroyImmediate(counter.GetSceneObject());
    }
}

TEST_F(StepCounterTest, DefaultThresholdsNeverCountAndNeitherDoesNoReading) {
    // Created active and with its fields untouched, so this counter runs with the default
    // thresholds beside the two that have a usable band.
    Engine::SceneObject& object = Engine::SceneObject::Create("Defaults");
    auto& defaults = object.AddComponent<StepCounter>();
    defaults.OnStep.Subscribe([this](int steps) { reported.push_back(steps); });
    StepCounter& gyroscope = AddCounter();
    StepCounter& accelerometer = AddCounter(StepCounter::StepInputMode::Accelerometer);
    engine.RunFor(2.0);
    EXPECT_TRUE(reported.empty()) << "no reading";
    // All three values lie inside the band of 0.08 to 0.4, so the counter with those thresholds
    // must count. That rules out weak motion as the reason why the default one stays at zero.
    for (const float g : {0.1f, 0.2f, 0.3f}) {
        Move(g);
        engine.RunFor(1.0);
    }
    EXPECT_EQ(defaults.Steps(), 0);
    EXPECT_GT(gyroscope.Steps(), 0) << "the same motion counts with thresholds in order";
    EXPECT_EQ(accelerometer.Steps(), 0) << "the accelerometer had no reading";
}

TEST_F(StepCounterTest, AccelerometerModeRemovesItsOwnGravityEstimate) {
    StepCounter& counter = AddCounter(StepCounter::StepInputMode::Accelerometer);
    EXPECT_EQ(counter.ResolvedMode(), StepCounter::StepInputMode::Accelerometer);
    Tilt(UPRIGHT);
    engine.Frame();
    EXPECT_FLOAT_EQ(counter.LinearAccelerationLength(), 0.0f) << "the first sample is the estimate";
    Tilt(UPRIGHT + glm::vec3(0.3f, 0.0f, 0.0f));
    engine.Frame();
    // The estimate moves towards the new sample before it is subtracted. At 60 Hz k is about
    // 0.125, so 0.3 g of change leaves about 0.26 g of motion in this frame.
    const float k = 1.0f - std::exp(-8.0f * Engine::Time::DeltaTime());
    EXPECT_NEAR(counter.LinearAccelerationLength(), 0.3f * (1.0f - k), 1e-4f);
    // The remaining motion starts inside the band but drops under 0.08 after about 0.17 s, far
    // short of the 0.4 s that a step takes. That is why tilting the phone once counts nothing.
    engine.RunFor(2.0);
    EXPECT_LT(counter.LinearAccelerationLength(), 0.01f) << "a steady tilt is gravity, not motion";
    EXPECT_EQ(counter.Steps(), 0);
}

TEST_F(StepCounterTest, ResetAndIncrementChangeTheCountSilently) {
    StepCounter& counter = AddCounter();
    counter.IncrementStep();
    counter.IncrementStep();
    EXPECT_EQ(counter.Steps(), 2);
    counter.ResetCounter();
    EXPECT_EQ(counter.Steps(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(StepCounterTest, TheDevicesStepCountIsCreditedFromItsValueAtTheStart) {
    // Set before the counter exists, so that 120 becomes its base.
    device.State().steps = 120;
    StepCounter& counter = AddCounter();
    engine.Frame();
    EXPECT_EQ(counter.Steps(), 0) << "steps taken before the start are not counted";
    // One value per frame: each increase is credited at once as one event, a restart of the
    // device's count is taken as the new base, and an unchanged count reports nothing.
    const struct {
        // Traced from the base of 120: 121 adds 1, 136 adds 15 and makes 16. The drop to 3 changes
        // the base and keeps 16, and 5 then adds 2 to make 18.
        int deviceSteps;
        int steps;
    } frames[] = {{121, 1}, {121, 1}, {136, 16}, {3, 16}, {5, 18}};
    std::vector<int> expected;
    for (const auto& frame : frames) {
        device.State().steps = frame.deviceSteps;
        engine.Frame();
        EXPECT_EQ(counter.Steps(), frame.steps) << "device count " << frame.deviceSteps;
        // Repeated totals are left out, so the expected events are 1, 16 and 18. The jump of 15
        // steps has to arrive as one event that carries the new total.
        if (expected.empty() || expected.back() != frame.steps) {
            expected.push_back(frame.steps);
        }
    }
    EXPECT_EQ(reported, expected);
}

TEST_F(StepCounterTest, MotionCountsOnlyWhileTheDeviceReportsNoStepCount) {
    StepCounter& counter = AddCounter();
    // Zero is a count and not a missing one, so it is enough to switch motion counting off. In 3 s
    // the same motion would otherwise give several steps.
    device.State().steps = 0;
    Move(0.2f);
    engine.RunFor(3.0);
    EXPECT_EQ(counter.Steps(), 0) << "the device's count is the one that counts";
    EXPECT_FALSE(counter.IsWalking());

    device.State().steps = std::nullopt;
    engine.RunFor(1.0);
    EXPECT_GT(counter.Steps(), 0) << "without it the motion counts again";

    // A count first reported after the start counts from zero: all of it came after the start.
    const int before = counter.Steps();
    // The motion is still running, but from this frame on the device's count rules it out, so the
    // total grows by exactly 10.
    device.State().steps = 10;
    engine.Frame();
    EXPECT_EQ(counter.Steps(), before + 10);
}

// --- shake ------------------------------------------------------------------------------------

class ShakeTest : public MotionReaderTest {
protected:
    ShakeDetector& AddDetector() {
        auto& detector = Engine::SceneObject::Create("Shake").AddComponent<ShakeDetector>();
        detector.onShake.Subscribe([this] { ++shakes; });
        return detector;
    }
    int shakes = 0;
};

TEST_F(ShakeTest, FiresForAOneFrameJerkPastTheThreshold) {
    // The low-pass value takes 1/60 of the jerk first, so the jerk must exceed 2 g by that much.
    const struct {
        // A jerk of 2.0 leaves 2.0 * 59/60 = 1.97 g after the low-pass value has moved, which is
        // under the limit. A jerk of 2.05 leaves 2.016 g, which is over it.
        float jerk;
        bool fires;
    } cases[] = {{1.5f, false}, {2.0f, false}, {2.05f, true}, {3.0f, true}};
    for (const auto& c : cases) {
        shakes = 0;
        Tilt(FACE_UP);
        engine.Frame();
        ShakeDetector& detector = AddDetector();
        engine.Frame();
        // The field itself is overwritten with its square, so after the start a limit of 2 g reads
        // as 4.
        EXPECT_FLOAT_EQ(detector.shakeDetectionThreshold, 4.0f) << "squared at start";
        Tilt(FACE_UP + glm::vec3(c.jerk, 0.0f, 0.0f));
        engine.Frame();
        // Going back to rest must not fire a second time. After a 3 g jerk the low-pass value has
        // moved by just 0.05 g, so the rest pose is still close to it.
        Tilt(FACE_UP);
        engine.Frame();
        EXPECT_EQ(shakes, c.fires ? 1 : 0) << c.jerk;
        Engine::DestroyImmediate(detector.GetSceneObject());
    }
}

TEST_F(ShakeTest, FiresEveryFrameOfALongJerkOnlyWhileActive) {
    Tilt(FACE_UP);
    engine.Frame();
    ShakeDetector& detector = AddDetector();
    engine.Frame();
    Tilt(FACE_UP + glm::vec3(5.0f, 0.0f, 0.0f));
    // The reading is compared with the slow low-pass value and not with the previous frame. After
    // three frames the difference is still 5 * (59/60)^3, about 4.75 g, so each of them fires.
    engine.Frames(3);
    EXPECT_EQ(shakes, 3);

    detector.isActive = false;
    Tilt(FACE_UP);
    engine.Frame();
    // The low-pass value is near the rest pose, so this jerk differs from it by about 5 g and
    // would fire three more times if the detector were active.
    Tilt(FACE_UP + glm::vec3(-5.0f, 0.0f, 0.0f));
    engine.Frames(3);
    EXPECT_EQ(shakes, 3);
}

TEST_F(ShakeTest, WithoutAReadingNothingFiresAndTheFirstReadingIsNoJerk) {
    ShakeDetector& detector = AddDetector();
    engine.Frames(10);
    // The first reading becomes the low-pass value as it is. Compared with a zero start it would
    // be about 3.16 g away and would fire.
    Tilt(glm::vec3(3.0f, 0.0f, -1.0f));
    engine.Frame();
    EXPECT_EQ(shakes, 0);
    EXPECT_EQ(detector.LowPassValue(), glm::vec3(3.0f, 0.0f, -1.0f));
    // If a lost reading were taken as a zero vector, the same 3.16 g would show up as a jerk in
    // the other direction.
    Tilt(std::nullopt);
    engine.Frames(3);
    EXPECT_EQ(shakes, 0) << "a lost reading is no jerk";
}

// --- following gravity ------------------------------------------------------------------------

class GravitySetterTest : public MotionReaderTest {
protected:
    GravityDirectionSetter& AddSetter() {
        auto& setter = Engine::SceneObject::Create("Arrow").AddComponent<GravityDirectionSetter>();
        setter.OnUpsideDownStatusChanged.Subscribe(
            [this](bool upsideDown) { reports.push_back(upsideDown); });
        return setter;
    }
    static float AngleOf(const GravityDirectionSetter& setter) {
        // The angle is read from where the rotated x axis points, then moved into 0..360, so -90
        // comes out as 270 and can be compared with the target angles.
        const glm::vec3 x = setter.GetTransform().Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        float degrees = glm::degrees(std::atan2(x.y, x.x));
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    }
    std::vector<bool> reports;
};

TEST_F(GravitySetterTest, AnglesAndTheUpsideDownWindow) {
    // The angle grows as gravity turns from the bottom of the screen to its right side and on to
    // the top. It is kept in 0..360, so the left side is 270.
    const struct {
        glm::vec3 gravity;
        float angle;
    } targets[] = {
        {UPRIGHT, 0.0f},
        {{1.0f, 0.0f, 0.0f}, 90.0f},
        {{0.0f, 1.0f, 0.0f}, 180.0f},
        {{-1.0f, 0.0f, 0.0f}, 270.0f},  // the same turn as -90
    };
    for (const auto& t : targets) {
        EXPECT_NEAR(GravityDirectionSetter::TargetAngle(t.gravity), t.angle, 1e-4f);
    }
    // The window reaches less than 15 degrees to either side of 180: 166 is 14 away and counts,
    // 165 is exactly 15 away and does not. Angles outside 0..360 are taken round by full turns, so
    // -180 and 540 both mean 180.
    const struct {
        float z;
        bool upsideDown;
    } windows[] = {{180.0f, true}, {166.0f, true},  {165.0f, false}, {194.0f, true}, {195.0f, false},
                   {0.0f, false},  {359.0f, false}, {-180.0f, true}, {540.0f, true}};
    GravityDirectionSetter& setter = AddSetter();
    for (const auto& w : windows) {
        EXPECT_EQ(setter.IsUpsideDownAngle(w.z), w.upsideDown) << w.z;
    }
}

TEST_F(GravitySetterTest, TurningThePhoneOverReportsEachChangeOnceWhenTheObjectHasTurned) {
    Tilt(UPRIGHT);
    GravityDirectionSetter& setter = AddSetter();
    EXPECT_EQ(setter.ResolvedMode(), GravityDirectionSetter::GravityInputMode::Gyroscope);
    engine.RunFor(0.5);
    EXPECT_TRUE(reports.empty());
    EXPECT_NEAR(AngleOf(setter), 0.0f, 1e-3f);

    // The small x puts the target at about 177 degrees. At exactly half a turn both ways round
    // would be equally short, and the direction of the turn would be left to rounding.
    Tilt(glm::vec3(0.05f, 1.0f, 0.0f));
    bool reported = false;
    // The loop stops in the very frame of the report, so the angle checked below is the one at
    // which the status changed. The limit of 300 frames keeps a missing report from running
    // forever; the assertion after the loop then fails.
    for (int frame = 0; frame < 300 && !reported; ++frame) {
        engine.Frame();
        reported = !reports.empty();
        if (!reported) {
            // Slightly below 15 to leave room for rounding at the edge of the window.
            EXPECT_GT(std::abs(180.0f - AngleOf(setter)), 14.9f) << "reported only within 15 degrees";
        }
    }
    ASSERT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(setter.IsUpsideDown());
    EXPECT_LT(std::abs(180.0f - AngleOf(setter)), 15.0f);

    Tilt(UPRIGHT);
    // Long enough for the object to turn all the way back. The list shows that leaving the window
    // was reported once and that neither state was repeated.
    engine.RunFor(3.0);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(GravitySetterTest, ChangeRotationFlipsTheStatusThroughTheSameStep) {
    GravityDirectionSetter& setter = AddSetter();
    // No frame is run, so both reports come from inside the calls, and the object's angle plays no
    // part in them.
    setter.ChangeRotation();
    setter.ChangeRotation();
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_FALSE(setter.IsUpsideDown());
}

TEST_F(GravitySetterTest, WithoutAUsableReadingTheObjectStays) {
    // The second reading is about 0.07 g long in the plane. It has a direction, which would mean a
    // target of 135 degrees, but it is too short to be used.
    const struct {
        std::optional<glm::vec3> gravity;
    } cases[] = {{std::nullopt}, {glm::vec3(0.05f, 0.05f, 0.0f)}};
    for (const auto& c : cases) {
        Tilt(c.gravity);
        GravityDirectionSetter& setter = AddSetter();
        // Starting at 30 degrees makes a wrong fallback visible: an object sent to zero when no
        // reading is usable would fail the check.
        setter.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
        engine.RunFor(1.0);
        EXPECT_NEAR(AngleOf(setter), 30.0f, 1e-3f);
        EXPECT_TRUE(reports.empty());
        Engine::DestroyImmediate(setter.GetSceneObject());
    }
}

TEST_F(GravitySetterTest, AccelerometerModeReadsTheAccelerometer) {
    // The two sources point to different angles, 90 for the acceleration and 180 for the gravity
    // value. The angle reached at the end therefore shows which one was read.
    device.State().acceleration = glm::vec3(1.0f, 0.0f, 0.0f);
    device.State().gravity = glm::vec3(0.0f, 1.0f, 0.0f);  // the attitude service disagrees
    Engine::SceneObject& object = Inactive("Arrow");
    auto& setter = object.AddComponent<GravityDirectionSetter>();
    setter.inputMode = GravityDirectionSetter::GravityInputMode::Accelerometer;
    object.SetActive(true);
    // The object turns gradually, so it is given 3 s to arrive, and the check allows for half a
    // degree still to go.
    engine.RunFor(3.0);
    EXPECT_EQ(setter.ResolvedMode(), GravityDirectionSetter::GravityInputMode::Accelerometer);
    EXPECT_NEAR(AngleOf(setter), 90.0f, 0.5f);
}

}  // namespace
