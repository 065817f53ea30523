#include "game/shell/TestTools/AutoLevelScreenshotTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Services/GameServices.h"
#include "tests/game/shell/TestTools/TestToolsFixture.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Plumwick::Testing::TestTools::RecordingLevelManager;
using Plumwick::Tools::AutoLevelScreenshotTool;

// The data folder sits inside a temporary folder, so the pictures beside it stay in there too.
class AutoLevelScreenshotToolTest : public ::testing::Test {
protected:
    AutoLevelScreenshotToolTest() : engine(Options(folder)) {
        Engine::SceneObject& object = Engine::SceneObject::Create("GameServices");
        Plumwick::GameServices& services = object.AddComponent<Plumwick::GameServices>();
        levels = &Engine::SceneObject::Create("Levels", object.GetTransform())
                      .AddComponent<RecordingLevelManager>();
        services._levelManager = levels;
        tool = &Engine::SceneObject::Create("Screenshots").AddComponent<AutoLevelScreenshotTool>();
    }

    static Plumwick::Testing::HeadlessEngine::Options Options(
        const Plumwick::Testing::TemporaryFolder& folder) {
        Plumwick::Testing::HeadlessEngine::Options options;
        options.dataDir = folder.Path() / "data";
        fs::create_directories(*options.dataDir);
        return options;
    }

    // Game seconds until the run ends.
    bool RunUntilDone(double limitSeconds) {
        const double frame = 1.0 / 60.0;
        for (double t = 0.0; t < limitSeconds && tool->isRunning; t += frame) {
            engine.Frame();
        }
        return !tool->isRunning;
    }

    std::vector<std::string> Pictures() const {
        std::vector<std::string> names;
        const fs::path shots = folder.Path() / "LevelScreenshots";
        if (fs::exists(shots)) {
            for (const auto& entry : fs::directory_iterator(shots)) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    Plumwick::Testing::TemporaryFolder folder;
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    RecordingLevelManager* levels = nullptr;
    AutoLevelScreenshotTool* tool = nullptr;
};

TEST(AutoLevelScreenshotToolNames, PadToThreeDigitsAndKeepLongerNumbersWhole) {
    const std::pair<int, const char*> cases[] = {{1, "PWK_Level001.png"},
                                                 {10, "PWK_Level010.png"},
                                                 {999, "PWK_Level999.png"},
                                                 {1000, "PWK_Level1000.png"},
                                                 {12345, "PWK_Level12345.png"}};
    for (const auto& [level, name] : cases) {
        EXPECT_EQ(AutoLevelScreenshotTool::FileNameFor(level), name);
    }
}

TEST_F(AutoLevelScreenshotToolTest, TheDefaultRangeWritesTenPicturesBesideTheDataFolder) {
    tool->StartCapturing();
    ASSERT_TRUE(tool->isRunning);
    ASSERT_TRUE(RunUntilDone(60.0));
    std::vector<std::string> expected;
    for (int level = 1; level <= 10; ++level) {
        expected.push_back(AutoLevelScreenshotTool::FileNameFor(level));
    }
    EXPECT_EQ(Pictures(), expected);
    EXPECT_FALSE(fs::exists(engine.DataDir() / "LevelScreenshots"));
    EXPECT_EQ(levels->calls.size(), 20u);
    EXPECT_EQ(levels->calls[0], "start 1");
    EXPECT_EQ(levels->calls[1], "unload");
    EXPECT_EQ(levels->calls[18], "start 10");
    EXPECT_EQ(tool->currentProcessingLevel, 10);
    EXPECT_EQ(log.Count("<color=cyan>[AutoScreenshot]</color> Seviye 3 yükleniyor..."), 1u);
    EXPECT_EQ(log.Count("<color=green>[AutoScreenshot]</color> Seviye 3 kaydedildi: " +
                        (folder.Path() / "LevelScreenshots" / "PWK_Level003.png").string()),
              1u);
    EXPECT_EQ(log.Count("<color=cyan>[AutoScreenshot]</color> Seviye 3 unload ediliyor..."), 1u);
    EXPECT_EQ(log.Count("<color=yellow>[AutoScreenshot]</color> Tüm seviyeler için işlem tamamlandı."), 1u);
}

TEST_F(AutoLevelScreenshotToolTest, EachLevelIsPicturedOnlyAfterItsLoadAndTheWaits) {
    tool->startLevel = 4;
    tool->endLevel = 4;
    tool->waitTimeAfterLoad = 0.5f;
    tool->StartCapturing();
    // The load takes two frames, then 1 s and 0.5 s of game time pass before the picture.
    for (int i = 0; i < 80; ++i) {
        engine.Frame();
    }
    EXPECT_TRUE(Pictures().empty());
    ASSERT_TRUE(RunUntilDone(5.0));
    EXPECT_EQ(Pictures(), std::vector<std::string>{"PWK_Level004.png"});
}

TEST_F(AutoLevelScreenshotToolTest, StoppingEndsTheRunBeforeTheNextLevel) {
    tool->startLevel = 1;
    tool->endLevel = 5;
    tool->StartCapturing();
    engine.Frames(10);
    tool->StopCapturing();
    EXPECT_FALSE(tool->isRunning);
    EXPECT_EQ(log.Count("İşlem durduruldu."), 1u);
    engine.Frames(600);
    EXPECT_EQ(levels->calls, std::vector<std::string>{"start 1"});
    EXPECT_TRUE(Pictures().empty());
}

TEST_F(AutoLevelScreenshotToolTest, ABackwardRangeOrAStoppedApplicationIsRefused) {
    struct RefusedCase {
        const char* error;
        int32_t startLevel;
        int32_t endLevel;
        bool playing;
    };
    const RefusedCase cases[] = {
        {"Başlangıç seviyesi bitiş seviyesinden büyük olamaz.", 8, 7, true},
        {"Bu tool sadece Play Mode'da çalışırken kullanılabilir.", 1, 2, false},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.error);
        tool->startLevel = c.startLevel;
        tool->endLevel = c.endLevel;
        Engine::detail::ApplicationControl::SetPlaying(c.playing);
        tool->StartCapturing();
        Engine::detail::ApplicationControl::SetPlaying(true);
        EXPECT_FALSE(tool->isRunning);
        EXPECT_EQ(log.Count(c.error), 1u);
        engine.Frames(10);
        EXPECT_TRUE(levels->calls.empty());
    }
}

}  // namespace
