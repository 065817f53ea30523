#pragma once

namespace Plumwick::Levels {

// Registers the scenes of the built levels with ids 201 to 300 ("Level{id}").
void RegisterLevels201To300();

}  // namespace Plumwick::Levels
