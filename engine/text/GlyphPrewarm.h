#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/text/TextLayout.h"

namespace Engine {

class Font;

// Glyph bitmaps made ahead of the frame that first draws them: a screen queues the texts it will
// show, and the frame loop draws their glyphs into the atlases a little at a time, so the first
// frame of the screen finds its atlases open and its glyphs drawn.
class GlyphPrewarm final {
public:
    struct Text {
        std::shared_ptr<Font> font;  // null: FontLibrary::Default()
        FontStyle style = FontStyle::Normal;
        float size = 36.0f;  // as the text will be laid out (whole pixels pick the atlas)
        std::string characters;
    };

    // Wall time the frame loop gives the queue at the end of each frame.
    static constexpr std::chrono::microseconds FRAME_BUDGET{2000};
    // What one screen may queue; beyond it characters are dropped.
    static constexpr std::size_t MAX_PENDING_CHARACTERS = 1024;

    static void Add(Text text);
    // Draws queued glyphs until the budget is spent (at least one character when any is queued);
    // true while some are left.
    static bool Run(std::chrono::microseconds budget);
    static std::size_t PendingCharacters();

    // The frame hook; the queue starts empty at every boot.
    static void Install();
};

}  // namespace Engine
