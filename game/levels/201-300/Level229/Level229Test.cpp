/*
 * Plays level 229 through a harness and checks winning, wrong taps, breaking and ringing. Strike
 * swings the hammer at an object, SeventhShowing measures in the drawn frame how much of the
 * hidden object can be seen, and Picture with Differences compares the scene before and after a
 * reset. Timing is central: a wrong tap opens a window of _resetDelay, 0.9 s, in which taps and
 * the hammer must have no effect, and the tests step to either side of its end.
 */
#include "game/levels/201-300/Level229/Level229.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/FramePicture.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level229;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ColorsNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 229;
constexpr const char* WRONG_SFX = "24_Wrong_Shake";
constexpr const char* CRACK_SFX = "88_Break_Crack";
// The tappable objects in the level's order: six on the shelves, the seventh in the crate.
const std::vector<std::string> WRONG = {"Ball", "Block", "Triangle", "Ring", "Heart", "Hexagon"};
// Goes by name only; the level itself knows this object by its place in the toucher list.
constexpr const char* SEVENTH = "Star";
// Just short of the reset, and safely after it.
constexpr double BEFORE_RESET = 0.7;
// Added to the wait before it. After a tap and 0.1 s, BEFORE_RESET brings the time to 0.8 s, short
// of the 0.9 s delay, and this brings it to 1.1 s, past it.
constexpr double AFTER_RESET = 0.3;

// Counts how often a sound is in the silent backend's record; the tests compare running totals, as
// none of them empties it.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

Level229& LevelOf() {
    return TheComponent<Level229>();
}

// Expects a sprite on the object and follows the pointer unchecked, so it suits the tappable
// objects and their markers.
Engine::Color ColorOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor();
}

// The share of the middle of the seventh object drawn in its yellow in the last frame.
float SeventhShowing(LevelHarness& harness) {
    // The picture is drawn small, and only a square 0.3 wide around the object's middle is
    // measured, well inside its outline, so that the background does not lower the share.
    constexpr int WIDTH = 216;
    constexpr int HEIGHT = 384;
    constexpr float HALF_SIDE = 0.15f;
    const Engine::Camera& camera = *Engine::Camera::Main();
    const glm::vec3 middle = harness.Get(SEVENTH).GetTransform().Position();
    const glm::vec3 low = camera.WorldToViewportPoint(middle - glm::vec3(HALF_SIDE, HALF_SIDE, 0.0f));
    const glm::vec3 high = camera.WorldToViewportPoint(middle + glm::vec3(HALF_SIDE, HALF_SIDE, 0.0f));
    // Viewport heights grow upwards while picture rows count downwards, so the square's top row
    // comes from its high corner. A high.y of 0.6 gives 0.4 * 384 = 153.6, cut to row 153.
    return Plumwick::Testing::FramePicture::LastFrame(WIDTH, HEIGHT)
        .ShareNear(Plumwick::Levels::Kit::Palette::YELLOW, 0.05f, static_cast<int>(low.x * WIDTH),
                   static_cast<int>((1.0f - high.y) * HEIGHT), static_cast<int>((high.x - low.x) * WIDTH),
                   static_cast<int>((high.y - low.y) * HEIGHT));
}

// Where the hammer is put down after a strike: clear of every object, and away from its start.
const glm::vec3 HAMMER_REST{-1.5f, -3.0f, 0.0f};

// The hammer picked up where it rests, swung onto the object and put down out of the way, so the
// pieces can be seen and tapped.
void Strike(LevelHarness& harness, const std::string& target) {
    // Starts from where the hammer is now and not from its first place, so a second strike works
    // after the hammer has been put down elsewhere.
    harness.DragThrough({harness.Get("Hammer").GetTransform().Position(),
                         harness.Get(target).GetTransform().Position(), HAMMER_REST});
    // Longer than the 0.25 s the halves take to part, so their final places can be read.
    harness.RunFor(0.3);
}

