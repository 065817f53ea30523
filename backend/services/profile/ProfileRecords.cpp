#include "backend/services/profile/ProfileRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BProfileApi::Model {

KERBO_DEFINE_RECORD_OPERATIONS(Profile)
KERBO_DEFINE_RECORD_OPERATIONS(PublicProfile)

}  // namespace Kerbo::BProfileApi::Model
