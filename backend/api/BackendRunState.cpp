#include "backend/api/BackendRunState.h"

#include "backend/api/ApiUtil.h"
#include "backend/api/KerboApi.h"

namespace Kerbo::Api {

void ResetRunState() {
    // The facade holds services built over the configuration, so it goes first.
    KerboApi::ResetForTests();
    ApiUtil::ForgetConfiguration();
}

}  // namespace Kerbo::Api
