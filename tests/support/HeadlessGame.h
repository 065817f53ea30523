#pragma once

#include <functional>
#include <memory>

#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing {

// The whole game booted headless into a temporary data folder, the way the executable boots it.
// Before booting it checks that every setting naming an outside host points at loopback, so no
// test can reach beyond this machine.
class HeadlessGame final {
public:
    HeadlessGame();
    explicit HeadlessGame(HeadlessEngine::Options options);
    // With `beforeBoot` run between the game's registrations and the boot: a test's own content
    // (a level order, a level scene) then takes the place of the game's.
    HeadlessGame(HeadlessEngine::Options options, const std::function<void()>& beforeBoot);
    // Shuts the engine down and forgets the game's level registrations.
    ~HeadlessGame();

    HeadlessEngine& Engine() { return *_engine; }
    void Frame() { _engine->Frame(); }
    void Frames(int count) { _engine->Frames(count); }
    void RunFor(double seconds) { _engine->RunFor(seconds); }

private:
    std::unique_ptr<HeadlessEngine> _engine;
};

// Whether the booted game shows its home screen.
bool HomeScreenShowing();

// Throws when a registered outside-host setting does not name a loopback address.
void RequireLoopbackSettings();

}  // namespace Plumwick::Testing
