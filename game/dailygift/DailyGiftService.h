#pragma once

#include "engine/scene/Component.h"

namespace Plumwick {

// The daily gift's rules; held by the service locator. Its rules come with the daily gift.
class DailyGiftService final : public Engine::Component {};

}  // namespace Plumwick
