#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/input/KeyCode.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// How a typed answer reaches its judge: by filling the field's character limit, by the player
// pressing somewhere else (the field loses the selection), by Return or the on-screen keyboard's
// done key (the edit ends).
enum class EntryEnd { CharacterLimit, Deselection, EndOfEditing, KeyboardDone };

inline const char* EntryEndName(EntryEnd end) {
    switch (end) {
        case EntryEnd::CharacterLimit:
            return "the character limit";
        case EntryEnd::Deselection:
            return "a press elsewhere";
        case EntryEnd::EndOfEditing:
            return "Return";
        case EntryEnd::KeyboardDone:
            return "the keyboard's done key";
    }
    return "?";
}

// A press on an empty spot of the level, below the middle, which takes the selection away from a
// field.
inline void TapOutsideField(LevelHarness& harness, const glm::vec3& emptyWorldPoint = {0.0f, -3.5f, 0.0f}) {
    harness.Tap(harness.ScreenPointOfWorld(emptyWorldPoint));
}

// Ends an entry the way `end` says; a press elsewhere lands on `emptyWorldPoint`.
inline void EndEntry(LevelHarness& harness, EntryEnd end,
                     const glm::vec3& emptyWorldPoint = {0.0f, -3.5f, 0.0f}) {
    switch (end) {
        case EntryEnd::CharacterLimit:
            break;
        case EntryEnd::Deselection:
            TapOutsideField(harness, emptyWorldPoint);
            break;
        case EntryEnd::EndOfEditing:
            harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
            break;
        case EntryEnd::KeyboardDone:
            Engine::TouchScreenKeyboard::Done();
            harness.Frames(1);
            break;
    }
}

// Selects the field by a tap, types `typed` one character a frame, as a player does, and ends the
// entry the way `end` says.
inline void TypeEntry(LevelHarness& harness, const std::string& fieldName, const std::string& typed,
                      EntryEnd end) {
    harness.Tap(fieldName);
    for (const char c : typed) {
        harness.Type(std::string(1, c));
    }
    EndEntry(harness, end);
}

}  // namespace Plumwick::Testing
