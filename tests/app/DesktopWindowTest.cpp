// The window front-end end to end: a real X server (Xvfb, started here), the plumwick program in a
// window, and the pixels of its screenshot.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "app/DesktopWindow.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "game/shell/Events/GameplayEvents.h"
#include "game/shell/Events/LevelSkippedEvent.h"
#include "game/shell/Events/LevelStartedEvent.h"
#include "game/shell/Events/LevelUnloadedEvent.h"
#include "game/shell/Events/LevelWinEvent.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

extern char** environ;

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUMWICK_WINDOW_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLUMWICK_WINDOW_TEST_SANITIZED 1
#endif

#ifdef PLUMWICK_WINDOW_TEST_SANITIZED
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

const std::filesystem::path XVFB = "/usr/bin/Xvfb";
constexpr auto GENEROUS = std::chrono::seconds(60);

// The game program of this build: the tests run from <build>/tests, the game is <build>/app/plumwick.
std::filesystem::path PlumwickPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "plumwick";
}

// Starts `program` with the environment changed by `env` (an empty value removes the variable);
// stderr to `stderrFile` when given.
pid_t Spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
            const std::optional<std::filesystem::path>& stderrFile = std::nullopt,
            posix_spawn_file_actions_t* extraActions = nullptr) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos) {
            merged[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& [name, value] : env) {
        if (value.empty()) {
            merged.erase(name);
        } else {
            merged[name] = value;
        }
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : merged) {
        envText.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (auto& entry : envText) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> argText = args;
    std::vector<char*> argv;
    for (auto& arg : argText) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t ownActions;
    posix_spawn_file_actions_t* actions = extraActions;
    if (actions == nullptr) {
        posix_spawn_file_actions_init(&ownActions);
        actions = &ownActions;
    }
    if (stderrFile) {
        posix_spawn_file_actions_addopen(actions, STDERR_FILENO, stderrFile->c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    if (actions == &ownActions) {
        posix_spawn_file_actions_destroy(&ownActions);
    }
    return pid;
}

// Waits for the child up to the timeout; kills it when it overstays. Its exit code, or -1.
int WaitFor(pid_t pid, std::chrono::seconds timeout) {
    auto status = std::async(std::launch::async, [pid] {
        int raw = 0;
        return waitpid(pid, &raw, 0) == pid ? raw : -1;
    });
    if (status.wait_for(timeout) != std::future_status::ready) {
        kill(pid, SIGKILL);
        ADD_FAILURE() << "the program did not finish in time";
    }
    const int raw = status.get();
    return raw >= 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Xvfb on a display number it picks itself among the free ones (it writes the number when it is
// ready to take clients); stopped when this goes out of scope, whatever the test did.
class VirtualDisplay final {
public:
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        _pid = Spawn({XVFB.string(), "-displayfd", std::to_string(ready[1]), "-nolisten", "tcp", "-screen",
                      "0", "1280x1024x24"},
                     {}, std::nullopt, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        pollfd poller{ready[0], POLLIN, 0};
        const auto deadline = std::chrono::steady_clock::now() + GENEROUS;
        while (_pid > 0 && number.find('\n') == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            if (poll(&poller, 1, 1000) <= 0) {
                continue;
            }
            char buffer[16];
            const ssize_t n = read(ready[0], buffer, sizeof(buffer));
            if (n <= 0) {
                break;  // Xvfb quit without a display
            }
            number.append(buffer, static_cast<size_t>(n));
        }
        close(ready[0]);
        if (number.find('\n') != std::string::npos) {
            _display = ":" + number.substr(0, number.find('\n'));
        }
    }
    ~VirtualDisplay() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            int status = 0;
            waitpid(_pid, &status, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when the server did not come up.
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Picture LoadPicture(const std::filesystem::path& file) {
    Picture loaded(IMG_Load(file.c_str()));
    if (loaded == nullptr) {
        return nullptr;
    }
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

SDL_Color PixelAt(const SDL_Surface& picture, int x, int y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(const SDL_Color& actual, const SDL_Color& expected, int tolerance = 12) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ") expected ("
           << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
}

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(PlumwickPath())) {
            GTEST_FAIL() << "build the plumwick program first: " << PlumwickPath();
        }
    }
    // The window needs the display only; sound and device hardware stay out of it.
    std::map<std::string, std::string> WindowEnvironment(const std::string& display) const {
        return {{"DISPLAY", display},
                {"SDL_VIDEODRIVER", ""},
                {"WAYLAND_DISPLAY", ""},
                {"XDG_RUNTIME_DIR", ""},
                {"SDL_AUDIODRIVER", "dummy"}};
    }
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
    VirtualDisplay display;
    ASSERT_FALSE(display.Display().empty()) << "Xvfb did not start";
    const auto shot = folder.Path() / "window.png";
    const auto data = folder.Path() / "data";
    const pid_t game = Spawn({PlumwickPath().string(), "--data-dir", data.string(), "--seconds", "6",
                              "--screenshot", shot.string()},
                             WindowEnvironment(display.Display()), folder.Path() / "stderr.txt");
    ASSERT_GT(game, 0);
    ASSERT_EQ(WaitFor(game, GENEROUS), 0) << Plumwick::Testing::ReadBytes(folder.Path() / "stderr.txt");

    const Picture picture = LoadPicture(shot);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    // The default window is exactly 9:16, so the game area is the whole window.
    ASSERT_EQ(picture->w, 540);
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
    const pid_t game =
        Spawn({PlumwickPath().string(), "--data-dir", (folder.Path() / "data").string(), "--seconds", "1"},
              WindowEnvironment(""), folder.Path() / "stderr.txt");
    ASSERT_GT(game, 0);
    EXPECT_EQ(WaitFor(game, GENEROUS), 1);
    EXPECT_NE(Plumwick::Testing::ReadBytes(folder.Path() / "stderr.txt").find("cannot open the window"),
              std::string::npos);
}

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
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        return event;
    }
    void RightClick() {
        window.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
        window.HandleEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    }

    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::App::DesktopWindow window;
};

TEST_F(DesktopWindowEvents, KeysReachTheGameAndEscapeIsTheBackKey) {
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_w));
    engine.Frame();
    EXPECT_TRUE(Engine::Input::BackKeyDown());
    EXPECT_TRUE(Engine::Input::GetKey(Engine::KeyCode::W));

    // A held key's repeats are no new presses.
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_w, 1));
    engine.Frame();
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::W));
    window.HandleEvent(Key(SDL_KEYUP, SDLK_w));
    engine.Frame();
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::KeyCode::W));
}

