#pragma once

namespace Plumwick::Levels {

// Registers the scenes of the built levels with ids 1 to 100 ("Level{id}").
void RegisterLevels001To100();

}  // namespace Plumwick::Levels
