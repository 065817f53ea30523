// The window front-end end to end: a real X server (Xvfb, started here), the plumwick program in a
// window, and the pixels of its screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "app/DesktopWindow.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelSkippedEvent.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/Events/LevelWinEvent.h"
#include "tests/app/WindowProcess.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Plumwick::Testing::GENEROUS;
using Plumwick::Testing::PlumwickPath;
using Plumwick::Testing::Spawn;
using Plumwick::Testing::VirtualDisplay;
using Plumwick::Testing::WaitFor;
using Plumwick::Testing::XVFB;

// A constexpr tested with a plain if, so the bodies of the skipped tests still compile in
// sanitizer builds.
constexpr bool SANITIZED = Plumwick::Testing::WINDOW_TEST_SANITIZED;

// Lets unique_ptr own an SDL surface. The pointer calls the deleter for a non-null surface only,
// so an empty Picture is fine to destroy.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loads an image and converts it to four bytes per pixel in the memory order R, G, B, A, which
// PixelAt relies on whatever format the file had. The surface first loaded is freed on return. The
// result is null when either the load or the conversion fails, so callers check it before reading
// pixels.
Picture LoadPicture(const std::filesystem::path& file) {
    Picture loaded(IMG_Load(file.c_str()));
    if (loaded == nullptr) {
        return nullptr;
    }
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Expects a picture from LoadPicture and a point inside it, as nothing here checks the format or
// the bounds. Rows are stepped by pitch, in bytes, because SDL may pad them: pixel (4, 955) starts
// at 955 * pitch + 16.
SDL_Color PixelAt(const SDL_Surface& picture, int x, int y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(const SDL_Color& actual, const SDL_Color& expected, int tolerance = 12) {
    // The channels widen to int before the subtraction, so a darker pixel gives a negative
    // difference instead of wrapping: 240 against 249 is -9 and passes, 236 against 249 is -13 and
    // fails. Alpha is not compared.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    // The int() casts matter because a Uint8 would be streamed as a character.
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ") expected ("
           << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
}

class DesktopWindowTest : public ::testing::Test {
protected:
    // Runs before each test body. The fatal failure keeps the body from running, so a program that
    // was not built is a failure even where the test itself would have been skipped.
    void SetUp() override {
        if (!std::filesystem::exists(PlumwickPath())) {
            GTEST_FAIL() << "build the plumwick program first: " << PlumwickPath();
        }
    }
    static std::map<std::string, std::string> WindowEnvironment(const std::string& display) {
        return Plumwick::Testing::WindowEnvironment(display);
    }
    // GoogleTest builds a new fixture for each test, so no test sees the data folder, screenshot
    // or error output of another.
    Plumwick::Testing::TemporaryFolder folder;
};

// Until level 1 is won, every start ends in level 1, opened through the level flow.
TEST_F(DesktopWindowTest, ScreenshotOfTheWindowShowsTheFirstLevelAfterTheStartUp) {
    if (SANITIZED) {
        GTEST_SKIP() << "X11 and its drivers are not built with the sanitizers";
    }
    if (!std::filesystem::exists(XVFB)) {
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    }
    // Stays in scope until the end of the test, so the server is there for as long as the program
    // runs.
    VirtualDisplay display;
    ASSERT_FALSE(display.Display().empty()) << "Xvfb did not start";
    const auto shot = folder.Path() / "window.png";
    const auto data = folder.Path() / "data";
    // The run is limited to 6 seconds so that it ends by itself; --screenshot is refused without
    // such a limit, as a later test checks.
    const pid_t game = Spawn({PlumwickPath().string(), "--data-dir", data.string(), "--seconds", "6",
                              "--screenshot", shot.string()},
                             WindowEnvironment(display.Display()), folder.Path() / "stderr.txt");
    ASSERT_GT(game, 0);
    // The picture comes from another process, so its exit has to be awaited before the file is
    // opened. On failure the message carries what the program wrote to stderr.
    ASSERT_EQ(WaitFor(game, GENEROUS), 0) << Plumwick::Testing::ReadBytes(folder.Path() / "stderr.txt");

    const Picture picture = LoadPicture(shot);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    // The default window is exactly 9:16, so the game area is the whole window.
    ASSERT_EQ(picture->w, 540);
    // Asserted rather than expected, because the pixel read below has no bounds check: row 955
    // exists only in a picture at least 956 rows high.
    ASSERT_EQ(picture->h, 960);
    // The splash has faded out over the level's paper.
    EXPECT_TRUE(Near(PixelAt(*picture, 4, 955), {249, 246, 238, 255})) << "the level's background";
    // The start-up ran to its end and stored the player's records.
    EXPECT_TRUE(std::filesystem::exists(data / "SettingsSaveData.sav"));
    EXPECT_TRUE(std::filesystem::exists(data / "WalletSaveData.sav"));
}

TEST_F(DesktopWindowTest, WithoutADisplayTheWindowRunFailsWithAClearError) {
    if (SANITIZED) {
        GTEST_SKIP() << "X11 and its drivers are not built with the sanitizers";
    }
    // No virtual display is started here, and the environment is built from an empty display name.
    // The run must end with exit code 1, which keeps a failed start apart from the 2 of a usage
    // error.
    const pid_t game =
        Spawn({PlumwickPath().string(), "--data-dir", (folder.Path() / "data").string(), "--seconds", "1"},
              WindowEnvironment(""), folder.Path() / "stderr.txt");
    ASSERT_GT(game, 0);
    EXPECT_EQ(WaitFor(game, GENEROUS), 1);
    EXPECT_NE(Plumwick::Testing::ReadBytes(folder.Path() / "stderr.txt").find("cannot open the window"),
              std::string::npos);
}

// Needs neither Xvfb nor the sanitizer skip, because the arguments are expected to be refused with
// exit code 2. The message must name the missing option and print the usage as well.
TEST_F(DesktopWindowTest, ScreenshotWithoutSecondsIsAUsageError) {
    const pid_t game = Spawn({PlumwickPath().string(), "--screenshot", (folder.Path() / "x.png").string()},
                             {}, folder.Path() / "stderr.txt");
    ASSERT_GT(game, 0);
    EXPECT_EQ(WaitFor(game, GENEROUS), 2);
    const std::string err = Plumwick::Testing::ReadBytes(folder.Path() / "stderr.txt");
    EXPECT_NE(err.find("--screenshot needs --seconds"), std::string::npos) << err;
    EXPECT_NE(err.find("usage: plumwick"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.png"));
}

// SDL's events as the window hands them on, without opening it: the game area is then one pixel.
class DesktopWindowEvents : public ::testing::Test {
protected:
    // The braces zero the whole event, so the key is known by its keysym alone: scancode,
    // modifiers and the pressed state stay 0. Code in the window that began to read one of those
    // would need it filled in here.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }
    // The position is left at (0, 0), so all presses made with this helper land on the same point.
    // The pin tests build on that.
    static SDL_Event Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        return event;
    }
    // A full click, press and release, for the tests in which a pin has to outlast the button.
    void RightClick() {
        window.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
        window.HandleEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    }

    // Members are built in order and destroyed in reverse, so the engine is up before the window
    // exists and is still there when the window goes.
    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::App::DesktopWindow window;
};

TEST_F(DesktopWindowEvents, KeysReachTheGameAndEscapeIsTheBackKey) {
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_w));
    // Events are handed over first, then a frame runs, and only then is the input queried. The
    // tests of keys, text and touches below keep to this order.
    engine.Frame();
    EXPECT_TRUE(Engine::Input::BackKeyDown());
    EXPECT_TRUE(Engine::Input::GetKey(Engine::KeyCode::W));

    // A held key's repeats are no new presses.
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_w, 1));
    // The new-press flag belongs to the frame of the press. If the repeat counted as a press,
    // GetKeyDown would be true again in this second frame.
    engine.Frame();
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::W));
    window.HandleEvent(Key(SDL_KEYUP, SDLK_w));
    engine.Frame();
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::KeyCode::W));
}

