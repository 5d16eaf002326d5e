// A downloaded picture, read a band of rows at a time as a texture reads one.
#include "engine/render/PngReader.h"
#include "fuzz/Fuzzing.h"
#include "platform/Files.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempDataFolder folder;
    const auto file = folder / "banner.png";
    Files::Write(file, AsText(data, size));
    PngReader reader(file);
    // Wider pictures than a texture may be are never read.
    if (!reader.IsOpen() || reader.Width() > 8192) return 0;
    constexpr int kBand = 3;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(reader.Width()) * 4 * kBand);
    for (int row = 0; row < std::min(reader.Height(), 8192); row += kBand) {
        const int rows = std::min(kBand, reader.Height() - row);
        if (!reader.Read(std::span(band).first(static_cast<std::size_t>(reader.Width()) * 4 * rows))) break;
    }
    return 0;
}

}  // namespace vorak
