/*
 * Turns asset paths into clips that are kept in one map by file path, so asking again for a file
 * gives the same pointer and does not preload it twice.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggReader.h"
#include "engine/audio/Voice.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace vorak {
namespace {

const AudioClip* LoadFile(const fs::path& file) {
    // The map never moves its elements, so the pointers handed out stay valid as it grows.
    static std::map<fs::path, AudioClip> clips;
    if (const auto found = clips.find(file); found != clips.end()) return &found->second;
    // A miss is not stored, so the next request looks at the disk again.
    if (!fs::is_regular_file(file)) return nullptr;
    const AudioClip& clip = clips.emplace(file, AudioClip{file.stem(), file}).first->second;
    Voice::Preload(clip);
    return &clip;
}

}  // namespace

float AudioClip::Length() const {
    if (!length) length = OggReader(file).Seconds();
    return *length;
}

const AudioClip* AudioClip::Load(std::string_view path) {
    return LoadFile(Paths::Assets() / fmt::format("{}.ogg", path));
}

std::vector<const AudioClip*> AudioClip::LoadAll(std::string_view folder) {
    std::vector<const AudioClip*> clips;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(Paths::Assets() / folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == ".ogg") clips.push_back(LoadFile(entry.path()));
    }
    std::ranges::sort(clips, {}, &AudioClip::name);
    return clips;
}

}  // namespace vorak
