// The game played in a real window by X input, as a desktop player plays it: Xvfb (started here,
// its screen kept in a file the test reads), the plumwick program, and xdotool's mouse and keys. A
// play is rehearsed in process first (DesktopPlayer), which finds where everything is and keeps the
// steps; the window then gets the same steps at the same places. The game in a window runs on the
// wall clock, so the steps are paced in wall time, and every check waits, within a generous bound,
// for what the screen or the game's own logs show.
//
// Set PLUMWICK_WINDOW_SHOTS to a folder to keep a PNG of the window at each checked moment.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "core/UI/SnappingScrollRect.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/common/UI/ShellUi.h"
#include "game/levels/001-100/Level76/Level76.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/app/DesktopLevelPlays.h"
#include "tests/app/DesktopPlayer.h"
#include "tests/app/WindowProcess.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Testing::DesktopAction;
using Plumwick::Testing::DesktopPlayer;
using Plumwick::Testing::LevelHarness;
using Clock = std::chrono::steady_clock;

const std::filesystem::path XDOTOOL = "/usr/bin/xdotool";
// The screen is exactly the default window, which then fills it from the top left: window, screen
// and game area share their pixels.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// A hand's pace between two steps: a few frames of the game's sixty a second.
constexpr auto STEP_PAUSE = std::chrono::milliseconds(70);
constexpr auto POLL = std::chrono::milliseconds(50);

