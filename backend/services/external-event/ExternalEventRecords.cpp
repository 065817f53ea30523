/*
 * Expands the header's record list once more, this time to define the operations that each listed
 * struct only declares.
 */
#include "backend/services/external-event/ExternalEventRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BExternalEventApi::Model {

#define KERBO_EXTERNAL_EVENT_RECORD_OPERATIONS(Name, MEMBERS) KERBO_DEFINE_RECORD_OPERATIONS(Name)
KERBO_EXTERNAL_EVENT_RECORDS(KERBO_EXTERNAL_EVENT_RECORD_OPERATIONS)
#undef KERBO_EXTERNAL_EVENT_RECORD_OPERATIONS

}  // namespace Kerbo::BExternalEventApi::Model
