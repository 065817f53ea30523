#include "backend/services/ad-event/AdEvent.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BAdEventService::Model {

KERBO_DEFINE_RECORD_OPERATIONS(AdEvent)

}  // namespace Kerbo::BAdEventService::Model
