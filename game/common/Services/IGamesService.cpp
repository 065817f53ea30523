/*
 * Turns a sign-in status into fixed text for logs, giving "Unknown" for a number outside the enum.
 */
#include "game/common/Services/IGamesService.h"

namespace Plumwick {

const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace Plumwick
