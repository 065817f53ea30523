/*
 * Defines the operations that ProgressLogRequest declares in its header.
 */
#include "backend/services/level/ProgressLogRequest.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BLevelApi::Model {

KERBO_DEFINE_RECORD_OPERATIONS(ProgressLogRequest)

}  // namespace Kerbo::BLevelApi::Model
