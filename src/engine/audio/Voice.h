// One clip sounding on the device. Without a device there are no voices.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

namespace vorak {

class AudioClip;
class OggReader;

class Voice {
public:
    // Until this is called the process is silent. The device is opened when it is first needed, which is at once when
    // clips wait to be preloaded.
    static void AllowDevice();
    // Decodes an effect ahead of its first Whole, or once the device is allowed. Music is streamed. A clip that cannot
    // be read goes to the log as an exception.
    static void Preload(const AudioClip& clip);

    // Both wait for SetPaused(false), and are null when nothing can sound.
    static std::unique_ptr<Voice> Whole(const AudioClip& clip);
    static std::unique_ptr<Voice> Stream(const AudioClip& clip, float fromSeconds, bool loops);

    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetGain(float gain);
    // Fades out before it pauses, and in after it resumes, since a jump to or from silence clicks.
    void SetPaused(bool paused);
    bool IsSounding() const;
    // Decodes what a stream will need next. Call it every frame while it plays.
    void Feed(bool loops);

    // Completes the pauses and resumptions whose fades have had their time. Call it every frame, and while the frames
    // stand still as long as IsSettling.
    static void Settle();
    static bool IsSettling();

private:
    enum class Fade { None, ToPause, FromPause };

    explicit Voice(unsigned source);
    static std::unique_ptr<Voice> Make();

    bool Refill(bool loops);
    void Await(Fade fade);

    unsigned source_;
    float gain_ = 1;
    Fade fade_ = Fade::None;
    std::chrono::steady_clock::time_point fadeEnd_;
    std::unique_ptr<OggReader> reader_;
    std::vector<unsigned> buffers_;
    std::vector<unsigned> idleBuffers_;
};

}  // namespace vorak