TEST_F(DesktopWindowEvents, TypedTextReachesTheInputString) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Three bytes of UTF-8, a one-byte letter and a two-byte one, so the test notices text that is
    // cut or converted byte by byte. SDL_strlcpy keeps the copy within the event's fixed buffer
    // and ends it with a zero.
    SDL_strlcpy(event.text.text, "h\xc3\xa9", sizeof(event.text.text));
    window.HandleEvent(event);
    engine.Frame();
    EXPECT_EQ(Engine::Input::InputString(), "h\xc3\xa9");
}

TEST_F(DesktopWindowEvents, F1CallsTheDrawerAndClosingQuits) {
    int drawerCalls = 0;
    // The handler refers to a local counter, so it may be called only while this body runs. No
    // frame is stepped before the count is read: the call has to come from within HandleEvent, and
    // the key's release must not add a second one.
    window.SetDrawerKeyHandler([&] { ++drawerCalls; });
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F1));
    window.HandleEvent(Key(SDL_KEYUP, SDLK_F1));
    EXPECT_EQ(drawerCalls, 1);

    // Checked before the event too, so that a request already standing could not make the last
    // expectation pass.
    EXPECT_FALSE(Engine::Application::QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window.HandleEvent(quit);
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(DesktopWindowEvents, RightClickPinsAFingerAndTheWheelScrolls) {
    SDL_Event right = Button(SDL_MOUSEBUTTONDOWN);
    right.button.button = SDL_BUTTON_RIGHT;
    window.HandleEvent(right);
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
    // The same press at the same point, now on top of the pin, lifts it instead of placing
    // another.
    window.HandleEvent(right);
    // Two frames pass before the count is read, which leaves room for a frame in which the finger
    // is still reported as ending. The other lifts below are given two frames for the same reason.
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    window.HandleEvent(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the fractional amount is set and the whole-step y stays 0, so a window reading y would
    // report no scrolling. With the direction flipped, 1.0 becomes -1.0 and is then scaled by
    // WHEEL_NOTCH.
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: the turn is reported reversed
    window.HandleEvent(wheel);
    engine.Frame();
    EXPECT_EQ(Engine::Input::MouseScrollDelta(), glm::vec2(0.0f, -Plumwick::App::MouseFingers::WHEEL_NOTCH));
}

TEST_F(DesktopWindowEvents, EitherControlKeyMakesTheSecondFinger) {
    // The right key is used here and the left one further down, so both are covered.
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_RCTRL));
    window.HandleEvent(Button(SDL_MOUSEBUTTONDOWN));
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 2);
    // Letting go of Ctrl lifts the second finger; the first stays.
    window.HandleEvent(Key(SDL_KEYUP, SDLK_RCTRL));
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
    window.HandleEvent(Button(SDL_MOUSEBUTTONUP));
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);

    // The window losing focus forgets a Ctrl whose release went elsewhere.
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_LCTRL));
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window.HandleEvent(lost);
    // No key-up for Ctrl was sent. Had the focus loss not cleared it, this press would make two
    // fingers as above.
    window.HandleEvent(Button(SDL_MOUSEBUTTONDOWN));
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
}

