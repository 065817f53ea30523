#pragma once

#include "engine/scene/Component.h"

namespace Plumwick::Levels {

// The per-level device-permission flow; the shell only holds the reference. Its flow comes with the
// level framework.
class FeaturePermissionManager final : public Engine::Component {};

}  // namespace Plumwick::Levels
