#pragma once

namespace Engine {
class Scene;
class Transform;
}  // namespace Engine

namespace Plumwick::Testing {

// A small look at the screen framework: a home layout with two buttons, a popup over a dimmed
// backdrop and a panel that slides up from the bottom; the back key closes the top one.
class ScreenDemo final {
public:
    static constexpr const char* NAME = "ScreenDemo";

    // Registers the demo's screen templates with the addressables (once) and its scene under NAME.
    static void Register(int buildIndex);
    // A camera, the event system and the demo's screens.
    static void Build(Engine::Scene& scene);
};

// The demo's master canvas, UI manager and screens under `parent` (a new root object when null);
// the home layout opens by itself. Registers the screen templates first when they are missing.
void BuildScreenDemo(Engine::Transform* parent);

}  // namespace Plumwick::Testing
