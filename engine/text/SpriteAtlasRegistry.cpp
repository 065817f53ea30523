/*
 * Keeps one process-wide map from atlas name to sprites, built on first use, so registration works
 * even during static initialisation. It takes no lock.
 */
#include "engine/text/SpriteAtlasRegistry.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, std::vector<SpriteAtlasRegistry::Sprite>, std::less<>>& Atlases() {
    static std::map<std::string, std::vector<SpriteAtlasRegistry::Sprite>, std::less<>> s_atlases;
    return s_atlases;
}

}  // namespace

void SpriteAtlasRegistry::Register(std::string atlasName, std::vector<Sprite> sprites) {
    Atlases()[std::move(atlasName)] = std::move(sprites);
}

void SpriteAtlasRegistry::Unregister(std::string_view atlasName) {
    if (const auto found = Atlases().find(atlasName); found != Atlases().end()) {
        Atlases().erase(found);
    }
}

void SpriteAtlasRegistry::Clear() {
    Atlases().clear();
}

// The pointer leads into the map: unregistering the atlas or clearing ends it, and registering the
// name again replaces the vector's contents.
const std::vector<SpriteAtlasRegistry::Sprite>* SpriteAtlasRegistry::Find(std::string_view atlasName) {
    const auto found = Atlases().find(atlasName);
    return found == Atlases().end() ? nullptr : &found->second;
}

}  // namespace Engine
