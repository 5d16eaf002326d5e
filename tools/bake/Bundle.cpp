/*
 * Bakes pictures into PNG pages and a JSON index that says where each sprite lies. Sources are
 * read first and hashed together with the settings; if the index on disk has that fingerprint and
 * its pages exist, the work ends there. Otherwise every picture and part becomes a tile, which is
 * rendered in parallel, placed on a page and described in the index. Tiles point into the list of
 * pictures, and the packer holds pointers to tiles, so neither vector may grow once those pointers
 * are taken.
 */
#include "Bundle.h"

#include <fstream>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "Bitmap.h"
#include "Parallel.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace vorak::bake {
namespace {

// Pixels per picture unit: a picture of 100 x 40 units is rendered at 150 x 60.
constexpr double kScale = 1.5;
// Larger pages would save draw calls, but the first frame would wait longer for its page to be decoded.
constexpr int kPageSide = 2048;
// Around every sprite, so that neighbours stay apart in the mipmaps too.
constexpr int kMargin = 4;

// A picture or one of its parts, on its way to a page.
struct Tile {
    // Borrowed from the list of pictures, which must outlive the tile.
    const Picture* picture = nullptr;
    // Null when the tile shows the whole picture.
    const Picture::Part* part = nullptr;
    Bitmap bitmap;
    // What it shows of the picture, in units from the upper left corner.
    Point from;
    Point to;
    // The page counts from the bundle's first one, and x and y are where the bitmap itself starts,
    // inside its margin.
    int page = 0;
    int x = 0;
    int y = 0;
};

// A whole picture keeps its full area, while a part is cut down to its ink and remembers in `from`
// and `to` where that lay.
void Render(Tile& tile) {
    const Point size = tile.picture->size;
    tile.bitmap = Bitmap(tile.picture->Render(kScale, tile.part ? tile.part->id : "").get());
    tile.to = size;
    if (tile.part) {
        const Box ink = tile.bitmap.InkBox();
        // Units per pixel, taken from the real bitmap because its sides were rounded up: 101 units
        // become 152 pixels, not 151.5.
        const Point unit{size.x / tile.bitmap.Width(), size.y / tile.bitmap.Height()};
        tile.from = {ink.x * unit.x, ink.y * unit.y};
        tile.to = {(ink.x + ink.width) * unit.x, (ink.y + ink.height) * unit.y};
        tile.bitmap = tile.bitmap.Cropped(ink);
    }
    // Comes after the crop, so that no work goes into pixels that are thrown away.
    tile.bitmap.Bleed();
}

// Puts the tiles on shelves, those of `first` and then the others, tallest first, and appends the pages that this
// takes. The later tiles fill what room the first ones leave on their shelves.
void Pack(std::vector<Tile*> tiles, const std::set<std::string>& first, std::vector<Bitmap>& pages) {
    // `page` counts only the pages of this call, and `filled` is the width taken so far, margins
    // included.
    struct Shelf {
        int page, y, height, filled;
    };
    // false sorts before true, so the names in `first` lead. The address settles ties, which keeps
    // the order of the caller's tiles as long as they lie in one array.
    std::ranges::sort(tiles, {}, [&](const Tile* tile) {
        return std::tuple(!first.contains(tile->picture->file.stem().string()), -tile->bitmap.Height(), tile);
    });
    std::vector<Shelf> shelves;
    std::vector<Box> used;
    for (Tile* tile : tiles) {
        const int width = tile->bitmap.Width() + 2 * kMargin, height = tile->bitmap.Height() + 2 * kMargin;
        // The height test matters when the second group starts: its tallest tile may be higher
        // than the shelves that the first group left.
        auto shelf = std::ranges::find_if(
            shelves, [&](const Shelf& s) { return s.filled + width <= kPageSide && height <= s.height; });
        if (shelf == shelves.end()) {
            // A page's height is the sum of its shelves. A tile that is too tall for any page gets
            // a new one, which grows as high as the tile needs.
            auto page = std::ranges::find_if(used, [&](const Box& box) { return box.height + height <= kPageSide; });
            if (page == used.end()) page = used.emplace(page);
            // The shelf starts at the page's present height, so this must come before the height
            // grows.
            shelf = shelves.insert(shelf, {static_cast<int>(page - used.begin()), page->height, height, 0});
            page->height += height;
        }
        // `pages` may already hold a picture that was not packed. It must not grow before the loop
        // ends, or this offset would shift.
        tile->page = static_cast<int>(pages.size()) + shelf->page;
        tile->x = shelf->filled + kMargin;
        tile->y = shelf->y + kMargin;
        shelf->filled += width;
        used[shelf->page].width = std::max(used[shelf->page].width, shelf->filled);
    }
    // Pages are only as large as their shelves need: a single tile of 100 x 50 gives a page of 108
    // x 58 with the tile at (4, 4).
    for (const Box& box : used) pages.emplace_back(box.width, box.height);
    for (const Tile* tile : tiles) pages[tile->page].Paste(tile->bitmap, tile->x, tile->y, kMargin);
}

Json Describe(const Tile& tile) {
    Json entry{{"page", tile.page},
               {"pixels", {tile.x, tile.y, tile.bitmap.Width(), tile.bitmap.Height()}},
               {"size", {tile.to.x - tile.from.x, tile.to.y - tile.from.y}}};
    if (!tile.part) {
        if (!tile.picture->slice.empty()) entry["border"] = tile.picture->slice;
        if (tile.bitmap.IsOpaque()) entry["opaque"] = true;
        return entry;
    }
    // Moves the origin to the middle of the bottom edge and turns y upward: in a picture of 100 x
    // 200, the upper left corner becomes (-50, 200).
    const auto fromFeet = [size = tile.picture->size](Point p) { return Json{p.x - size.x / 2, size.y - p.y}; };
    entry["id"] = tile.part->id;
    entry["corner"] = fromFeet({tile.from.x, tile.to.y});
    // Without a pivot of its own, a part gets the middle of its cropped area.
    entry["pivot"] =
        fromFeet(tile.part->pivot.value_or(Point{(tile.from.x + tile.to.x) / 2, (tile.from.y + tile.to.y) / 2}));
    return entry;
}

// Hashes the expanded SVG text, so a change in an included picture or in a palette entry that is
// used counts as well.
std::string Fingerprint(const std::vector<Picture>& pictures, std::string all) {
    for (const Picture& picture : pictures) all += picture.file.stem().string() + picture.svg;
    return std::to_string(std::hash<std::string>{}(all));
}

// The sprite names of a list file: one a line, with blank lines and those that start with '#' left out.
std::set<std::string> ReadNames(const fs::path& file, const std::vector<Picture>& pictures) {
    std::set<std::string> names;
    if (file.empty()) return names;
    std::ifstream lines(file);
    if (!lines) throw std::runtime_error(file.string() + ": cannot be read");
    int row = 0;
    for (std::string line; std::getline(lines, line);) {
        ++row;
        // On a blank line the search finds nothing and the whole line is erased. The next step
        // also drops the '\r' of Windows line endings.
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.starts_with('#')) continue;
        if (std::ranges::none_of(pictures, [&](const Picture& picture) { return picture.file.stem() == line; })) {
            throw std::runtime_error(fmt::format("{}:{}: the atlas has no sprite \"{}\"", file.string(), row, line));
        }
        names.insert(line);
    }
    return names;
}

