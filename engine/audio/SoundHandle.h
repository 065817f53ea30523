#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// The play of one variation of a sound group. Copies refer to the same play; a handle whose play
// has ended (or never started) does nothing.
class SoundHandle final {
public:
    SoundHandle() = default;

    // True when the play was accepted: it is playing, waiting for its delay, or has ended since.
    bool IsValid() const { return _id != 0; }
    explicit operator bool() const { return IsValid(); }
    // Started and not yet ended or stopped.
    bool IsPlaying() const;
    // Waiting for its start delay.
    bool IsScheduled() const;
    // Stops this play only (other plays of the group go on); a scheduled play never starts.
    void Stop() const;
    // Lowers this play's volume to silence over `seconds` of real time, then stops it; a scheduled
    // play is dropped at once, and 0 seconds or less stops at once.
    void FadeOut(float seconds) const;

    const std::string& GroupName() const { return _group; }
    uint64_t Id() const { return _id; }

    friend bool operator==(const SoundHandle& a, const SoundHandle& b) { return a._id == b._id; }

private:
    friend class Audio;
    SoundHandle(uint64_t id, std::string group) : _id(id), _group(std::move(group)) {}

    uint64_t _id = 0;
    std::string _group;
};

}  // namespace Engine
