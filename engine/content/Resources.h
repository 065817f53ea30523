#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace Engine {

// Loaded assets that nothing references any more are released on request. Caches (fonts, sprite
// textures, sound clips) register a release function; the release runs over the next frame.
class Resources final {
public:
    using ReleaseFunction = std::function<void()>;
    static int AddReleaser(ReleaseFunction release);
    static void RemoveReleaser(int id);
    // Completes once every registered cache has dropped what it no longer needs.
    static Task<> UnloadUnusedAssetsAsync();
    static void ForgetReleasers();
};

}  // namespace Engine
