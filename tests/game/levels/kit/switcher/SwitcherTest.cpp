/*
 * Plays finger drags on a row of places and items and checks how items trade places, when the
 * switcher raises its events and which items are locked afterwards. Build sets up the scene, Hold
 * and MoveFinger carry an item about with the finger down, and a release lets the switcher act or
 * lets the dragger take the item home. Links between places and items change at once while
 * positions follow in a glide, so tests read Order straight after a release but let time run
 * before they compare positions.
 */
#include "game/levels/kit/switcher/Switcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/SwitcherItem.h"
#include "game/levels/kit/switcher/SwitcherPlace.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/game/levels/framework/KitTouchScene.h"
#include "tests/support/CapturingLogSink.h"

using namespace Engine;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::EventLog;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::Dragger;
using Plumwick::Tools::Switcher;
using Plumwick::Tools::SwitcherChangeType;
using Plumwick::Tools::SwitcherItem;
using Plumwick::Tools::SwitcherPlace;
using Plumwick::Tools::TriggerEmitter;

namespace {

constexpr float NEAR = 1e-3f;
// Items lie nearer the camera than their places, so a press always takes the item.
constexpr float ITEM_Z = -0.1f;

// A row of 1 x 1 places with a 0.8 x 0.8 draggable item on each ("A", "B", ... from the left), the
// switcher wanting `correct` (item indexes by place), and an event log of its two events.
class SwitcherTest : public ::testing::Test {
protected:
    KitTouchScene scene;
    Switcher* switcher = nullptr;
    std::vector<SwitcherPlace*> places;
    std::vector<SwitcherItem*> items;
    EventLog log;

    // The numbers in correct are item indexes listed by place: {1, 0, 2} wants B on the first
    // place, A on the second and C on the third. It may be shorter than xs, which gives lists of
    // different lengths.
    void Build(const std::vector<float>& xs, const std::vector<int>& correct,
               SwitcherChangeType changeType = SwitcherChangeType::OnRelease) {
        BuildScope scope;
        switcher = &SceneObject::Create("Switcher").AddComponent<Switcher>();
        switcher->switcherChangeType = changeType;
        for (size_t i = 0; i < xs.size(); ++i) {
            SceneObject& place = SceneObject::Create("Place" + std::to_string(i));
            place.GetTransform().SetPosition({xs[i], 0.0f, 0.0f});
            place.AddComponent<BoxCollider2D>().SetSize({1.0f, 1.0f});
            place.AddComponent<TriggerEmitter>().SetUpCollider();
            places.push_back(&place.AddComponent<SwitcherPlace>());

            // Names the item by one letter, so that Order can put the names together into a short
            // string such as "BAC".
            SceneObject& item = SceneObject::Create(std::string(1, static_cast<char>('A' + i)));
            item.GetTransform().SetPosition({xs[i], 0.0f, ITEM_Z});
            item.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.8f});
            item.AddComponent<Dragger>().SetUpComponents();
            items.push_back(&item.AddComponent<SwitcherItem>());

            switcher->switcherPlaces.emplace_back(places.back());
            switcher->switcherItems.emplace_back(items.back());
        }
        for (const int index : correct) {
            switcher->correctSwitcherItemsOrder.emplace_back(items[static_cast<size_t>(index)]);
        }
        log.Listen(switcher->onItemsSwitched, "switched");
        log.Listen(switcher->onItemPlacesAreCorrected, "corrected");
    }

    // Moves the held finger in steps of at most 0.2 (one frame each) to `to` and holds it there for
    // a few frames, so the physics step sees the last contacts.
    void MoveFinger(glm::vec2 from, glm::vec2 to) {
        // Rounds up so that no step is longer than 0.2: a distance of 0.5 gives 3 steps of about
        // 0.167. At least one step is made, which keeps the division below valid when both points
        // are the same.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / 0.2f)));
        for (int i = 1; i <= steps; ++i) {
            // Each point is worked out from the start and not from the previous point, so rounding
            // errors do not add up and the last step lands on the target.
            scene.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        for (int i = 0; i < 4; ++i) {
            scene.Frame();
        }
    }
    // Leaves the finger down. The caller looks at the held state and releases with scene.Up
    // itself.
    void Hold(glm::vec2 from, glm::vec2 to) {
        scene.Down(from);
        MoveFinger(from, to);
    }
    void DragAndRelease(glm::vec2 from, glm::vec2 to) {
        Hold(from, to);
        scene.Up(to);
    }

    glm::vec3 PositionOf(const SwitcherItem& item) const { return item.GetTransform().Position(); }
    static bool IsActive(const SwitcherItem& item) { return item.dragger->isActive; }

    // Every place's item points back at it, and the order reads as item names.
    std::string Order() const {
        std::string order;
        for (const SwitcherPlace* place : places) {
            const SwitcherItem* item = place->SwitcherItem();
            EXPECT_NE(item, nullptr);
            // Stops at an empty place with a "?" in the string. The expectation above does not end
            // the function, so going on would read through a null pointer.
            if (item == nullptr) {
                return order + "?";
            }
            EXPECT_EQ(item->SwitcherPlace(), place) << "the links of " << item->Name();
            order += item->Name();
        }
        return order;
    }
};

