#pragma once

#include <string>

namespace Plumwick::Testing {

// A port on 127.0.0.1 that nothing answers on, for tests of refused connections and lost replies:
// the discard port 9. Nothing serves it on a test machine, and the loopback servers of tests running
// in parallel bind ephemeral ports, so none of them can take it and answer instead (a port picked
// free and released again could be).
inline int ClosedLoopbackPort() {
    return 9;
}

inline std::string ClosedLoopbackUrl() {
    return "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/";
}

}  // namespace Plumwick::Testing
