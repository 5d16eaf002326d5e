/*
 * Wraps the vorbisfile decoder. The file stays open for the reader's lifetime, and each Read goes
 * on from where the last Read or Seek left the position.
 */
#include "engine/audio/OggReader.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace vorak {

OggReader::OggReader(const std::filesystem::path& file) : file_(std::make_unique<OggVorbis_File>()) {
    // After a throw here the destructor does not run, so ov_clear only meets a file that was
    // opened.
    if (ov_fopen(file.c_str(), file_.get()) != 0) throw std::runtime_error(file.string() + " is no Ogg Vorbis sound");
}

OggReader::~OggReader() {
    ov_clear(file_.get());
}

int OggReader::Channels() const {
    return ov_info(file_.get(), -1)->channels;
}

int OggReader::Rate() const {
    return static_cast<int>(ov_info(file_.get(), -1)->rate);
}

float OggReader::Seconds() const {
    return static_cast<float>(ov_time_total(file_.get(), -1));
}

void OggReader::Seek(float seconds) {
    ov_time_seek(file_.get(), seconds);
}

std::vector<std::int16_t> OggReader::Read(float seconds) {
    constexpr int kSampleBytes = sizeof(std::int16_t);
    // The 1 makes up for the fraction that the cast drops. A quarter second at 44100 Hz in stereo
    // gives 11026 frames, or 22052 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * static_cast<float>(Rate()) + 1) * Channels());
    std::size_t filled = 0;
    while (filled < samples.size()) {
        // One call usually decodes less than was asked for, hence the loop.
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * kSampleBytes,
                                   std::endian::native == std::endian::big, kSampleBytes, true, nullptr);
        // 0 is the end of the file and a negative value an error; either way the samples decoded
        // so far are returned.
        if (bytes <= 0) break;
        filled += bytes / kSampleBytes;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace vorak