bool IsFresh(const fs::path& indexFile, const std::string& fingerprint) {
    // With exceptions turned off, a missing or broken index parses to a discarded value, which is
    // not an object and so counts as stale.
    const Json index = Json::parse(std::ifstream(indexFile), nullptr, false);
    if (!index.is_object() || index.value("fingerprint", "") != fingerprint) return false;
    return std::ranges::all_of(index.at("pages"), [&](const Json& page) {
        return fs::exists(indexFile.parent_path() / page.at("file").get<std::string>());
    });
}

}  // namespace

void Bundle::Bake(const PictureReader& reader, const fs::path& baked, const std::string& baker) const {
    std::vector<Picture> pictures;
    std::set<fs::path> names;
    for (const fs::path& source : sources) {
        // The stem is the sprite's key in the index, so files from different folders clash too.
        if (!names.insert(source.stem()).second) {
            throw std::runtime_error(source.string() + ": the atlas has another sprite of this name");
        }
        pictures.push_back(reader.Read(source));
    }
    const std::set<std::string> first = ReadNames(together, pictures);
    const fs::path indexFile = baked / (name + ".json");
    const std::string fingerprint =
        Fingerprint(pictures, fmt::format("{} {} {} {} {}", baker, kScale, kPageSide, kMargin, fmt::join(first, " ")));
    if (IsFresh(indexFile, fingerprint)) return;

    std::vector<Tile> tiles;
    for (const Picture& picture : pictures) {
        tiles.push_back({&picture});
        for (const Picture::Part& part : picture.parts) tiles.push_back({&picture, &part});
    }
    // Each job writes to its own tile only, so no lock is needed.
    ParallelFor(tiles.size(), [&](std::size_t i) { Render(tiles[i]); });

    std::vector<Bitmap> pages;
    std::vector<Tile*> packed;
    for (Tile& tile : tiles) {
        if (isAtlas || tile.part) {
            packed.push_back(&tile);
        } else {
            // The tile keeps its default page 0 and position (0, 0), which is right because this
            // page is the first one pushed.
            pages.push_back(tile.bitmap);
        }
    }
    Pack(packed, first, pages);

    Json index{{"fingerprint", fingerprint}, {"pages", Json::array()}, {"sprites", Json::object()}};
    std::vector<fs::path> files;
    for (const Bitmap& page : pages) {
        files.push_back(baked / (files.empty() ? name + ".png" : fmt::format("{}.{}.png", name, files.size())));
        index["pages"].push_back({{"file", files.back().filename()}, {"size", {page.Width(), page.Height()}}});
    }
    for (const Tile& tile : tiles) {
        Json& sprite = index["sprites"][tile.picture->file.stem().string()];
        if (tile.part) {
            sprite["parts"].push_back(Describe(tile));
        } else {
            // This assignment replaces the whole entry. It works because a picture's own tile
            // comes before those of its parts, which then add to it.
            sprite = Describe(tile);
        }
    }
    // The index comes last, so that an interrupted bake is never taken for a fresh one.
    fs::remove(indexFile);
    fs::create_directories(indexFile.parent_path());
    ParallelFor(pages.size(), [&](std::size_t i) { pages[i].Save(files[i]); });
    // The flush brings out write errors, such as a full disk, while they can still be reported.
    if (!(std::ofstream(indexFile) << index << '\n' << std::flush)) {
        throw std::runtime_error(indexFile.string() + ": cannot be written");
    }
}

}  // namespace vorak::bake
