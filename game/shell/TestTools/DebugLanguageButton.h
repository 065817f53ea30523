#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Plumwick {

// One language of the test build's language switcher; its object's button selects it.
class DebugLanguageButton final : public Engine::Component {
public:
    // The code handed to the language change ("tr", "zh-TW").
    std::string languageCode;
};

}  // namespace Plumwick
