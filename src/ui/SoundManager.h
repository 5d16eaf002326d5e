// Music and sound effects by clip name. Nothing sounds before Init; afterwards an unknown name is a fatal report.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Singleton.h"

namespace vorak {

class AudioSource;

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int maxEfxSound = 5;

    SoundManager();
    ~SoundManager() override;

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

private:
    struct Mixer;

    std::unique_ptr<Mixer> mixer_;
};

// The sound of a button.
inline constexpr const char* kTouchSound = "snd_touch";

inline void PlayTouchSound() {
    SoundManager::Instance().PlayEFX(kTouchSound);
}

}  // namespace vorak
