/*
 * Fills glyph atlases ahead of need, a few characters per frame. Add queues decoded text up to a
 * total limit, and the render hook set up by Install calls Run, which lays characters out one at a
 * time until its budget is spent. All of them share the state behind S(), which has no lock.
 */
#include "engine/text/GlyphPrewarm.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/app/FrameLoop.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// next is the first character still to be warmed and stays below characters.size() while the entry
// is queued.
struct Pending {
    GlyphPrewarm::Text text;
    std::u32string characters;
    std::size_t next = 0;
};

struct State {
    std::deque<Pending> queue;
    // The total still to be warmed over the whole queue; Add raises it and Run lowers it.
    std::size_t characters = 0;
};

State& S() {
    static State s_state;
    return s_state;
}

// One character laid out as the text would lay it out, so the same face (fallbacks included) and
// the same atlas get its bitmap.
void Warm(const GlyphPrewarm::Text& text, char32_t character) {
    TextLayoutSettings settings;
    settings.font = text.font;
    settings.fontSize = text.size;
    settings.fontStyle = text.style;
    // Fitting could pick a size other than the requested one, and so fill the wrong atlas.
    settings.autoSize = false;
    settings.wordWrap = false;
    settings.richText = false;
    static_cast<void>(TextLayout::Layout(Utf8::Encode(std::u32string(1, character)), settings));
}

}  // namespace

void GlyphPrewarm::Add(Text text) {
    State& state = S();
    std::u32string characters = Utf8::Decode(text.characters);
    if (state.characters + characters.size() > MAX_PENDING_CHARACTERS) {
        // With room for 10 more, a text of 30 keeps its first 10. The min stops the unsigned
        // subtraction from wrapping.
        characters.resize(MAX_PENDING_CHARACTERS - std::min(state.characters, MAX_PENDING_CHARACTERS));
    }
    // Run reads a character before testing for the end, so an empty entry must not be queued.
    if (characters.empty()) {
        return;
    }
    state.characters += characters.size();
    state.queue.push_back(Pending{std::move(text), std::move(characters), 0});
}

bool GlyphPrewarm::Run(std::chrono::microseconds budget) {
    State& state = S();
    const auto until = std::chrono::steady_clock::now() + budget;
    bool first = true;
    // The first character ignores the clock, so even a zero budget makes progress. Time is checked
    // between characters, so one slow glyph can overrun it.
    while (!state.queue.empty() && (first || std::chrono::steady_clock::now() < until)) {
        first = false;
        Pending& pending = state.queue.front();
        Warm(pending.text, pending.characters[pending.next]);
        --state.characters;
        if (++pending.next == pending.characters.size()) {
            state.queue.pop_front();
        }
    }
    return !state.queue.empty();
}

std::size_t GlyphPrewarm::PendingCharacters() {
    return S().characters;
}

void GlyphPrewarm::Install() {
    // Drops whatever was queued earlier, so Add belongs after Install.
    S() = State{};
    // After the frame's own drawing, so the budget only spends what the frame left.
    FrameLoop::AddHook(FrameStage::Render, [] {
        if (!S().queue.empty()) {
            Run(FRAME_BUDGET);
        }
    });
}

}  // namespace Engine