struct Rgb {
    int r = 0, g = 0, b = 0;
};

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// What Xvfb shows, read from its XWD screen file: 32-bit pixels in the server's byte order.
class ScreenPicture final {
public:
    static std::optional<ScreenPicture> Read(const std::filesystem::path& file) {
        const std::string bytes = Plumwick::Testing::ReadBytes(file);
        constexpr size_t HEADER_WORDS = 25;
        if (bytes.size() < HEADER_WORDS * 4) {
            return std::nullopt;
        }
        const auto word = [&](size_t index) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + index * 4;
            return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
        };
        ScreenPicture picture;
        picture._width = static_cast<int>(word(4));
        picture._height = static_cast<int>(word(5));
        const bool mostSignificantFirst = word(7) != 0;
        const uint32_t bitsPerPixel = word(11);
        const size_t bytesPerLine = word(12);
        const size_t offset = word(0) + size_t{word(19)} * 12;
        if (bitsPerPixel != 32 ||
            offset + bytesPerLine * static_cast<size_t>(picture._height) > bytes.size()) {
            return std::nullopt;
        }
        picture._rgb.resize(static_cast<size_t>(picture._width * picture._height) * 3);
        for (int y = 0; y < picture._height; ++y) {
            for (int x = 0; x < picture._width; ++x) {
                const auto* p =
                    reinterpret_cast<const unsigned char*>(bytes.data()) + offset + y * bytesPerLine + x * 4;
                unsigned char* out = &picture._rgb[static_cast<size_t>(y * picture._width + x) * 3];
                // 0x00RRGGBB in the server's byte order.
                out[0] = mostSignificantFirst ? p[1] : p[2];
                out[1] = mostSignificantFirst ? p[2] : p[1];
                out[2] = mostSignificantFirst ? p[3] : p[0];
            }
        }
        return picture;
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    // x from the left, y from the top.
    Rgb At(int x, int y) const {
        const unsigned char* p = &_rgb[static_cast<size_t>(y * _width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    bool operator==(const ScreenPicture&) const = default;

    bool SavePng(const std::filesystem::path& file) const {
        std::vector<unsigned char> copy = _rgb;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), _width, _height, 24,
                                                                  _width * 3, SDL_PIXELFORMAT_RGB24);
        const bool saved = surface != nullptr && IMG_SavePNG(surface, file.c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }

private:
    int _width = 0;
    int _height = 0;
    std::vector<unsigned char> _rgb;
};

// Where a share of the game area lies on the screen.
std::pair<int, int> Pixel(glm::vec2 share) {
    return {static_cast<int>(share.x * WIDTH), static_cast<int>(share.y * HEIGHT)};
}

// A game-screen point (from the bottom left) as a share of the area (from the top left).
glm::vec2 ShareOf(glm::vec2 screen) {
    return {screen.x / static_cast<float>(Engine::Screen::Width()),
            1.0f - screen.y / static_cast<float>(Engine::Screen::Height())};
}

class DesktopWindowPlay : public ::testing::Test {
protected:
    void SetUp() override {
        if (Plumwick::Testing::WINDOW_TEST_SANITIZED) {
            GTEST_SKIP() << "X11 and its drivers are not built with the sanitizers";
        }
        if (!std::filesystem::exists(Plumwick::Testing::XVFB)) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
        }
        if (!std::filesystem::exists(XDOTOOL)) {
            GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
        }
        std::filesystem::create_directories(screenFolder);
        display = std::make_unique<Plumwick::Testing::VirtualDisplay>(
            Plumwick::Testing::VirtualDisplay::Options{WIDTH, HEIGHT, screenFolder});
        if (display->Display().empty()) {
            GTEST_SKIP() << "Xvfb did not start";
        }
        ASSERT_TRUE(std::filesystem::exists(Plumwick::Testing::PlumwickPath()))
            << "build the plumwick program first";
    }

    void TearDown() override {
        if (game > 0) {
            kill(game, SIGTERM);
            Plumwick::Testing::WaitFor(game, Plumwick::Testing::GENEROUS);
        }
    }

    // The level's harness over the window's data folder, so the window starts with the same
    // remote configuration (no prompts, no offers over the level).
    LevelHarness::Options Rehearsal(int levelId) const {
        LevelHarness::Options options = LevelHarness::Level(levelId);
        options.dataDir = data;
        std::filesystem::create_directories(data);
        return options;
    }

    // After the rehearsal only its remote configuration stays in the data folder: the window's run
    // starts as a fresh install would.
    void KeepOnlyTheConfiguration() {
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().filename() != "remote-config.json") {
                std::filesystem::remove_all(entry.path());
            }
        }
    }

    // The game in the window at level number `levelNo` (in the English order a level's number is its
    // id); true once the splash has gone and the level has started.
    bool Launch(int levelNo) {
        KeepOnlyTheConfiguration();
        // The game logs to both streams; one file keeps them in order.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, Log().c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        game = Plumwick::Testing::Spawn({Plumwick::Testing::PlumwickPath().string(), "--data-dir",
                                         data.string(), "--level", std::to_string(levelNo)},
                                        Plumwick::Testing::WindowEnvironment(display->Display()),
                                        std::nullopt, &actions);
        posix_spawn_file_actions_destroy(&actions);
        if (game <= 0) {
            return false;
        }
        char level[16];
        std::snprintf(level, sizeof(level), "\"%04d\"", levelNo);
        const bool started = WaitUntil([&] {
            return Logged("Splash transition completed") &&
                   AnalyticsHas(
                       std::string("\"c_start_level\",\"parameters\":[{\"name\":\"level\",\"value\":") +
                       level);
        });
        WaitUntilStill();
        if (!started) {
            ADD_FAILURE()
                << "the level did not start in the window; its log:\n"
                << Plumwick::Testing::ReadBytes(Log()).substr(0, 4000) << "\nanalytics:\n"
                << (std::filesystem::exists(data / "logs" / "analytics.jsonl")
                        ? Plumwick::Testing::ReadBytes(data / "logs" / "analytics.jsonl").substr(0, 3000)
                        : std::string("none"));
        }
        return started;
    }

    std::filesystem::path Log() const { return folder.Path() / "game.log"; }
    bool Logged(const std::string& text) const {
        return Plumwick::Testing::ReadBytes(Log()).find(text) != std::string::npos;
    }
    bool AnalyticsHas(const std::string& text) const {
        const auto file = data / "logs" / "analytics.jsonl";
        return std::filesystem::exists(file) &&
               Plumwick::Testing::ReadBytes(file).find(text) != std::string::npos;
    }
    bool Won(int levelNo) const {
        char level[16];
        std::snprintf(level, sizeof(level), "\"%04d\"", levelNo);
        return AnalyticsHas(
            std::string("\"c_complete_level\",\"parameters\":[{\"name\":\"level\",\"value\":") + level);
    }

    template <class Condition>
    static bool WaitUntil(Condition done, std::chrono::seconds timeout = Plumwick::Testing::GENEROUS) {
        const auto deadline = Clock::now() + timeout;
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(POLL);
        }
        return true;
    }

    std::optional<ScreenPicture> Screen() const { return ScreenPicture::Read(screenFolder / "Xvfb_screen0"); }

    // Until the picture has not changed for a moment (animations over), or a few seconds at most: a
    // level that never rests is played on anyway.
    void WaitUntilStill() const {
        std::optional<ScreenPicture> last = Screen();
        auto stillSince = Clock::now();
        const auto deadline = Clock::now() + std::chrono::seconds(4);
        while (Clock::now() < deadline && Clock::now() - stillSince < std::chrono::milliseconds(400)) {
            std::this_thread::sleep_for(POLL);
            std::optional<ScreenPicture> now = Screen();
            if (!(now == last)) {
                last = std::move(now);
                stillSince = Clock::now();
            }
        }
    }

    void KeepShot(const std::string& name) const {
        const char* shots = std::getenv("PLUMWICK_WINDOW_SHOTS");
        if (shots == nullptr || *shots == '\0') {
            return;
        }
        if (const auto picture = Screen()) {
            picture->SavePng(std::filesystem::path(shots) / (name + ".png"));
        }
    }

    bool X(const std::vector<std::string>& args) const {
        std::vector<std::string> command{XDOTOOL.string()};
        command.insert(command.end(), args.begin(), args.end());
        const pid_t tool = Plumwick::Testing::Spawn(command, {{"DISPLAY", display->Display()}});
        return tool > 0 && Plumwick::Testing::WaitFor(tool, Plumwick::Testing::GENEROUS) == 0;
    }

    bool MoveTo(glm::vec2 share) const {
        const auto [x, y] = Pixel(share);
        return X({"mousemove", std::to_string(x), std::to_string(y)});
    }

    // One notch of a wheel: X's buttons 4 and 5 are the vertical wheel away from and toward the
    // player, 6 and 7 the horizontal one to the left and to the right.
    bool WheelNotch(glm::vec2 share, glm::vec2 notch) const {
        const char* button = notch.y > 0.0f ? "4" : notch.y < 0.0f ? "5" : notch.x < 0.0f ? "6" : "7";
        return MoveTo(share) && X({"click", button});
    }

    // The step as the window gets it from X.
    bool Replay(const DesktopAction& action) const {
        using Kind = DesktopAction::Kind;
        bool sent = true;
        switch (action.kind) {
            case Kind::ShiftDown:
                sent = X({"keydown", "Shift_L"});
                break;
            case Kind::ShiftUp:
                sent = X({"keyup", "Shift_L"});
                break;
            case Kind::CtrlDown:
                sent = X({"keydown", "Control_L"});
                break;
            case Kind::CtrlUp:
                sent = X({"keyup", "Control_L"});
                break;
            case Kind::RightClick:
                sent = MoveTo(action.at) && X({"click", "3"});
                break;
            case Kind::LeftDown:
                sent = MoveTo(action.at) && X({"mousedown", "1"});
                break;
            case Kind::LeftMove:
                sent = MoveTo(action.at);
                break;
            case Kind::LeftUp:
                sent = MoveTo(action.at) && X({"mouseup", "1"});
                break;
            case Kind::Wheel:
                for (int i = 0; i < static_cast<int>(std::abs(action.amount.y) + std::abs(action.amount.x));
                     ++i) {
                    sent = sent && WheelNotch(action.at, action.amount);
                }
                break;
            case Kind::Shortcut:
                sent = X({"key", "F" + std::to_string(static_cast<int>(action.key) -
                                                      static_cast<int>(Engine::KeyCode::F1) + 1)});
                break;
            case Kind::Wait:
                std::this_thread::sleep_for(std::chrono::duration<double>(action.amount.x));
                WaitUntilStill();
                break;
        }
        std::this_thread::sleep_for(STEP_PAUSE);
        return sent;
    }

    bool ReplayAll(const std::vector<DesktopAction>& actions) const {
        for (const DesktopAction& action : actions) {
            if (!Replay(action)) {
                return false;
            }
        }
        return true;
    }

    Plumwick::Testing::TemporaryFolder folder;
    std::filesystem::path data = folder.Path() / "data";
    std::filesystem::path screenFolder = folder.Path() / "screen";
    std::unique_ptr<Plumwick::Testing::VirtualDisplay> display;
    pid_t game = -1;
};

