/*
 * Defines the operations that the Profile, User and UserTag records declare in their header.
 */
#include "backend/services/user/UserRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BUserApi::Model {

KERBO_DEFINE_RECORD_OPERATIONS(Profile)
KERBO_DEFINE_RECORD_OPERATIONS(User)
KERBO_DEFINE_RECORD_OPERATIONS(UserTag)

}  // namespace Kerbo::BUserApi::Model
