#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/core/Time.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRate = 48000;

// A sound device that writes what it mixes into a file, at the pace of a speaker. Left and right, 16 bits.
class RecordingDevice {
public:
    RecordingDevice() : folder_(fs::temp_directory_path() / fmt::format("vorak-sound-{}", getpid())) {
        fs::create_directories(folder_);
        std::ofstream(folder_ / "openal.conf") << fmt::format(
            "[general]\ndrivers = wave\nfrequency = {}\nchannels = stereo\nsample-type = int16\n"
            "[wave]\nfile = {}\n",
            kRate, (folder_ / "mix.wav").string());
        setenv("ALSOFT_CONF", (folder_ / "openal.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        Voice::AllowDevice();
    }
    ~RecordingDevice() { fs::remove_all(folder_); }

    // The left channel so far.
    std::vector<std::int16_t> Left() const {
        std::ifstream file(folder_ / "mix.wav", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const std::size_t data = bytes.find("data");
        std::vector<std::int16_t> left;
        for (std::size_t at = data + 8; data != std::string::npos && at + 4 <= bytes.size(); at += 4) {
            left.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                     static_cast<unsigned char>(bytes[at + 1]) << 8));
        }
        return left;
    }

private:
    fs::path folder_;
};

int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

TEST(AudioSource, FollowsRealTimeWithoutADevice) {
    const AudioClip clip{.name = "tune", .length = 2};
    TestEngine game;
    Time::scale = 0;
    auto* source = Node::Create("Speaker")->Add<AudioSource>();
    source->SetClip(&clip);
    source->SetLoop(true);
    source->SetPosition(1.5f);
    source->Play();
    game.Run(1);
    EXPECT_NEAR(source->Position(), 0.5f, 0.05f);

    source->Pause();
    game.Run(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    source->SetLoop(false);
    game.Run(1.4f);
    EXPECT_TRUE(source->IsPlaying());
    game.Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(&clip);
    EXPECT_TRUE(source->IsPlaying());
    game.Run(2.1f);
    EXPECT_FALSE(source->IsPlaying());
}

// Music that stops in the middle of a note, as at every change of scene, fades in a few milliseconds instead of
// jumping to silence, which a listener hears as a click.
TEST(Voice, FallsSilentWithoutAClickWhenStopped) {
    const RecordingDevice device;
    const AudioClip* music = AudioClip::Load("5_Sound/BGM/snd_lobby");
    ASSERT_NE(music, nullptr);
    auto voice = Voice::Stream(*music, 10, true);
    if (!voice) GTEST_SKIP() << "this sound library cannot write what it mixes into a file";
    voice->SetPaused(false);
    for (int frame = 0; frame < 30; ++frame) {
        voice->Feed(true);
        std::this_thread::sleep_for(20ms);
    }
    voice.reset();
    std::this_thread::sleep_for(400ms);

    const std::vector<std::int16_t> left = device.Left();
    const auto last =
        std::find_if(left.rbegin(), left.rend(), [](std::int16_t sample) { return std::abs(sample) > 8; });
    ASSERT_NE(last, left.rend()) << "nothing was heard";
    const auto end = static_cast<std::size_t>(left.rend() - last);
    ASSERT_GT(end, std::size_t{kRate / 5});
    const std::span<const std::int16_t> heard(left.data(), end);
    const int playing = Peak(heard.subspan(end - kRate / 5, kRate / 10));
    const int lastMillisecond = Peak(heard.last(kRate / 1000));
    EXPECT_GT(playing, 1000);
    EXPECT_LT(lastMillisecond, playing / 4);
}

}  // namespace
}  // namespace vorak
