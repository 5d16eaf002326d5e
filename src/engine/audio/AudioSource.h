// Plays one assigned clip, which is streamed, and any number of short clips on top of it. What it reports follows the
// engine's real-time clock, so it behaves alike with and without a sound device.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vorak {

class Voice;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip* Clip() const { return clip_; }
    // Stops the clip that it had. Null leaves it without one.
    void SetClip(const AudioClip* clip);
    void SetLoop(bool loops) { loops_ = loops; }
    // From 0 to 1, for everything it plays.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Seconds into the assigned clip. Set while it is stopped, it is where the next Play begins.
    float Position() const { return position_; }
    void SetPosition(float seconds);

    // Starts the assigned clip; from its beginning when it had been started already.
    void Play();
    void PlayOneShot(const AudioClip* clip);
    // These three act on the clips on top too.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return !paused_ && (started_ || !shots_.empty()); }

    // Every clip that any source starts.
    static inline Signal<const AudioClip&> played;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override { Stop(); }

private:
    struct Shot {
        float remaining = 0;
        std::unique_ptr<Voice> voice;
    };

    void StartStream();
    void StopClip();
    void RefreshVoices();

    const AudioClip* clip_ = nullptr;
    std::unique_ptr<Voice> stream_;
    std::vector<Shot> shots_;
    float volume_ = 1;
    float position_ = 0;
    bool loops_ = false;
    bool started_ = false;
    bool paused_ = false;
    bool inBackground_ = false;
};

}  // namespace vorak
