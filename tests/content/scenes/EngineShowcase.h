#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Testing {

// A scene to look at the engine with: shape sprites of several kinds and colours, world text, a
// line, a small particle fountain and an overlay canvas with controls that answer the mouse.
class EngineShowcase final {
public:
    static constexpr const char* NAME = "EngineShowcase";
    static constexpr int BUILD_INDEX = 1;

    // Registers the scene's builder under NAME and BUILD_INDEX.
    static void Register();
    static void Build(Engine::Scene& scene);
};

}  // namespace Plumwick::Testing
