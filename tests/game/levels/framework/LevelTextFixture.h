/*
 * Boots a headless engine on string tables written to a temporary folder and puts a level flow
 * into its service locator, so that tests of level texts run against known contents. The
 * constructor writes the tables and overrides the folder setting before the engine starts, then
 * steps frames until localization is ready. A test picks the level through LevelAt and moves time
 * in fixed frames. The destructor stops the engine first and resets the static localization and
 * settings state after it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/Animations/AnimationType.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/content/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace Plumwick::Testing {

// A level flow standing at a chosen level id and number.
class LevelAt final : public Plumwick::Levels::LevelManager {
public:
    // The two members differ only in the case of their last letter: _currentLevelID takes the
    // optional text id, _currentLevelId the number.
    void Set(std::optional<std::string> levelId, int32_t levelNumber) {
        _currentLevelID = std::move(levelId);
        _currentLevelId = levelNumber;
    }
};

// A booted engine whose string tables are written by the test (level 12 has two questions, German
// lacks the second), with a service locator holding a level flow at level id "12", number 5.
class LevelTextFixture {
public:
    // A power of two, so sums of frames are exact: two make 0.25 s and four make 0.5 s.
    static constexpr double FRAME = 0.125;

    LevelTextFixture() {
        Write("MainLevelsStringTable", "en",
              R"({"text_12_1": "Which one is heavier?", "text_12_2": "Look again.", "text_12_4": "gap",
                  "end_12": "Heavy thoughts!", "end_13": "", "text_1_1": "Tap the star.",
                  "text_5_1": "Count the dots.", "text_5_2": "Count again.", "text_5_3": "Once more."})");
        Write("MainLevelsStringTable", "de",
              R"({"text_12_1": "Welches ist schwerer?", "end_12": "Schwer!"})");
        Write("GeneralStringTable", "en", R"({"skip_levelend": "Skipped. On to the next one!"})");
        Write("GeneralStringTable", "de", R"({"skip_levelend": "Übersprungen. Weiter geht's!"})");
        Engine::Localization::TablesFolder();  // registers the folder setting
        Engine::Settings::Override(Engine::Localization::FOLDER_SETTING, folder.Path().string());

        HeadlessEngine::Options options;
        options.frameSeconds = FRAME;
        engine.emplace(options);
        // The limit of ten frames lets the constructor end even if localization never becomes
        // ready, instead of hanging the run.
        for (int i = 0; i < 10 && !Engine::Localization::IsInitialized(); ++i) {
            engine->Frame();
        }
        Engine::SceneObject& object = Engine::SceneObject::Create("GameServices");
        services = &object.AddComponent<Plumwick::GameServices>();
        levels = &object.AddComponent<LevelAt>();
        levels->Set("12", 5);
        services->_levelManager = levels;
    }
    ~LevelTextFixture() {
        engine.reset();
        Engine::Localization::ResetForTests();
        Engine::Settings::ClearOverrides();
    }

    void Select(const char* code) { Engine::Localization::SetSelectedLocale(*Engine::Locale::Find(code)); }
    void Frames(int count) { engine->Frames(count); }
    // Rounds to the nearest frame: 0.25 s gives 2 + 0.5, cut to 2 frames. Less than half a frame
    // runs none.
    void RunFor(double seconds) { engine->Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    // A uniform scale to `value` over `seconds`.
    static TweenAnimationParams ScaleTo(float value, float seconds) {
        TweenAnimationParams params;
        params.AnimationTypo = AnimationType::Scale;
        params.IsUniformScale = true;
        params.IsRelative = false;
        params.uniformValue = value;
        params.Duration = seconds;
        params.EaseType = Engine::Ease::Linear;
        return params;
    }

    TemporaryFolder folder;
    CapturingLogSink log;
    std::optional<HeadlessEngine> engine;
    Plumwick::GameServices* services = nullptr;
    LevelAt* levels = nullptr;

private:
    void Write(const std::string& table, const std::string& locale, const std::string& json) {
        std::filesystem::create_directories(folder / table);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the engine reads it.
        std::ofstream(folder / table / (locale + ".json")) << json;
    }
};

}  // namespace Plumwick::Testing
