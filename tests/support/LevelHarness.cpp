/*
 * Opens one level in a headless game and plays it through injected touches, keys and text. The
 * constructor writes the remote configuration and sets the locale, both of which have to be in
 * place before the boot, then steps frames until the level is open and settled. Input methods hand
 * an event to the input source and step a frame, so a gesture is a run of frames. A listener on
 * the event bus records the start and the finish, which the run methods poll. Teardown undoes the
 * process-wide state, after a failed boot too.
 */
#include "tests/support/LevelHarness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "core/CoreRunState.h"
#include "core/EventBus/EventBus.h"
#include "engine/app/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Events/LevelSkippedEvent.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/Services/GameRunState.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "tests/support/HeadlessGame.h"

namespace Plumwick::Testing {
namespace {

// Three seconds of game time at 60 frames a second.
constexpr int SETTLE_FRAMES = 180;
// Six frames at 60 a second last as long as five physics steps at 50 a second.
constexpr int64_t FRAMES_PER_PHYSICS_CYCLE = 6;

// The shell's prompts that would lie over a level: rate-us asks at no level, and the daily gift's
// panel never opens by itself at a level start.
nlohmann::json FixtureRemoteConfig(bool shellPrompts) {
    nlohmann::json config = nlohmann::json::object();
    if (!shellPrompts) {
        config["rate_level_index_android"] = "";
        config["daily_gift_config_android"] =
            R"({"rewardedMultiplier":3,"rewards":[400,400,900,600,600,600,1200],"autoOpenAtLevelStart":false})";
        // No level reaches this, so no interstitial covers the success screen.
        config["interstitial_config_android"] = R"({"startLevel":100000})";
        // No offer covers the level or its success screen. Each text is a usable configuration that
        // is switched off: an unusable one falls back to the default, which is switched on.
        const std::vector<std::string>& keys = LevelHarness::OfferConfigKeys();
        // The indexes follow the order of the list in OfferConfigKeys: fail offer, flash pack,
        // level end offer, milestone offer. Reordering that list without these lines would store a
        // configuration under another offer's key.
        config[keys[0]] =
            R"({"enabled":false,"startLevel":1,"endLevel":300,"coinThreshold":0,"defaultTimeSeconds":60,)"
            R"("durations":[],"multipliers":[1]})";
        config[keys[1]] = R"({"enabled":false,"startLevel":1,"durationHours":10,"cooldownHours":72})";
        config[keys[2]] = R"({"enabled":false,"startLevel":1,"endLevel":300,"coinThreshold":0,"interval":1})";
        config[keys[3]] = R"({"enabled":false,"interval":1,"coinThreshold":0,"visibleDurationHours":24})";
    }
    return config;
}

// Depth first, with the root itself tested before its children, so among objects of the same name
// the first one in child order down the tree wins. Null means that the whole subtree has no such
// name.
Engine::SceneObject* FindBelow(Engine::Transform& root, const std::string& name) {
    if (root.GetSceneObject().Name() == name) {
        return &root.GetSceneObject();
    }
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (Engine::SceneObject* found = FindBelow(root.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// The keys come from the configuration entries themselves, so a renamed key is followed here. The
// list is built at the first call and its order matters to FixtureRemoteConfig.
const std::vector<std::string>& LevelHarness::OfferConfigKeys() {
    static const std::vector<std::string> s_keys{Shell::FRCController::FailOfferConfigJson().Key(),
                                                 Shell::FRCController::FlashPackConfigJson().Key(),
                                                 Shell::FRCController::LevelEndOfferConfigJson().Key(),
                                                 Shell::FRCController::MilestoneOfferConfigJson().Key()};
    return s_keys;
}

// How the level ended, heard on the event bus as every other listener hears it.
struct LevelHarness::Listener final {
    // Empty until a completed or skipped event arrives; a later event overwrites an earlier one.
    // Success and Skip are the only values stored.
    std::optional<Levels::LevelFinishStatus> status;
    bool started = false;
    void OnStarted(const GameEvents::Gameplay::LevelStartedEvent&) { started = true; }
    void OnCompleted(const GameEvents::Gameplay::LevelCompletedEvent&) {
        status = Levels::LevelFinishStatus::Success;
    }
    void OnSkipped(const GameEvents::Gameplay::LevelSkippedEvent&) {
        status = Levels::LevelFinishStatus::Skip;
    }
};

LevelHarness::LevelHarness(Options options)
    : _options(std::move(options)), _listener(std::make_unique<Listener>()) {
    nlohmann::json config = FixtureRemoteConfig(_options.shellPrompts);
    // Malformed text throws here, before the environment is touched, so there is nothing to undo
    // yet. The object check below matters because a merge patch that is not an object would
    // replace the whole configuration.
    const nlohmann::json extra = nlohmann::json::parse(_options.remoteConfigJson);
    if (!extra.is_object()) {
        throw std::invalid_argument("LevelHarness: remoteConfigJson must be a JSON object");
    }
    // Merge patch rules apply: a key in the extra settings replaces the fixture's value, and a key
    // set to null removes it, so {"rate_level_index_android":null} takes out the fixture's entry.
    // The fixture's values are JSON held as text, so they are replaced whole, not merged inside.
    config.merge_patch(extra);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the boot can read it.
    std::ofstream(DataDir() / "remote-config.json") << config.dump();

    // The device language the start-up reads when nothing is saved yet.
    if (const char* previous = std::getenv("LC_ALL")) {
        // Copied into a string, because the pointer from getenv may no longer be valid after the
        // setenv below.
        _previousLocale = previous;
    }
    setenv("LC_ALL", _options.locale.c_str(), 1);

    GameInitializer::LevelIdToStartWith() = std::to_string(_options.levelId);
    // A boot that fails leaves nothing behind for the next test in the process.
    try {
        Boot();
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the cleanup has to be called
        // by hand before the error goes on.
        TearDown();
        throw;
    }
}

void LevelHarness::Boot() {
    HeadlessEngine::Options engine;
    engine.dataDir = DataDir();
    // An empty option is not passed on: assigning it would clear the engine fixture's default
    // start time instead of keeping it.
    if (_options.startUtcMilliseconds) {
        engine.startUtcMilliseconds = _options.startUtcMilliseconds;
    }
    _game = std::make_unique<HeadlessGame>(engine, _options.beforeBoot);
    if (_options.deviceAtBoot) {
        _options.deviceAtBoot(Device());
    }
    // After the boot, which starts the buses afresh.
    KerboStudio::Core::Messaging::EventBus::Subscribe(_listener.get(), &Listener::OnCompleted);
    KerboStudio::Core::Messaging::EventBus::Subscribe(_listener.get(), &Listener::OnSkipped);
    KerboStudio::Core::Messaging::EventBus::Subscribe(_listener.get(), &Listener::OnStarted);

    // Checked before waiting, so a level the order does not list fails at once with its own
    // message instead of running into the limits below.
    if (!InTheOrder()) {
        throw std::runtime_error("LevelHarness: level " + std::to_string(_options.levelId) +
                                 " is not in the level order of " + _options.locale);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Two limits hold the wait: 3600 frames, which is a minute of game time, and 30 seconds of
    // real time, since virtual frames can take any real time. Either one ends the loop, so the
    // check after it decides whether the level opened.
    for (int frame = 0; frame < 60 * 60 && !LevelOpen() && std::chrono::steady_clock::now() < deadline;
         ++frame) {
        Frame();
    }
    if (!LevelOpen()) {
        throw std::runtime_error("LevelHarness: level " + std::to_string(_options.levelId) + " did not open");
    }
    // The start is announced once the gameplay layout has taken over; the splash may still be
    // fading out over it.
    Frames(SETTLE_FRAMES);
    // The boot takes more or fewer frames with the machine's load; handing over on a whole cycle of
    // frames and physics steps makes every run of a test see the physics on the same frames.
    while (Engine::Time::FrameCount() % FRAMES_PER_PHYSICS_CYCLE != 0) {
        // At frame 1000, for example, the remainder is 4, so two more frames bring the count to
        // 1002. A count already divisible by 6 adds none.
        Frame();
    }
}

LevelHarness::~LevelHarness() {
    TearDown();
}

// Runs from the destructor and from a failed boot, so the game may never have come up and the
// listener may not have been subscribed. The listener is unsubscribed while it still exists, since
// the bus was given its raw pointer.
void LevelHarness::TearDown() {
    KerboStudio::Core::Messaging::EventBus::Unsubscribe(_listener.get(), &Listener::OnCompleted);
    KerboStudio::Core::Messaging::EventBus::Unsubscribe(_listener.get(), &Listener::OnSkipped);
    KerboStudio::Core::Messaging::EventBus::Unsubscribe(_listener.get(), &Listener::OnStarted);
    // The engine shuts down here, while the temporary folder still exists: that member is
    // destroyed after this body has run. The run state is reset only once the game is gone.
    _game.reset();
    // The next test in the process, or the next launch in this one, starts from each layer's state
    // of a new process, and registers its own scenes and request handlers.
    Plumwick::ResetRunState();
    KerboStudio::Core::ResetRunState();
    Engine::SceneManager::ForgetScenes();
    if (_previousLocale) {
        setenv("LC_ALL", _previousLocale->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

// The started event alone is not enough, as it stays recorded once heard. The level manager, its
// controller and the level scene are asked afresh on each call, so the answer can turn false again
// later.
bool LevelHarness::LevelOpen() const {
    if (!_listener->started) {
        return false;
    }
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
    return levels != nullptr && levels->IsCurrentLevelPlaying() &&
           levels->CurrentLevelController() != nullptr &&
           Levels::SceneTransitionManager::LevelScene() != nullptr;
}

Engine::SceneObject* LevelHarness::Find(const std::string& name) const {
    if (Engine::Scene* scene = Levels::SceneTransitionManager::LevelScene()) {
        for (Engine::SceneObject* root : scene->RootObjects()) {
            if (Engine::SceneObject* found = FindBelow(root->GetTransform(), name)) {
                return found;
            }
        }
    }
    // Reached when the level scene is not there or has no such object. A name used both in the
    // level and in the UI therefore gives the level's object.
    return Engine::SceneObject::Find(name);
}

Engine::SceneObject& LevelHarness::Get(const std::string& name) const {
    Engine::SceneObject* object = Find(name);
    if (object == nullptr) {
        throw std::logic_error("LevelHarness: no object named " + name);
    }
    return *object;
}

// The locale picks a language group and the group its table. Ids are compared as text with the
// table's values, not its keys, and a group without a table counts as not listing the level.
bool LevelHarness::InTheOrder() const {
    const Levels::LevelOrderTables::Table* table =
        Levels::LevelOrderTables::Find(Levels::LevelOrderTables::GroupOf(_options.locale));
    if (table == nullptr) {
        return false;
    }
    const std::string id = std::to_string(_options.levelId);
    return std::any_of(table->levelOrderDict.begin(), table->levelOrderDict.end(),
                       [&id](const auto& entry) { return entry.second == id; });
}

LevelHarness::Options LevelHarness::Level(int32_t levelId, std::string locale) {
    Options options;
    options.levelId = levelId;
    options.locale = std::move(locale);
    return options;
}

glm::vec2 LevelHarness::ScreenPointOf(const Engine::SceneObject& object) const {
    if (const auto* rect = object.GetComponent<Engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        // The midpoint of two opposite corners is the centre, also for a rotated rectangle: (100,
        // 200) and (300, 260) give (200, 230).
        const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
        const Engine::Canvas* canvas = Engine::Canvas::FindFor(object.GetTransform());
        const Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
        // An overlay canvas's world is the screen.
        return camera != nullptr ? glm::vec2(camera->WorldToScreenPoint(middle)) : glm::vec2(middle);
    }
    // ScreenPointOfWorld would throw as well, but without naming the object.
    if (Engine::Camera::Main() == nullptr) {
        throw std::logic_error("LevelHarness: no main camera to see " + object.Name());
    }
    return ScreenPointOfWorld(object.GetTransform().Position());
}

glm::vec2 LevelHarness::ScreenPointOfWorld(const glm::vec3& world) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        throw std::logic_error("LevelHarness: no main camera");
    }
    return glm::vec2(camera->WorldToScreenPoint(world));
}

void LevelHarness::Press(glm::vec2 screen, int64_t finger) {
    Engine::InputSource::TouchDown(finger, screen);
    Frame();
}

void LevelHarness::MoveTo(glm::vec2 screen, int64_t finger) {
    Engine::InputSource::TouchMove(finger, screen);
    Frame();
}

void LevelHarness::Release(glm::vec2 screen, int64_t finger) {
    Engine::InputSource::TouchUp(finger, screen);
    Frame();
}

// Takes two frames, so the game sees the finger down in one and up in the next.
void LevelHarness::Tap(glm::vec2 screen) {
    Press(screen);
    Release(screen);
}

void LevelHarness::Tap(const std::string& objectName) {
    const Engine::SceneObject* object = Find(objectName);
    if (object == nullptr) {
        throw std::invalid_argument("LevelHarness: no object named " + objectName);
    }
    Tap(ScreenPointOf(*object));
}

void LevelHarness::DragThrough(const std::vector<glm::vec3>& worldPoints, float worldStep, int64_t finger) {
    if (worldPoints.empty()) {
        return;
    }
    Press(ScreenPointOfWorld(worldPoints.front()), finger);
    for (size_t i = 1; i < worldPoints.size(); ++i) {
        const glm::vec3 leg = worldPoints[i] - worldPoints[i - 1];
        // Rounding up keeps each move no longer than worldStep: a leg of 1.05 at 0.1 takes 11
        // steps of about 0.095. The floor of 0.001 prevents a division by zero, and a leg of no
        // length still takes one step.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(glm::length(leg) / std::max(worldStep, 1e-3f))));
        for (int step = 1; step <= steps; ++step) {
            // Each point is worked out from the leg's start, so rounding does not add up and the
            // last step lands on the leg's end. It is projected anew every frame, so a moving
            // camera is followed.
            MoveTo(ScreenPointOfWorld(worldPoints[i - 1] +
                                      leg * (static_cast<float>(step) / static_cast<float>(steps))),
                   finger);
        }
    }
    Release(ScreenPointOfWorld(worldPoints.back()), finger);
}

void LevelHarness::Drag(glm::vec2 from, glm::vec2 to, int steps, int64_t finger) {
    Press(from, finger);
    // The last step has t = 1, so the finger reaches the target before it lifts there. Twelve
    // steps take 14 frames with the press and the release; zero steps jump straight to the
    // release.
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        MoveTo(from + (to - from) * t, finger);
    }
    Release(to, finger);
}

void LevelHarness::Drag(const std::string& objectName, glm::vec2 to, int steps) {
    const Engine::SceneObject* object = Find(objectName);
    if (object == nullptr) {
        throw std::invalid_argument("LevelHarness: no object named " + objectName);
    }
    // The object's place is read once, before the press; the drag does not follow it if it moves
    // by other means.
    Drag(ScreenPointOf(*object), to, steps);
}

// Down and up get a frame each, so the key is held for one whole frame before it is let go.
void LevelHarness::PressKey(int keyCode) {
    Engine::InputSource::KeyDown(static_cast<Engine::KeyCode>(keyCode));
    Frame();
    Engine::InputSource::KeyUp(static_cast<Engine::KeyCode>(keyCode));
    Frame();
}

void LevelHarness::Type(const std::string& text) {
    Engine::InputSource::TypeText(text);
    Frame();
}

Engine::DeviceState& LevelHarness::Device() {
    return Engine::Device::Scripted().State();
}

// File jobs (the save records) finish before the virtual clock moves on, as in the headless game.
void LevelHarness::Frame() {
    Engine::Runtime::FrameAfterPendingJobs();
}

void LevelHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void LevelHarness::RunFor(double seconds) {
    // Rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20, where plain truncation
    // would run 19.
    Frames(static_cast<int>(seconds * 60.0 + 0.5));
}

// The condition is asked before each frame and once more at the end, so it must bear repeated
// calls. If it holds from the start no frame is stepped.
bool LevelHarness::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        Frame();
    }
    return done();
}

std::optional<Levels::LevelFinishStatus> LevelHarness::RunUntilFinished(double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60.0 + 0.5);
    // Returns as soon as a finish is recorded, without stepping at all if the level had already
    // finished. The default 30 seconds allow 1800 frames, and an empty result means that they ran
    // out.
    for (int i = 0; i < frames && !_listener->status; ++i) {
        Frame();
    }
    return _listener->status;
}

std::optional<Levels::LevelFinishStatus> LevelHarness::FinishStatus() const {
    return _listener->status;
}

}  // namespace Plumwick::Testing