TEST_F(DesktopWindowEvents, TypedTextReachesTheInputString) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, "h\xc3\xa9", sizeof(event.text.text));
    window.HandleEvent(event);
    engine.Frame();
    EXPECT_EQ(Engine::Input::InputString(), "h\xc3\xa9");
}

TEST_F(DesktopWindowEvents, F1CallsTheDrawerAndClosingQuits) {
    int drawerCalls = 0;
    window.SetDrawerKeyHandler([&] { ++drawerCalls; });
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F1));
    window.HandleEvent(Key(SDL_KEYUP, SDLK_F1));
    EXPECT_EQ(drawerCalls, 1);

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
    window.HandleEvent(right);
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    window.HandleEvent(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: the turn is reported reversed
    window.HandleEvent(wheel);
    engine.Frame();
    EXPECT_EQ(Engine::Input::MouseScrollDelta(), glm::vec2(0.0f, -Plumwick::App::MouseFingers::WHEEL_NOTCH));
}

TEST_F(DesktopWindowEvents, EitherControlKeyMakesTheSecondFinger) {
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
    window.HandleEvent(Button(SDL_MOUSEBUTTONDOWN));
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
}

TEST_F(DesktopWindowEvents, PinsPlacedWithShiftHeldLandWhenItIsLetGo) {
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_RSHIFT));
    RightClick();
    engine.Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0) << "armed, not down";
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
    const std::vector<std::function<void()>> closings{
        [] { GameplayEvents::Raise(Gameplay::LevelWinEvent(0)); },
        [] { GameplayEvents::Raise(Gameplay::LevelSkippedEvent(3)); },
        [] { GameplayEvents::Raise(Gameplay::LevelUnloadedEvent{}); },
        [] { GameplayEvents::Raise(Gameplay::LevelStartedEvent(4)); },
    };
    window.LiftPinsWhenLevelsClose();
    for (size_t i = 0; i < closings.size(); ++i) {
        SCOPED_TRACE(i);
        RightClick();
        engine.Frame();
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
    window.SetShortcutHandler([&](Engine::KeyCode key) { shortcuts.push_back(key); });
    window.SetDrawerKeyHandler([&] { ++drawerCalls; });
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F5));
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F5, 1));  // a repeat is no new press
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F1));
    engine.Frame();
    EXPECT_EQ(shortcuts, std::vector<Engine::KeyCode>{Engine::KeyCode::F5});
    EXPECT_EQ(drawerCalls, 1);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::F5));
}

}  // namespace
