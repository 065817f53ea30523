/*
 * Checks how trace makers leave fading copies behind a moving object, and how a particle listener
 * reports particles entering a trigger box. Each fixture builds its objects in a KitTouchScene,
 * applies a test's settings inside a BuildScope, then runs frames and counts the outcome. The
 * trail tests rest on one rule: while the latest trace lives, movement or turn is measured from
 * it, and once no trace lives it is measured from the maker's start pose. Fade length, step size
 * and frame count therefore belong together, and changing one can change an expected count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/ParticleFillListener.h"
#include "game/levels/kit/trace/TextTraceMaker.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "tests/game/levels/framework/KitTouchScene.h"

using namespace Engine;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::Dragger;
using Plumwick::Tools::ParticleFillListener;
using Plumwick::Tools::TextTraceMaker;
using Plumwick::Tools::TraceMaker;
using Plumwick::Tools::TraceMakerBase;
using Plumwick::Tools::TraceMode;

namespace {

constexpr float NEAR = 1e-3f;
// At 60 frames a second this is 24 frames. Tests that wait for a trail to end, or need it still
// alive, count on that length.
constexpr float FADE_SECONDS = 0.4f;

// The usual out animation of a trace: a linear fade to nothing.
std::vector<TweenAnimationParams> FadeOut(float seconds = FADE_SECONDS) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = 0.0f;
    fade.IsRelative = false;
    fade.Duration = seconds;
    fade.EaseType = Ease::Linear;
    return {fade};
}

// Skips entries whose object is gone and keeps the list's order, so front() is the oldest living
// trace and back() the newest. The raw pointers hold only while those objects live; a test that
// waits for one to end keeps a Ref instead.
std::vector<SceneObject*> Living(const TraceMakerBase& maker) {
    std::vector<SceneObject*> living;
    for (const Ref<SceneObject>& trace : maker.traces) {
        if (SceneObject* object = trace.Get()) {
            living.push_back(object);
        }
    }
    return living;
}

// A red, draggable 0.5-scaled ball at the origin with a trace maker; the finger moves in small
// steps, one frame each, so the ball travels smoothly.
class TraceMakerTest : public ::testing::Test {
protected:
    KitTouchScene scene;
    SceneObject* ball = nullptr;
    TraceMaker* maker = nullptr;
    // Every trace seen so far; a dead one reads empty, so a new object at its address counts anew.
    std::vector<Ref<SceneObject>> seenTraces;
    // Counts distinct traces including those already gone, unlike Living. It is right only if Note
    // runs at least once during each trace's life.
    size_t made = 0;

    // `configure` runs before the maker wakes, as a scene's designer values do.
    template <class Configure>
    void MakeBall(Configure configure, Transform* parent = nullptr, glm::vec3 at = glm::vec3(0.0f)) {
        // The scope stays open until the function returns, so the components added below and the
        // call to configure all come before the maker wakes.
        BuildScope scope;
        ball = &SceneObject::Create("Ball");
        if (parent != nullptr) {
            ball->GetTransform().SetParent(parent, false);
        }
        // Position and scale are local and set after parenting, so under a board scaled by 2 the
        // ball's 0.5 becomes a world scale of 1.
        ball->GetTransform().SetLocalPosition(at);
        ball->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
        auto& sprite = ball->AddComponent<SpriteRenderer>();
        sprite.SetSprite(Sprite::Shape(SpriteShape::Circle));
        sprite.SetColor({0.9f, 0.2f, 0.1f, 1.0f});
        ball->AddComponent<BoxCollider2D>().SetSize({2.0f, 2.0f});
        ball->AddComponent<Dragger>().SetUpComponents();
        maker = &ball->AddComponent<TraceMaker>();
        maker->traceSprite = Sprite::Shape(SpriteShape::Ring);
        maker->traceOutParams = FadeOut();
        // Runs last so that a test's values replace the defaults set just above, such as the 0.4 s
        // fade.
        configure(*maker);
    }
    void MakeBall() {
        MakeBall([](TraceMaker&) {});
    }

    // Compares each living trace with the Refs noted before and counts it once, however many
    // frames it stays alive.
    void Note() {
        for (SceneObject* trace : Living(*maker)) {
            const bool known =
                std::any_of(seenTraces.begin(), seenTraces.end(),
                            [trace](const Ref<SceneObject>& seen) { return seen.Get() == trace; });
            if (!known) {
                seenTraces.emplace_back(trace);
                ++made;
            }
        }
    }
    // Drags the ball from `from` to `to` in steps of `step`, noting every trace made on the way.
    void DragBall(glm::vec2 from, glm::vec2 to, float step = 0.05f) {
        scene.Down(from);
        Note();
        // Rounding up keeps each move no longer than `step`: 0 to 2 at 0.05 gives 40 moves. If
        // both ends are equal the count is 0 and the loop is skipped, so nothing is divided by
        // zero.
        const int steps = static_cast<int>(std::ceil(glm::length(to - from) / step));
        for (int i = 1; i <= steps; ++i) {
            // Each point is worked out from `from` rather than added to the previous one, so
            // rounding errors don't build up and the last move lands on `to`.
            scene.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Note();
        }
        scene.Up(to);
        Note();
    }
    // Notes after every frame, because a trace may be made and end within a longer wait.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Frame();
            Note();
        }
    }
};

TEST_F(TraceMakerTest, ADraggedBallLeavesOneTracePerSpawningDistanceWhereItWas) {
    // The drag takes 40 moves, about 0.67 s, so with a 2 s fade no trace ends before the count.
    MakeBall([](TraceMaker& m) { m.traceOutParams = FadeOut(2.0f); });
    DragBall({0.0f, 0.0f}, {2.0f, 0.0f});

    const std::vector<SceneObject*> living = Living(*maker);
    // The traces stand near x = 0.1, 0.6, 1.1 and 1.6; a fifth would be due at 2.1, past the end
    // of the drag.
    ASSERT_EQ(living.size(), 4u) << "at 0.1 from the start, then every 0.5";
    // The ball moves 0.05 a frame, so each trace lies within one step past its distance.
    EXPECT_GE(living.front()->GetTransform().Position().x, 0.1f - NEAR);
    EXPECT_LT(living.front()->GetTransform().Position().x, 0.15f + NEAR);
    for (size_t i = 0; i < living.size(); ++i) {
        SCOPED_TRACE(i);
        const SceneObject& trace = *living[i];
        EXPECT_EQ(trace.Name(), "Trace_" + std::to_string(i + 1));
        if (i > 0) {
            const float gap = trace.GetTransform().Position().x - living[i - 1]->GetTransform().Position().x;
            EXPECT_GE(gap, 0.5f - NEAR);
            EXPECT_LT(gap, 0.55f + NEAR);
        }
        EXPECT_NEAR(trace.GetTransform().Position().y, 0.0f, NEAR);
        // Without isLocalMove a trace has no parent, so its local scale below is also its world
        // scale.
        EXPECT_EQ(trace.GetTransform().Parent(), nullptr);
        EXPECT_NEAR(trace.GetTransform().LocalScale().x, 0.5f, NEAR);
        const auto* sprite = trace.GetComponent<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        // The trace shows the maker's ring, not the ball's circle; only the colour comes from the
        // ball.
        EXPECT_EQ(sprite->GetSprite(), maker->traceSprite);
        EXPECT_NEAR(sprite->GetColor().r, 0.9f, NEAR) << "the ball's own colour";
        EXPECT_NEAR(sprite->GetColor().g, 0.2f, NEAR);
    }
    // Made this frame: still at the initial fade. Older ones fade as the animation runs.
    const Color newest = living.back()->GetComponent<SpriteRenderer>()->GetColor();
    // The fourth trace appears near 1.6 and the ball runs on to 2.0, about eight frames. A linear
    // fade from 0.5 over 2 s loses about 0.03 in that time, which leaves it above 0.4.
    EXPECT_LE(newest.a, 0.5f + NEAR);
    EXPECT_GT(newest.a, 0.4f);
    EXPECT_LT(living.front()->GetComponent<SpriteRenderer>()->GetColor().a, newest.a);
    EXPECT_EQ(&living.front()->GetScene(), &ball->GetScene()) << "the trail belongs to the ball's scene";
}

TEST_F(TraceMakerTest, EachTraceLivesAsLongAsItsOutAnimationThenLeavesTheListAndTheScene) {
    MakeBall();
    scene.Down({0.0f, 0.0f});
    // Stops at the first trace, so the time read below is that of the frame that made it. The
    // bound on x ends the loop if no trace ever comes.
    for (float x = 0.05f; x < 0.3f && maker->traces.empty(); x += 0.05f) {
        scene.Move({x, 0.0f});
    }
    ASSERT_EQ(Living(*maker).size(), 1u);
    // The Ref reads empty once the object is destroyed, which is what the wait below watches for.
    const Ref<SceneObject> first(Living(*maker).front());
    const double madeAt = Time::TimeSinceStart();

    // The one second cap turns a trace that never ends into a failed check instead of an endless
    // loop.
    while (first && Time::TimeSinceStart() - madeAt < 1.0) {
        scene.Frame();
    }
    EXPECT_FALSE(first) << "destroyed when the fade ended";
    // Time moves in whole frames, so the end may fall a frame off; the tolerance is one and a half
    // frames, 0.025 s.
    EXPECT_NEAR(Time::TimeSinceStart() - madeAt, FADE_SECONDS, 1.5 / 60.0);
    EXPECT_EQ(SceneObject::Find("Trace_1"), nullptr);
}

TEST_F(TraceMakerTest, NoTraceBeforeTheBallHasMovedATenthFromItsStartHoweverSmallTheSpawningDistance) {
    // At this distance a drag to 0.08 would already leave several traces if the tenth from the
    // start did not come first.
    MakeBall([](TraceMaker& m) { m.traceSpawningDistance = 0.02f; });
    DragBall({0.0f, 0.0f}, {0.08f, 0.0f}, 0.02f);
    EXPECT_TRUE(maker->traces.empty());

    // This drag covers only 0.04 itself, yet it makes a trace: the distance still counts from the
    // original start pose, which lifting the finger does not reset.
    DragBall({0.08f, 0.0f}, {0.12f, 0.0f}, 0.02f);
    EXPECT_EQ(Living(*maker).size(), 1u);
}

TEST_F(TraceMakerTest, ABallThatStopsFarFromItsStartGetsANewTraceEachTimeTheLastOneEndsUnlessToldToStop) {
    for (const bool stopTracesWhenNotMoving : {false, true}) {
        SCOPED_TRACE(stopTracesWhenNotMoving ? "stops" : "keeps spawning");
        // Both passes share one fixture, so the notes and the count of the first ball must be
        // cleared before the second.
        seenTraces.clear();
        made = 0;
        MakeBall([&](TraceMaker& m) { m.stopTracesWhenNotMoving = stopTracesWhenNotMoving; });
        DragBall({0.0f, 0.0f}, {1.0f, 0.0f});
        const size_t madeWhileMoving = made;
        ASSERT_EQ(madeWhileMoving, 2u) << "at 0.1 and 0.6";

        // The ball stands still for two seconds: five trail lives of 0.4 s.
        Frames(120);
        if (stopTracesWhenNotMoving) {
            // The trail died 0.4 from the latest trace: one more where the ball rests, then none.
            EXPECT_EQ(made, madeWhileMoving + 1);
            EXPECT_TRUE(Living(*maker).empty());
        } else {
            // When the drag ends, the trace from 0.6 has about 0.28 s left. Successors then come
            // near 0.28, 0.68, 1.08, 1.48 and 1.88 s of the two seconds: five, or four if the
            // frames run late.
            EXPECT_GE(made, madeWhileMoving + 4);
            EXPECT_LE(made, madeWhileMoving + 5);
            EXPECT_LE(Living(*maker).size(), 1u) << "one at a time, on the ball";
        }
        // The frame after Destroy lets the old ball go before the next pass builds another one at
        // the origin.
        Destroy(*ball);
        scene.Frame();
    }
}

TEST_F(TraceMakerTest, TurningSpawnsByTheRotationToleranceAndOnlyInTheRotationModes) {
    struct Case {
        TraceMode mode;
        float turnDegrees;
        float moveX;
        size_t traces;
    };
    // The default tolerance lies between 9 and 10.5 degrees. Rotation ignores even a move of 1.0,
    // Position ignores even a turn of 45 degrees, and in the combined mode either change is enough
    // by itself.
    const Case cases[] = {
        {TraceMode::Rotation, 9.0f, 0.0f, 0},
        {TraceMode::Rotation, 10.5f, 0.0f, 1},
        {TraceMode::Rotation, 0.0f, 1.0f, 0},
        {TraceMode::Position, 45.0f, 0.0f, 0},
        {TraceMode::PositionAndRotation, 10.5f, 0.0f, 1},
        {TraceMode::PositionAndRotation, 0.0f, 0.2f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " turn " + std::to_string(c.turnDegrees) +
                     " move " + std::to_string(c.moveX));
        MakeBall([&](TraceMaker& m) { m.traceMode = c.mode; });
        // The maker gets one frame with the ball at rest. Turn and move are then set together
        // before the next frame, so a single check decides the count.
        scene.Frame();
        ball->GetTransform().SetEulerAngles({0.0f, 0.0f, c.turnDegrees});
        ball->GetTransform().SetPosition({c.moveX, 0.0f, 0.0f});
        scene.Frame();
        EXPECT_EQ(Living(*maker).size(), c.traces);
        if (c.traces > 0) {
            EXPECT_NEAR(TraceMakerBase::AngleBetween(Living(*maker).front()->GetTransform().Rotation(),
                                                     ball->GetTransform().Rotation()),
                        0.0f, 0.01f)
                << "the trace takes the ball's rotation";
        }
        Destroy(*ball);
        scene.Frame();
    }
    // Pins down the helper used above: it returns degrees, not radians.
    EXPECT_NEAR(TraceMakerBase::AngleBetween(glm::quat(1, 0, 0, 0),
                                             glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1))),
                30.0f, 0.01f);
}

TEST_F(TraceMakerTest, ATurningBallSpawnsFromItsLastTraceEveryToleranceOfTurn) {
    MakeBall([](TraceMaker& m) {
        m.traceMode = TraceMode::Rotation;
        m.rotationTolerance = 20.0f;
    });
    // One degree a frame puts 20 frames between traces, less than the 24 a trace lives. A slower
    // turn would let the last trace end first, and the start pose would then cause an extra trace.
    for (int degrees = 1; degrees <= 70; ++degrees) {
        ball->GetTransform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
        scene.Frame();
        Note();
    }
    EXPECT_EQ(made, 3u) << "at 20, 40 and 60 degrees";
}

TEST_F(TraceMakerTest, DeactivatedItMakesNoTracesWhileTheLivingOnesPlayOn) {
    MakeBall();
    // Traces fall near 0.1 and 0.6; the ball rests at 0.7, short of the next one at 1.1.
    DragBall({0.0f, 0.0f}, {0.7f, 0.0f});
    ASSERT_EQ(Living(*maker).size(), 2u);
    maker->Deactivate();
    EXPECT_FALSE(maker->IsActive());
    // Only the maker is off, so the ball still follows the finger for 1.3 units, enough for more
    // traces if it were active.
    DragBall({0.7f, 0.0f}, {2.0f, 0.0f});
    EXPECT_EQ(made, 2u);
    Frames(30);
    EXPECT_TRUE(Living(*maker).empty()) << "they still faded out and went";

    maker->Activate();
    Frames(1);
    // With no trace left, the distance is taken from the start pose, 2.0 away, so the first active
    // frame makes one without any movement.
    ASSERT_EQ(Living(*maker).size(), 1u) << "the start pose decides again: far from it";
    EXPECT_NEAR(Living(*maker).front()->GetTransform().Position().x, 2.0f, 0.01f);
}

TEST_F(TraceMakerTest, DisableAllTracesHidesTheTrailAtOnceButLaterTracesShowAndHiddenOnesStillEnd) {
    // The drags take about 34 moves, under 0.6 s, so with a 1 s fade the hidden traces are still
    // alive when the next one appears.
    MakeBall([](TraceMaker& m) { m.traceOutParams = FadeOut(1.0f); });
    DragBall({0.0f, 0.0f}, {1.2f, 0.0f});
    std::vector<SceneObject*> hidden = Living(*maker);
    ASSERT_EQ(hidden.size(), 3u);
    maker->DisableAllTraces();
    for (const SceneObject* trace : hidden) {
        EXPECT_FALSE(trace->ActiveSelf());
    }
    EXPECT_EQ(maker->traces.size(), 3u) << "hidden, not dropped";
    const Ref<SceneObject> hiddenTrace(hidden.front());

    // The last trace still decides: 0.5 beyond it spawns a visible one.
    DragBall({1.2f, 0.0f}, {1.7f, 0.0f});
    const SceneObject* newest = Living(*maker).back();
    EXPECT_TRUE(newest->ActiveSelf());
    // Comparing addresses works because the hidden traces still live, so a new object cannot have
    // taken one of their places in memory.
    EXPECT_EQ(std::find(hidden.begin(), hidden.end(), newest), hidden.end()) << "a new one";

    // 70 frames are about 1.17 s, longer than the 1 s fade, which must therefore run on inactive
    // objects too.
    Frames(70);
    EXPECT_FALSE(hiddenTrace) << "hidden traces end with their animation";
}

TEST_F(TraceMakerTest, WithLocalMoveItMeasuresInTheParentAndKeepsTheTrailUnderIt) {
    SceneObject& board = SceneObject::Create("Board");
    board.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    board.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    MakeBall([](TraceMaker& m) { m.isLocalMove = true; }, &board.GetTransform());
    scene.Frame();

    // Moving the board moves the ball in the world but not in the board: no trace.
    board.GetTransform().SetPosition({-1.0f, 1.0f, 0.0f});
    // The board shifted 2 world units to the left while the ball's local position stayed at zero,
    // so a maker measuring in the world would have made a trace here.
    Frames(2);
    EXPECT_TRUE(maker->traces.empty());

    // 0.3 is past the tenth needed from the start, this time counted in the board's units.
    ball->GetTransform().SetLocalPosition({0.3f, 0.0f, 0.0f});
    Frames(1);
    ASSERT_EQ(Living(*maker).size(), 1u);
    const Transform& trace = Living(*maker).front()->GetTransform();
    EXPECT_EQ(trace.Parent(), &board.GetTransform());
    EXPECT_NEAR(trace.LocalPosition().x, 0.3f, NEAR);
    EXPECT_NEAR(trace.LossyScale().x, 1.0f, NEAR) << "the ball's world scale";

    // 0.5 of board space beyond the trace is one world unit.
    ball->GetTransform().SetLocalPosition({0.75f, 0.0f, 0.0f});
    Frames(1);
    // 0.75 is 0.45 from the trace in board space, under the 0.5 needed, although it is 0.9 in the
    // world. The next position, 0.85, is 0.55 away and spawns.
    EXPECT_EQ(Living(*maker).size(), 1u);
    ball->GetTransform().SetLocalPosition({0.85f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Living(*maker).size(), 2u);
}

TEST_F(TraceMakerTest, AnEmptyOutAnimationLeavesTheTracesInPlace) {
    MakeBall([](TraceMaker& m) { m.traceOutParams.clear(); });
    DragBall({0.0f, 0.0f}, {0.7f, 0.0f});
    // Two seconds are five times the usual fade. The ball rests about 0.1 from its latest trace,
    // which never ends, so no third one follows.
    Frames(120);
    EXPECT_EQ(Living(*maker).size(), 2u);
}

TEST_F(TraceMakerTest, ItsTraceCountLimitsNothing) {
    MakeBall([](TraceMaker& m) {
        m.traceCount = 3;
        m.traceOutParams = FadeOut(5.0f);
    });
    // Traces are due near 0.1, 0.6, 1.1, 1.6, 2.1 and 2.6. Each may come a step late and push the
    // next one back, so the check asks for at least five.
    DragBall({0.0f, 0.0f}, {2.7f, 0.0f});
    EXPECT_GE(Living(*maker).size(), 5u) << "one every half unit, well past three";
}

// A world text "Hi" with a text trace maker, moved a step each frame.
class TextTraceMakerTest : public ::testing::Test {
protected:
    KitTouchScene scene;
    SceneObject* label = nullptr;
    TextRenderer* text = nullptr;
    TextTraceMaker* maker = nullptr;

    // As with the ball, the scope covers the whole function, so configure can replace the 1 s fade
    // before the maker wakes.
    template <class Configure>
    void MakeLabel(Configure configure) {
        BuildScope scope;
        label = &SceneObject::Create("Label");
        text = &label->AddComponent<TextRenderer>();
        // The copy test compares most of these values with literals, so a change here needs the
        // same change there.
        text->SetText("Hi");
        text->SetFontSize(12.0f);
        text->SetRectSize({3.0f, 1.5f});
        text->SetColor({0.1f, 0.2f, 0.7f, 1.0f});
        text->SetSortingOrder(7);
        text->SetWordWrap(false);
        maker = &label->AddComponent<TextTraceMaker>();
        maker->traceOutParams = FadeOut(1.0f);
        configure(*maker);
    }
    // Moves first and then runs the frame, so the maker sees every single step. The shift is in
    // world space, whatever the label's rotation or parent.
    void MoveBy(float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            label->GetTransform().Translate({dx, 0.0f, 0.0f}, Space::World);
            scene.Frame();
        }
    }
};

TEST_F(TextTraceMakerTest, EachTraceIsACopyOfTheTextAtTheObjectsPose) {
    MakeLabel([](TextTraceMaker&) {});
    // Set after the maker woke, so the scale found on the trace must be the one at the time it was
    // made.
    label->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    // At 0.06 the label is still within a tenth of its start, at 0.12 it leaves a trace, and 0.18
    // is only 0.06 beyond that trace, so exactly one is made.
    MoveBy(0.06f, 3);
    const std::vector<SceneObject*> living = Living(*maker);
    ASSERT_EQ(living.size(), 1u);
    EXPECT_EQ(living.front()->Name(), "TextTrace_1");
    const auto* copy = living.front()->GetComponent<TextRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Text(), "Hi");
    EXPECT_FLOAT_EQ(copy->FontSize(), 12.0f);
    EXPECT_EQ(copy->RectSize(), text->RectSize());
    EXPECT_FALSE(copy->WordWrap());
    EXPECT_FALSE(copy->AutoSize());
    EXPECT_EQ(copy->SortingOrder(), 7);
    EXPECT_NEAR(copy->GetColor().b, 0.7f, NEAR);
    EXPECT_LE(copy->Alpha(), 0.5f + NEAR);
    EXPECT_NEAR(living.front()->GetTransform().Position().x, 0.12f, NEAR);
    EXPECT_NEAR(living.front()->GetTransform().LocalScale().x, 1.5f, NEAR);
}

TEST_F(TextTraceMakerTest, ATraceCountKeepsOnlyThatManyTracesTheOldestGoingFirst) {
    // The 40 frames below take about 0.67 s, less than the 1 s fade, so no trace ends by itself
    // and only the limit can hold the number at three.
    MakeLabel([](TextTraceMaker& m) { m.traceCount = 3; });
    size_t most = 0;
    for (int i = 0; i < 40; ++i) {
        MoveBy(0.1f, 1);
        // Looks after every frame, so going over the limit for even one frame would show in
        // `most`.
        most = std::max(most, Living(*maker).size());
    }
    EXPECT_EQ(most, 3u);
    const std::vector<SceneObject*> living = Living(*maker);
    ASSERT_EQ(living.size(), 3u);
    EXPECT_EQ(maker->traces.size(), 3u) << "trimmed ones leave the list too";
    // The label moves right, so the smaller x at index 0 shows that the list still runs from
    // oldest to newest after trimming.
    EXPECT_LT(living[0]->GetTransform().Position().x, living[2]->GetTransform().Position().x);
}

TEST_F(TextTraceMakerTest, WithLocalMoveEachTraceTakesTheLocalPoseUnderTheObjectsParent) {
    SceneObject& board = SceneObject::Create("Board");
    board.GetTransform().SetPosition({1.0f, -1.0f, 0.0f});
    board.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    board.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    MakeLabel([](TextTraceMaker& m) { m.isLocalMove = true; });
    // The label gets its parent only after the maker woke, so the trace must use the parent the
    // label has when the trace is made.
    label->GetTransform().SetParent(&board.GetTransform(), false);
    label->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    label->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
    // Rotation and uneven scale tell local from world values: under this board the label's world
    // angle is 105 degrees and its world scale 1.0 by 1.5, which the checks below would reject.
    label->GetTransform().SetLocalScale({0.5f, 0.75f, 1.0f});
    // Its start pose was taken at the origin, which is the board's origin too: still no trace.
    scene.Frame();
    ASSERT_TRUE(maker->traces.empty());

    label->GetTransform().SetLocalPosition({0.3f, 0.0f, 0.0f});
    scene.Frame();
    const std::vector<SceneObject*> living = Living(*maker);
    ASSERT_EQ(living.size(), 1u);
    const Transform& trace = living.front()->GetTransform();
    EXPECT_EQ(trace.Parent(), &board.GetTransform());
    EXPECT_NEAR(trace.LocalPosition().x, 0.3f, NEAR);
    EXPECT_NEAR(trace.LocalPosition().y, 0.0f, NEAR);
    EXPECT_NEAR(trace.LocalEulerAngles().z, 15.0f, 0.01f);
    EXPECT_NEAR(trace.LocalScale().x, 0.5f, NEAR);
    EXPECT_NEAR(trace.LocalScale().y, 0.75f, NEAR);
    // Seen in the world, it stands where the label stands.
    EXPECT_NEAR(glm::length(trace.Position() - label->GetTransform().Position()), 0.0f, NEAR);
}

TEST_F(TextTraceMakerTest, ATraceWhoseObjectWentLetsTheStartPoseDecideAgain) {
    MakeLabel([](TextTraceMaker&) {});
    MoveBy(0.2f, 1);
    ASSERT_EQ(Living(*maker).size(), 1u);
    // Removes the object without going through the maker, so its list still holds a Ref that now
    // reads empty when the next frame runs.
    DestroyImmediate(*Living(*maker).front());
    // The label is now only 0.01 from where the trace stood but 0.21 from its start, so a new
    // trace shows that the dead one no longer counts.
    MoveBy(0.01f, 1);
    EXPECT_EQ(Living(*maker).size(), 1u) << "far from the start, so a new trace at once";
}

// Particles at x = 0, 1, 2 flying right at 2 units/s toward a trigger box around x = 3, and one
// standing behind them.
class ParticleFillListenerTest : public ::testing::Test {
protected:
    KitTouchScene scene;
    ParticleSystem* system = nullptr;
    ParticleFillListener* listener = nullptr;
    int hits = 0;

    void Make(bool destroyOnHit) {
        SceneObject& zone = SceneObject::Create("Cup");
        zone.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
        auto& box = zone.AddComponent<BoxCollider2D>();
        // Centred on x = 3, the box spans 2.75 to 3.25.
        box.SetSize({0.5f, 1.0f});
        box.SetIsTrigger(true);

        BuildScope scope;
        SceneObject& emitter = SceneObject::Create("Tap");
        system = &emitter.AddComponent<ParticleSystem>();
        // The long lifetime outlasts each run, so a falling particle count means a hit and not old
        // age. With no start speed and no emission rate, only the particles placed by Launch exist
        // and move.
        system->Main().startLifetime = 100.0f;
        system->Main().startSpeed = 0.0f;
        // World space puts particle positions in the same coordinates as the box.
        system->Main().simulationSpace = ParticleSimulationSpace::World;
        system->Emission().rateOverTime = 0.0f;
        system->Trigger().enabled = true;
        system->Trigger().colliders.emplace_back(&box);
        listener = &emitter.AddComponent<ParticleFillListener>();
        listener->destroyOnHit = destroyOnHit;
        listener->OnParticleHit.Subscribe([this] { ++hits; });
    }
    // Emits four particles, then overwrites their places and speeds: indices 0 to 2 start at that
    // x and fly, index 3 stands at -2 and never reaches the box.
    void Launch() {
        system->Emit(4);
        std::vector<Particle> particles;
        system->GetParticles(particles);
        for (size_t i = 0; i < particles.size(); ++i) {
            const bool flies = i < 3;
            particles[i].position = glm::vec3(flies ? static_cast<float>(i) : -2.0f, 0.0f, 0.0f);
            particles[i].velocity = glm::vec3(flies ? 2.0f : 0.0f, 0.0f, 0.0f);
        }
        // The changes were made in a local vector and take effect only once they are handed back.
        system->SetParticles(particles);
    }
};

TEST_F(ParticleFillListenerTest, EveryEnteringParticleIsReportedOnceAndVanishesByDefault) {
    Make(true);
    EXPECT_EQ(listener->particleSystem.Get(), system) << "taken from its object";
    Launch();
    // Measured at their centres, the particles need 0.375, 0.875 and 1.375 s to reach the edge at
    // 2.75. After 0.8 s one has entered, and after 1.8 s all three have.
    scene.RunFor(0.8);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(system->ParticleCount(), 3);
    scene.RunFor(1.0);
    EXPECT_EQ(hits, 3) << "the three flying particles, once each";
    EXPECT_EQ(system->ParticleCount(), 1) << "only the standing one is left";
}

TEST_F(ParticleFillListenerTest, WithoutDestroyOnHitAParticleIsReportedOnceAndFliesOn) {
    Make(false);
    Launch();
    // Each particle takes 0.25 s to cross the box, about 15 frames, so three hits show that
    // staying inside is not reported again.
    scene.RunFor(2.5);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(system->ParticleCount(), 4);
    std::vector<Particle> particles;
    system->GetParticles(particles);
    // Nothing was removed, so the first entry is still the particle launched from 0, which after
    // 2.5 s at 2 units a second is near x = 5.
    EXPECT_GT(particles.front().position.x, 3.5f) << "through the cup and beyond";
}

}  // namespace
