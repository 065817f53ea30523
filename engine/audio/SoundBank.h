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

    // A group a scene (by handle) brings for itself, kept while a scene that asked for it is
    // loaded and dropped, clips and all, with the last of them: what each level renders leaves with
    // it. ShareWithScene is true when the bank holds the name already: a group kept for good (Add)
    // stays as it is, another scene's is shared from then on.
    bool ShareWithScene(std::string_view name, int sceneHandle);
    void AddForScene(SoundGroup group, int sceneHandle);
    // After the scene's objects are gone.
    void ReleaseScene(int sceneHandle);

    const SoundGroup* FindGroup(std::string_view name) const;
    const Playlist* FindPlaylist(std::string_view name) const;
    std::vector<std::string> GroupNames() const;

private:
    std::unordered_map<std::string, SoundGroup> _groups;
    std::unordered_map<std::string, Playlist> _playlists;
    // Groups held for scenes, with the handles of the loaded scenes holding them.
    std::unordered_map<std::string, std::vector<int>> _sceneHolders;
};

}  // namespace Engine
