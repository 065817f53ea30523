/*
 * Drives the level through a harness that opens it, drags and taps scene objects by name and steps
 * the clock, then checks the copy, the hole and the shell's own menu button. Apart from the early
 * skip, the tests let the opening settle before they measure. The drop tests read the scene
 * between the end of the copy's move and the end of the fade, because the win comes only after
 * both. The real button belongs to the shell, so it can still be checked once the level has
 * closed: after a win, a skip or an early skip it must be showing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/async/Task.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/001-100/Level20/Level20.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/SkipLevelPanelController.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/MenuButton.h"
#include "game/shell/UI/MenuButtonController.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/SkipOnLevelStart.h"

namespace {

using Plumwick::GameServices;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::Alpha;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::SkipOnLevelStart;

constexpr int LEVEL_ID = 20;
// The question's texts load, the copy is placed a frame later and the real button goes 0.2 s on.
constexpr double SETTLE_SECONDS = 1.0;
// Screen pixels.
constexpr float SAME_PLACE = 2.0f;

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more at the end, so one met by the last frame still counts. Running out of frames returns false
// and leaves it to the caller to fail.
bool StepUntil(LevelHarness& harness, const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        harness.Frames(1);
    }
    return done();
}

// A task that does not finish in time is a non-fatal failure: the test carries on and reports what
// follows as well.
void AwaitDone(LevelHarness& harness, const Engine::Task<>& task) {
    EXPECT_TRUE(StepUntil(harness, [&] { return task.IsCompleted(); }));
}

// The shell's own menu button, the one the level hides.
::MenuButton& RealMenuButton(LevelHarness& harness) {
    const Engine::Task<Plumwick::GameplayLayoutController*> layout =
        GameServices::Instance()->UIManager()->GameplayLayoutController();
    StepUntil(harness, [&] { return layout.IsCompleted(); });
    ::MenuButton* button = layout.Result()->MenuButtonController()->MenuButton();
    // The function returns a reference, so it has no null to hand back, and gtest's ASSERT macros
    // work only in functions returning void. The exception ends the test as failed instead.
    if (button == nullptr) {
        throw std::logic_error("no menu button");
    }
    return *button;
}

// The parameter is the language code that the level is opened in.
class Level20Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level20Test, TheMenuButtonsCopyDraggedIntoTheHoleSinksAndWinsAndTheRealButtonComesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    ::MenuButton& real = RealMenuButton(harness);
    // Measured before the settle time, during which the level moves its copy here and hides the
    // button.
    const glm::vec2 realAt = harness.ScreenPointOf(real.GetSceneObject());
    harness.RunFor(SETTLE_SECONDS);

    Engine::SceneObject& copy = harness.Get("MenuButtonCopy");
    EXPECT_LT(glm::distance(harness.ScreenPointOf(copy), realAt), SAME_PLACE)
        << "the copy stands on the button";
    EXPECT_FALSE(real.GetSceneObject().ActiveSelf()) << "the real button is hidden";
    Engine::SceneObject& hole = harness.Get("Hole");
    ASSERT_TRUE(hole.ActiveInHierarchy()) << "the hole is laid over the question's word";

    harness.Drag("MenuButtonCopy", harness.ScreenPointOf(hole));
    // The move ends 0.2 s after the drop and the fade 1 s later, at 1.2 s. At 0.8 s the copy has
    // therefore reached half scale while the level is still unfinished.
    harness.RunFor(0.8);
    EXPECT_NEAR(copy.GetTransform().LocalScale().x, 0.5f, 0.01f) << "it sinks into the hole";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the win waits for the fade";
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
    // The finish status arrives before the level has closed, and the button comes back with the
    // closing, so both checks below need this time.
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.LevelOpen());
    EXPECT_TRUE(real.GetSceneObject().ActiveSelf()) << "the closed level gave the button back";
}

// A drawn box in screen pixels.
struct ScreenBox {
    glm::vec2 centre;
    glm::vec2 size;
};

ScreenBox BoxOfRect(const Engine::Transform& transform) {
    // Corners 0 and 2 lie on a diagonal, so half their sum is the centre and their difference the
    // size. For example, (10, 40) and (150, 180) give centre (80, 110) and size 140 by 140.
    const auto corners = transform.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
    // The layout is a screen-overlay canvas: its world is the screen.
    return {glm::vec2(corners[0] + corners[2]) * 0.5f, glm::abs(glm::vec2(corners[2] - corners[0]))};
}

// A sprite lives in world units, so the two extreme corners of its bounds go through the main
// camera to become pixels comparable with BoxOfRect. Taking the absolute difference keeps the size
// positive whichever way the screen's axes run.
ScreenBox BoxOfSprite(const Engine::SceneObject& object) {
    const Engine::Bounds bounds = object.GetComponent<Engine::SpriteRenderer>()->GetBounds();
    const Engine::Camera& camera = *Engine::Camera::Main();
    const glm::vec2 low(camera.WorldToScreenPoint(bounds.Min()));
    const glm::vec2 high(camera.WorldToScreenPoint(bounds.Max()));
    return {(low + high) * 0.5f, glm::abs(high - low)};
}

// The copy gives nothing away: plate and bars of the real button's shown face, at its sizes and in
// its colours; and the hole is the button's round shape, not the shape of the language's word.
TEST_P(Level20Test, TheCopyIsDrawnAsTheRealButtonAndTheHoleHasItsShape) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    ::MenuButton& real = RealMenuButton(harness);
    harness.RunFor(SETTLE_SECONDS);

    // The button is already hidden by now, so this reads the face's own active flag, not whether
    // the face can be seen. It also stops the test before a missing face is dereferenced.
    ASSERT_TRUE(real.darkTheme && real.darkTheme->ActiveSelf())
        << "a level without a theme shows the dark face";
    const Engine::Transform& face = real.darkTheme->GetTransform();
    const ScreenBox realPlate = BoxOfRect(face);
    Engine::SceneObject& copy = harness.Get("MenuButtonCopy");
    const ScreenBox copyPlate = BoxOfSprite(copy);
    EXPECT_NEAR(copyPlate.size.x, realPlate.size.x, 1.0f);
    EXPECT_NEAR(copyPlate.size.y, realPlate.size.y, 1.0f);
    ExpectColorNear(copy.GetComponent<Engine::SpriteRenderer>()->GetColor(),
                    face.GetSceneObject().GetComponent<Engine::Image>()->GetColor(), 1e-4f, "plate",
                    Alpha::Compared);

    // Must stop the test on a mismatch: the loop counts the real face's children and uses the same
    // index on the copy. Bars are paired by that index, so the copy has to create its bars in the
    // real face's order.
    ASSERT_EQ(copy.GetTransform().ChildCount(), face.ChildCount()) << "as many bars";
    for (int i = 0; i < face.ChildCount(); ++i) {
        const Engine::Transform& realBar = face.GetChild(i);
        SCOPED_TRACE(realBar.GetSceneObject().Name());
        Engine::SceneObject& copyBar = copy.GetTransform().GetChild(i).GetSceneObject();
        const ScreenBox a = BoxOfRect(realBar);
        const ScreenBox b = BoxOfSprite(copyBar);
        EXPECT_NEAR(b.size.x, a.size.x, 1.0f);
        EXPECT_NEAR(b.size.y, a.size.y, 1.0f);
        // Each bar is measured from the centre of its own plate, so the pixel or two by which the
        // copy may stand off the button does not count against the bars.
        EXPECT_NEAR(b.centre.y - copyPlate.centre.y, a.centre.y - realPlate.centre.y, 1.0f);
        EXPECT_NEAR(b.centre.x - copyPlate.centre.x, a.centre.x - realPlate.centre.x, 1.0f);
        ExpectColorNear(copyBar.GetComponent<Engine::SpriteRenderer>()->GetColor(),
                        realBar.GetSceneObject().GetComponent<Engine::Image>()->GetColor(), 1e-4f, "bar",
                        Alpha::Compared);
    }

    // The hole is built at 0.56 of the copy's diameter. For a button 140 pixels across that is
    // about 78, between the 70 of the sunken copy and the full 140.
    const ScreenBox hole = BoxOfSprite(harness.Get("Hole"));
    EXPECT_NEAR(hole.size.x, hole.size.y, 1.0f) << "round, whatever the word";
    EXPECT_GT(hole.size.x, 0.5f * realPlate.size.x) << "the copy, sunk to half its size, fits in";
    EXPECT_LT(hole.size.x, realPlate.size.x);
}

// Runs both parameterised tests in each language. The hole is laid over a word of the translated
// question, so its place depends on the language while its shape must not.
INSTANTIATE_TEST_SUITE_P(Languages, Level20Test, ::testing::Values("en", "de", "ar", "ja"));

// A plain TEST may share the suite name, because the parameterised runs are registered under the
// Languages/ prefix.
TEST(Level20Test, ACopyReleasedAwayFromTheHoleGlidesBackAndTheSquaresOnlyBounce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // The extra time is for the squares, which are built at scale zero with clear faces and have
    // to be brought in before one can be dropped on or tapped.
    harness.RunFor(SETTLE_SECONDS + 1.5);
    Engine::SceneObject& copy = harness.Get("MenuButtonCopy");
    // Home is where the level put the copy after matching it to the real button, not the position
    // the scene builder gave it.
    const glm::vec3 placed = copy.GetTransform().Position();

    // The square has a collider too, so this drop lands on something, only not on the hole.
    harness.Drag("MenuButtonCopy", harness.ScreenPointOf(harness.Get("Square2Face")));
    harness.RunFor(1.0);
    EXPECT_LT(glm::distance(copy.GetTransform().Position(), placed), 0.01f) << "back where it was placed";

    Engine::SceneObject& face = harness.Get("Square2Face");
    harness.Tap("Square2Face");
    // Halfway through the bounce's first leg, which takes 0.1 s; by 0.2 s the face is back at
    // rest. Its scale goes from 1.1 to a peak of 1.298, and the check asks for more than 1.05
    // times the untapped neighbour's 1.1, which is 1.155.
    harness.RunFor(0.05);
    EXPECT_GT(face.GetTransform().LocalScale().x,
              1.05f * harness.Get("Square1Face").GetTransform().LocalScale().x)
        << "a tapped square bounces";
    for (int i = 0; i < 5; ++i) {
        harness.Tap("Square1Face");
        harness.Tap("Square3Face");
    }
    // An empty status after two more seconds means that neither the taps nor the missed drop
    // started a win.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
    // Exact equality is meant: the copy is built at scale 1, and only sinking into the hole may
    // change that.
    EXPECT_EQ(copy.GetTransform().LocalScale().x, 1.0f);
}

// Once Win runs, the shell's task overlay takes the input; until then the solved level still plays.
TEST(Level20Test, TheCopySinksBesideTheHolesMiddleAndTheSquaresStillBounceWhileItFades) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = Engine::FindObjectOfType<Plumwick::Levels::Level20>();
    ASSERT_NE(level, nullptr);
    harness.RunFor(SETTLE_SECONDS + 1.5);
    Engine::SceneObject& copy = harness.Get("MenuButtonCopy");
    Engine::SceneObject& hole = harness.Get("Hole");

    harness.Drag("MenuButtonCopy", harness.ScreenPointOf(hole));
    // The move takes 0.2 s; the fade 1 s more.
    harness.RunFor(0.4);
    ASSERT_FALSE(level->IsOver());
    // The resting place is a little right of and below the hole's centre, in world units, so a
    // copy centred exactly on the hole would fail here.
    const glm::vec3 offset = copy.GetTransform().Position() - hole.GetTransform().Position();
    EXPECT_NEAR(offset.x, 0.1f, 0.005f);
    EXPECT_NEAR(offset.y, -0.05f, 0.005f);
    EXPECT_FALSE(copy.GetComponent<Plumwick::Tools::Dragger>()->isActive) << "the sinking copy stays put";

    // About 0.4 s after the drop the fade still has some 0.8 s to run, so the tap and the check
    // after it both come before the win.
    harness.Tap("Square2Face");
    harness.RunFor(0.05);
    EXPECT_GT(harness.Get("Square2Face").GetTransform().LocalScale().x,
              1.05f * harness.Get("Square1Face").GetTransform().LocalScale().x)
        << "a square tapped on the solved level bounces";
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

TEST(Level20Test, ASkipThroughTheSkipPanelGivesTheRealMenuButtonBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    ::MenuButton& real = RealMenuButton(harness);
    harness.RunFor(SETTLE_SECONDS);
    // Without this the last check would prove nothing, since a button that was never hidden would
    // pass it too.
    ASSERT_FALSE(real.GetSceneObject().ActiveSelf());

    // The skip is paid for in coins, so the balance is raised first. Pressing the button only
    // opens the panel; the click on the panel confirms the skip.
    AwaitDone(harness, GameServices::Instance()->DataManager()->SetCoinCountAsync(10000));
    ::SkipLevelPanelController& panel = *::SkipLevelPanelController::Instance();
    AwaitDone(harness, panel.SkipLevelButtonPressedAsync());
    ASSERT_TRUE(panel.IsOpen()) << "an unplayed level asks for the price";
    panel.SkipLevelButtonClicked();
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Skip);
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.LevelOpen());
    EXPECT_TRUE(real.GetSceneObject().ActiveSelf());
}

TEST(Level20Test, ALevelClosedBeforeTheRealButtonIsHiddenNeverHidesIt) {
    // The level is skipped the moment the flow has opened it: the copy is placed by then and the
    // real button still waits for its hiding.
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, "en");
    // Attached to the options before the harness is built from them, so that it is in place when
    // the level starts.
    const SkipOnLevelStart skip(options);
    LevelHarness harness(options);
    ASSERT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Skip);
    // Outlasts the 0.2 s delay before the real button is hidden, so a hiding still pending when
    // the level closed would have taken effect by the check.
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.LevelOpen());
    EXPECT_TRUE(RealMenuButton(harness).GetSceneObject().ActiveSelf());
}

}  // namespace
