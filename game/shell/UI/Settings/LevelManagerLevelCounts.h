#pragma once

#include "game/shell/Localization/ILevelCountSource.h"

namespace Plumwick {

// The level counts of the service locator's level manager, read at each call; none while there is
// no level manager.
class LevelManagerLevelCounts final : public ILevelCountSource {
public:
    int TotalLevelCountEn() const override;
    int TotalLevelCountGlobal() const override;
};

}  // namespace Plumwick