// The page of the level menu the dots show: the current page's dot is the big one.
int ShownPage(const ScreenPicture& picture, const std::vector<glm::vec2>& dots) {
    constexpr int HALF = 10;
    int best = -1;
    int bestCount = 0;
    for (size_t i = 0; i < dots.size(); ++i) {
        const auto [cx, cy] = Pixel(dots[i]);
        const Rgb card = picture.At(cx, cy - 2 * HALF);
        int count = 0;
        for (int y = cy - HALF; y <= cy + HALF; ++y) {
            for (int x = cx - HALF; x <= cx + HALF; ++x) {
                count += Near(picture.At(x, y), card, 40) ? 0 : 1;
            }
        }
        if (count > bestCount) {
            best = static_cast<int>(i);
            bestCount = count;
        }
    }
    return best;
}

struct PageTurn {
    glm::vec2 notch;
    int page;
};

// Toward the player or to the right: the next page; away or to the left: back.
const PageTurn PAGE_TURNS[] = {{{0.0f, -1.0f}, 1}, {{0.0f, -1.0f}, 2}, {{0.0f, 1.0f}, 1},
                               {{1.0f, 0.0f}, 2},  {{-1.0f, 0.0f}, 1}, {{-1.0f, 0.0f}, 0}};

TEST_F(DesktopWindowPlay, EitherWheelPagesTheLevelMenu) {
    std::vector<DesktopAction> opening;
    std::vector<glm::vec2> dots;
    glm::vec2 list{0.0f};
    {
        DesktopPlayer player(Rehearsal(76));
        player.LeftClick(player.ScreenPointOf("MenuButton"));
        player.Wait(1.0);
        player.LeftClick(player.ScreenPointOf("LevelMenuButton"));
        player.Wait(1.5);
        opening = player.Actions();
        const SnappingScrollRect* pager = Engine::FindObjectOfType<SnappingScrollRect>();
        ASSERT_NE(pager, nullptr) << "the level menu is open";
        ASSERT_EQ(pager->CurrentPageIndex(), 0);
        for (const auto& icon : pager->pageIcons) {
            dots.push_back(ShareOf(player.Harness().ScreenPointOf(icon->GetSceneObject())));
        }
        ASSERT_GE(dots.size(), 3u);
        const glm::vec2 at = player.Harness().ScreenPointOf(pager->GetSceneObject());
        list = ShareOf(at);
        // In process first: the same notches page the real menu.
        for (const PageTurn& turn : PAGE_TURNS) {
            player.Wheel(at, turn.notch);
            player.Wait(0.6);
            EXPECT_EQ(pager->CurrentPageIndex(), turn.page);
        }
    }
    ASSERT_TRUE(Launch(76));
    ASSERT_TRUE(ReplayAll(opening));
    EXPECT_TRUE(
        WaitUntil([&] { return Screen() && ShownPage(*Screen(), dots) == 0; }, std::chrono::seconds(20)))
        << "the level menu opened on its first page";
    KeepShot("menu-page-0");
    for (const PageTurn& turn : PAGE_TURNS) {
        SCOPED_TRACE(testing::Message() << "notch " << turn.notch.x << "," << turn.notch.y);
        ASSERT_TRUE(WheelNotch(list, turn.notch));
        EXPECT_TRUE(WaitUntil([&] { return Screen() && ShownPage(*Screen(), dots) == turn.page; },
                              std::chrono::seconds(20)));
        WaitUntilStill();
    }
    KeepShot("menu-after-turns");
}

