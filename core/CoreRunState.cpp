/*
 * Clears four process-wide services through their static reset methods, the request bus last, so a
 * later run in the same process starts without their leftovers.
 */
#include "core/CoreRunState.h"

#include "core/Network/InternetConnectionChecker.h"
#include "core/Network/NtpTimeProvider.h"
#include "core/RequestBus/RequestBus.h"
#include "core/Timers/KerboCountdownManager.h"

namespace KerboStudio::Core {

void ResetRunState() {
    KerboLibs::Countdown::KerboCountdownManager::ResetForTests();
    KerboLibs::Utilities::NtpTimeProvider::ResetForTests();
    KerboLibs::Utilities::InternetConnectionChecker::ResetForTests();
    Messaging::RequestBus::Reset();
}

}  // namespace KerboStudio::Core
