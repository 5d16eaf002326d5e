// Music and sound effects by clip name. Nothing sounds before Init; afterwards an unknown name is a fatal report.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/scene/Singleton.h"

namespace vorak {

class AudioClip;
class AudioSource;

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int maxEfxSound = 5;

    // The first call loads the clips. Every call applies the saved options.
    void Init();

    // Crossfades from the music that plays now, unless it is the same.
    void PlayBGM(const std::string& sound, bool loop = true);
    bool IsPlayBGM() const;
    void StopBGM();
    void PauseBGM(bool pause);
    void SetVolume_BGM(float volume);

    void PlayEFX(const std::string& sound);
    void StopEFX();
    void PauseEFX(bool pause);
    void SetVolume_EFX(float volume);

    // Sets both volumes as the options say.
    void ApplyOptions();

    float fadeTime = 1.5f;
    // The volumes while their options are on.
    float volume_Bgm = 1;
    float volume_Efx = 1;

protected:
    void Awake() override;

private:
    using Clips = std::unordered_map<std::string, const AudioClip*>;

    static Clips LoadClips(std::string_view folder);
    Routine FadeIn();
    Routine FadeOut();

    AudioSource* musicSource = nullptr;
    AudioSource* musicSource_fade = nullptr;
    std::array<AudioSource*, maxEfxSound> efxSource{};
    Clips dicMusicClips;
    Clips dicEfxClips;
    std::size_t currentEfx = 0;
    bool isInit = false;
    // What the music is set to. A fade rises toward it, so switching the music off during a fade holds.
    float musicVolume_ = 1;
};

// The sound of a button.
inline constexpr const char* kTouchSound = "snd_touch";

inline void PlayTouchSound() {
    SoundManager::Instance().PlayEFX(kTouchSound);
}

}  // namespace vorak
