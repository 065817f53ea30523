#pragma once

namespace Plumwick {

// The kinds of level the string tables are split by.
enum class LevelType { Main = 0 };

}  // namespace Plumwick