void ExpectAt(const glm::vec3& actual, float x) {
    EXPECT_NEAR(actual.x, x, NEAR);
    EXPECT_NEAR(actual.y, 0.0f, NEAR);
    // The depth is compared too: an item has to stay in front of the places after a glide, or a
    // later press might not take it.
    EXPECT_NEAR(actual.z, ITEM_Z, NEAR);
}

}  // namespace

TEST_F(SwitcherTest, ReleasingOverAPlaceSwitchesBothItemsIn02SecondsThenReportsTheOrderAndLocks) {
    Build({-2.0f, 0.0f, 2.0f}, {1, 0, 2});
    scene.Frame();
    SwitcherItem& a = *items[0];
    SwitcherItem& b = *items[1];
    EXPECT_EQ(Order(), "ABC");

    // The target is deliberately off the centre of the place, so the later check at exactly x = 0
    // proves a glide and not just the point of release.
    Hold({-2.0f, 0.0f}, {0.1f, 0.3f});
    EXPECT_EQ(a.CandidatePlace(), places[1]);
    EXPECT_EQ(places[1]->OtherInsideItem(), &a);
    EXPECT_TRUE(log.names.empty()) << "release mode switches nothing before the release";

    scene.Up({0.1f, 0.3f});
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched", "corrected"}));
    // The links are already exchanged here, while both items still have their way to go.
    EXPECT_EQ(Order(), "BAC");
    for (const SwitcherItem* item : items) {
        EXPECT_FALSE(IsActive(*item)) << item->Name() << " is locked by the correct order";
    }

    // Part of the way into the glide, so B must be strictly between its old and new place. The
    // 0.15 s below bring the total to 0.25 s, past the end of the glide.
    scene.RunFor(0.1);
    EXPECT_GT(PositionOf(b).x, -2.0f + NEAR) << "still gliding";
    EXPECT_LT(PositionOf(b).x, 0.0f - NEAR);
    scene.RunFor(0.15);
    ExpectAt(PositionOf(a), 0.0f);
    ExpectAt(PositionOf(b), -2.0f);
    // The two items of the completing switch come back on when their glides end; the third stays locked.
    EXPECT_TRUE(IsActive(a));
    EXPECT_TRUE(IsActive(b));
    EXPECT_FALSE(IsActive(*items[2]));
    EXPECT_NEAR(a.dragger->InitialPosition().x, 0.0f, NEAR) << "the new place is the return point";
    EXPECT_NEAR(b.dragger->InitialPosition().x, -2.0f, NEAR);
    // The candidate and the inside item outlive the switch.
    EXPECT_EQ(a.CandidatePlace(), places[1]);
    EXPECT_EQ(places[1]->OtherInsideItem(), &a);
}