// Every object of the scene as a player could see it, and whether its tool is on.
struct Look {
    // The parent's name is kept beside the local placement because a break moves the halves out of
    // the crate, and local values mean little without it. The optional fields stay empty for
    // objects that have no sprite, or neither a toucher nor a dragger.
    std::string parent;
    glm::vec3 localPos;
    glm::vec3 localEuler;
    glm::vec3 localScale;
    bool active;
    std::optional<Engine::Color> color;
    std::optional<bool> toolOn;
};

// Names the 28 objects that the pictures compare: three for the crate, three for the hammer, eight
// for the two halves with their parts, and fourteen for the tappable objects with their markers. A
// new object that play can change has to be added here, or a reset that misses it goes unnoticed.
std::vector<std::string> SceneObjects() {
    std::vector<std::string> names = {"Crate",  "CrateBandTop", "CrateBandBottom",
                                      "Hammer", "HammerHandle", "HammerHead"};
    for (const char* half : {"CrateHalfA", "CrateHalfB"}) {
        for (const char* part : {"", "Spark", "Board", "Band"}) {
            names.push_back(std::string(half) + part);
        }
    }
    std::vector<std::string> tappable = WRONG;
    tappable.push_back(SEVENTH);
    for (const std::string& name : tappable) {
        names.push_back(name);
        names.push_back(name + "Marker");
    }
    return names;
}

// Records the present look of each listed object by name. Values are copied, so a picture taken at
// the start stays as it was while the scene changes.
std::map<std::string, Look> Picture(LevelHarness& harness) {
    std::map<std::string, Look> picture;
    for (const std::string& name : SceneObjects()) {
        const Engine::SceneObject& object = harness.Get(name);
        const Engine::Transform& t = object.GetTransform();
        // An object at the root gets an empty parent name, which is how a half that has left the
        // crate differs from one inside it.
        Look look{t.Parent() != nullptr ? t.Parent()->GetSceneObject().Name() : "",
                  t.LocalPosition(),
                  t.LocalEulerAngles(),
                  t.LocalScale(),
                  object.ActiveSelf(),
                  std::nullopt,
                  std::nullopt};
        if (const auto* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
            look.color = sprite->GetColor();
        }
        if (const auto* toucher = object.GetComponent<Plumwick::Tools::Toucher>()) {
            look.toolOn = toucher->Enabled();
        } else if (const auto* dragger = object.GetComponent<Plumwick::Tools::Dragger>()) {
            look.toolOn = dragger->Enabled();
        }
        picture.emplace(name, look);
    }
    return picture;
}

// Compares each axis on its own with a small tolerance for rounding. Angles are treated as plain
// numbers, so 0 and 360 would count as different.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    constexpr float TOLERANCE = 1e-4f;
    return std::abs(a.x - b.x) < TOLERANCE && std::abs(a.y - b.y) < TOLERANCE &&
           std::abs(a.z - b.z) < TOLERANCE;
}

// The names of the objects that look different in the two pictures.
std::vector<std::string> Differences(const std::map<std::string, Look>& a,
                                     const std::map<std::string, Look>& b) {
    std::vector<std::string> differ;
    for (const auto& [name, look] : a) {
        // Throws if the second picture lacks the name; both come from the same list, so their keys
        // agree.
        const Look& other = b.at(name);
        // Placement may differ by rounding, but parent, active state, colour and tool state must
        // match exactly.
        const bool same = look.parent == other.parent && Near(look.localPos, other.localPos) &&
                          Near(look.localEuler, other.localEuler) &&
                          Near(look.localScale, other.localScale) && look.active == other.active &&
                          look.color == other.color && look.toolOn == other.toolOn;
        if (!same) {
            differ.push_back(name);
        }
    }
    return differ;
}

