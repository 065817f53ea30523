#include "backend/services/auth/SocialLoginRequest.h"
#include "backend/services/auth/TokenResponse.h"
#include "backend/services/auth/User.h"
#include "backend/services/auth/UserRegistrationRequest.h"
#include "backend/services/auth/UserResponse.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BAuthServer::Model {

KERBO_DEFINE_RECORD_OPERATIONS(SocialLoginRequest)
KERBO_DEFINE_RECORD_OPERATIONS(TokenResponse)
KERBO_DEFINE_RECORD_OPERATIONS(User)
KERBO_DEFINE_RECORD_OPERATIONS(UserRegistrationRequest)
KERBO_DEFINE_RECORD_OPERATIONS(UserResponse)

}  // namespace Kerbo::BAuthServer::Model
