#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundGroup.h"

namespace Engine {

// The sound groups and playlists the game plays by name.
class SoundBank final {
public:
    // The playlist the shell starts for music.
    static constexpr const char* MUSIC_PLAYLIST = "MusicPlaylist";
    // The shell's default button click. The bank also holds "gen-" cues for the shell's other UI
    // sounds: gen-hint-opened, gen-panel-opened/closed, gen-level-select-opened/closed,
    // gen-fireworks and gen-end-level-color-change.
    static constexpr const char* CLICK_GROUP = "gen-click";

    // Every group name the game's code fixes, with the UI groups, and the music playlist, all
    // synthesised (each clip rendered once per process, when first played, and shared).
    static SoundBank Synthesised();
    // The names the synthesised bank holds, sorted.
    static const std::vector<std::string>& SynthesisedGroupNames();

    // Replaces a group or playlist of the same name. An empty name or a group without variations
    // (a playlist without clips) throws std::invalid_argument.
    void Add(SoundGroup group);
    void Add(Playlist playlist);

    const SoundGroup* FindGroup(std::string_view name) const;
    const Playlist* FindPlaylist(std::string_view name) const;
    std::vector<std::string> GroupNames() const;

private:
    std::unordered_map<std::string, SoundGroup> _groups;
    std::unordered_map<std::string, Playlist> _playlists;
};

}  // namespace Engine
