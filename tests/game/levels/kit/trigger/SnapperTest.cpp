/*
 * Drives a tile carrying a Dragger and a Snapper across TriggerEmitter places with a simulated
 * finger, and checks where the tile ends up, what is reported and in which order. Places are built
 * first, so that the entries filled in by MakeTile can point at them; Listen then hooks the shared
 * logs to the new tile, and MoveFinger or DragTo supplies the drag. Tests that loop over cases
 * reuse one scene and one pair of logs, so each round destroys its objects, runs a frame and
 * clears the logs before the next begins.
 */
#include "game/levels/kit/trigger/Snapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/game/levels/framework/KitTouchScene.h"
#include "tests/support/CapturingLogSink.h"

using namespace Engine;
using Plumwick::Testing::EventLog;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::Dragger;
using Plumwick::Tools::Snapper;
using Plumwick::Tools::TriggerEmitter;

namespace {

// Absolute tolerance, used for positions and scales and also for the quaternion dot product.
constexpr float NEAR = 1e-3f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, NEAR);
    EXPECT_NEAR(actual.y, expected.y, NEAR);
    EXPECT_NEAR(actual.z, expected.z, NEAR);
}

// A draggable 1 x 1 tile at the origin with a snapper, and 1 x 1 places to the right of it.
// The finger moves in small steps, so the tile enters a place during the drag.
class SnapperTest : public ::testing::Test {
protected:
    KitTouchScene scene;
    // Not owned here. MakeTile sets these three pointers, and they dangle once a test destroys the
    // tile, until the next MakeTile.
    SceneObject* tile = nullptr;
    Dragger* dragger = nullptr;
    Snapper* snapper = nullptr;
    // The listeners from Listen fill both: log keeps the order of the events, snappedTo the name
    // of the place passed along with each onSnapped.
    EventLog log;
    std::vector<std::string> snappedTo;

    // `configure` runs before the snapper wakes, as a scene's designer values do.
    template <class Configure>
    void MakeTile(Configure configure) {
        // The scope has to span the configure call below, because it is what holds back the wake
        // until the entries are filled in.
        BuildScope scope;
        tile = &SceneObject::Create("Tile");
        tile->AddComponent<BoxCollider2D>().SetSize({1.0f, 1.0f});
        dragger = &tile->AddComponent<Dragger>();
        dragger->SetUpComponents();
        snapper = &tile->AddComponent<Snapper>();
        // The tile and dragger members are already set at this point, so configure may use them;
        // one test hangs a child under the tile this way.
        configure(*snapper);
    }
    void MakeTile() {
        MakeTile([](Snapper&) {});
    }

    static TriggerEmitter& Place(const std::string& name, glm::vec2 at) {
        SceneObject& place = SceneObject::Create(name);
        place.GetTransform().SetPosition(glm::vec3(at, 0.0f));
        place.AddComponent<BoxCollider2D>().SetSize({1.0f, 1.0f});
        auto& emitter = place.AddComponent<TriggerEmitter>();
        // Turns the solid box into a trigger and adds a kinematic body if there is none, so the
        // tile passes through the place and is reported rather than blocked.
        emitter.SetUpCollider();
        return emitter;
    }

    // Must follow MakeTile, as it subscribes to the current dragger and snapper; a test that
    // builds a new tile has to call it again.
    void Listen() {
        log.Listen(dragger->onDragEnded, "dragEnded");
        snapper->onSnapped.Subscribe([this](TriggerEmitter& e) {
            log.names.push_back("snapped");
            snappedTo.push_back(e.GetSceneObject().Name());
        });
        snapper->onSnappedWithLerp.Subscribe(
            [this](TriggerEmitter&) { log.names.push_back("snappedWithLerp"); });
    }

    // Moves the held finger in steps of at most 0.2, one frame each, ending on `to`.
    void MoveFinger(glm::vec2 from, glm::vec2 to) {
        // Rounds up so that no step exceeds 0.2: a distance of 0.5 gives ceil(2.5) = 3 steps of
        // about 0.167. If both points are equal there are no steps, so the division in the loop is
        // never reached.
        const int steps = static_cast<int>(std::ceil(glm::length(to - from) / 0.2f));
        for (int i = 1; i <= steps; ++i) {
            scene.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
    }

    // Presses the tile at the origin and moves the finger along x to `toX`, holding it there.
    void DragTo(float toX) {
        scene.Down({0.0f, 0.0f});
        MoveFinger({0.0f, 0.0f}, {toX, 0.0f});
        // Two more frames with the finger still, so that an entry caused by the last move can also
        // be reported before the test looks.
        scene.Frame();
        scene.Frame();
    }
};

}  // namespace

