#pragma once

#include <cstdint>

namespace KerboStudio::Core::Utilities::SaveSystem {

// How a load or delete of a save record ended. Storage failures come back as values, never as
// exceptions; the cause is in the log.
enum class FileOperationResult : int32_t {
    NoData = 0,          // nothing stored (no file), or nothing to delete
    Succeed = 1,         // the operation completed
    Failed = 2,          // the operation failed; the cause was logged
    NotInitialized = 3,  // the record was used before its initialisation
};

}  // namespace KerboStudio::Core::Utilities::SaveSystem
