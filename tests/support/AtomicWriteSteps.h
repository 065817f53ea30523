#pragma once

#include <optional>
#include <string_view>

#include "engine/content/AtomicFile.h"

namespace Plumwick::Testing {

// The names the crash-writer tools take on their command line for the atomic writer's steps.
inline std::optional<Engine::AtomicWriteStep> AtomicWriteStepFromName(std::string_view name) {
    if (name == "temp-written") {
        return Engine::AtomicWriteStep::TempWritten;
    }
    if (name == "flushed") {
        return Engine::AtomicWriteStep::Flushed;
    }
    if (name == "renamed") {
        return Engine::AtomicWriteStep::Renamed;
    }
    if (name == "folder-flushed") {
        return Engine::AtomicWriteStep::FolderFlushed;
    }
    return std::nullopt;
}

}  // namespace Plumwick::Testing
