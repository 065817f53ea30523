/*
 * Polls the game clock once a frame until a deadline fixed on entry has passed, looking for an
 * application quit before each wait if asked.
 */
#include "game/common/Utilities/GameTime.h"

#include "engine/app/Application.h"
#include "engine/time/Time.h"

namespace Plumwick {

Engine::Task<bool> GameTime::WaitSecondsAsync(double seconds, bool endOnQuit) {
    const double end = Engine::Time::TimeSinceStart() + seconds;
    while (Engine::Time::TimeSinceStart() < end) {
        if (endOnQuit && Engine::Application::IsQuitting()) {
            co_return false;
        }
        co_await Engine::NextFrame();
    }
    co_return true;
}

}  // namespace Plumwick