TEST_F(SnapperTest, DefaultSnapReportsAtOnceGlidesOntoThePlaceAndReportsAgainAfterTheTween) {
    TriggerEmitter& place = Place("Place", {3.0f, 0.0f});
    MakeTile([&](Snapper& s) { s.snapConfigs.emplace_back(&place); });
    Listen();
    // Minus one marks a report that has not come yet, and the loop below relies on the sign.
    double snappedAt = -1.0;
    double lerpDoneAt = -1.0;
    snapper->onSnapped.Subscribe([&](TriggerEmitter&) { snappedAt = Time::TimeSinceStart(); });
    snapper->onSnappedWithLerp.Subscribe([&](TriggerEmitter&) { lerpDoneAt = Time::TimeSinceStart(); });

    scene.Down({0.0f, 0.0f});
    // Both boxes are 1 wide, so they meet when the tile's centre is near x = 2, well before the
    // 2.6 limit. Stopping at the first report leaves the tween still under way for the checks
    // below.
    for (float x = 0.2f; x <= 2.6f && snappedAt < 0.0f; x += 0.2f) {
        scene.Move({x, 0.0f});
    }
    ASSERT_GE(snappedAt, 0.0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"snapped"}));
    EXPECT_EQ(snappedTo, (std::vector<std::string>{"Place"}));
    // Mid-glide: the dragger is off but still dragging, and the place is off.
    EXPECT_FALSE(dragger->isActive);
    EXPECT_TRUE(dragger->IsDragging());
    EXPECT_FALSE(place.isActive);
    EXPECT_LT(tile->GetTransform().Position().x, 3.0f - NEAR);

    // Longer than the default tween of 0.2 seconds, so the glide has finished.
    scene.RunFor(0.3);
    ExpectNear(tile->GetTransform().Position(), {3.0f, 0.0f, 0.0f});
    EXPECT_EQ(log.names, (std::vector<std::string>{"snapped", "snappedWithLerp"}));
    // The finger still held no longer moves the tile.
    MoveFinger({2.6f, 0.0f}, {2.6f, 2.0f});
    EXPECT_TRUE(dragger->IsDragging());
    ExpectNear(tile->GetTransform().Position(), {3.0f, 0.0f, 0.0f});
    scene.Up({2.6f, 2.0f});
    // The lower bound allows for rounding in the 0.2 second tween, the upper one for the frame in
    // which its end is noticed.
    EXPECT_GE(lerpDoneAt - snappedAt, 0.2 - 1e-4);
    EXPECT_LT(lerpDoneAt - snappedAt, 0.25);

    // The place stays off: dragged out and back in again, the tile does not snap a second time.
    dragger->isActive = true;
    // The finger was lifted and the dragger switched back on, so this press starts a new drag at
    // the tile's resting point.
    scene.Down({3.0f, 0.0f});
    // At x = 5 the tile spans 4.5 to 5.5, clear of the place's 2.5 to 3.5, so coming back is a
    // true second entry and not a contact that never ended.
    MoveFinger({3.0f, 0.0f}, {5.0f, 0.0f});
    MoveFinger({5.0f, 0.0f}, {3.0f, 0.0f});
    scene.Up({3.0f, 0.0f});
    EXPECT_EQ(snappedTo.size(), 1u);
    EXPECT_FALSE(dragger->IsDragging());
}

TEST_F(SnapperTest, OnlyAnEntryDuringTheDragSnapsUnlessDraggingIsNotChecked) {
    for (const bool checkIsDragging : {true, false}) {
        SCOPED_TRACE(checkIsDragging ? "checked" : "unchecked");
        TriggerEmitter& place = Place("Place", {3.0f, 0.0f});
        MakeTile([&](Snapper& s) {
            s.snapConfigs.emplace_back(&place);
            s.snapConfigs.back().checkIsDragging = checkIsDragging;
            // Snapping at once leaves no tween running when the tile is destroyed at the end of
            // the round.
            s.snapConfigs.back().snapWithLerp = false;
        });
        Listen();
        // Dropped onto the place without a drag.
        tile->GetTransform().SetPosition({3.0f, 0.2f, 0.0f});
        scene.Frame();
        scene.Frame();
        // The finger was never pressed, so the checked entry sees no drag and ignores the contact,
        // while the unchecked one snaps on the same contact.
        EXPECT_EQ(snappedTo.size(), checkIsDragging ? 0u : 1u);
        Destroy(*tile);
        Destroy(place.GetSceneObject());
        // The next round builds its tile and place at the same spots, so the old pair has to be
        // gone and the logs empty by then.
        scene.Frame();
        snappedTo.clear();
        log.names.clear();
    }
}

