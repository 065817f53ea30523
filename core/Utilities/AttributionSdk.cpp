/*
 * Keeps one process-wide attribution SDK behind a mutex; Get returns shared ownership, so a
 * caller's SDK stays alive even after Set replaces it.
 */
#include "core/Utilities/AttributionSdk.h"

#include <mutex>
#include <stdexcept>

namespace Kerbo::Utils {
namespace {

std::mutex s_mutex;
std::shared_ptr<IAttributionSdk> s_sdk;

}  // namespace

void AttributionSdk::Set(std::shared_ptr<IAttributionSdk> sdk) {
    const std::lock_guard lock(s_mutex);
    s_sdk = std::move(sdk);
}

std::shared_ptr<IAttributionSdk> AttributionSdk::Get() {
    const std::lock_guard lock(s_mutex);
    if (s_sdk == nullptr) {
        throw std::logic_error("No attribution SDK was handed over.");
    }
    return s_sdk;
}

}  // namespace Kerbo::Utils
