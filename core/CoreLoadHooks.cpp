#include "core/CoreLoadHooks.h"

#include "core/Network/NtpTimeProvider.h"
#include "core/RequestBus/RequestBus.h"
#include "core/Timers/KerboCountdownManager.h"
#include "core/Utilities/CoroutineManager.h"
#include "core/Utilities/ThreadDispatcher.h"
#include "engine/app/LoadHooks.h"

namespace KerboStudio::Core {

void RegisterLoadHooks() {
    Engine::LoadHooks::Register(Engine::LoadPhase::SubsystemRegistration, "RequestBus.OnSubsystemRegistration",
                                [] { Messaging::RequestBus::OnSubsystemRegistration(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::SubsystemRegistration, "CoroutineManager.OnSubsystemRegistration",
                                [] { KerboLibs::Utilities::CoroutineManager::OnSubsystemRegistration(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::BeforeSceneLoad, "ThreadDispatcher.Init",
                                [] { KerboLibs::Utilities::ThreadDispatcher::Init(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::BeforeSceneLoad, "NtpTimeProvider.Init",
                                [] { KerboLibs::Utilities::NtpTimeProvider::Init(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::BeforeSceneLoad, "KerboCountdownManager.CreateInstance",
                                [] { KerboLibs::Countdown::KerboCountdownManager::CreateInstance(); });
}

}  // namespace KerboStudio::Core