TEST_F(SnapperTest, AnEntryThatKeepsTheDraggerOnEndsTheDragFirstAndNeverGlidesBack) {
    TriggerEmitter& place = Place("Place", {3.0f, 0.0f});
    MakeTile([&](Snapper& s) {
        s.snapConfigs.emplace_back(&place);
        s.snapConfigs.back().deactivateDraggerOnSnap = false;
    });
    // With this set, a normal release sends the tile back to where it came from. The snap has to
    // end the drag in a way that does not trigger that return.
    dragger->autoResetPositionOnRelease = true;
    Listen();

    DragTo(2.6f);
    EXPECT_EQ(log.names, (std::vector<std::string>{"dragEnded", "snapped"}));
    EXPECT_TRUE(dragger->isActive);
    EXPECT_FALSE(dragger->IsDragging());
    scene.Up({2.6f, 0.0f});
    // Covers the 0.2 second tween and leaves ample time for a return glide to show itself if one
    // had started.
    scene.RunFor(1.0);
    ExpectNear(tile->GetTransform().Position(), {3.0f, 0.0f, 0.0f});
    // Lifting the finger adds no second dragEnded, because the snap had already ended the drag.
    EXPECT_EQ(log.names, (std::vector<std::string>{"dragEnded", "snapped", "snappedWithLerp"}));
}

// The first place sends the tile on to a point beyond the second, so it glides through it.
TEST_F(SnapperTest, ALaterEntrySnapsWhileTheDragIsStillHeldOnlyWhenTheDraggerWasSwitchedOff) {
    for (const bool deactivateDragger : {true, false}) {
        SCOPED_TRACE(deactivateDragger ? "dragger switched off" : "drag ended");
        TriggerEmitter& first = Place("First", {2.0f, 0.0f});
        TriggerEmitter& second = Place("Second", {4.0f, 0.0f});
        SceneObject& beyond = SceneObject::Create("Beyond");
        beyond.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
        MakeTile([&](Snapper& s) {
            s.snapConfigs.emplace_back(&first);
            s.snapConfigs.back().targetPoint = &beyond.GetTransform();
            // The tile meets First near x = 1 and is then carried to x = 6. On the way it overlaps
            // Second, which it touches from about x = 3 to x = 5.
            s.snapConfigs.back().snapLerpDuration = 0.5f;
            s.snapConfigs.back().deactivateDraggerOnSnap = deactivateDragger;
            // Keeps the default checkIsDragging, so this entry counts only if the dragger still
            // says it is dragging. A dragger that was merely switched off does; one whose drag was
            // ended does not.
            s.snapConfigs.emplace_back(&second);
        });
        Listen();

        scene.Down({0.0f, 0.0f});
        // The finger stops at 1.6, short of Second, so only the tween can bring the tile there.
        MoveFinger({0.0f, 0.0f}, {1.6f, 0.0f});
        // Outlasts the 0.5 second tween, so the tile has had time to reach Second in both rounds.
        scene.RunFor(0.6);
        const std::vector<std::string> expected = deactivateDragger
                                                      ? std::vector<std::string>{"First", "Second"}
                                                      : std::vector<std::string>{"First"};
        EXPECT_EQ(snappedTo, expected);
        scene.Up({1.6f, 0.0f});

        for (SceneObject* object : {tile, &first.GetSceneObject(), &second.GetSceneObject(), &beyond}) {
            Destroy(*object);
        }
        scene.Frame();
        snappedTo.clear();
        log.names.clear();
    }
}

