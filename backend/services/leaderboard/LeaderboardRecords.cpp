/*
 * Expands the header's record list to define the operations that the leaderboard structs declare,
 * including those of the memberless EnumEntriesRegion.
 */
#include "backend/services/leaderboard/LeaderboardRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BLeaderboardApi::Model {

#define KERBO_LEADERBOARD_SERVICE_RECORD_OPERATIONS(Name, MEMBERS) KERBO_DEFINE_RECORD_OPERATIONS(Name)
KERBO_LEADERBOARD_SERVICE_RECORDS(KERBO_LEADERBOARD_SERVICE_RECORD_OPERATIONS)
#undef KERBO_LEADERBOARD_SERVICE_RECORD_OPERATIONS

}  // namespace Kerbo::BLeaderboardApi::Model
