// Decodes an Ogg Vorbis file to 16-bit samples, mono or interleaved stereo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace vorak {

class OggReader {
public:
    // Throws when the file is no such sound.
    explicit OggReader(const std::filesystem::path& file);
    ~OggReader();

    int Channels() const;
    int Rate() const;
    float Seconds() const;
    void Seek(float seconds);
    // Up to that many seconds; empty at the end.
    std::vector<std::int16_t> Read(float seconds);

private:
    std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace vorak
