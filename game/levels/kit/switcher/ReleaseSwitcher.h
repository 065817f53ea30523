#pragma once

namespace Plumwick::Tools {
class Switcher;
}

namespace Plumwick::Levels::Kit {

// The "Switcher" object of a level whose items change places when let go, with haptics.
Tools::Switcher& AddReleaseSwitcher();

}  // namespace Plumwick::Levels::Kit
