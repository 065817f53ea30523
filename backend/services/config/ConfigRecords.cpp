#include "backend/services/config/ConfigRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BConfigApi::Model {

KERBO_DEFINE_RECORD_OPERATIONS(BuildInfo)
KERBO_DEFINE_RECORD_OPERATIONS(EventDataLogEntry)
KERBO_DEFINE_RECORD_OPERATIONS(GameConfig)
KERBO_DEFINE_RECORD_OPERATIONS(LibraryVersion)
KERBO_DEFINE_RECORD_OPERATIONS(LocalizationData)
KERBO_DEFINE_RECORD_OPERATIONS(PerformanceLogEntry)
KERBO_DEFINE_RECORD_OPERATIONS(ProfilerLog)

}  // namespace Kerbo::BConfigApi::Model