TEST_F(SwitcherTest, ASwitchThatLeavesTheOrderWrongReportsOnlyTheSwitchAndLocksNothing) {
    Build({-2.0f, 0.0f, 2.0f}, {1, 0, 2});
    scene.Frame();
    // Brings C to the middle place. That makes the order ACB where BAC is wanted, so "corrected"
    // must not be raised.
    DragAndRelease({2.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched"}));
    EXPECT_EQ(Order(), "ACB");
    scene.RunFor(0.3);
    for (const SwitcherItem* item : items) {
        EXPECT_TRUE(IsActive(*item)) << item->Name();
    }
    ExpectAt(PositionOf(*items[1]), 2.0f);
    ExpectAt(PositionOf(*items[2]), 0.0f);
}

TEST_F(SwitcherTest, AReleaseOverNoPlaceWithoutACandidateGlidesBackThroughTheDragger) {
    Build({-2.0f, 0.0f, 2.0f}, {1, 0, 2});
    scene.Frame();
    SwitcherItem& a = *items[0];
    // The item is 0.8 wide and at most at x = -1, so its right edge reaches -0.6. The middle place
    // begins at -0.5, and no foreign place is touched on the way.
    DragAndRelease({-2.0f, 0.0f}, {-1.0f, 2.0f});
    EXPECT_EQ(a.CandidatePlace(), nullptr);
    EXPECT_TRUE(log.names.empty());
    EXPECT_TRUE(IsActive(a)) << "a glide back keeps the dragger on";
    // This glide belongs to the dragger and not to a switch, so the wait is taken from the
    // dragger's own duration plus a margin.
    scene.RunFor(a.dragger->autoResetDuration + 0.1);
    ExpectAt(PositionOf(a), -2.0f);
    EXPECT_EQ(Order(), "ABC");
    EXPECT_TRUE(log.names.empty());
}

TEST_F(SwitcherTest, LeavingTheForeignPlaceBeforeTheReleaseFreesTheCandidate) {
    Build({-2.0f, 0.0f, 2.0f}, {1, 0, 2});
    scene.Frame();
    SwitcherItem& a = *items[0];
    Hold({-2.0f, 0.0f}, {0.0f, 0.0f});
    ASSERT_EQ(a.CandidatePlace(), places[1]);
    // Straight up and out of the middle place. The exit has to clear both sides, the item's
    // candidate and the place's inside item, or the release would still switch.
    MoveFinger({0.0f, 0.0f}, {0.0f, 2.5f});
    EXPECT_EQ(a.CandidatePlace(), nullptr);
    EXPECT_EQ(places[1]->OtherInsideItem(), nullptr);
    scene.Up({0.0f, 2.5f});
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(Order(), "ABC");
}

// Swapping the two ends sends the far item back across the middle place with its dragger off.
TEST_F(SwitcherTest, AnItemGlidingWithItsDraggerOffPassesOverPlacesUnnoticed) {
    Build({-2.0f, 0.0f, 2.0f}, {2, 1, 0});
    scene.Frame();
    SwitcherItem& c = *items[2];
    DragAndRelease({-2.0f, 0.0f}, {2.0f, 0.0f});
    EXPECT_EQ(Order(), "CBA");
    scene.RunFor(0.3);
    ExpectAt(PositionOf(c), -2.0f);
    // C crossed the middle place on its way home. Had the place noticed it, C would now hold a
    // candidate and the place an inside item.
    EXPECT_EQ(c.CandidatePlace(), nullptr);
    EXPECT_EQ(places[1]->OtherInsideItem(), nullptr);
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched", "corrected"}));
}

TEST_F(SwitcherTest, OverTwoOverlappingPlacesTheLastEnteredStaysCandidateAndLeavingTheFirstIsAnError) {
    CapturingLogSink logLines;
    // Places 1 and 2 overlap between x = 0.5 and 0.9.
    Build({-2.0f, 0.4f, 1.0f}, {0, 1, 2});
    scene.Frame();
    SwitcherItem& a = *items[0];
    // At x = 0 the item covers -0.4 to 0.4, which touches place 1 (-0.1 to 0.9) but not place 2
    // (0.5 to 1.5).
    Hold({-2.0f, 0.0f}, {0.0f, 0.0f});
    ASSERT_EQ(a.CandidatePlace(), places[1]);
    // Over both, then out of the first.
    MoveFinger({0.0f, 0.0f}, {0.7f, 0.0f});
    EXPECT_EQ(a.CandidatePlace(), places[2]);
    // At x = 1.4 the item covers 1.0 to 1.8: out of place 1, still on place 2. The exit from place
    // 1 clears that place's inside item, logs the error once and leaves the newer candidate alone.
    MoveFinger({0.7f, 0.0f}, {1.4f, 0.0f});
    EXPECT_EQ(a.CandidatePlace(), places[2]);
    EXPECT_EQ(logLines.Count("Trying to set a place as free, but it is not the candidate place."), 1u);
    EXPECT_EQ(places[1]->OtherInsideItem(), nullptr);

    scene.Up({1.4f, 0.0f});
    // A trades with C and not with B, which shows that the release goes by the last candidate. The
    // wanted order was ABC, so only the switch is reported.
    EXPECT_EQ(Order(), "CBA");
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched"}));
}

TEST_F(SwitcherTest, AfterASwitchAReleaseOutsideEveryPlaceGlidesBackToTheNewPlaceThroughASwitchWithItself) {
    Build({-2.0f, 0.0f, 2.0f}, {0, 1, 2});
    scene.Frame();
    SwitcherItem& a = *items[0];
    DragAndRelease({-2.0f, 0.0f}, {0.0f, 0.0f});
    scene.RunFor(0.3);
    ASSERT_EQ(Order(), "BAC");
    // Drops the event of the first switch, so the comparison below counts the second drag alone.
    log.names.clear();

    // Out of its new place (no exit: it is no longer foreign there) and released on open paper.
    DragAndRelease({0.0f, 0.0f}, {0.0f, 2.5f});
    // The candidate from the first switch is still set and is now A's own place. The release
    // therefore runs as a switch of A with itself: the event is raised and the dragger goes off
    // for the glide, but the order stays.
    EXPECT_EQ(a.CandidatePlace(), places[1]);
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched"}));
    EXPECT_FALSE(IsActive(a));
    scene.RunFor(0.25);
    ExpectAt(PositionOf(a), 0.0f);
    EXPECT_TRUE(IsActive(a));
    EXPECT_EQ(Order(), "BAC");
}

TEST_F(SwitcherTest, EnterModeSwitchesAtEachPlaceEnteredAndTheReleaseGlidesOntoTheLast) {
    Build({-2.0f, 0.0f, 2.0f}, {1, 2, 0}, SwitcherChangeType::OnTriggerEnter);
    scene.Frame();
    SwitcherItem& a = *items[0];
    SwitcherItem& b = *items[1];
    SwitcherItem& c = *items[2];

    // At x = -0.2 the item reaches to 0.2 and is well inside the middle place, which begins at
    // -0.5. The switch comes from that entry, with the finger still down.
    Hold({-2.0f, 0.0f}, {-0.2f, 0.0f});
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched"})) << "switched on entry, while held";
    EXPECT_EQ(Order(), "BAC");
    EXPECT_TRUE(a.dragger->IsDragging());
    EXPECT_TRUE(IsActive(a)) << "the held item keeps its dragger on";
    // The return point moves along with each switch, first to 0 and then to 2, so a release glides
    // to the newest place and not to where the drag began.
    EXPECT_NEAR(a.dragger->InitialPosition().x, 0.0f, NEAR);

    MoveFinger({-0.2f, 0.0f}, {1.8f, 0.3f});
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched", "switched"}));
    // BCA is already the wanted order at this point, yet "corrected" appears in the log only after
    // the release.
    EXPECT_EQ(Order(), "BCA");
    EXPECT_NEAR(a.dragger->InitialPosition().x, 2.0f, NEAR);

    scene.Up({1.8f, 0.3f});
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched", "switched", "corrected"}));
    scene.RunFor(a.dragger->autoResetDuration + 0.1);
    ExpectAt(PositionOf(a), 2.0f);
    ExpectAt(PositionOf(b), -2.0f);
    ExpectAt(PositionOf(c), 0.0f);
}

TEST_F(SwitcherTest, ADisabledSwitcherHearsNoSwitchAndNoRelease) {
    Build({-2.0f, 0.0f, 2.0f}, {1, 0, 2});
    scene.Frame();
    switcher->SetEnabled(false);
    DragAndRelease({-2.0f, 0.0f}, {0.0f, 0.0f});
    // Trading places does not go through the switcher's enabled state. What is lost is its part
    // after the trade: the events and the locking.
    EXPECT_EQ(Order(), "BAC") << "the places still trade";
    EXPECT_TRUE(log.names.empty());
    scene.RunFor(0.3);
    // With the switcher enabled, the same order BAC leaves the third item locked.
    EXPECT_TRUE(IsActive(*items[2])) << "nothing locked";
}

TEST_F(SwitcherTest, ListsOfDifferentLengthsAreReportedAndNeverCountAsCorrect) {
    CapturingLogSink logLines;
    Build({-2.0f, 0.0f, 2.0f}, {1, 0});
    scene.Frame();
    EXPECT_EQ(logLines.Count("must have the same length"), 1u);
    // The result BAC matches both entries of the short list. That must still not count as correct,
    // because the third place has nothing to be compared with.
    DragAndRelease({-2.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(log.names, (std::vector<std::string>{"switched"}));
    EXPECT_FALSE(switcher->AreItemPlacesCorrect());
}