TEST_F(DesktopWindowEvents, PinsPlacedWithShiftHeldLandWhenItIsLetGo) {
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_RSHIFT));
    RightClick();
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0) << "armed, not down";
    // Letting go of Shift has two meanings, told apart by what happened while it was held: here a
    // pin was placed, so it lands; with nothing placed, as below, the pins are lifted.
    window.HandleEvent(Key(SDL_KEYUP, SDLK_RSHIFT));
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
    // Shift pressed and let go alone lifts every pin.
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_LSHIFT));
    window.HandleEvent(Key(SDL_KEYUP, SDLK_LSHIFT));
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
    EXPECT_TRUE(window.Fingers().Pins().empty());
}

TEST_F(DesktopWindowEvents, PinsLiftWhenTheirLevelCloses) {
    using namespace Plumwick::GameEvents;
    // Wrapped in std::function so that events of different types can go through one loop. A
    // level's start is among them, as it too ends whatever level was open.
    const std::vector<std::function<void()>> closings{
        [] { GameplayEvents::Raise(Gameplay::LevelWinEvent(0)); },
        [] { GameplayEvents::Raise(Gameplay::LevelSkippedEvent(3)); },
        [] { GameplayEvents::Raise(Gameplay::LevelUnloadedEvent{}); },
        [] { GameplayEvents::Raise(Gameplay::LevelStartedEvent(4)); },
    };
    // Called once ahead of the loop, so the one call has to serve each of the closings in turn.
    window.LiftPinsWhenLevelsClose();
    for (size_t i = 0; i < closings.size(); ++i) {
        SCOPED_TRACE(i);
        RightClick();
        engine.Frame();
        // Proves that there is a pin to lift, without which the zero below would mean nothing. It
        // also catches a pin left from the pass before, since the click would then have lifted
        // that one.
        ASSERT_EQ(Engine::Input::TouchCount(), 1);
        closings[i]();
        engine.Frame();
        engine.Frame();
        EXPECT_EQ(Engine::Input::TouchCount(), 0);
        EXPECT_TRUE(window.Fingers().Pins().empty());
    }
}

TEST_F(DesktopWindowEvents, FunctionKeysReachTheShortcutsAndTheGame) {
    std::vector<Engine::KeyCode> shortcuts;
    int drawerCalls = 0;
    // F5 must arrive at this handler and at the game's input, while F1 goes to the drawer's
    // handler and must not show up in this list.
    window.SetShortcutHandler([&](Engine::KeyCode key) { shortcuts.push_back(key); });
    window.SetDrawerKeyHandler([&] { ++drawerCalls; });
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F5));
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F5, 1));  // a repeat is no new press
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F1));
    engine.Frame();
    // Exactly one entry: a counted repeat would give F5 twice, and a forwarded F1 would follow it.
    EXPECT_EQ(shortcuts, std::vector<Engine::KeyCode>{Engine::KeyCode::F5});
    EXPECT_EQ(drawerCalls, 1);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::F5));
}

}  // namespace
