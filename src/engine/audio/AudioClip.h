// One Ogg Vorbis file. A clip stays valid for the whole process.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorak {

class AudioClip {
public:
    // "5_Sound/EFX/snd_touch", from the assets folder and without ".ogg". Null when there is no such sound.
    static const AudioClip* Load(std::string_view path);
    // Every clip of a folder such as "5_Sound/BGM", by name.
    static std::vector<const AudioClip*> LoadAll(std::string_view folder);

    // The file's name without folder and ending.
    std::string name;
    std::filesystem::path file;
    // In seconds. Read from the file when it is first needed, so that listing the clips opens none of them.
    mutable std::optional<float> length;

    float Length() const;
};

}  // namespace vorak
