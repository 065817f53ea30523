/*
 * Stores float values under names and copies a material's settings without its ownership. Lookups
 * compare the string_view directly against the map's keys, so a std::string is built only when a
 * name is first set.
 */
#include "engine/render/Material.h"

namespace Engine {

// The owner is left at its null default, and the texture is shared rather than duplicated.
Material::Material(const Material& other)
    : _name(other._name),
      _floats(other._floats),
      _mainTexture(other._mainTexture),
      _mainTextureOffset(other._mainTextureOffset),
      _mainTextureScale(other._mainTextureScale) {}

// The target keeps its own owner.
Material& Material::operator=(const Material& other) {
    if (this != &other) {
        _name = other._name;
        _floats = other._floats;
        _mainTexture = other._mainTexture;
        _mainTextureOffset = other._mainTextureOffset;
        _mainTextureScale = other._mainTextureScale;
    }
    return *this;
}

float Material::GetFloat(std::string_view name) const {
    const auto it = _floats.find(name);
    return it != _floats.end() ? it->second : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    const auto it = _floats.find(name);
    if (it != _floats.end()) {
        it->second = value;
    } else {
        _floats.emplace(std::string(name), value);
    }
}

bool Material::HasProperty(std::string_view name) const {
    return _floats.find(name) != _floats.end();
}

}  // namespace Engine
