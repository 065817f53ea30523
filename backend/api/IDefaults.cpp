#include "backend/api/IDefaults.h"

#include "backend/runtime/BackendSettings.h"

namespace Kerbo::Api {

std::string IDefaults::TournamentNotificationApiUrl() {
    return Client::BackendSettings::Get(Client::BackendSettings::TOURNAMENT_NOTIFICATION_HOST) + "/" +
           TournamentNotificationApiVersion;
}

}  // namespace Kerbo::Api
