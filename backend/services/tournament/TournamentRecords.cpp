#include "backend/services/tournament/TournamentRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BTournamentApi::Model {

#define KERBO_TOURNAMENT_SERVICE_RECORD_OPERATIONS(Name, MEMBERS) KERBO_DEFINE_RECORD_OPERATIONS(Name)
KERBO_TOURNAMENT_SERVICE_RECORDS(KERBO_TOURNAMENT_SERVICE_RECORD_OPERATIONS)
#undef KERBO_TOURNAMENT_SERVICE_RECORD_OPERATIONS

}  // namespace Kerbo::BTournamentApi::Model
