/*
 * Holds the one backend that the OS service classes share and creates it on first use. SetBackend
 * and the two calls built on it replace it at once, while UseDefaultBackend only empties the slot,
 * so that the next Backend call chooses again.
 */
#include "engine/device/PlatformServices.h"

#include <stdexcept>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/device/DesktopServicesBackend.h"
#include "engine/device/RecordingServicesBackend.h"

namespace Engine {
namespace {

std::shared_ptr<PlatformServicesBackend> s_backend;

}  // namespace

RecordingServicesBackend& PlatformServices::UseRecordingBackend() {
    auto recording = std::make_shared<RecordingServicesBackend>();
    // Taken before the move, which leaves recording null. The reference is valid only until the
    // backend is next replaced or reset.
    RecordingServicesBackend& reference = *recording;
    SetBackend(std::move(recording));
    return reference;
}

void PlatformServices::UseDesktopBackend() {
    SetBackend(std::make_shared<DesktopServicesBackend>());
}

void PlatformServices::UseDefaultBackend() {
    s_backend.reset();
}

void PlatformServices::SetBackend(std::shared_ptr<PlatformServicesBackend> backend) {
    if (backend == nullptr) {
        throw std::invalid_argument("backend: must not be null");
    }
    s_backend = std::move(backend);
}

PlatformServicesBackend& PlatformServices::Backend() {
    if (s_backend == nullptr) {
        // IsBooted comes first, so Options is read only after boot. The choice made here is kept
        // until the slot is replaced or emptied.
        if (Runtime::IsBooted() && !Runtime::Options().headless) {
            s_backend = std::make_shared<DesktopServicesBackend>();
        } else {
            s_backend = std::make_shared<RecordingServicesBackend>();
        }
    }
    return *s_backend;
}

}  // namespace Engine
