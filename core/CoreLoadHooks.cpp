/*
 * Registers the core services' start-up calls as named hooks, grouped by the engine load phase
 * they belong to. Only the network settings are registered on the spot; the other services are
 * merely queued, and each lambda forwards to a static method once its phase comes.
 */
#include "core/CoreLoadHooks.h"

#include "core/Network/NetworkSettings.h"
#include "core/Network/NtpTimeProvider.h"
#include "core/RequestBus/RequestBus.h"
#include "core/Timers/KerboCountdownManager.h"
#include "core/Timers/KerboTimer.h"
#include "core/Utilities/CoroutineManager.h"
#include "core/Utilities/ThreadDispatcher.h"
#include "engine/app/LoadHooks.h"

namespace KerboStudio::Core {

void RegisterLoadHooks() {
    // Known before boot, so test fixtures can check that every outside host points at loopback.
    KerboLibs::Utilities::NetworkSettings::Register();
    // The lambdas capture nothing, so they stay valid however long after this function's return
    // they are run.
    Engine::LoadHooks::Register(Engine::LoadPhase::SubsystemRegistration,
                                "RequestBus.OnSubsystemRegistration",
                                [] { Messaging::RequestBus::OnSubsystemRegistration(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::SubsystemRegistration,
                                "CoroutineManager.OnSubsystemRegistration",
                                [] { KerboLibs::Utilities::CoroutineManager::OnSubsystemRegistration(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::BeforeSceneLoad, "ThreadDispatcher.Init",
                                [] { KerboLibs::Utilities::ThreadDispatcher::Init(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::BeforeSceneLoad, "NtpTimeProvider.Init",
                                [] { KerboLibs::Utilities::NtpTimeProvider::Init(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::BeforeSceneLoad, "KerboCountdownManager.CreateInstance",
                                [] { KerboLibs::Countdown::KerboCountdownManager::CreateInstance(); });
    // Placed in the later phase, so the dispatcher, time provider and countdown manager hooks
    // belong to a phase that comes before it.
    Engine::LoadHooks::Register(Engine::LoadPhase::AfterSceneLoad, "KerboTimer.Init",
                                [] { KerboLibs::AntiCheat::Core::KerboTimer::Init(); });
}

}  // namespace KerboStudio::Core
