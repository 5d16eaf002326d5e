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

// A sound device that writes what it mixes into a file, at the pace of a speaker. Left and right, 16 bits. The game
// allows it once its first frame is shown; `allowed` false leaves that to the test.
class RecordingDevice {
public:
    explicit RecordingDevice(bool allowed = true)
        : folder_(fs::temp_directory_path() / fmt::format("vorak-sound-{}", getpid())) {
        fs::create_directories(folder_);
        std::ofstream(folder_ / "openal.conf") << fmt::format(
            "[general]\ndrivers = wave\nfrequency = {}\nchannels = stereo\nsample-type = int16\n"
            "[wave]\nfile = {}\n",
            kRate, (folder_ / "mix.wav").string());
        setenv("ALSOFT_CONF", (folder_ / "openal.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        if (allowed) Voice::AllowDevice();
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

// Plays on for a while of real time, as frames would.
void PlayFor(Voice& voice, std::chrono::milliseconds time) {
    for (auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        voice.Feed(true);
        Voice::Settle();
        std::this_thread::sleep_for(10ms);
    }
}

// Music that pauses, resumes or stops in the middle of a note, as at the suspend screen or at every change of scene,
// fades in a few milliseconds instead of jumping to or from silence, which a listener hears as a click.
TEST(Voice, FallsSilentAndSoundsAgainWithoutAClick) {
    const RecordingDevice device;
    const AudioClip* music = AudioClip::Load("5_Sound/BGM/snd_lobby");
    ASSERT_NE(music, nullptr);
    auto voice = Voice::Stream(*music, 10, true);
    if (!voice) GTEST_SKIP() << "this sound library cannot write what it mixes into a file";
    voice->SetPaused(false);
    PlayFor(*voice, 600ms);
    voice->SetPaused(true);
    while (Voice::IsSettling()) Voice::Settle();
    std::this_thread::sleep_for(300ms);
    voice->SetPaused(false);
    PlayFor(*voice, 600ms);
    voice.reset();
    std::this_thread::sleep_for(400ms);

    // Where the sound meets a silence of at least 20 ms, its millisecond next to the silence is far below its level.
    const std::vector<std::int16_t> left = device.Left();
    const auto isSilent = [](std::int16_t sample) { return std::abs(sample) <= 8; };
    const std::size_t leastGap = kRate / 50, edge = kRate / 1000, span = kRate / 10;
    int edges = 0;
    for (std::size_t at = 0; at < left.size();) {
        const auto gapBegin = std::find_if(left.begin() + at, left.end(), isSilent);
        const auto gapEnd = std::find_if_not(gapBegin, left.end(), isSilent);
        at = static_cast<std::size_t>(gapEnd - left.begin());
        if (gapEnd - gapBegin < static_cast<std::ptrdiff_t>(leastGap)) continue;
        const auto begin = static_cast<std::size_t>(gapBegin - left.begin());
        if (begin >= span) {
            SCOPED_TRACE(fmt::format("falling silent at {:.3f} s", static_cast<double>(begin) / kRate));
            const std::span<const std::int16_t> before(left.data() + begin - span, span);
            EXPECT_LT(Peak(before.last(edge)), Peak(before) / 4);
            ++edges;
        }
        // Before the first note the device was only being opened.
        if (begin > 0 && at + span <= left.size()) {
            SCOPED_TRACE(fmt::format("sounding again at {:.3f} s", static_cast<double>(at) / kRate));
            const std::span<const std::int16_t> after(left.data() + at, span);
            EXPECT_LT(Peak(after.first(edge)), Peak(after) / 4);
            ++edges;
        }
    }
    EXPECT_EQ(edges, 3) << "the pause, the resumption and the stop";
}

// The effects are decoded between the first two frames. One that cannot be read goes to the fatal error path as the
// game's other faults do, instead of ending the program at its first frame.
TEST(Voice, ReportsAnEffectThatCannotBeRead) {
    const RecordingDevice device(false);
    const fs::path file = fs::temp_directory_path() / fmt::format("vorak-damaged-{}.ogg", getpid());
    std::ofstream(file) << "not a sound";
    const AudioClip damaged{.name = "snd_damaged", .file = file};
    std::vector<LogEntry> logged;
    const Connection log = Log::written.Connect([&](const LogEntry& entry) { logged.push_back(entry); });

    Voice::Preload(damaged);
    EXPECT_NO_THROW(Voice::AllowDevice());
    fs::remove(file);
    const AudioClip* music = AudioClip::Load("5_Sound/BGM/snd_lobby");
    ASSERT_NE(music, nullptr);
    if (!Voice::Stream(*music, 0, false)) GTEST_SKIP() << "this sound library cannot write what it mixes into a file";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Exception);
    EXPECT_THAT(logged[0].message, testing::HasSubstr(file.string()));
}

}  // namespace
}  // namespace vorak
