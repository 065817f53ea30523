/*
 * Plays sound groups and single clips through a replaceable backend and keeps a list of the voices
 * it started or scheduled. PlaySound and PlayClip build a voice and pass it to Accept, which
 * starts it at once or stores it for Update to start when its delay ends. Update, hooked into the
 * frame loop by Install, also advances fades, drops finished voices and then updates the playlist
 * controllers. A voice's gain is its own volume times its bus gain times its fade, and ApplyGains
 * pushes a bus change to what is already sounding. State is shared through one static object.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/app/FrameLoop.h"
#include "engine/app/Runtime.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/JobPool.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Slack in seconds for the time comparisons in Update, so rounding does not push a start or the
// end of a fade to the next frame.
constexpr double EPSILON = 1e-9;
// Pitched copies of clips kept for reuse; past this many the cache starts over (playing voices
// keep their own copy).
constexpr size_t PITCH_CACHE_LIMIT = 128;

// A voice without backendVoice is still waiting for startAt. fadeSeconds has meaning only while
// fadeStart is set, and is then above zero. The group is empty for clips played directly.
struct Voice {
    uint64_t id = 0;
    std::string group;
    std::string bus;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    double startAt = 0.0;
    std::optional<AudioBackend::VoiceId> backendVoice;
    std::optional<double> fadeStart;
    double fadeSeconds = 0.0;
};

// Muting is kept apart from the volume, so unmuting brings back the volume set before or during
// the mute.
struct Bus {
    float volume = 1.0f;
    bool muted = false;
};

struct AudioState {
    std::shared_ptr<AudioBackend> backend;
    SoundBank bank;
    std::map<std::string, Bus, std::less<>> buses;
    std::vector<Voice> voices;
    std::vector<std::shared_ptr<PlaylistController>> controllers;
    // Keyed by the source clip's address and the pitch in thousandths; the weak pointer tells a
    // clip that took over a freed clip's address from the one the copy was made of.
    std::map<std::pair<const AudioClip*, int>,
             std::pair<std::weak_ptr<const AudioClip>, std::shared_ptr<const AudioClip>>>
        pitched;
    std::set<std::string, std::less<>> missingWarned;
    // Variation picks use their own generator, so sounds never shift the game's random sequence.
    std::minstd_rand picker{20240611u};
    std::optional<CancellationRegistration> exitRegistration;
    bool outputStopped = false;
};

uint64_t s_nextVoiceId = 1;  // never reset: a handle from an earlier boot finds no voice

AudioState& State() {
    static AudioState state;
    return state;
}

// Creates an unknown bus at full volume and unmuted, so even a query adds its name. The returned
// reference survives later insertions, because map nodes do not move.
Bus& BusNamed(std::string_view name) {
    auto& buses = State().buses;
    const auto it = buses.find(name);
    if (it != buses.end()) {
        return it->second;
    }
    return buses.emplace(std::string(name), Bus{}).first->second;
}

// The pointer leads into the voices vector, so it must not be used after a voice is added or
// removed.
Voice* FindVoice(uint64_t id) {
    auto& voices = State().voices;
    const auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
    return it != voices.end() ? &*it : nullptr;
}

float FadeFactor(const Voice& voice, double now) {
    if (!voice.fadeStart) {
        return 1.0f;
    }
    // For a fade of 2 seconds begun at 10.0, the factor at 10.5 is 1 - 0.5 / 2 = 0.75. The clamp
    // holds it at 0 once the fade is over.
    return static_cast<float>(std::clamp(1.0 - (now - *voice.fadeStart) / voice.fadeSeconds, 0.0, 1.0));
}

// A volume of 0.8 on a bus at 0.5, with a fade factor of 0.75, gives 0.3.
float GainOf(const Voice& voice, double now) {
    return voice.volume * Audio::BusGain(voice.bus) * FadeFactor(voice, now);
}

// The gain is worked out at the moment of starting, so a delayed voice picks up bus changes made
// while it waited. False means the backend gave no voice, and the caller must then drop the entry.
bool StartVoice(Voice& voice) {
    voice.backendVoice = Audio::Backend().Start(
        VoiceRequest{voice.clip, GainOf(voice, Time::RealtimeSinceStartupAsDouble()), voice.loop,
                     voice.group.empty() ? voice.clip->Name() : voice.group});
    return voice.backendVoice.has_value();
}

// Stops the sound but leaves the entry in the list; callers remove it themselves. A voice still
// waiting has nothing to stop.
void ReleaseVoice(const Voice& voice) {
    if (voice.backendVoice) {
        Audio::Backend().Stop(*voice.backendVoice);
    }
}

std::shared_ptr<const AudioClip> Pitched(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitches are matched in thousandths: 1.0591 and 1.0594 both give key 1059 and share one copy,
    // while 1.0004 gives 1000 and returns the clip unchanged.
    const int key = static_cast<int>(std::lround(pitch * 1000.0f));
    if (key == 1000) {
        return clip;
    }
    auto& cache = State().pitched;
    const auto found = cache.find({clip.get(), key});
    if (found != cache.end() && found->second.first.lock() == clip) {
        return found->second.second;
    }
    if (cache.size() >= PITCH_CACHE_LIMIT) {
        cache.clear();
    }
    auto resampled = clip->Resampled(pitch);
    // Replaces an entry whose source clip has gone, which a plain insert would leave in place
    // under the same key.
    cache.insert_or_assign(std::make_pair(clip.get(), key), std::make_pair(std::weak_ptr(clip), resampled));
    return resampled;
}

// The voice's id once it is playing or scheduled; nothing when the backend refused it.
std::optional<uint64_t> Accept(Voice voice, float delaySeconds) {
    const double now = Time::RealtimeSinceStartupAsDouble();
    voice.id = s_nextVoiceId++;
    voice.startAt = now + delaySeconds;
    // An immediate voice is started before it is stored, so a refused one never enters the list. A
    // delayed voice is stored without a backend voice and can still be refused when Update tries
    // to start it.
    if (delaySeconds <= 0.0f && !StartVoice(voice)) {
        return std::nullopt;
    }
    const uint64_t id = voice.id;
    State().voices.push_back(std::move(voice));
    return id;
}

void CloseBackend() {
    auto& state = State();
    // Checked here because Audio::Backend() would otherwise create a silent backend just to close
    // it.
    if (state.backend != nullptr) {
        Audio::Backend().Close();
    }
}

}  // namespace

// Returns audio to its starting state: the old backend is closed before its voices are forgotten,
// then buses, bank, backend and the music controller are built in that order.
void Audio::Install() {
    auto& state = State();
    CloseBackend();
    state.voices.clear();
    state.pitched.clear();
    state.missingWarned.clear();
    state.buses.clear();
    state.outputStopped = false;
    BusNamed(SFX_BUS);
    BusNamed(MUSIC_BUS);
    state.bank = SoundBank::Synthesised();
    state.controllers.clear();
    // The silent backend goes in first and stays when the engine runs headless, is not booted or
    // finds no audio device.
    state.backend = std::make_shared<SilentAudioBackend>();
    if (Runtime::IsBooted() && !Runtime::Options().headless) {
        std::string error;
        if (auto mixer = SdlMixerAudioBackend::Open(error)) {
            state.backend = std::move(mixer);
            // The music starts during the splash: its clips render on a worker, not in that frame.
            if (const Playlist* music = state.bank.FindPlaylist(SoundBank::MUSIC_PLAYLIST)) {
                // The job captures its own copy of the clip list, so the worker does not reach
                // into the bank.
                JobPool::Run([clips = music->clips] {
                    for (const auto& clip : clips) {
                        clip->Samples();
                    }
                }).Forget();
            }
        } else {
            Log::Warning("Audio: no audio device (" + error + "); sounds play silently");
        }
    }
    // ChangePlaylistByName acts on the first controller, so this one must stay at the front.
    state.controllers.push_back(std::make_shared<PlaylistController>(MUSIC_CONTROLLER, MUSIC_BUS));
    state.controllers.front()->ChangePlaylist(SoundBank::MUSIC_PLAYLIST, false);
    // The device is released when the application exits.
    state.exitRegistration.reset();
    // The arguments of emplace are evaluated before it drops an old value, so the reset above is
    // what ends an earlier registration before the new one is made.
    state.exitRegistration.emplace(ApplicationExitToken().Register(CloseBackend));
    FrameLoop::AddHook(FrameStage::Input, Update);
    // A scene's own groups go once its objects, which may still play them as they go, are gone.
    SceneManager::AddSceneUnloadedListener([](Scene& scene) { State().bank.ReleaseScene(scene.Handle()); });
}

// The returned reference is valid while this backend stays installed; a later SetBackend or
// Install releases the state's hold on it.
SilentAudioBackend& Audio::UseSilentBackend() {
    auto silent = std::make_shared<SilentAudioBackend>();
    SilentAudioBackend& reference = *silent;
    SetBackend(std::move(silent));
    return reference;
}

SilentAudioBackend& Audio::Silent() {
    // With no backend set, Backend() creates a silent one, so this throws only when a different
    // kind is in use.
    auto* silent = dynamic_cast<SilentAudioBackend*>(&Backend());
    if (silent == nullptr) {
        throw std::logic_error("Audio::Silent: another backend is in use");
    }
    return *silent;
}

// A null backend is rejected before anything changes. Voices, waiting ones included, and playlists
// are stopped while the old backend is still open, because its voice ids mean nothing to the new
// one.
void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    if (backend == nullptr) {
        throw std::invalid_argument("backend: must not be null");
    }
    auto& state = State();
    for (const Voice& voice : state.voices) {
        ReleaseVoice(voice);
    }
    state.voices.clear();
    for (const auto& controller : state.controllers) {
        controller->StopPlaylist();
    }
    CloseBackend();
    state.backend = std::move(backend);
}

AudioBackend& Audio::Backend() {
    auto& state = State();
    if (state.backend == nullptr) {
        state.backend = std::make_shared<SilentAudioBackend>();
    }
    return *state.backend;
}

SoundBank& Audio::Bank() {
    return State().bank;
}

// Invalid numbers throw, even for an empty group name. An empty or unknown group, a full group and
// a refusal by the backend all give an empty handle instead.
SoundHandle Audio::PlaySound(std::string_view group, float volume, std::optional<float> pitch,
                             float delaySeconds) {
    if (pitch && (!std::isfinite(*pitch) || *pitch <= 0.0f)) {
        throw std::invalid_argument("pitch: must be finite and above 0");
    }
    if (!std::isfinite(delaySeconds) || delaySeconds < 0.0f) {
        throw std::invalid_argument("delaySeconds: must be finite and not negative");
    }
    if (group.empty()) {
        return {};
    }
    auto& state = State();
    const SoundGroup* found = state.bank.FindGroup(group);
    if (found == nullptr) {
        // The insertion succeeds the first time a name is missing, so each name is warned about
        // once until Install clears the set.
        if (state.missingWarned.insert(std::string(group)).second) {
            Log::Warning("Audio: no sound group named \"" + std::string(group) + "\"");
        }
        return {};
    }
    // Delayed voices count towards the limit: with maxVoices at 2, one voice playing and one
    // waiting, a third request is turned down.
    if (ActiveCount(group) >= found->maxVoices) {
        return {};
    }
    // Both bounds are inclusive, so three variations give indices 0 to 2. The group must hold at
    // least one variation.
    std::uniform_int_distribution<size_t> pick(0, found->variations.size() - 1);
    const auto& clip = found->variations[pick(state.picker)];
    Voice voice;
    voice.group = found->name;
    voice.bus = found->bus;
    voice.clip = pitch ? Pitched(clip, *pitch) : clip;
    // The caller's volume is clamped before the group's is applied: 1.5 on a group at 0.6 plays at
    // 0.6, not 0.9.
    voice.volume = std::clamp(volume, 0.0f, 1.0f) * found->volume;
    voice.loop = found->loop;
    const auto id = Accept(std::move(voice), delaySeconds);
    return id ? SoundHandle(*id, found->name) : SoundHandle();
}

// A voice of the group that is still waiting for its delay blocks the new one just as a playing
// voice does.
SoundHandle Audio::PlaySoundOnce(std::string_view group, float volume) {
    if (ActiveCount(group) > 0) {
        return {};
    }
    return PlaySound(group, volume);
}

// The voice carries no group, so no voice limit applies and StopAllOfSound does not reach it; it
// is stopped through its id.
SoundHandle Audio::PlayClip(std::shared_ptr<const AudioClip> clip, float volume, std::string_view bus) {
    if (clip == nullptr) {
        return {};
    }
    Voice voice;
    voice.bus = std::string(bus);
    BusNamed(bus);
    voice.clip = std::move(clip);
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    const auto id = Accept(std::move(voice), 0.0f);
    return id ? SoundHandle(*id, std::string()) : SoundHandle();
}

void Audio::StopAllOfSound(std::string_view group) {
    // An empty name would match the voices started by PlayClip, whose group is empty.
    if (group.empty()) {
        return;
    }
    std::erase_if(State().voices, [group](const Voice& voice) {
        if (voice.group != group) {
            return false;
        }
        ReleaseVoice(voice);
        return true;
    });
}

bool Audio::IsSoundGroupPlaying(std::string_view group) {
    const auto& voices = State().voices;
    return std::any_of(voices.begin(), voices.end(), [group](const Voice& voice) {
        // Voices still waiting are left out here, while ActiveCount includes them. The backend is
        // asked because a finished voice stays in the list until the next Update.
        return voice.group == group && voice.backendVoice && Audio::Backend().IsPlaying(*voice.backendVoice);
    });
}

int Audio::ActiveCount(std::string_view group) {
    const auto& voices = State().voices;
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [group](const Voice& voice) {
        return voice.group == group &&
               (!voice.backendVoice || Audio::Backend().IsPlaying(*voice.backendVoice));
    }));
}

void Audio::MuteBus(std::string_view bus) {
    BusNamed(bus).muted = true;
    // Voices already sounding need the new gain pushed to them; waiting ones read it when they
    // start.
    ApplyGains();
}

void Audio::UnmuteBus(std::string_view bus) {
    BusNamed(bus).muted = false;
    ApplyGains();
}

bool Audio::IsBusMuted(std::string_view bus) {
    return BusNamed(bus).muted;
}

void Audio::SetBusVolume(std::string_view bus, float volume) {
    BusNamed(bus).volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGains();
}

float Audio::BusVolume(std::string_view bus) {
    return BusNamed(bus).volume;
}

float Audio::BusGain(std::string_view bus) {
    const Bus& named = BusNamed(bus);
    // A mute or stopped output gives zero without touching the stored volume, so undoing it
    // restores the earlier level.
    return named.muted || State().outputStopped ? 0.0f : named.volume;
}

// Silences everything through the gain alone; no voice is removed and no playlist is stopped.
void Audio::StopOutput() {
    State().outputStopped = true;
    ApplyGains();
}

void Audio::StartOutput() {
    State().outputStopped = false;
    ApplyGains();
}

bool Audio::IsOutputStarted() {
    return !State().outputStopped;
}

bool Audio::ChangePlaylistByName(std::string_view playlist, bool playFirstClip) {
    auto& state = State();
    if (state.controllers.empty()) {
        return false;
    }
    if (!state.controllers.front()->ChangePlaylist(playlist, playFirstClip)) {
        // The prefix keeps playlist names apart from sound group names, which share this set.
        if (state.missingWarned.insert("playlist:" + std::string(playlist)).second) {
            Log::Warning("Audio: no playlist named \"" + std::string(playlist) + "\"");
        }
        return false;
    }
    return true;
}

void Audio::StopAllPlaylists() {
    for (const auto& controller : State().controllers) {
        controller->StopPlaylist();
    }
}

void Audio::RestartAllPlaylists() {
    for (const auto& controller : State().controllers) {
        controller->RestartPlaylist();
    }
}

std::shared_ptr<PlaylistController> Audio::FindPlaylistController(std::string_view name) {
    for (const auto& controller : State().controllers) {
        if (controller->Name() == name) {
            return controller;
        }
    }
    return nullptr;
}

// Returns a copy of the list, which keeps its controllers alive even if Install replaces them.
std::vector<std::shared_ptr<PlaylistController>> Audio::PlaylistControllers() {
    return State().controllers;
}

void Audio::Update() {
    auto& state = State();
    const double now = Time::RealtimeSinceStartupAsDouble();
    std::erase_if(state.voices, [now](Voice& voice) {
        if (!voice.backendVoice) {
            // A voice set for 5.0 starts at a clock reading of 4.9999999995, since that lies
            // within the slack.
            if (voice.startAt > now + EPSILON) {
                return false;
            }
            // A voice the backend refuses is dropped rather than tried again on the next frame.
            return !StartVoice(voice);
        }
        if (voice.fadeStart) {
            // The end of the fade is tested before the gain is set: a 2 second fade begun at 10.0
            // is stopped and removed at 12.0.
            if (now >= *voice.fadeStart + voice.fadeSeconds - EPSILON) {
                ReleaseVoice(voice);
                return true;
            }
            Audio::Backend().SetGain(*voice.backendVoice, GainOf(voice, now));
        }
        // A fading voice reaches this test too, so a sound that ends before its fade is removed as
        // well.
        return !Audio::Backend().IsPlaying(*voice.backendVoice);
    });
    for (const auto& controller : state.controllers) {
        controller->Update();
    }
}

bool Audio::IsVoicePlaying(uint64_t id) {
    const Voice* voice = FindVoice(id);
    return voice != nullptr && voice->backendVoice && Audio::Backend().IsPlaying(*voice->backendVoice);
}

bool Audio::IsVoiceScheduled(uint64_t id) {
    const Voice* voice = FindVoice(id);
    // True only between acceptance and start; an id that is unknown, finished or stopped gives
    // false here and in IsVoicePlaying.
    return voice != nullptr && !voice->backendVoice;
}

void Audio::StopVoice(uint64_t id) {
    std::erase_if(State().voices, [id](const Voice& voice) {
        if (voice.id != id) {
            return false;
        }
        ReleaseVoice(voice);
        return true;
    });
}

void Audio::FadeOutVoice(uint64_t id, float seconds) {
    Voice* voice = FindVoice(id);
    if (voice == nullptr) {
        return;
    }
    // A waiting voice has nothing to fade, so it is cancelled. Writing the test as a negation also
    // catches NaN, and it keeps FadeFactor from dividing by zero.
    if (!voice->backendVoice || !(seconds > 0.0f)) {
        StopVoice(id);
        return;
    }
    // The first fade wins: asking for 0.1 seconds during a 2 second fade changes nothing.
    if (!voice->fadeStart) {
        voice->fadeStart = Time::RealtimeSinceStartupAsDouble();
        voice->fadeSeconds = seconds;
    }
}

// Recomputes the full gain, fade included, so a bus change in the middle of a fade does not
// restart or skip it.
void Audio::ApplyGains() {
    auto& state = State();
    const double now = Time::RealtimeSinceStartupAsDouble();
    for (const Voice& voice : state.voices) {
        if (voice.backendVoice) {
            Audio::Backend().SetGain(*voice.backendVoice, GainOf(voice, now));
        }
    }
    for (const auto& controller : state.controllers) {
        controller->ApplyGain();
    }
}

}  // namespace Engine