TEST(Level229Test, TheCrateHidesTheSeventhObjectUntilTheHammerBreaksItThenTappingItWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);

    // Whole, the crate covers the seventh object and takes the tap itself.
    EXPECT_LT(SeventhShowing(harness), 0.05f);
    // The seventh object lies right under this tap, so a crate that let it through would end the
    // level here.
    harness.Tap("Crate");
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().Ended());
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // Taken while the half is still hidden in the crate, as the starting point for the distance
    // check after the strike.
    const glm::vec3 halfAAt = harness.Get("CrateHalfA").GetTransform().Position();
    Strike(harness, "Crate");
    EXPECT_EQ(Plays(CRACK_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_FALSE(harness.Get("Crate").ActiveSelf());
    // The halves must be active in the hierarchy and not just by their own flag: inside the hidden
    // crate they would still be out of sight.
    for (const char* half : {"CrateHalfA", "CrateHalfB"}) {
        SCOPED_TRACE(half);
        const Engine::SceneObject& piece = harness.Get(half);
        EXPECT_TRUE(piece.ActiveInHierarchy()) << "out of the crate and shown";
        EXPECT_EQ(piece.GetTransform().Parent(), nullptr);
    }
    const glm::vec3 halfANow = harness.Get("CrateHalfA").GetTransform().Position();
    const glm::vec3 halfBNow = harness.Get("CrateHalfB").GetTransform().Position();
    EXPECT_NEAR(halfANow.x, halfAAt.x - LevelOf()._breakMoveDistance, 1e-3f) << "apart to the left";
    // The halves end at about 0.9 and 2.3, which is 1.4 apart; before the break they were 0.5
    // apart.
    EXPECT_GT(halfBNow.x - halfANow.x, 1.0f);
    EXPECT_GT(SeventhShowing(harness), 0.9f) << "in sight between the halves";
    EXPECT_NEAR(harness.Get("CrateHalfA").GetTransform().EulerAngles().z, LevelOf()._breakRotateZ, 1e-2f);
    // The second half turns by -18, and the angle is read back as 342, hence the subtraction from
    // 360.
    EXPECT_NEAR(harness.Get("CrateHalfB").GetTransform().EulerAngles().z, 360.0f - LevelOf()._breakRotateZ,
                1e-2f);

    harness.Tap(SEVENTH);
    EXPECT_TRUE(LevelOf().Ended());
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level229Test, EachOfTheFirstSixTurnsDarkRedWithItsMarkerAndComesBackAfterTheDelay) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    // Taken once for all six rounds, so that small leftovers from one reset would show up in a
    // later comparison as well.
    const auto start = Picture(harness);
    for (size_t i = 0; i < WRONG.size(); ++i) {
        const std::string& name = WRONG[i];
        SCOPED_TRACE(name);
        harness.Tap(name);
        EXPECT_TRUE(LevelOf().Ended());
        EXPECT_EQ(ColorOf(harness, name), Level229::WrongColor);
        EXPECT_TRUE(ColorsNear(ColorOf(harness, name + "Marker"), Level229::WrongColor, 0.0f));
        EXPECT_FALSE(harness.Get(name).GetComponent<Plumwick::Tools::Toucher>()->Enabled());
        // Totals over the whole test: the first object brings the count to 1, the sixth to 6.
        EXPECT_EQ(Plays(WRONG_SFX), i + 1);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), i + 1);
        harness.RunFor(0.1);
        // A moment into the flash; at rest the marker's alpha is 0.
        EXPECT_GT(ColorOf(harness, name + "Marker").a, 0.0f) << "the marker flashes";

        harness.RunFor(BEFORE_RESET);
        EXPECT_TRUE(LevelOf().Ended()) << "still waiting";
        EXPECT_EQ(ColorOf(harness, name), Level229::WrongColor);
        harness.RunFor(AFTER_RESET);
        EXPECT_FALSE(LevelOf().Ended());
        // An empty list means that each listed object is back, and printing the names shows which
        // one is not when it fails.
        EXPECT_EQ(Differences(start, Picture(harness)), std::vector<std::string>{});
        EXPECT_EQ(ColorOf(harness, name + "Marker").a, 0.0f);
    }
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level229Test, AWrongTapAfterBreakingPutsBackCrateHammerAndColoursIgnoringTapsMeanwhile) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const auto start = Picture(harness);

    // The crate is broken first, so the reset has moved halves and a displaced hammer to put back
    // besides the colours.
    Strike(harness, "Crate");
    ASSERT_FALSE(harness.Get("Crate").ActiveSelf());
    harness.Tap("Heart");
    ASSERT_TRUE(LevelOf().Ended());
    // In the window: neither the seventh nor another wrong one counts, and the hammer breaks nothing.
    harness.Tap(SEVENTH);
    harness.Tap("Ball");
    EXPECT_FALSE(harness.FinishStatus().has_value());
    // The sound of the tap on the heart alone; a second one would mean that the tap on the ball
    // had counted.
    EXPECT_EQ(Plays(WRONG_SFX), 1u);
    EXPECT_NE(ColorOf(harness, "Ball"), Level229::WrongColor);

    // Shows that these objects really differ during the wait. Without it, the empty list after the
    // reset could also come from a scene in which nothing had changed.
    const std::vector<std::string> changed = Differences(start, Picture(harness));
    for (const char* name : {"Heart", "HeartMarker", "Crate", "CrateHalfA", "CrateHalfB", "Hammer"}) {
        EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end())
            << name << " changed meanwhile";
    }

    // The two waits add up to 1.0 s, past the 0.9 s delay even without the time the taps took.
    harness.RunFor(BEFORE_RESET);
    harness.RunFor(AFTER_RESET);
    EXPECT_FALSE(LevelOf().Ended());
    EXPECT_EQ(Differences(start, Picture(harness)), std::vector<std::string>{});
    EXPECT_TRUE(harness.Get("Crate").ActiveSelf()) << "whole again";

    // The same crate breaks again, the same way, and the seventh then wins.
    Strike(harness, "Crate");
    // Breaking again works only if the reset put the halves back under the crate at the child
    // indexes the level reads.
    EXPECT_FALSE(harness.Get("Crate").ActiveSelf());
    EXPECT_TRUE(harness.Get("CrateHalfA").ActiveInHierarchy());
    harness.Tap(SEVENTH);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level229Test, WhileAWrongTapIsShowingTheHammerBreaksNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    harness.Tap("Ball");
    ASSERT_TRUE(LevelOf().Ended());
    // A quick swing, well inside the wait before the reset, held over the crate a few frames.
    const glm::vec3 crate = harness.Get("Crate").GetTransform().Position();
    harness.DragThrough(
        {harness.Get("Hammer").GetTransform().Position(), crate, crate + glm::vec3(0.0f, 0.3f, 0.0f)}, 0.4f);
    // The window must still be open after the swing; had the reset already run, the checks below
    // would no longer test the block.
    ASSERT_TRUE(LevelOf().Ended());
    EXPECT_TRUE(harness.Get("Crate").ActiveSelf());
    EXPECT_FALSE(harness.Get("CrateHalfA").ActiveSelf());
    // The seventh object carries the ringing tag and lies under the crate, so the hammer passes
    // over it as well.
    EXPECT_EQ(ColorOf(harness, "StarMarker").a, 0.0f) << "nothing rings either";
}

TEST(Level229Test, TheHammerSetsTheObjectsItPassesRingingWithoutBreakingThem) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // The ball stands at the far left of the upper shelf and the crate at the right of the lower
    // one, so this path stays clear of the crate.
    harness.DragThrough(
        {harness.Get("Hammer").GetTransform().Position(), harness.Get("Ball").GetTransform().Position()});
    EXPECT_GT(ColorOf(harness, "BallMarker").a, 0.0f) << "flashing";
    EXPECT_TRUE(harness.Get("Ball").ActiveSelf());
    EXPECT_TRUE(harness.Get("Crate").ActiveSelf());
    // Gives the flash time to run out, so the marker must be clear again without any reset having
    // taken place.
    harness.RunFor(1.0);
    EXPECT_EQ(ColorOf(harness, "BallMarker").a, 0.0f);
    EXPECT_FALSE(LevelOf().Ended());
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
}

}  // namespace
