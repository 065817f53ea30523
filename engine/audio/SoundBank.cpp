/*
 * Builds the default sounds and music from synthesis recipes and stores groups and playlists by
 * name. Build turns a recipe table into a bank once, Shared keeps that bank, and Synthesised hands
 * out copies that callers may change. Groups are either permanent, through Add, or held by scenes,
 * through AddForScene; _sceneHolders lists the scenes of the second kind only. ReleaseScene
 * removes a group when its last holder leaves, so a group without an entry there stays.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/SoundSynthesizer.h"

namespace Engine {
namespace {

using S = SoundSynthesizer;

// Works on its own copy, so the recipe passed in as an lvalue keeps its decay.
SynthSound WithDecay(SynthSound sound, float decayPerSecond) {
    sound.decayPerSecond = decayPerSecond;
    return sound;
}

// Only b's notes are taken, moved later by bStart. The decay, attack, release and gain set on the
// whole sound stay those of a, and b's are dropped. In "43_Heartbeat" the decay of 14 given to the
// first beat therefore covers the second too, which is shifted by 0.24 s.
SynthSound Merge(SynthSound a, const SynthSound& b, float bStart = 0.0f) {
    for (SynthNote note : b.notes) {
        note.startSeconds += bStart;
        a.notes.push_back(note);
    }
    return a;
}

// A hum that loops without a click: whole cycles and no fade at either end.
SynthSound Hum(float frequency, float seconds) {
    // The caller must pick a length that holds whole cycles: 55 Hz for 1 s is 55, and 50 Hz for 2
    // s is 100. The overtone added next has twice the frequency, so it then fits whole cycles as
    // well.
    SynthSound sound = S::Tone(frequency, seconds);
    sound.notes.push_back(SynthNote{frequency * 2.0f, 0.0f, seconds, 0.25f, 1.0f, Waveform::Sine});
    sound.attackSeconds = 0.0f;
    sound.releaseSeconds = 0.0f;
    sound.gain = 0.5f;
    return sound;
}

SynthSound Rattle(float seconds, int hits) {
    SynthSound sound;
    // Four hits in 0.36 s start 0.09 s apart. Each lasts 0.8 of that, 0.072 s, which leaves a gap
    // of 0.018 s before the next.
    const float step = seconds / static_cast<float>(hits);
    for (int i = 0; i < hits; ++i) {
        sound.notes.push_back(
            SynthNote{0.0f, step * static_cast<float>(i), step * 0.8f, 1.0f, 1.0f, Waveform::Noise});
    }
    sound.decayPerSecond = 12.0f;
    sound.releaseSeconds = 0.02f;
    return sound;
}

// One row of the table in Build. A row that leaves out the last value does not loop.
struct GroupRecipe {
    const char* name;
    std::vector<SynthSound> variations;
    bool loop = false;
};

// Music: a calm four-chord loop, one chord per clip bar, arpeggiated.
std::vector<float> Bar(float root, float third, float fifth) {
    // Gives 16 notes, a four-note figure played four times; the figure ends on the third an octave
    // up. For C, E, G it is 261.6, 329.6, 392 and 659.2 Hz. MusicClip's timing depends on the
    // count of 16.
    std::vector<float> notes;
    for (int i = 0; i < 4; ++i) {
        notes.push_back(root);
        notes.push_back(third);
        notes.push_back(fifth);
        notes.push_back(third * 2.0f);
    }
    return notes;
}

SynthSound MusicClip(const std::vector<std::vector<float>>& bars) {
    SynthSound sound;
    float start = 0.0f;
    for (const auto& bar : bars) {
        for (const float frequency : bar) {
            // Notes start every 0.125 s but last 0.24 s, so neighbours overlap and the line sounds
            // joined.
            sound.notes.push_back(SynthNote{frequency, start, 0.24f, 0.8f, 1.0f, Waveform::Triangle});
            start += 0.125f;
        }
        // After 16 steps of 0.125 s, start has moved on by exactly 2 s, so start - 2 is the
        // beginning of this bar. The bass note holds for the whole bar, an octave below the root:
        // 130.8 Hz under a C bar. A bar of another length would put it in the wrong place.
        sound.notes.push_back(SynthNote{bar.front() / 2.0f, start - 2.0f, 2.0f, 0.5f, 1.0f, Waveform::Sine});
    }
    sound.gain = 0.25f;
    sound.decayPerSecond = 4.0f;
    return sound;
}

SoundBank Build() {
    // Several sounds in one row become variations of the same group, such as the two clicks of
    // "gen-click" at 1200 and 1260 Hz. A layered effect is instead one sound built with Merge.
    const std::vector<GroupRecipe> recipes = {
        {"10_Shake", {Rattle(0.36f, 4)}},
        {"11_Hold_Sub_Bass", {Hum(55.0f, 1.0f)}, true},
        {"13_Laugh_2", {S::Arpeggio({420.0f, 390.0f, 360.0f, 330.0f}, 0.12f)}},
        {"14_Ball_Bounce", {WithDecay(S::Sweep(320.0f, 120.0f, 0.16f), 10.0f)}},
        {"14_Wrong", {S::Arpeggio({220.0f, 160.0f}, 0.15f)}},
        {"15_Counter_Hit", {WithDecay(S::Tone(880.0f, 0.09f, Waveform::Triangle), 25.0f)}},
        {"18_Switch_Off", {S::Sweep(900.0f, 500.0f, 0.06f, Waveform::Square)}},
        {"18_Switch_On", {S::Sweep(500.0f, 900.0f, 0.06f, Waveform::Square)}},
        {"20_Positive_Bell", {S::Chord({1046.5f, 1318.5f, 1568.0f}, 0.8f)}},
        {"24_Wrong_Shake", {Merge(Rattle(0.3f, 3), S::Tone(150.0f, 0.3f, Waveform::Square))}},
        {"26_Correct_Ding_Soft", {WithDecay(S::Tone(1318.5f, 0.5f), 6.0f)}},
        {"26_Static_Wrong", {Merge(S::Noise(0.3f, 3.0f), S::Tone(110.0f, 0.3f, Waveform::Square))}},
        {"33_Slide_Set", {S::Sweep(300.0f, 600.0f, 0.2f, Waveform::Triangle)}},
        {"38_Switch_Turn", {S::Arpeggio({700.0f, 900.0f}, 0.05f)}},
        {"41_Morph_Transition", {S::Sweep(200.0f, 800.0f, 0.6f)}},
        {"43_Heartbeat", {Merge(WithDecay(S::Tone(60.0f, 0.14f), 14.0f), S::Tone(55.0f, 0.12f), 0.24f)}},
        {"43_Heartrate_Monitor_Beep", {S::Tone(1000.0f, 0.15f)}},
        {"45_Poof_Explosion_Pop", {Merge(S::Noise(0.4f, 8.0f), S::Sweep(200.0f, 50.0f, 0.3f))}},
        {"51_Sub_Bass_Drop_Transition", {S::Sweep(120.0f, 40.0f, 1.2f)}},
        {"52_Sub_Bass_Loop", {Hum(50.0f, 2.0f)}, true},
        {"57_Move_Whoosh_1", {S::Noise(0.3f, 6.0f), S::Noise(0.26f, 7.0f)}},
        {"57_Move_Whoosh_2", {S::Noise(0.4f, 4.0f), S::Noise(0.34f, 5.0f)}},
        {"58_Grow_Fill_Set_Slide", {S::Sweep(200.0f, 700.0f, 0.5f, Waveform::Triangle)}},
        {"60_Break_Scifi_Hit",
         {Merge(S::Sweep(1200.0f, 100.0f, 0.3f, Waveform::Saw), S::Noise(0.2f, 12.0f))}},
        {"61_Flute_Triumph_Positive", {S::Arpeggio({523.3f, 659.3f, 784.0f, 1046.5f}, 0.15f)}},
        {"63_Crying",
         {Merge(S::Sweep(500.0f, 350.0f, 0.5f, Waveform::Triangle),
                S::Sweep(480.0f, 330.0f, 0.5f, Waveform::Triangle), 0.55f)}},
        {"69_Error_Dud_Hit", {WithDecay(S::Tone(90.0f, 0.16f, Waveform::Square), 12.0f)}},
        {"86_Boost_Off", {S::Sweep(800.0f, 300.0f, 0.3f, Waveform::Saw)}},
        {"86_Boost_On", {S::Sweep(300.0f, 800.0f, 0.3f, Waveform::Saw)}},
        {"87_Boost_Off", {S::Sweep(700.0f, 250.0f, 0.35f, Waveform::Triangle)}},
        {"87_Boost_On", {S::Sweep(250.0f, 700.0f, 0.35f, Waveform::Triangle)}},
        {"88_Break_Crack", {S::Noise(0.2f, 25.0f)}},
        {"93_Paint_Brush", {S::Noise(0.4f, 3.0f)}},
        {"93_Thud_Place_Set", {WithDecay(S::Tone(90.0f, 0.15f), 15.0f)}},
        // The shell's UI cues.
        {"gen-click",
         {WithDecay(S::Tone(1200.0f, 0.05f, Waveform::Triangle), 40.0f),
          WithDecay(S::Tone(1260.0f, 0.05f, Waveform::Triangle), 40.0f)}},
        {"gen-hint-opened", {S::Arpeggio({784.0f, 1046.5f}, 0.1f)}},
        {"gen-panel-opened", {S::Sweep(400.0f, 700.0f, 0.12f, Waveform::Triangle)}},
        {"gen-panel-closed", {S::Sweep(700.0f, 400.0f, 0.12f, Waveform::Triangle)}},
        {"gen-level-select-opened", {S::Sweep(350.0f, 800.0f, 0.18f)}},
        {"gen-level-select-closed", {S::Sweep(800.0f, 350.0f, 0.18f)}},
        {"gen-fireworks",
         {Merge(Merge(S::Noise(0.3f, 9.0f), S::Noise(0.3f, 9.0f), 0.25f), S::Noise(0.3f, 9.0f), 0.5f)}},
        {"gen-end-level-color-change", {S::Chord({523.3f, 659.3f, 784.0f}, 0.7f)}},
    };

    SoundBank bank;
    for (const GroupRecipe& recipe : recipes) {
        SoundGroup group;
        group.name = recipe.name;
        group.loop = recipe.loop;
        for (size_t i = 0; i < recipe.variations.size(); ++i) {
            // Clips are numbered from 1, so the second click is named "gen-click#2".
            group.variations.push_back(S::RenderWhenPlayed(
                std::string(recipe.name) + "#" + std::to_string(i + 1), recipe.variations[i]));
        }
        bank.Add(std::move(group));
    }

    Playlist music;
    music.name = SoundBank::MUSIC_PLAYLIST;
    // Pitches in Hz, not all from one octave. In the G bar the third and fifth, 246.9 and 293.7,
    // lie below the root at 392.
    const float C = 261.6f, E = 329.6f, G = 392.0f, A = 220.0f, F = 174.6f, D = 293.7f, B = 246.9f;
    const std::vector<std::vector<std::vector<float>>> clips = {
        {Bar(C, E, G), Bar(A, C, E)},
        {Bar(F, A, C), Bar(G, B, D)},
        {Bar(A, C, E), Bar(F, A, C), Bar(G, B, D)},
    };
    // The clips hold two, two and three bars of 2 s, so their bars take 4, 4 and 6 s. The
    // controller plays them in this order and then starts over.
    for (size_t i = 0; i < clips.size(); ++i) {
        music.clips.push_back(
            S::RenderWhenPlayed("MusicPlaylist#" + std::to_string(i + 1), MusicClip(clips[i])));
    }
    bank.Add(std::move(music));
    return bank;
}

// Built on the first call and kept for the rest of the run. The language makes this initialisation
// happen once even when threads call together.
const SoundBank& Shared() {
    static const SoundBank bank = Build();
    return bank;
}

}  // namespace

SoundBank SoundBank::Synthesised() {
    // Returns a copy, so groups added to one run's bank do not show up in the next. An AudioClip
    // cannot be copied, as it owns a mutex, so the banks share the clips, and one rendered already
    // need not be rendered again.
    return Shared();
}

const std::vector<std::string>& SoundBank::SynthesisedGroupNames() {
    // Taken from the shared bank, so groups that content adds to its own copy are not listed.
    static const std::vector<std::string> names = Shared().GroupNames();
    return names;
}

// Both checks come before any change, so a rejected group leaves the bank as it was.
void SoundBank::Add(SoundGroup group) {
    if (group.name.empty()) {
        throw std::invalid_argument("group: the name is empty");
    }
    if (group.variations.empty()) {
        throw std::invalid_argument("group: no variations");
    }
    // The key is a separate copy because the group, with its own name inside, is moved in the same
    // call below.
    std::string name = group.name;
    // Forgetting the holders makes the group permanent: a later ReleaseScene finds no entry for it
    // and leaves it in place, even if scenes held the group it replaces.
    _sceneHolders.erase(name);
    _groups.insert_or_assign(std::move(name), std::move(group));
}

bool SoundBank::ShareWithScene(std::string_view name, int sceneHandle) {
    const std::string key(name);
    if (!_groups.contains(key)) {
        return false;
    }
    // A group without an entry is permanent and needs no holder, yet the answer is still true: the
    // result says whether the group exists, not whether the scene was recorded.
    if (const auto held = _sceneHolders.find(key); held != _sceneHolders.end()) {
        std::vector<int>& holders = held->second;
        if (std::find(holders.begin(), holders.end(), sceneHandle) == holders.end()) {
            holders.push_back(sceneHandle);
        }
    }
    return true;
}

void SoundBank::AddForScene(SoundGroup group, int sceneHandle) {
    std::string name = group.name;
    // Add must run before the holder is recorded, because it erases the holders under this name.
    // Replacing a group held by scenes 1 and 2 for scene 3 thus leaves 3 as the only holder. If
    // Add throws, no holder is left behind for a group that was not stored.
    Add(std::move(group));
    _sceneHolders[std::move(name)].push_back(sceneHandle);
}

void SoundBank::ReleaseScene(int sceneHandle) {
    for (auto held = _sceneHolders.begin(); held != _sceneHolders.end();) {
        // With holders 3 and 5, releasing 3 leaves 5 and the group stays; releasing 5 then empties
        // the list and the group goes.
        std::erase(held->second, sceneHandle);
        if (held->second.empty()) {
            // Comes before the entry's own erase, since the name is read from that entry. The
            // erase below returns the next position, which keeps the loop valid.
            _groups.erase(held->first);
            held = _sceneHolders.erase(held);
        } else {
            ++held;
        }
    }
}

void SoundBank::Add(Playlist playlist) {
    if (playlist.name.empty()) {
        throw std::invalid_argument("playlist: the name is empty");
    }
    // PlaylistController relies on this: it starts at clip 0 and takes the next index modulo the
    // number of clips.
    if (playlist.clips.empty()) {
        throw std::invalid_argument("playlist: no clips");
    }
    std::string name = playlist.name;
    _playlists.insert_or_assign(std::move(name), std::move(playlist));
}

// The pointer leads into the bank itself, so it must not be kept past the removal of the group,
// for instance by ReleaseScene.
const SoundGroup* SoundBank::FindGroup(std::string_view name) const {
    const auto it = _groups.find(std::string(name));
    return it != _groups.end() ? &it->second : nullptr;
}

const Playlist* SoundBank::FindPlaylist(std::string_view name) const {
    const auto it = _playlists.find(std::string(name));
    return it != _playlists.end() ? &it->second : nullptr;
}

std::vector<std::string> SoundBank::GroupNames() const {
    std::vector<std::string> names;
    names.reserve(_groups.size());
    for (const auto& [name, group] : _groups) {
        names.push_back(name);
    }
    // Sorted so that the result does not depend on the order in which the map yields its entries.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine
