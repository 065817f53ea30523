/*
 * Boots the level over a throwaway data folder and follows one saved integer: it turns 1 when the
 * app is left or closed while the level is unsolved, and a start that finds it set opens solved.
 * The tests read that integer both from the live preference store and from the file on disk,
 * because the two differ after the final tap. Waits between taps matter, since the level answers a
 * tap differently before, during and after its face change. Two more tests cover how far the sad
 * face slides and how finely the pictures are painted.
 */
#include "game/levels/201-300/Level240/Level240.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <SDL.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/device/DeviceState.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level240;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TemporaryFolder;

constexpr int LEVEL_ID = 240;
constexpr const char* KEY = Level240::LEVELSAVE_KEY;
// From the solve to a play button that takes taps: 0.5 s, 1.7 s, then its 0.5 s fade.
constexpr double FACE_CHANGE_SECONDS = 2.8;

// Looks the component up on each call instead of keeping it, because a test may close one harness
// and open another, as the quitting test does.
Level240& LevelOf() {
    return Plumwick::Testing::TheComponent<Level240>();
}

// The key as the preference file on disk holds it; none when the file or the key is missing.
std::optional<int> KeyOnDisk(const std::filesystem::path& dataDir) {
    std::ifstream file(dataDir / Engine::PlayerPrefs::FILE_NAME);
    if (!file) {
        // A missing file is an ordinary answer here, not a failure: before the first save there
        // may be nothing on disk.
        return std::nullopt;
    }
    // With exceptions turned off, broken text parses to a discarded value, which is not an object
    // and so reads as no key.
    const nlohmann::json prefs = nlohmann::json::parse(file, nullptr, false);
    if (!prefs.is_object() || !prefs.contains(KEY)) {
        return std::nullopt;
    }
    // The key exists by now, but a value of another kind, such as a string, would make get throw
    // and fail the test.
    return prefs[KEY].get<int>();
}

// Two harnesses given the same folder share one preference file, which is how a second run sees
// what the first one saved.
LevelHarness::Options InFolder(const TemporaryFolder& folder) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.dataDir = folder.Path();
    return options;
}

// The tests compare the result exactly with 0 or 1, so it is meant for moments when no fade is
// running on that object.
float Alpha(LevelHarness& harness, const char* name) {
    return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor().a;
}

// Measured from the face's background, so zero means the sad face is at home wherever the whole
// face stands in the scene.
glm::vec3 SadFaceOffset(LevelHarness& harness) {
    return harness.Get("SadFace").GetTransform().Position() - harness.Get("FaceBG").GetTransform().Position();
}

// Frames must run between the two writes: with the flag set and cleared at once, no frame would
// see the app in the background.
void LeaveAndComeBack(LevelHarness& harness) {
    harness.Device().appInBackground = true;
    harness.Frames(2);
    harness.Device().appInBackground = false;
    harness.Frames(2);
}

