#include "core/CoreLoadHooks.h"

#include "core/RequestBus/RequestBus.h"
#include "core/Utilities/ThreadDispatcher.h"
#include "engine/app/LoadHooks.h"

namespace KerboStudio::Core {

void RegisterLoadHooks() {
    Engine::LoadHooks::Register(Engine::LoadPhase::SubsystemRegistration, "RequestBus.OnSubsystemRegistration",
                                [] { Messaging::RequestBus::OnSubsystemRegistration(); });
    Engine::LoadHooks::Register(Engine::LoadPhase::BeforeSceneLoad, "ThreadDispatcher.Init",
                                [] { KerboLibs::Utilities::ThreadDispatcher::Init(); });
}

}  // namespace KerboStudio::Core
