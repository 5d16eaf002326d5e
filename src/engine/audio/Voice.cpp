#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggReader.h"
#include "platform/Log.h"

namespace vorak {
namespace {

// Anything longer is music, which is streamed.
constexpr float kLongestEffect = 10;
// Together they bridge a frame that takes two seconds.
constexpr int kStreamBuffers = 8;
constexpr float kSecondsPerBuffer = 0.25f;
// A source that stops at once ends its wave wherever it stands, and clicks. The mixer ramps a change of gain down
// over a few milliseconds, so a silenced source is let go only after this.
constexpr std::chrono::milliseconds kRelease{100};
// A source that resumes at no gain has been mixed once by then, so that raising the gain is ramped too.
constexpr std::chrono::milliseconds kRaise{50};

bool deviceAllowed = false;
// The effects to decode once the device is allowed.
std::vector<const AudioClip*> preloading;
// Voices that outlive the device at the process's end find it gone.
bool deviceClosed = false;
// The voices whose fade to or from a pause is under way.
std::vector<Voice*> fading;

void Upload(ALuint buffer, const OggReader& reader, const std::vector<std::int16_t>& samples) {
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), reader.Rate());
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

class SoundDevice {
public:
    // Null when the process is silent.
    static SoundDevice* Get() {
        if (!deviceAllowed || deviceClosed) return nullptr;
        static SoundDevice device;
        return device.context_ ? &device : nullptr;
    }

    ALuint BufferOf(const AudioClip& clip) {
        ALuint& buffer = buffers_[&clip];
        if (buffer == 0) {
            OggReader reader(clip.file);
            alGenBuffers(1, &buffer);
            Upload(buffer, reader, reader.Read(clip.Length()));
        }
        return buffer;
    }

    // Takes over a source that is done with, and the buffers that only it used.
    void Release(ALuint source, std::vector<ALuint> buffers) {
        alSourcef(source, AL_GAIN, 0);
        releasing_.push_back({source, std::move(buffers), std::chrono::steady_clock::now() + kRelease});
    }

    // Deletes the released sources that have fallen silent.
    void Reap(bool all = false) {
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(releasing_, [&](const Released& released) {
            if (!all && released.due > now) return false;
            alDeleteSources(1, &released.source);
            alDeleteBuffers(static_cast<ALsizei>(released.buffers.size()), released.buffers.data());
            return true;
        });
    }

private:
    struct Released {
        ALuint source;
        std::vector<ALuint> buffers;
        std::chrono::steady_clock::time_point due;
    };

    SoundDevice() : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {
        alcMakeContextCurrent(context_);
        if (!context_) Log::Info("there is no sound device; the game stays silent");
    }

    ~SoundDevice() {
        deviceClosed = true;
        Reap(true);
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        if (device_) alcCloseDevice(device_);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<const AudioClip*, ALuint> buffers_;
    std::vector<Released> releasing_;
};

}  // namespace

void Voice::AllowDevice() {
    deviceAllowed = true;
    for (const AudioClip* clip : std::exchange(preloading, {})) Preload(*clip);
}

void Voice::Preload(const AudioClip& clip) {
    if (!deviceAllowed) {
        preloading.push_back(&clip);
        return;
    }
    // A clip that cannot be read is a fault like any other, also when it is decoded between two frames.
    Log::Guard("preloading a sound", [&clip] {
        if (SoundDevice* device = SoundDevice::Get(); device && clip.Length() <= kLongestEffect) device->BufferOf(clip);
    });
}

std::unique_ptr<Voice> Voice::Make() {
    ALuint source = 0;
    if (SoundDevice* device = SoundDevice::Get()) {
        device->Reap();
        alGenSources(1, &source);
    }
    return std::unique_ptr<Voice>(source != 0 ? new Voice(source) : nullptr);
}

std::unique_ptr<Voice> Voice::Whole(const AudioClip& clip) {
    auto voice = Make();
    if (voice) alSourcei(voice->source_, AL_BUFFER, static_cast<ALint>(SoundDevice::Get()->BufferOf(clip)));
    return voice;
}

std::unique_ptr<Voice> Voice::Stream(const AudioClip& clip, float fromSeconds, bool loops) {
    auto voice = Make();
    if (!voice) return nullptr;
    voice->reader_ = std::make_unique<OggReader>(clip.file);
    voice->reader_->Seek(fromSeconds);
    voice->buffers_.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, voice->buffers_.data());
    voice->idleBuffers_ = voice->buffers_;
    voice->Refill(loops);
    return voice;
}

Voice::Voice(unsigned source) : source_(source) {}

Voice::~Voice() {
    std::erase(fading, this);
    if (SoundDevice* device = SoundDevice::Get()) device->Release(source_, std::move(buffers_));
}

void Voice::SetGain(float gain) {
    gain_ = gain;
    if (fade_ == Fade::None) alSourcef(source_, AL_GAIN, gain);
}

void Voice::SetPaused(bool paused) {
    const ALint state = Query(source_, AL_SOURCE_STATE);
    if (paused) {
        if (state != AL_PLAYING || fade_ == Fade::ToPause) return;
        alSourcef(source_, AL_GAIN, 0);
        Await(Fade::ToPause);
        return;
    }
    if (fade_ == Fade::ToPause) {
        // It has sounded on, silently: the gain comes back by the mixer's ramp.
        std::erase(fading, this);
        fade_ = Fade::None;
        alSourcef(source_, AL_GAIN, gain_);
    } else if (state == AL_INITIAL) {
        alSourcePlay(source_);
    } else if (state == AL_PAUSED) {
        alSourcef(source_, AL_GAIN, 0);
        alSourcePlay(source_);
        Await(Fade::FromPause);
    }
}

bool Voice::IsSounding() const {
    return Query(source_, AL_SOURCE_STATE) == AL_PLAYING && fade_ != Fade::ToPause;
}

void Voice::Await(Fade fade) {
    if (fade_ == Fade::None) fading.push_back(this);
    fade_ = fade;
    fadeEnd_ = std::chrono::steady_clock::now() + (fade == Fade::ToPause ? kRelease : kRaise);
}

void Voice::Settle() {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(fading, [now](Voice* voice) {
        if (voice->fadeEnd_ > now) return false;
        if (voice->fade_ == Fade::ToPause) alSourcePause(voice->source_);
        voice->fade_ = Fade::None;
        alSourcef(voice->source_, AL_GAIN, voice->gain_);
        return true;
    });
}

bool Voice::IsSettling() {
    return !fading.empty();
}

void Voice::Feed(bool loops) {
    if (SoundDevice* device = SoundDevice::Get()) device->Reap();
    const bool ranDry = Query(source_, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint played = Query(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());
    }
    if (Refill(loops) && ranDry) alSourcePlay(source_);
}

// False when there was nothing to add.
bool Voice::Refill(bool loops) {
    const std::size_t idle = idleBuffers_.size();
    while (!idleBuffers_.empty()) {
        auto samples = reader_->Read(kSecondsPerBuffer);
        if (samples.empty() && loops) {
            reader_->Seek(0);
            samples = reader_->Read(kSecondsPerBuffer);
        }
        if (samples.empty()) break;
        Upload(idleBuffers_.back(), *reader_, samples);
        alSourceQueueBuffers(source_, 1, &idleBuffers_.back());
        idleBuffers_.pop_back();
    }
    return idleBuffers_.size() < idle;
}

}  // namespace vorak