TEST(Level240Test, LeavingTheAppAndComingBackSolvesItAndThePlayButtonFinishes) {
    const TemporaryFolder folder;
    LevelHarness harness(InFolder(folder));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    EXPECT_EQ(Alpha(harness, "PlayPicture"), 0.0f);
    // The picture is still invisible, so this tap may only pull the face toward it and must not
    // count as pressing play.
    harness.Tap("PlayPicture");
    harness.RunFor(1.0);
    EXPECT_FALSE(LevelOf().IsLevelSolved()) << "taps only move the sad face";
    EXPECT_LT(SadFaceOffset(harness).y, -0.4f) << "toward the tap";

    // Done step by step instead of through LeaveAndComeBack, because the file has to be read while
    // the app is still in the background.
    harness.Device().appInBackground = true;
    harness.Frames(2);
    EXPECT_EQ(KeyOnDisk(folder.Path()), 1) << "saved at once: the app may not come back";
    harness.Device().appInBackground = false;
    harness.Frames(2);
    EXPECT_TRUE(LevelOf().IsLevelSolved());

    // One second lands inside the face change: the happy face is fully shown, but the play picture
    // does not take taps yet.
    harness.RunFor(1.0);
    EXPECT_NEAR(SadFaceOffset(harness).x, 0.0f, 1e-3f) << "back in its place";
    EXPECT_NEAR(SadFaceOffset(harness).y, 0.0f, 1e-3f);
    EXPECT_EQ(Alpha(harness, "SadFace"), 0.0f);
    EXPECT_EQ(Alpha(harness, "HappyFace"), 1.0f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._happySFX).size(), 1u);
    EXPECT_EQ(Plumwick::Testing::TheComponent<::LevelText>().ShowingTextIndex(), 1) << "the second text";
    harness.Tap("PlayPicture");
    EXPECT_FALSE(LevelOf().IsWinClicked()) << "taps during the face change are ignored";

    // One second has already gone by, so this runs the other 1.8 s. The three stages add up to 2.7
    // s, which leaves 0.1 s to spare.
    harness.RunFor(FACE_CHANGE_SECONDS - 1.0);
    EXPECT_EQ(Alpha(harness, "PlayPicture"), 1.0f);
    EXPECT_EQ(Alpha(harness, "HappyFace"), 0.0f);
    harness.Tap("PlayPicture");
    EXPECT_TRUE(LevelOf().IsWinClicked());
    // The fallback of -1 tells a key written as 0 from a key that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KEY, -1), 0);
    EXPECT_EQ(KeyOnDisk(folder.Path()), 1) << "the final tap does not force the store to disk";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the finish waits half a second";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level240Test, AStartWithTheKeyAlreadySetOpensSolved) {
    const TemporaryFolder folder;
    LevelHarness::Options options = InFolder(folder);
    const std::filesystem::path prefs = folder.Path() / Engine::PlayerPrefs::FILE_NAME;
    // The file must be there before the engine boots, hence the hook. The temporary stream closes
    // at the end of the statement, which flushes the text, and the path is captured by value so
    // the hook does not depend on this local.
    options.beforeBoot = [prefs] { std::ofstream(prefs) << nlohmann::json{{KEY, 1}}.dump(); };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_TRUE(LevelOf().IsLevelSolved());
    harness.RunFor(FACE_CHANGE_SECONDS);
    harness.Tap("PlayPicture");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    // Finishing puts the key back to 0 even though this run began with it at 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KEY, -1), 0);
}

TEST(Level240Test, APauseAfterTheSolveWritesNothing) {
    const TemporaryFolder folder;
    LevelHarness harness(InFolder(folder));
    ASSERT_TRUE(harness.LevelOpen());
    LeaveAndComeBack(harness);
    harness.RunFor(FACE_CHANGE_SECONDS);
    harness.Tap("PlayPicture");
    // Stops the test if the play tap was not taken, because the check after the second leave means
    // nothing unless the key is 0 here.
    ASSERT_EQ(Engine::PlayerPrefs::GetInt(KEY, -1), 0);
    // The level is won but not yet finished; an unsolved level would write 1 at this point.
    LeaveAndComeBack(harness);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KEY, -1), 0) << "the solved level does not mark a leave";
    harness.Tap("PlayPicture");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success) << "a second tap changes nothing";
}

TEST(Level240Test, QuittingWhileUnsolvedLeavesTheKeySetForTheNextRun) {
    // Declared outside the inner block so that the folder outlives the first harness and serves
    // both runs.
    const TemporaryFolder folder;
    {
        LevelHarness harness(InFolder(folder));
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(0.5);
        EXPECT_EQ(KeyOnDisk(folder.Path()), std::nullopt);
    }
    // The app never went to the background in this test, so the key was written while the harness
    // was being torn down.
    EXPECT_EQ(KeyOnDisk(folder.Path()), 1);
    LevelHarness reopened(InFolder(folder));
    ASSERT_TRUE(reopened.LevelOpen());
    EXPECT_TRUE(LevelOf().IsLevelSolved());
}

