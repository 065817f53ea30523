#pragma once

#include <cstdint>
#include <memory>

#include "game/levels/framework/AskingPermissionFeatureAsset.h"

namespace Plumwick {

// One row of the permission table: the level id (its decimal id as a number, not its position in
// the order) and the feature it asks for.
struct FeaturePermission final {
    int32_t askingLevel = 0;
    std::shared_ptr<const AskingPermissionFeatureAsset> permissionFeature;
};

}  // namespace Plumwick
