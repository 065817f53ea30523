#pragma once

#include "engine/content/LocalizedString.h"
#include "game/levels/framework/AskingPermissionType.h"

namespace Plumwick {

// Designer data of one asked feature: the permission and the texts the two popups show.
struct AskingPermissionFeatureAsset final {
    AskingPermissionType permissionType = AskingPermissionType::None;
    Engine::LocalizedString FeatureName;
    Engine::LocalizedString ExplanationString1;
    Engine::LocalizedString ExplanationString2;
    Engine::LocalizedString ExplanationString3;
    Engine::LocalizedString ExplanationString4;
};

}  // namespace Plumwick
