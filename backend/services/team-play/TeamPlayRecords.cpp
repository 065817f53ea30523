#include "backend/services/team-play/TeamPlayRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Model {

#define KERBO_TEAM_PLAY_RECORD_OPERATIONS(Name, MEMBERS) KERBO_DEFINE_RECORD_OPERATIONS(Name)
KERBO_TEAM_PLAY_RECORDS(KERBO_TEAM_PLAY_RECORD_OPERATIONS)
#undef KERBO_TEAM_PLAY_RECORD_OPERATIONS

}  // namespace Kerbo::BGameApi::Model
