#pragma once

namespace Plumwick::Content {

// Build indices of the shell's scenes.
constexpr int SPLASH_SCENE = 0;

// Registers the builders of the shell's scenes with the engine.
void RegisterScenes();

}  // namespace Plumwick::Content
