#pragma once

#include "engine/device/HapticPreset.h"

// The preset patterns the game asks for: the haptics package's own kinds, with their fixed values.
using HapticPresetType = Engine::HapticPreset;
