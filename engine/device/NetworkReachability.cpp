/*
 * Chooses which reachability answer is in use, and implements the desktop one by looking through
 * the system's network interfaces.
 */
#include "engine/device/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <utility>

namespace Engine {

namespace detail {
// The device backend's answer, or nullptr before the device package has a backend.
const NetworkReachability* DeviceReachability();
}  // namespace detail

namespace {

// A local static is built on first use, so Install works whatever the order in which other statics
// are initialised.
std::shared_ptr<const NetworkReachability>& Installed() {
    static std::shared_ptr<const NetworkReachability> installed;
    return installed;
}

}  // namespace

const NetworkReachability& NetworkReachability::Current() {
    static const DesktopNetworkReachability s_desktop;
    // An installed backend wins over the device's, and the desktop one is the last resort.
    if (const auto& installed = Installed()) {
        return *installed;
    }
    if (const NetworkReachability* device = detail::DeviceReachability()) {
        return *device;
    }
    return s_desktop;
}

void NetworkReachability::Install(std::shared_ptr<const NetworkReachability> backend) {
    Installed() = std::move(backend);
}

bool DesktopNetworkReachability::IsReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, so this test must precede reading
        // the family.
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        // IFF_RUNNING: the link is up too, not only configured.
        reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) != 0 &&
                    (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    // The list belongs to the caller; the loop advances its own pointer so that the head is still
    // here to free.
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace Engine
