/*
 * Keeps playback on its own clock and makes the voices follow. Update advances position_ and the
 * shots by the real delta, with or without a voice, and feeds the stream. Changes of volume, pause
 * or background go through RefreshVoices, which also sets new voices sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voice.h"
#include "engine/core/Time.h"

namespace vorak {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(const AudioClip* clip) {
    StopClip();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    RefreshVoices();
}

void AudioSource::SetPosition(float seconds) {
    position_ = clip_ ? std::clamp(seconds, 0.f, clip_->Length()) : 0;
    if (started_) StartStream();
}

void AudioSource::Play() {
    if (!clip_) return;
    // The first Play keeps what SetPosition chose, say 5 seconds; a Play while started_ is set
    // goes back to 0.
    if (std::exchange(started_, true)) position_ = 0;
    paused_ = false;
    StartStream();
    played.Emit(*clip_);
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    if (!clip) return;
    shots_.push_back({clip->Length(), Voice::Whole(*clip)});
    // This lifts the pause for the assigned clip as well.
    paused_ = false;
    RefreshVoices();
    played.Emit(*clip);
}

void AudioSource::Stop() {
    StopClip();
    shots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    RefreshVoices();
}

void AudioSource::Resume() {
    paused_ = false;
    RefreshVoices();
}

void AudioSource::Update() {
    // Comes before the return below, because a paused source still needs its fade-out completed.
    Voice::Settle();
    if (paused_ || inBackground_) return;
    for (Shot& shot : shots_) shot.remaining -= Time::RealDelta();
    // The device runs a little behind the clock, and a tail must not be cut.
    std::erase_if(shots_,
                  [](const Shot& shot) { return shot.remaining <= 0 && !(shot.voice && shot.voice->IsSounding()); });

    // While started_ is true clip_ is not null: Play needs a clip, and SetClip stops first.
    if (!started_) return;
    if (stream_) stream_->Feed(loops_);
    position_ += Time::RealDelta();
    if (position_ < clip_->Length()) return;
    if (loops_ && clip_->Length() > 0) {
        // Keeps the overshoot: a 10 second clip at 10.02 goes on at 0.02.
        position_ = std::fmod(position_, clip_->Length());
    } else if (!stream_ || !stream_->IsSounding()) {
        StopClip();
    }
}

void AudioSource::OnApplicationPause(bool paused) {
    // Kept apart from paused_, so that coming back does not resume a source that was paused on its
    // own.
    inBackground_ = paused;
    RefreshVoices();
}

void AudioSource::StartStream() {
    stream_ = Voice::Stream(*clip_, position_, loops_);
    RefreshVoices();
}

void AudioSource::StopClip() {
    stream_.reset();
    started_ = false;
    position_ = 0;
}

void AudioSource::RefreshVoices() {
    const auto refresh = [this](const std::unique_ptr<Voice>& voice) {
        if (!voice) return;
        // The gain goes first, since a new voice starts to sound in SetPaused(false).
        voice->SetGain(volume_);
        voice->SetPaused(paused_ || inBackground_);
    };
    refresh(stream_);
    for (const Shot& shot : shots_) refresh(shot.voice);
}

}  // namespace vorak
