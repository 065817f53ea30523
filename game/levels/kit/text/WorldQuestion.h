#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"

namespace Engine {
class TextRenderer;
}

namespace Plumwick::Levels::Kit {

// A level's question drawn in the world, where the tricky-place setter can lay objects over its
// words: a wrapped rich text at (x, y) read from the level texts under `key`, in the language's font
// and shaped when it reads right to left.
Engine::TextRenderer& BuildWorldQuestion(const std::string& key, float x, float y, glm::vec2 rect, float size,
                                         const Engine::Color& color);

// True once the text holds anything besides white space.
bool HasVisibleText(const Engine::TextRenderer* text);

}  // namespace Plumwick::Levels::Kit
