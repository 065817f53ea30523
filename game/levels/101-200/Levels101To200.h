#pragma once

namespace Plumwick::Levels {

// Registers the scenes of the built levels with ids 101 to 200 ("Level{id}").
void RegisterLevels101To200();

}  // namespace Plumwick::Levels