// One combination of entry flags with the tile's resulting pose. A target point replaces both the
// place and the offset: without it the tile goes to (3, 0) + (0, 1) = (3, 1), with it to (5, -1)
// exactly.
struct PlacementCase {
    const char* name;
    bool withTargetPoint;
    // Leaves the tile at its own 0 degrees instead of the entry's 45, unless the target point's
    // rotation is asked for.
    bool keepRotationSame;
    bool keepScaleSame;
    // Wins over keepRotationSame: the row that sets both expects the point's 90 degrees, not the
    // tile's 0.
    bool useTargetPointRotation;
    // Wins over keepScaleSame in the same way, giving 2 where the tile's own scale is 1.
    bool useTargetPointScale;
    glm::vec3 expectedPosition;
    float expectedZDegrees;
    glm::vec3 expectedScale;
};

// The place is at (3, 0) with an offset of (0, 1); the target point is at (5, -1), turned 90
// degrees, scaled 2; the entry's rotation is 45 degrees and its scale 0.5 unless left at zero.
const PlacementCase PLACEMENT_CASES[] = {
    {"offsetRotationScaleKept",
     false,
     false,
     true,
     false,
     false,
     {3.0f, 1.0f, 0.0f},
     45.0f,
     {1.0f, 1.0f, 1.0f}},
    {"offsetRotationKept", false, true, true, false, false, {3.0f, 1.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
    {"offsetAndScale", false, false, false, false, false, {3.0f, 1.0f, 0.0f}, 45.0f, {0.5f, 0.5f, 0.5f}},
    {"pointIgnoresOffset", true, false, true, false, false, {5.0f, -1.0f, 0.0f}, 45.0f, {1.0f, 1.0f, 1.0f}},
    {"pointRotationAndScale", true, true, true, true, true, {5.0f, -1.0f, 0.0f}, 90.0f, {2.0f, 2.0f, 2.0f}},
    {"pointWithEntryScale", true, true, false, false, false, {5.0f, -1.0f, 0.0f}, 0.0f, {0.5f, 0.5f, 0.5f}},
};

TEST_F(SnapperTest, PlacesTheTileAtOnceOrAfterTheTweenAsTheEntrySays) {
    // Both ways of snapping must end in the same pose, so they share one table of expected values.
    for (const bool withLerp : {false, true}) {
        for (const PlacementCase& c : PLACEMENT_CASES) {
            SCOPED_TRACE(std::string(c.name) + (withLerp ? " tweened" : " at once"));
            TriggerEmitter& place = Place("Place", {3.0f, 0.0f});
            SceneObject& point = SceneObject::Create("Point");
            point.GetTransform().SetPosition({5.0f, -1.0f, 0.0f});
            point.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
            point.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
            MakeTile([&](Snapper& s) {
                Snapper::SnapConfigs& entry = s.snapConfigs.emplace_back(&place);
                if (c.withTargetPoint) {
                    entry.targetPoint = &point.GetTransform();
                }
                entry.positionOffset = {0.0f, 1.0f, 0.0f};
                entry.rotation = {0.0f, 0.0f, 45.0f};
                entry.scale = {0.5f, 0.5f, 0.5f};
                entry.keepRotationSame = c.keepRotationSame;
                entry.keepScaleSame = c.keepScaleSame;
                entry.useTargetPointRotation = c.useTargetPointRotation;
                entry.useTargetPointScale = c.useTargetPointScale;
                entry.snapWithLerp = withLerp;
            });
            Listen();

            DragTo(2.6f);
            // Stops here without a snap, since the pose checks below would then only describe a
            // dragged tile.
            ASSERT_EQ(snappedTo.size(), 1u);
            if (withLerp) {
                scene.RunFor(0.3);
            }
            const Transform& transform = tile->GetTransform();
            ExpectNear(transform.Position(), c.expectedPosition);
            const glm::quat expected = glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, c.expectedZDegrees)));
            // A quaternion and its negative are the same rotation, hence the absolute value. Equal
            // rotations give 1, while 45 degrees against 0 gives cos(22.5 degrees), about 0.924,
            // far outside the tolerance.
            EXPECT_NEAR(std::abs(glm::dot(transform.Rotation(), expected)), 1.0f, NEAR);
            ExpectNear(transform.LocalScale(), c.expectedScale);

            // All rounds share one finger, so it must be lifted before the next round presses
            // again.
            scene.Up({2.6f, 0.0f});
            for (SceneObject* object : {tile, &place.GetSceneObject(), &point}) {
                Destroy(*object);
            }
            scene.Frame();
            snappedTo.clear();
            log.names.clear();
        }
    }
}

