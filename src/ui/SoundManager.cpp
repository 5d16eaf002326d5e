/*
 * Plays music on one source and keeps a second for the track that is fading out, while effects
 * rotate through a small set of sources. Init fills the two clip tables that the play methods
 * search by name. Volumes come from the saved options, and the fades read musicVolume_ as their
 * target.
 */
#include "ui/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "foundation/SubUtil.h"
#include "player/OptionManager.h"

namespace vorak {

void SoundManager::Awake() {
    GetNode()->KeepAcrossScenes();
    musicSource = GetNode()->Add<AudioSource>();
    musicSource_fade = GetNode()->Add<AudioSource>();
    for (AudioSource*& source : efxSource) source = GetNode()->Add<AudioSource>();
}

SoundManager::Clips SoundManager::LoadClips(std::string_view folder) {
    Clips clips;
    // Of two clips with the same name, emplace keeps the first.
    for (const AudioClip* clip : AudioClip::LoadAll(folder)) clips.emplace(clip->name, clip);
    return clips;
}

void SoundManager::Init() {
    if (!std::exchange(isInit, true)) {
        dicMusicClips = LoadClips("5_Sound/BGM");
        dicEfxClips = LoadClips("5_Sound/EFX");
    }
    ApplyOptions();
}

void SoundManager::ApplyOptions() {
    SetVolume_BGM(OptionManager::optionData.isBGM ? volume_Bgm : 0);
    SetVolume_EFX(OptionManager::optionData.isEFX ? volume_Efx : 0);
}

void SoundManager::PlayBGM(const std::string& sound, bool loop) {
    const AudioClip* outgoing = musicSource->Clip();
    // The name of the clip on the source decides what counts as the same music, even while it is
    // paused.
    if (!isInit || (outgoing && outgoing->name == sound)) return;
    const auto clip = dicMusicClips.find(sound);
    if (clip == dicMusicClips.end()) {
        SubUtil::LogError("BGM is Missing : " + sound);
        return;
    }

    if (outgoing) {
        // The old track goes on from its present volume and position, so a fade-in cut short at
        // 0.4 fades out from 0.4.
        musicSource_fade->SetVolume(musicSource->Volume());
        musicSource_fade->SetClip(outgoing);
        musicSource_fade->SetPosition(musicSource->Position());
        musicSource_fade->Play();
        // Fades still running from an earlier change would work on the same two sources as the new
        // ones.
        StopAllRoutines();
        StartRoutine(FadeIn());
        StartRoutine(FadeOut());
    } else {
        musicSource->SetVolume(musicVolume_);
    }
    musicSource->SetClip(clip->second);
    musicSource->SetLoop(loop);
    musicSource->Play();
}

Routine SoundManager::FadeIn() {
    musicSource->SetVolume(0);
    while (musicSource->Volume() < musicVolume_) {
        // The step is a share of the target: at volume 1 and a fadeTime of 1.5, a frame of 0.03
        // seconds adds 0.02.
        musicSource->SetVolume(std::min(musicVolume_, musicSource->Volume() + musicVolume_ * Time::Delta() / fadeTime));
        co_await NextFrame();
    }
}

Routine SoundManager::FadeOut() {
    const float startVolume = musicSource_fade->Volume();
    while (musicSource_fade->Volume() > 0) {
        musicSource_fade->SetVolume(std::max(0.f, musicSource_fade->Volume() - startVolume * Time::Delta() / fadeTime));
        co_await NextFrame();
    }
    musicSource_fade->Stop();
}

bool SoundManager::IsPlayBGM() const {
    return musicSource->IsPlaying();
}

void SoundManager::StopBGM() {
    musicSource->Stop();
    // Without a clip, PlayBGM can start the same music again, and it does so at full volume
    // instead of crossfading.
    musicSource->SetClip(nullptr);
}

void SoundManager::PauseBGM(bool pause) {
    pause ? musicSource->Pause() : musicSource->Resume();
}

void SoundManager::SetVolume_BGM(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    musicSource->SetVolume(musicVolume_);
}

void SoundManager::PlayEFX(const std::string& sound) {
    if (!isInit) return;
    const auto clip = dicEfxClips.find(sound);
    if (clip == dicEfxClips.end()) {
        SubUtil::LogError("없는 사운드 이펙트 : " + sound);
        return;
    }
    efxSource.at(currentEfx)->PlayOneShot(clip->second);
    // After source 4 comes source 0, so a sixth effect goes to the source that played the first.
    currentEfx = (currentEfx + 1) % efxSource.size();
}

void SoundManager::StopEFX() {
    for (AudioSource* source : efxSource) source->Stop();
}

void SoundManager::PauseEFX(bool pause) {
    for (AudioSource* source : efxSource) pause ? source->Pause() : source->Resume();
}

void SoundManager::SetVolume_EFX(float volume) {
    for (AudioSource* source : efxSource) source->SetVolume(volume);
}

}  // namespace vorak
