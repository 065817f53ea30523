/*
 * Answers lookups by name or id from one constant table of layers, which all functions search
 * linearly.
 */
#include "engine/render/SortingLayer.h"

#include <array>

namespace Engine {
namespace {

struct LayerEntry {
    const char* name;
    int id;
    int value;
};

// Ids only identify and values order: BeforeDefault has id 10 but value -1, so it sorts behind
// Default with id 0.
constexpr std::array<LayerEntry, 3> LAYERS{{
    {"BeforeDefault", SortingLayer::BEFORE_DEFAULT_ID, -1},
    {"Default", SortingLayer::DEFAULT_ID, 0},
    {"AfterDefault", SortingLayer::AFTER_DEFAULT_ID, 1},
}};

const LayerEntry* FindById(int id) {
    for (const LayerEntry& entry : LAYERS) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

int SortingLayer::NameToID(std::string_view name) {
    for (const LayerEntry& entry : LAYERS) {
        if (name == entry.name) {
            return entry.id;
        }
    }
    return -1;
}

std::string SortingLayer::IDToName(int id) {
    const LayerEntry* entry = FindById(id);
    return entry != nullptr ? entry->name : "";
}

bool SortingLayer::IsValid(int id) {
    return FindById(id) != nullptr;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const LayerEntry* entry = FindById(id);
    return entry != nullptr ? entry->value : 0;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    // An unknown name becomes id -1, which no entry uses, and so ends up with the value 0.
    return GetLayerValueFromID(NameToID(name));
}

}  // namespace Engine
