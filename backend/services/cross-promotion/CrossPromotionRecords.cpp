#include "backend/services/cross-promotion/CrossPromotionRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BCrossPromotionApi::Model {

#define KERBO_CROSS_PROMOTION_RECORD_OPERATIONS(Name, MEMBERS) KERBO_DEFINE_RECORD_OPERATIONS(Name)
KERBO_CROSS_PROMOTION_RECORDS(KERBO_CROSS_PROMOTION_RECORD_OPERATIONS)
#undef KERBO_CROSS_PROMOTION_RECORD_OPERATIONS

}  // namespace Kerbo::BCrossPromotionApi::Model