TEST(Level240Test, ATapSlidesTheSadFaceTowardItNoFartherThanTheRadius) {
    const TemporaryFolder folder;
    LevelHarness harness(InFolder(folder));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec3 centre = harness.Get("FaceBG").GetTransform().Position();
    // Read from the level, so the expected offsets follow the radius if it is changed.
    const float radius = LevelOf()._moveRadius;
    struct Case {
        glm::vec2 offset;
        glm::vec2 expected;
    };
    // The first offset is about 0.36 long and within reach, so the face lands on it. The second is
    // cut from 3 to the radius straight down. The third is about 2.12 long on the diagonal, so
    // each axis gets the radius divided by the square root of 2, about 0.71 of it.
    const Case cases[] = {
        {{0.3f, 0.2f}, {0.3f, 0.2f}},
        {{0.0f, -3.0f}, {0.0f, -radius}},
        {{1.5f, 1.5f}, {radius / std::sqrt(2.0f), radius / std::sqrt(2.0f)}},
    };
    // The face is not put back between cases, so the results also show that a tap is measured from
    // the centre and not from where the face stands.
    for (const Case& c : cases) {
        harness.Tap(harness.ScreenPointOfWorld(centre + glm::vec3(c.offset, 0.0f)));
        harness.RunFor(0.5);
        const glm::vec3 offset = SadFaceOffset(harness);
        EXPECT_NEAR(offset.x, c.expected.x, 0.02f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(offset.y, c.expected.y, 0.02f) << c.offset.x << ", " << c.offset.y;
    }
    EXPECT_FALSE(LevelOf().IsLevelSolved());
}

// The faces and the play picture are painted at the size they cover on screen, with edges that
// take each pixel's share of the shape, not stair steps scaled up.
TEST(Level240Test, FacesAndPlayPictureArePaintedSmoothAtTheirShownSize) {
    TemporaryFolder folder;
    LevelHarness harness(InFolder(folder));
    ASSERT_TRUE(harness.LevelOpen());
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The orthographic size is half the view's height: 1920 pixels over a size of 5 would give 192
    // pixels per unit.
    const float pixelsPerUnit =
        static_cast<float>(Engine::Screen::Height()) / (2.0f * camera->OrthographicSize());
    for (const char* name : {"SadFace", "HappyFace", "PlayPicture"}) {
        SCOPED_TRACE(name);
        const Engine::SceneObject& object = harness.Get(name);
        const auto& sprite = object.GetComponent<Engine::SpriteRenderer>()->GetSprite();
        ASSERT_TRUE(sprite && sprite->GetTexture());
        const SDL_Surface* surface = sprite->GetTexture()->Surface();
        ASSERT_NE(surface, nullptr);
        // The sprite's width in world units, times the pixels per unit, is its width on screen;
        // the check below allows one pixel for rounding.
        const float shown = object.GetTransform().LossyScale().x * sprite->Size().x * pixelsPerUnit;
        EXPECT_GE(static_cast<float>(surface->w), shown - 1.0f);
        // Partly covered pixels line every edge: the rim alone is about 2 pi r of them.
        int partial = 0;
        for (int y = 0; y < surface->h; ++y) {
            // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width
            // times four.
            const auto* line = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int px = 0; px < surface->w; ++px) {
                // The fourth byte of each four-byte pixel is read as alpha; 0 is outside the
                // shape, 255 fully inside, and anything between is a partly covered edge.
                partial += line[px * 4 + 3] > 0 && line[px * 4 + 3] < 255 ? 1 : 0;
            }
        }
        // A circle filling the surface has a rim of about 3.14 times its width, so at 100 pixels
        // wide some 314 partial pixels are expected against a bound of 200. Hard stair steps would
        // give none.
        EXPECT_GT(partial, 2 * surface->w);
    }
}

}  // namespace
