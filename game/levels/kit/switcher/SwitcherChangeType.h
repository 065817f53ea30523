#pragma once

namespace Plumwick::Tools {

// When a switcher trades two items: when the dragged item is released over another place, or the
// moment it enters another place during the drag.
enum class SwitcherChangeType { OnRelease = 0, OnTriggerEnter = 1 };

}  // namespace Plumwick::Tools