TEST_F(DesktopWindowPlay, TheWheelOverLevel76sPagePushesItUpUntilTheLeftLampLights) {
    std::vector<DesktopAction> wheel;
    glm::vec2 lamp{0.0f};
    Rgb lit;
    Rgb unlit;
    {
        DesktopPlayer player(Rehearsal(76));
        const Plumwick::Levels::Level76& level = Plumwick::Testing::TheComponent<Plumwick::Levels::Level76>();
        lamp = ShareOf(player.ScreenPointOf("LeftLamp"));
        const auto rgb = [](const Engine::Color& c) {
            return Rgb{static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                       static_cast<int>(c.b * 255.0f + 0.5f)};
        };
        lit = rgb(level.lampOnColor);
        unlit = rgb(level.lampOffColor);
        const glm::vec2 page = player.ScreenPointOf("Content");
        for (int notch = 0; notch < 40 && !level.lamps[0].IsOn; ++notch) {
            player.Wheel(page, {0.0f, -1.0f});
            player.Wait(0.2);
        }
        ASSERT_TRUE(level.lamps[0].IsOn) << "the wheel joins the left line in process";
        wheel = player.Actions();
    }
    ASSERT_TRUE(Launch(76));
    const std::pair<int, int> at = Pixel(lamp);
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(Near(Screen()->At(at.first, at.second), unlit, 24)) << "the left lamp starts out";
    ASSERT_TRUE(ReplayAll(wheel));
    EXPECT_TRUE(WaitUntil([&] { return Screen() && Near(Screen()->At(at.first, at.second), lit, 24); },
                          std::chrono::seconds(20)));
    KeepShot("level76-left-lamp");
}

