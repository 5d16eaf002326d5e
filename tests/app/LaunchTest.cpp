// The game starts with only what its first frame needs, and loads the rest when it first uses it. These read the built
// program, so that a change to the build cannot undo that unnoticed.
#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "platform/Files.h"
#include "platform/Paths.h"

namespace vorak {
namespace {

using testing::IsSupersetOf;

// The libraries that the game loads on first use.
constexpr std::array kOnDemand{"libcurl.so.4", "libSDL2_image-2.0.so.0", "libpangocairo-1.0.so.0"};
// Those and the ones that they bring whose functions the game calls, and the font libraries below them.
constexpr std::array kLoadedOnFirstUse{"libcurl.",       "libSDL2_image", "libpango",    "libcairo.",   "libglib-2.0.",
                                       "libgobject-2.0", "libfontconfig", "libfreetype", "libharfbuzz."};

std::filesystem::path Game() {
    return Paths::Programs() / "vorak";
}

// Every library that the system's loader maps when the program starts, directly linked or brought by another, by
// the names that they are asked for.
std::vector<std::string> LoadedAtStart(const std::filesystem::path& program) {
    // With this the loader lists them and stops before the program runs.
    FILE* listing = popen(fmt::format("LD_TRACE_LOADED_OBJECTS=1 '{}'", program.string()).c_str(), "r");
    if (!listing) throw std::system_error(errno, std::generic_category(), "popen");
    std::vector<std::string> names;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), line.size(), listing)) {
        std::istringstream words(line.data());
        if (std::string name; words >> name) names.push_back(name);
    }
    if (pclose(listing) != 0) throw std::runtime_error("the loader could not list " + program.string());
    return names;
}

struct Functions {
    // The C functions that the program holds, whether others may see them or not.
    std::set<std::string> defined;
    // Those of them that were compiled hidden, which no link can offer to the libraries.
    std::set<std::string> hidden;
    // Those of them in its dynamic symbol table, where every library of the process finds them.
    std::set<std::string> exported;
};

Functions ReadFunctions(const std::filesystem::path& program) {
    const std::string image = Files::Read(program).value();
    const auto read = [&]<class Part>(std::uint64_t offset, Part& part) {
        if (offset > image.size() || image.size() - offset < sizeof part)
            throw std::runtime_error(program.string() + " is cut short");
        std::memcpy(&part, image.data() + offset, sizeof part);
    };
    Elf64_Ehdr header{};
    read(0, header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(program.string() + " is no 64-bit ELF file");
    const auto section = [&](std::uint64_t index) {
        Elf64_Shdr found{};
        read(header.e_shoff + index * header.e_shentsize, found);
        return found;
    };

    Functions functions;
    for (std::uint64_t index = 0; index < header.e_shnum; ++index) {
        const Elf64_Shdr table = section(index);
        if (table.sh_type != SHT_SYMTAB && table.sh_type != SHT_DYNSYM) continue;
        const Elf64_Shdr names = section(table.sh_link);
        for (std::uint64_t at = 0; at + sizeof(Elf64_Sym) <= table.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            read(table.sh_offset + at, symbol);
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF) continue;
            if (symbol.st_name >= names.sh_size) throw std::runtime_error("a symbol's name lies outside its table");
            const char* start = image.data() + names.sh_offset + symbol.st_name;
            const std::string name(start, strnlen(start, names.sh_size - symbol.st_name));
            // C++ names are mangled, and the loader's own begin with an underscore too.
            if (name.starts_with('_')) continue;
            if (table.sh_type == SHT_DYNSYM) {
                functions.exported.insert(name);
                continue;
            }
            functions.defined.insert(name);
            if (ELF64_ST_VISIBILITY(symbol.st_other) == STV_HIDDEN) functions.hidden.insert(name);
        }
    }
    return functions;
}

// Whether the library that holds `function` is one that the game loads on first use, and not one below them that
// every program has, such as the C library, whose functions a sanitized program defines as well.
bool IsLoadedOnFirstUse(void* function) {
    Dl_info found{};
    if (dladdr(function, &found) == 0 || !found.dli_fname) return false;
    const std::string file = std::filesystem::path(found.dli_fname).filename().string();
    return std::ranges::any_of(kLoadedOnFirstUse, [&file](const char* library) { return file.starts_with(library); });
}

// The program's functions that a library loaded on first use defines as well: its stand-ins for them.
std::set<std::string> StandIns(const Functions& functions) {
    std::set<std::string> standIns;
    for (const char* library : kOnDemand) {
        void* opened = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
        if (!opened) throw std::runtime_error(dlerror());
        for (const std::string& name : functions.defined) {
            void* function = dlsym(opened, name.c_str());
            if (function && IsLoadedOnFirstUse(function)) standIns.insert(name);
        }
    }
    return standIns;
}

TEST(Launch, LoadsNoneOfTheLibrariesThatTheGameLoadsOnFirstUse) {
    const std::vector<std::string> loaded = LoadedAtStart(Game());
    ASSERT_THAT(loaded, testing::Contains("libSDL2-2.0.so.0")) << "the listing is not the loader's";
    for (const std::string& name : loaded) {
        for (const char* later : kLoadedOnFirstUse) EXPECT_FALSE(name.starts_with(later)) << name;
    }
}

// Exported, a stand-in would also take the calls that the libraries make to one another: every library built on GLib,
// such as those that the window may load, would call g_free through it, and so load the text library or fail with it.
// Whether the link exports a function that is not hidden depends on what else it links, so both are read.
TEST(Launch, OffersNoneOfItsStandInsToTheLibraries) {
    const Functions functions = ReadFunctions(Game());
    const std::set<std::string> standIns = StandIns(functions);
    ASSERT_THAT(standIns, IsSupersetOf({"curl_easy_init", "g_free", "IMG_Load", "pango_layout_new", "cairo_create"}));
    for (const std::string& name : standIns) {
        EXPECT_TRUE(functions.hidden.contains(name)) << name;
        EXPECT_FALSE(functions.exported.contains(name)) << name;
    }
}

}  // namespace
}  // namespace vorak
