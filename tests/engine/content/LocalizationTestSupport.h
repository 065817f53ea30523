#pragma once

#include "engine/content/Localization.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing {

// Steps frames until the string tables are in (the first frame after the boot reads them).
inline bool FramesUntilLocalized(HeadlessEngine& engine) {
    for (int i = 0; i < 10 && !Engine::Localization::IsInitialized(); ++i) {
        engine.Frame();
    }
    return Engine::Localization::IsInitialized();
}

}  // namespace Plumwick::Testing
