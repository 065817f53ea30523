/*
 * Passes each call on to Audio by voice id, with id zero, the mark of a handle without an accepted
 * play, answered here as false or ignored.
 */
#include "engine/audio/SoundHandle.h"

#include "engine/audio/Audio.h"

namespace Engine {

bool SoundHandle::IsPlaying() const {
    return _id != 0 && Audio::IsVoicePlaying(_id);
}

bool SoundHandle::IsScheduled() const {
    return _id != 0 && Audio::IsVoiceScheduled(_id);
}

void SoundHandle::Stop() const {
    if (_id != 0) {
        Audio::StopVoice(_id);
    }
}

void SoundHandle::FadeOut(float seconds) const {
    if (_id != 0) {
        Audio::FadeOutVoice(_id, seconds);
    }
}

}  // namespace Engine
