/*
 * Plays a one-second scale animation through PeriodicAnimationPlayer on a headless engine and
 * counts the plays. The player holds a reference to the trigger on the same object, so the count
 * goes up as the engine's simulated time advances. Each case covers the immediate first play, the
 * spacing of later ones and the silence after disabling.
 */
#include "core/Animations/PeriodicAnimationPlayer.h"

#include <gtest/gtest.h>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Testing::HeadlessEngine;

// Counts how often the trigger was played.
class CountingTrigger final : public AnimationTrigger {
public:
    void TriggerAnimation() override {
        ++plays;
        AnimationTrigger::TriggerAnimation();
    }
    int plays = 0;
};

TEST(PeriodicAnimationPlayer, WaitsForTheAnimationThenTheIntervalAndStopsWhenDisabled) {
    struct Case {
        bool waitAnimationEnd;
        int playsAfterFiveAndAHalfSeconds;  // a 1 s animation every 2 s
    };
    // Waiting for the end gives plays at 0 and 3 s, the next being due at 6; not waiting gives 0,
    // 2 and 4 s.
    for (const Case c : {Case{true, 2}, Case{false, 3}}) {
        SCOPED_TRACE(c.waitAnimationEnd);
        HeadlessEngine engine;
        Engine::SceneObject& object = Engine::SceneObject::Create("Pulse");
        // Kept inactive until the fields are set, since activation starts the first play.
        object.SetActive(false);
        auto& trigger = object.AddComponent<CountingTrigger>();
        TweenAnimationParams grow;
        grow.AnimationTypo = AnimationType::Scale;
        grow.endValueV3 = {0.5f, 0.5f, 0.0f};
        trigger.animationParams = {grow};
        auto& player = object.AddComponent<PeriodicAnimationPlayer>();
        player.animationTrigger = trigger;
        player.interval = 2.0f;
        player.waitAnimationEnd = c.waitAnimationEnd;
        object.SetActive(true);
        EXPECT_EQ(trigger.plays, 1) << "the first play is at once";
        engine.RunFor(5.5);
        EXPECT_EQ(trigger.plays, c.playsAfterFiveAndAHalfSeconds);
        player.SetEnabled(false);
        engine.RunFor(10.0);
        EXPECT_EQ(trigger.plays, c.playsAfterFiveAndAHalfSeconds);
    }
}

}  // namespace
