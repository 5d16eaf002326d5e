// Turns the SVG sources under assets/ into the pictures that the game and the server use. See docs/assets.md.

#include <atomic>
#include <set>
#include <span>

#include <fmt/format.h>

#include "Bundle.h"
#include "ContactSheet.h"
#include "Parallel.h"

namespace fs = std::filesystem;

namespace vorak::bake {
namespace {

// Run picks between baking bundles and drawing a contact sheet. For a bake, FindBundles groups the
// SVG sources into bundles, BakeAll keeps those of the requested side, and RemoveOrphans clears
// stale outputs before the bundles are baked in parallel. A failing bundle is reported and the
// rest go on; other exceptions end in main, and both give a failing exit code.
constexpr std::string_view kUsage =
    "usage: vorak-bake game|server BAKED_FOLDER\n"
    "       vorak-bake sheet OUT.png [--cell PIXELS] SVG_OR_FOLDER...";
constexpr const char* kAtlasFolder = "1_Atlas";
// In an atlas's folder: the sprites that go on its first page.
constexpr const char* kTogetherFile = "together.txt";
constexpr std::array kSingleFolders{"2_Texture", "6_Figure/Skin"};
// The closing slash matters to the prefix tests: a sibling such as 2_Texture/ServerIcons does not
// match.
constexpr std::string_view kServerFolder = "2_Texture/Server/";
constexpr int kDefaultCell = 200;

fs::path Program() {
    return fs::read_symlink("/proc/self/exe");
}

fs::path Assets() {
    // Found from the executable, not the working directory: /repo/build/vorak-bake gives
    // /repo/assets. canonical throws if the folder does not exist.
    return fs::canonical(Program().parent_path().parent_path() / "assets");
}

std::vector<Bundle> FindBundles(const fs::path& assets) {
    std::vector<Bundle> bundles;
    for (const fs::path& source : FindPictures(assets / kAtlasFolder)) {
        // The first folder below the atlas folder names the bundle, so 1_Atlas/Ui/icons/a.svg
        // belongs to 1_Atlas/Ui.
        const std::string name = fs::path(kAtlasFolder) / *source.lexically_relative(assets / kAtlasFolder).begin();
        // Comparing with the last bundle alone is enough because the sources come sorted, which
        // keeps those of one atlas together.
        if (bundles.empty() || bundles.back().name != name) {
            const fs::path together = assets / name / kTogetherFile;
            bundles.push_back(
                {.name = name, .isAtlas = true, .together = fs::exists(together) ? together : fs::path()});
        }
        bundles.back().sources.push_back(source);
    }
    for (const char* folder : kSingleFolders) {
        for (const fs::path& source : FindPictures(assets / folder)) {
            bundles.push_back({source.lexically_relative(assets).replace_extension(), {source}});
        }
    }
    return bundles;
}

// Removes what was baked from sources that are gone.
void RemoveOrphans(const fs::path& baked, const std::vector<Bundle>& bundles, bool forServer) {
    std::set<fs::path> names;
    for (const Bundle& bundle : bundles) names.insert(bundle.name);
    std::vector<fs::path> orphans;
    // The single folders are listed by index, so one added to kSingleFolders must be added here
    // too.
    for (const char* folder : {kAtlasFolder, kSingleFolders[0], kSingleFolders[1]}) {
        if (!fs::exists(baked / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(baked / folder)) {
            fs::path name = entry.path().lexically_relative(baked);
            // The other side's outputs are left alone: its bundles are not in `names`, so they
            // would all look orphaned.
            if (entry.is_directory() || name.string().starts_with(kServerFolder) != forServer) continue;
            while (name.has_extension() && !names.contains(name)) name.replace_extension();
            // Extensions come off one at a time until a bundle matches: 1_Atlas/Ui.0.png becomes
            // 1_Atlas/Ui.0, then 1_Atlas/Ui.
            if (!names.contains(name)) orphans.push_back(entry.path());
        }
    }
    // Removal waits until the walk is over, so the iterator never sees its folder change.
    for (const fs::path& orphan : orphans) fs::remove(orphan);
}

// A bad picture does not keep the other bundles from being baked.
bool BakeAll(const fs::path& baked, bool forServer) {
    const PictureReader reader(Assets());
    std::vector<Bundle> bundles = FindBundles(Assets());
    std::erase_if(bundles, [&](const Bundle& bundle) { return bundle.name.starts_with(kServerFolder) != forServer; });
    RemoveOrphans(baked, bundles, forServer);

    const std::string baker = std::to_string(fs::file_size(Program()));
    std::atomic<bool> succeeded = true;
    ParallelFor(bundles.size(), [&](std::size_t i) {
        // Caught within the task, so one bundle's error does not cut short the work on the others.
        try {
            bundles[i].Bake(reader, baked, baker);
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: {}\n", error.what());
            succeeded = false;
        }
    });
    return succeeded;
}

void MakeSheet(const fs::path& file, std::span<const std::string> arguments) {
    int cell = kDefaultCell;
    // Needs a path after the number: `--cell 300 a.svg` leaves a.svg.
    if (arguments.size() > 2 && arguments[0] == "--cell") {
        // Zero and negative sizes become 1; text that is no number makes stoi throw.
        cell = std::max(1, std::stoi(arguments[1]));
        arguments = arguments.subspan(2);
    }
    const PictureReader reader(Assets());
    std::vector<Picture> pictures;
    for (const std::string& path : arguments) {
        const std::vector<fs::path> sources = FindPictures(path);
        if (sources.empty()) throw std::runtime_error(path + ": no pictures");
        // Everything is read before the sheet is written, so one unreadable picture means no
        // sheet.
        for (const fs::path& source : sources) pictures.push_back(reader.Read(source));
    }
    WriteContactSheet(pictures, cell, file);
}

bool Run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && (arguments[0] == "game" || arguments[0] == "server")) {
        return BakeAll(arguments[1], arguments[0] == "server");
    }
    if (arguments.size() > 2 && arguments[0] == "sheet") {
        MakeSheet(arguments[1], std::span(arguments).subspan(2));
        // MakeSheet reports failure only by throwing.
        return true;
    }
    fmt::print(stderr, "{}\n", kUsage);
    return false;
}

}  // namespace
}  // namespace vorak::bake

int main(int argc, char** argv) {
    try {
        return vorak::bake::Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
