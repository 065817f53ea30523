#pragma once

#include "engine/async/Task.h"

namespace Plumwick::Levels {

// What the offers ask of the gameplay layout's hint panel (HintPanelController), reached through
// GameServices::CurrentHintPanel.
class IHintPanel {
public:
    virtual ~IHintPanel() = default;

    virtual bool IsHintPanelOpen() const = 0;
    virtual Engine::Task<> RefreshHintCellsAsync() = 0;
};

}  // namespace Plumwick::Levels
