/*
 * Keeps a process-wide library of pictures and hands out pointers into it. A lookup by name reads
 * JSON indexes on demand: each describes pages, which become textures, and the sprites on them,
 * which become entries with an optional sheet of parts. Downloaded files bypass the indexes and
 * are kept by file path. Letting go of unused pictures frees pixels only, so the pointers handed
 * out stay good.
 */
#include "engine/render/Sprite.h"

#include <fstream>

#include "engine/render/SharedPages.h"
#include "engine/render/Texture.h"
#include "platform/Json.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace vorak {
namespace {

constexpr std::string_view kDefaultAtlas = "UI_Atlas";

struct Entry {
    Sprite sprite;
    Sheet sheet;
};

// Nothing here ever moves or goes, since sprites are handed out by address.
struct Library {
    std::map<std::string, Entry, std::less<>> entries;
    // Deques, because appending leaves references to earlier elements valid, where a growing
    // vector would move them; map nodes stay put as well.
    std::deque<Sprite> parts;
    std::deque<Texture> textures;
    // Whether each index file was read to its end. A file that was missing stays false and is not
    // looked for again.
    std::map<fs::path, bool> indexesTried;
    std::map<std::string, Sprite> downloads;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

Vec2 ReadVec2(const Json& numbers, std::size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// Reads one of the baker's indexes, once, and names its sprites "<folder>/<name>". False when there is none.
bool LoadIndex(const fs::path& file, std::string_view folder, bool isAtlas) {
    Library& library = TheLibrary();
    const auto [tried, isNew] = library.indexesTried.try_emplace(file, false);
    if (!isNew) return tried->second;
    std::ifstream stream(file);
    if (!stream) return false;

    const Json index = Json::parse(stream);
    // Page numbers in an index count from its own first page, while the textures of all indexes
    // share one deque.
    const std::size_t firstPage = library.textures.size();
    for (const Json& page : index.at("pages")) {
        Texture& texture = library.textures.emplace_back(file.parent_path() / page.at("file").get<std::string>(),
                                                         ReadVec2(page.at("size")));
        // An atlas page holds many sprites, most of them drawn together anyway; any other index describes a picture
        // of its own, which may share a page with others and is let go soon after it is last drawn.
        if (!isAtlas) {
            texture.AllowSharing();
            texture.MarkSingle();
        }
    }
    const auto readSprite = [&](std::string name, const Json& entry) {
        const auto page = entry.at("page").get<std::size_t>();
        const Vec2 pageSize = ReadVec2(index.at("pages").at(page).at("size"));
        // `pixels` holds x, y, width and height, with y counted down from the page's top. The
        // vertical coordinates are therefore swapped below: on a page of 100 by 200, the pixels
        // 10, 20, 30, 40 give a `uv` from (0.1, 0.3) to (0.4, 0.1).
        const Vec2 from = ReadVec2(entry.at("pixels"));
        const Vec2 to = from + ReadVec2(entry.at("pixels"), 2);
        const auto border = entry.value("border", std::array<float, 4>{});
        return Sprite{std::move(name),
                      ReadVec2(entry.at("size")),
                      {border[0], border[1], border[2], border[3]},
                      &library.textures.at(firstPage + page),
                      {{from.x / pageSize.x, to.y / pageSize.y}, {to.x / pageSize.x, from.y / pageSize.y}},
                      entry.value("opaque", false)};
    };
    for (const auto& [key, description] : index.at("sprites").items()) {
        const std::string name = fmt::format("{}/{}", folder, key);
        Entry entry{readSprite(name, description)};
        entry.sheet.size = entry.sprite.size;
        for (const Json& part : description.value("parts", Json::array())) {
            const auto id = part.at("id").get<std::string>();
            const Sprite& sprite = library.parts.emplace_back(readSprite(fmt::format("{}#{}", name, id), part));
            const Vec2 corner = ReadVec2(part.at("corner"));
            entry.sheet.parts.push_back({id, &sprite, {corner, corner + sprite.size}, ReadVec2(part.at("pivot"))});
        }
        // A name that is already known keeps its first entry, so pointers to it still see the same
        // sprite.
        library.entries.try_emplace(name, std::move(entry));
    }
    return tried->second = true;
}

const Entry* Lookup(std::string_view name) {
    const auto slash = name.rfind('/');
    // The name passed on contains a slash, so this recurses only once.
    if (slash == std::string_view::npos) return Lookup(fmt::format("{}/{}", kDefaultAtlas, name));

    const auto& entries = TheLibrary().entries;
    auto found = entries.find(name);
    if (found == entries.end()) {
        // The name becomes part of a path: a leading slash would replace the folders before it,
        // and ".." would climb out of them.
        if (name.starts_with('/') || name.find("..") != std::string_view::npos) return nullptr;
        const std::string_view folder = name.substr(0, slash);
        // Called for its loading, not its answer: an atlas may exist without this sprite. "A/b" is
        // thus sought in the atlas "A" first, then in an index of its own, "A/b.json".
        Sprites::HasAtlas(folder);
        if (!entries.contains(name)) {
            LoadIndex(Paths::Baked() / (folder == "Skin" ? "6_Figure" : "2_Texture") / fmt::format("{}.json", name),
                      folder, false);
        }
        found = entries.find(name);
    }
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

const Sprite* Sprites::Find(std::string_view name) {
    const Entry* entry = Lookup(name);
    return entry ? &entry->sprite : nullptr;
}

const Sprite* Sprites::Require(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite) throw std::runtime_error(fmt::format("there is no picture \"{}\"", name));
    return sprite;
}

bool Sprites::HasAtlas(std::string_view atlas) {
    return LoadIndex(Paths::Baked() / "1_Atlas" / fmt::format("{}.json", atlas), atlas, true);
}

const Sheet* Sprites::FindSheet(std::string_view name) {
    const Entry* entry = Lookup(name);
    return entry && !entry->sheet.parts.empty() ? &entry->sheet : nullptr;
}

const Sprite* Sprites::LoadFile(const std::string& file) {
    const auto size = Texture::Measure(file);
    if (!size) return nullptr;
    Library& library = TheLibrary();
    // A new file gets an empty sprite here, whose null texture marks it as not yet set up.
    Sprite& sprite = library.downloads[file];
    if (!sprite.texture)
        sprite = {.name = file, .texture = &library.textures.emplace_back(file, *size), .uv = {{0, 1}, {1, 0}}};
    // The file may have been downloaded anew.
    sprite.texture->Replace(*size);
    // Updated in place, so that earlier holders of the pointer see the new size too.
    sprite.size = *size;
    return &sprite;
}

void Sprites::ReleaseUnused() {
    Texture::ReleaseUnused();
    SharedPages::SceneChanged();
}

}  // namespace vorak
