#pragma once

#include "app/CommandLine.h"

namespace Plumwick::App {

// Runs the game as the command line asks; returns the process exit code.
int Run(const CommandLine& commandLine);

}  // namespace Plumwick::App
