#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Plumwick {

// Mirrors a row of UI for languages read right to left: its direct children swap sides (anchors,
// pivot and offset reflected across the middle) and its texts aligned to one side align to the
// other. It follows the selected language while enabled, so a change in the settings re-lays the row.
class RightToLeftMirror final : public Engine::Component {
public:
    bool IsMirrored() const { return _mirrored; }

protected:
    void OnEnable() override;

private:
    void Apply(bool rightToLeft);

    bool _mirrored = false;
};

}  // namespace Plumwick
