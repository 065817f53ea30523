#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/device/DeviceState.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
class SceneObject;
}

namespace Plumwick::Testing {

class HeadlessGame;

// One level opened through the real level flow in a headless game booted into a temporary data
// folder, played as a player would: touches, drags and sensor values go in through the scripted
// input and device backends, frames step on the virtual clock, and the harness reports how the
// level finished. It never calls Win or FinishLevel itself.
//
// The boot uses a fixture remote configuration that keeps the shell's prompts (rate-us, the daily
// gift opening by itself) and the offers from covering the level; a test can opt back in. Every
// outside-host setting points at loopback.
class LevelHarness final {
public:
    struct Options {
        // The level's id (its scene "Level{id}"); the harness opens it at its number in the current
        // order, which must list it.
        int32_t levelId = 1;
        // The device language the game starts in ("en", "de", "ja", ...).
        std::string locale = "en";
        // Leave the shell's own prompts and the offers as the built-in configuration has them.
        bool shellPrompts = false;
        // Extra remote-configuration overrides (the file's keys), merged over the fixture's.
        std::string remoteConfigJson = "{}";
        // The virtual clock's start (the engine fixture's when empty).
        std::optional<int64_t> startUtcMilliseconds;
        // Runs after the game's content is registered, before the boot (a test's own level order
        // or level scene).
        std::function<void()> beforeBoot;
        // Sets the scripted device's readings once the engine is up, before the level opens (a
        // camera that already sees something when the level starts).
        std::function<void(Engine::DeviceState&)> deviceAtBoot;
        // The player's data folder, kept by the caller so a second harness starts over its saves
        // (the harness's own temporary folder when empty).
        std::optional<std::filesystem::path> dataDir;
    };

    // The remote-configuration keys of the four offers, which the fixture switches off.
    static const std::vector<std::string>& OfferConfigKeys();

    // The level with id `levelId` in the device language `locale`, the rest as the fixture has it.
    static Options Level(int32_t levelId, std::string locale = "en");

    explicit LevelHarness(Options options);
    ~LevelHarness();
    LevelHarness(const LevelHarness&) = delete;
    LevelHarness& operator=(const LevelHarness&) = delete;

    // The level's scene is open and its level component found.
    bool LevelOpen() const;
    // The first object with that name, in the level scene first, then anywhere (UI included).
    Engine::SceneObject* Find(const std::string& name) const;
    // As Find; a missing object is std::logic_error naming it.
    Engine::SceneObject& Get(const std::string& name) const;
    // Where the object is on screen: the middle of a UI rect, else its world position through the
    // main camera.
    glm::vec2 ScreenPointOf(const Engine::SceneObject& object) const;

    // One finger: down, moves, up; each step is one frame.
    void Tap(glm::vec2 screen);
    void Tap(const std::string& objectName);
    void Press(glm::vec2 screen, int64_t finger = 1);
    void MoveTo(glm::vec2 screen, int64_t finger = 1);
    void Release(glm::vec2 screen, int64_t finger = 1);
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 12, int64_t finger = 1);
    // Where a world point is on screen, through the main camera.
    glm::vec2 ScreenPointOfWorld(const glm::vec3& world) const;
    // One finger down at the first world point, through the others in straight legs of about
    // `worldStep` a frame, up at the last.
    void DragThrough(const std::vector<glm::vec3>& worldPoints, float worldStep = 0.1f, int64_t finger = 1);
    void Drag(const std::string& objectName, glm::vec2 to, int steps = 12);
    void PressKey(int keyCode);
    // Text the keyboard types (UTF-8), in one frame, as the focused input field reads it.
    void Type(const std::string& text);

    // The scripted device's readings; a change reaches the sensors at the next frame.
    Engine::DeviceState& Device();

    void Frames(int count);
    // Frames until `done` holds, at most `maxFrames`; whether it holds.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 600);
    void RunFor(double seconds);
    // Frames until the level finished or the game time ran out; the status, if it finished.
    std::optional<Levels::LevelFinishStatus> RunUntilFinished(double maxSeconds = 30.0);
    std::optional<Levels::LevelFinishStatus> FinishStatus() const;

private:
    struct Listener;

    void Boot();
    void TearDown();
    void Frame();
    // The authored order of the locale's language group lists the level's id.
    bool InTheOrder() const;

    std::filesystem::path DataDir() const { return _options.dataDir.value_or(_folder.Path()); }

    Options _options;
    TemporaryFolder _folder;
    std::optional<std::string> _previousLocale;
    std::unique_ptr<HeadlessGame> _game;
    std::unique_ptr<Listener> _listener;
};

}  // namespace Plumwick::Testing