TEST_F(SnapperTest, ADefaultScaleEntryThatDoesNotKeepTheScaleShrinksTheTileToNothing) {
    // The physics engine warns about the vanished collider.
    Plumwick::Testing::CapturingLogSink quiet;
    TriggerEmitter& place = Place("Place", {3.0f, 0.0f});
    MakeTile([&](Snapper& s) {
        // The entry's scale stays at its default of zero, and without keepScaleSame that zero is
        // applied to the tile.
        s.snapConfigs.emplace_back(&place).keepScaleSame = false;
        s.snapConfigs.back().snapWithLerp = false;
    });
    Listen();
    DragTo(2.6f);
    ASSERT_EQ(snappedTo.size(), 1u);
    ExpectNear(tile->GetTransform().LocalScale(), {0.0f, 0.0f, 0.0f});
}

// A stranger object is moved onto the place during the drag, before the tile gets there.
TEST_F(SnapperTest, OnlyTheTileOrTheOverridingColliderCountsAndAnInactiveSnapperIgnoresAll) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        bool snapperActive;
        bool overrideWithTip;  // the entry counts only the tile's tip, a child 0.3 to its left
        // The place's earlier entries, before the one that snapped (the snapper hears each entry
        // before this test's listener does); empty: no snap.
        Names enteredBeforeSnap;
    };
    const Case cases[] = {
        {"tile", true, false, {"Stranger"}},
        {"inactiveSnapper", false, false, {}},
        {"tipOnly", true, true, {"Stranger", "Tile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerEmitter& place = Place("Place", {3.0f, 0.0f});
        SceneObject& stranger = SceneObject::Create("Stranger");
        // Starts far to the left, clear of both the tile and the place, so its only entry is the
        // one caused by the move below.
        stranger.GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
        stranger.AddComponent<BoxCollider2D>().SetIsTrigger(true);
        MakeTile([&](Snapper& s) {
            SceneObject& tip = SceneObject::Create("Tip", tile->GetTransform());
            // The tip spans 0.4 to 0.2 left of the tile's centre, so it enters the place later
            // than the tile's own box does, which lets the test tell the two apart.
            tip.GetTransform().SetLocalPosition({-0.3f, 0.0f, 0.0f});
            auto& box = tip.AddComponent<BoxCollider2D>();
            box.SetSize({0.2f, 0.2f});
            box.SetIsTrigger(true);
            Snapper::SnapConfigs& entry = s.snapConfigs.emplace_back(&place);
            entry.snapWithLerp = false;
            if (c.overrideWithTip) {
                entry.overriddenTriggerCollider = &box;
            }
            s.isActive = c.snapperActive;
        });
        Listen();
        Names entered;
        Names enteredBeforeSnap;
        place.onTriggerEnter2D.Subscribe(
            [&](Engine::Collider2D& other) { entered.push_back(other.GetSceneObject().Name()); });
        // Copies the list as it stands at the moment of the snap; entries heard later do not
        // change the copy. It stays empty if no snap comes.
        snapper->onSnapped.Subscribe([&](TriggerEmitter&) { enteredBeforeSnap = entered; });

        scene.Down({0.0f, 0.0f});
        MoveFinger({0.0f, 0.0f}, {0.6f, 0.0f});
        // The tile's right edge is only at 1.1 here, so the stranger enters first. The drag is
        // already running, so the entry must be ignored for whose it is and not for want of a
        // drag.
        stranger.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
        // Goes on to 3.0 because the tip's right edge reaches the place's left edge, at 2.5, only
        // when the tile is at 2.7. The tile's own box is in from about 2.0.
        MoveFinger({0.6f, 0.0f}, {3.0f, 0.0f});
        scene.Frame();
        EXPECT_EQ(enteredBeforeSnap, c.enteredBeforeSnap);
        EXPECT_EQ(snappedTo.size(), c.enteredBeforeSnap.empty() ? 0u : 1u);

        scene.Up({3.0f, 0.0f});
        for (SceneObject* object : {tile, &place.GetSceneObject(), &stranger}) {
            Destroy(*object);
        }
        scene.Frame();
        snappedTo.clear();
        log.names.clear();
    }
}

TEST_F(SnapperTest, SetSnapConfigAppendsADefaultEntryThatIsListenedToOnce) {
    TriggerEmitter& place = Place("Place", {3.0f, 0.0f});
    MakeTile();
    // Both calls pass the same place and the same 0, yet each appends an entry: the size becomes 2
    // and nothing is replaced.
    snapper->SetSnapConfig(place, 0);
    snapper->SetSnapConfig(place, 0);
    ASSERT_EQ(snapper->snapConfigs.size(), 2u);
    const Snapper::SnapConfigs& entry = snapper->snapConfigs.back();
    EXPECT_EQ(entry.TriggerEmitter(), &place);
    EXPECT_EQ(entry.TargetPoint(), nullptr);
    EXPECT_EQ(entry.OverriddenTriggerCollider(), nullptr);
    ExpectNear(entry.PositionOffset(), {0.0f, 0.0f, 0.0f});
    // A zero scale does no harm by default, because KeepScaleSame is true and the entry's scale is
    // then not applied.
    ExpectNear(entry.Scale(), {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(entry.KeepRotationSame());
    EXPECT_TRUE(entry.KeepScaleSame());
    EXPECT_TRUE(entry.CheckIsDragging());
    EXPECT_TRUE(entry.DeactivateTriggerEmitterOnSnap());
    EXPECT_TRUE(entry.DeactivateDraggerOnSnap());
    EXPECT_TRUE(entry.SnapWithLerp());
    EXPECT_FLOAT_EQ(entry.SnapLerpDuration(), 0.2f);
    EXPECT_EQ(entry.SnapLerpEase(), Engine::Ease::Linear);
    Listen();

    // Both entries hear the same entry once each; the first one switches the place off, which does
    // not stop the raise already under way.
    DragTo(2.6f);
    EXPECT_EQ(snappedTo, (std::vector<std::string>{"Place", "Place"}));
}

TEST_F(SnapperTest, AnUpdatedEmitterIsTheTargetWhileTheOldOneIsStillTheOneListenedTo) {
    TriggerEmitter& listened = Place("Listened", {3.0f, 0.0f});
    TriggerEmitter& target = Place("Target", {-4.0f, 2.0f});
    MakeTile([&](Snapper& s) { s.snapConfigs.emplace_back(&listened).snapWithLerp = false; });
    // Runs after the tile has been built and woken, so the snapper is already subscribed to the
    // first emitter and stays so.
    snapper->snapConfigs.front().UpdateTriggerEmitter(&target);
    Listen();

    DragTo(2.6f);
    // The report names the new emitter, although the tile touched the other one.
    EXPECT_EQ(snappedTo, (std::vector<std::string>{"Target"}));
    ExpectNear(tile->GetTransform().Position(), {-4.0f, 2.0f, 0.0f});
    // Switching off also follows the new emitter, so the place that was really touched stays on.
    EXPECT_FALSE(target.isActive);
    EXPECT_TRUE(listened.isActive);
}

TEST_F(SnapperTest, AClonedTileListensToThePlaceOnItsOwnAfterItsOriginalIsGone) {
    TriggerEmitter& place = Place("Place", {3.0f, 0.0f});
    MakeTile([&](Snapper& s) { s.snapConfigs.emplace_back(&place).snapWithLerp = false; });
    SceneObject& original = *tile;
    // Moves the original out from under the finger, which presses at the origin, where the clone
    // will stand.
    original.GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    Snapper& originalSnapper = *snapper;
    int originalSnaps = 0;
    // Subscribed before the cloning, so the counter would also show a snap that reached the
    // original's listeners by way of the clone.
    originalSnapper.onSnapped.Subscribe([&](TriggerEmitter&) { ++originalSnaps; });

    SceneObject& clone = Instantiate(original);
    clone.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // Points the fixture at the clone, so that Listen and DragTo work on it from here on.
    tile = &clone;
    dragger = clone.GetComponent<Dragger>();
    snapper = clone.GetComponent<Snapper>();
    // The entry is carried over with the clone; the drag below shows that it refers to the same
    // place.
    ASSERT_EQ(snapper->snapConfigs.size(), 1u);
    Listen();
    // The original leaves while the place stays; only the clone is heard from.
    Destroy(original);
    scene.Frame();

    DragTo(2.6f);
    EXPECT_EQ(snappedTo, (std::vector<std::string>{"Place"}));
    EXPECT_EQ(originalSnaps, 0);
    ExpectNear(clone.GetTransform().Position(), {3.0f, 0.0f, 0.0f});
}