struct WindowWin {
    int levelId;
    void (*play)(DesktopPlayer&);
};

class DesktopWindowWins : public DesktopWindowPlay, public ::testing::WithParamInterface<WindowWin> {};

// Fingers that land together (Shift-armed pins) and a pin held while the moving finger taps, in
// the window from X's mouse and keys to the win.
TEST_P(DesktopWindowWins, ALevelOfSeveralFingersIsWonInTheWindow) {
    const WindowWin& level = GetParam();
    std::vector<DesktopAction> steps;
    glm::vec2 next{0.0f};
    {
        DesktopPlayer player(Rehearsal(level.levelId));
        level.play(player);
        ASSERT_EQ(player.Harness().RunUntilFinished(10.0), Plumwick::Levels::LevelFinishStatus::Success);
        steps = player.Actions();
        // The success screen's button, by its left end (its middle holds the label).
        Engine::SceneObject* button = nullptr;
        ASSERT_TRUE(player.Harness().FramesUntil([&] {
            button = player.Harness().Find("NextLevelButton");
            return button != nullptr && button->ActiveInHierarchy();
        }));
        const auto corners = button->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        next = ShareOf(
            {corners[0].x + (corners[2].x - corners[0].x) * 0.1f, (corners[0].y + corners[2].y) * 0.5f});
    }
    ASSERT_TRUE(Launch(level.levelId));
    ASSERT_TRUE(ReplayAll(steps));
    EXPECT_TRUE(WaitUntil([&] { return Won(level.levelId); }, std::chrono::seconds(30)));
    const std::pair<int, int> at = Pixel(next);
    const Engine::Color& positive = Plumwick::ShellUi::Colors::POSITIVE;
    const Rgb green{static_cast<int>(positive.r * 255.0f + 0.5f),
                    static_cast<int>(positive.g * 255.0f + 0.5f),
                    static_cast<int>(positive.b * 255.0f + 0.5f)};
    EXPECT_TRUE(WaitUntil([&] { return Screen() && Near(Screen()->At(at.first, at.second), green, 24); },
                          std::chrono::seconds(30)))
        << "the success screen shows its button";
    WaitUntilStill();
    KeepShot("win-" + std::to_string(level.levelId));
}

void PrintTo(const WindowWin& win, std::ostream* os) {
    *os << "level " << win.levelId;
}

INSTANTIATE_TEST_SUITE_P(Levels, DesktopWindowWins,
                         ::testing::Values(WindowWin{263, Plumwick::Testing::PlayLevel263},
                                           WindowWin{66, Plumwick::Testing::PlayLevel66},
                                           WindowWin{11, Plumwick::Testing::PlayLevel11}),
                         [](const ::testing::TestParamInfo<WindowWin>& info) {
                             return "Level" + std::to_string(info.param.levelId);
                         });

}  // namespace
