// One clip sounding on the device. Without a device there are no voices.
#pragma once

#include <memory>
#include <vector>

namespace vorak {

class AudioClip;
class OggReader;

class Voice {
public:
    // Until this is called the process is silent. The device is opened when it is first needed.
    static void AllowDevice();
    // Decodes a clip ahead of its first Whole.
    static void Preload(const AudioClip& clip);

    // Both wait for SetPaused(false), and are null when nothing can sound.
    static std::unique_ptr<Voice> Whole(const AudioClip& clip);
    static std::unique_ptr<Voice> Stream(const AudioClip& clip, float fromSeconds, bool loops);

    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetGain(float gain) const;
    void SetPaused(bool paused) const;
    bool IsSounding() const;
    // Decodes what a stream will need next. Call it every frame while it plays.
    void Feed(bool loops);

private:
    explicit Voice(unsigned source);
    static std::unique_ptr<Voice> Make();

    bool Refill(bool loops);

    unsigned source_;
    std::unique_ptr<OggReader> reader_;
    std::vector<unsigned> buffers_;
    std::vector<unsigned> idleBuffers_;
};

}  // namespace vorak
