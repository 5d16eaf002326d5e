/*
 * Compares PngReader, which hands out a picture in bands of rows, with the same file decoded whole
 * by SDL_image, and checks how it treats files that are broken or no pictures. Each format is
 * written with libpng first, then read both ways as four bytes a pixel in the order red, green,
 * blue, alpha. A reader goes through its file once from top to bottom, so successive calls of Read
 * have to fill successive parts of the buffer.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <SDL_image.h>

#include "engine/render/PngReader.h"
#include "platform/Files.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {
namespace {

constexpr int kWidth = 5;
// Seven rows do not divide by the band of three, so the last band is a short one.
constexpr int kHeight = 7;

// A picture of that format whose samples differ from one another, and so do the colours of its map if it has one.
void WritePicture(const std::filesystem::path& file, png_uint_32 format) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = kWidth, .height = kHeight, .format = format};
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // Because 37 is odd, the bytes repeat only after 256 steps. They run 11, 48, 85 and so on, so
    // a swapped row or channel shows up.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
    std::vector<std::uint8_t> colours;
    if (format & PNG_FORMAT_FLAG_COLORMAP) {
        // The indices in the pixels take values across the whole byte, so the map needs 256
        // entries. The count must be set before the size of the map is worked out from it.
        image.colormap_entries = 256;
        colours.resize(PNG_IMAGE_COLORMAP_SIZE(image));
        for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint8_t>(i * 53 + 7);
    }
    // The first 0 keeps 16-bit samples at 16 bits, and the second means rows without padding. A
    // fatal assertion leaves just this helper, not the test that called it.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, colours.data())) << image.message;
}

// Read whole, as the pictures that are shrunk are.
std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // RGBA32 names the order of the bytes in memory, whatever the byte order of the machine.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < image->h; ++row) {
        // Rows start a pitch apart, which may be more than the width times four, so they are
        // copied one by one without the padding.
        const auto* first = static_cast<const std::uint8_t*>(image->pixels) + row * image->pitch;
        pixels.insert(pixels.end(), first, first + image->w * 4);
    }
    return pixels;
}

TEST(PngReader, ReadsEveryKindOfPictureInBandsAsItIsReadWhole) {
    const TempFolder folder;
    const struct {
        const char* kind;
        png_uint_32 format;
    } cases[] = {
        {"colours and opacity", PNG_FORMAT_RGBA},
        {"colours", PNG_FORMAT_RGB},
        {"grey", PNG_FORMAT_GRAY},
        {"grey and opacity", PNG_FORMAT_GA},
        {"a colour map with opacity", PNG_FORMAT_RGBA_COLORMAP},
        {"a colour map", PNG_FORMAT_RGB_COLORMAP},
        {"16 bits a sample", PNG_FORMAT_LINEAR_RGB_ALPHA},
    };
    for (const auto& c : cases) {
        const auto file = folder / "picture.png";
        WritePicture(file, c.format);
        // Built anew for each format, since the file of that name is rewritten on each pass.
        PngReader reader(file);
        ASSERT_TRUE(reader.IsOpen()) << c.kind;
        EXPECT_EQ(reader.Width(), kWidth) << c.kind;
        EXPECT_EQ(reader.Height(), kHeight) << c.kind;
        // Bands of three rows, and then the one that is left.
        std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
        for (int row = 0; row < kHeight; row += 3) {
            // The bands take 60, 60 and 20 bytes, starting at 0, 60 and 120 of the 140.
            const auto band = std::span(pixels).subspan(row * kWidth * 4, std::min(3, kHeight - row) * kWidth * 4);
            ASSERT_TRUE(reader.Read(band)) << c.kind;
        }
        EXPECT_EQ(pixels, ReadWhole(file)) << c.kind;
    }
}

TEST(PngReader, RefusesWhatIsNoPictureAndStopsWhereOneIsCutShort) {
    const TempFolder folder;
    Files::Write(folder / "text.png", "not a picture, though named like one");
    EXPECT_FALSE(PngReader(folder / "text.png").IsOpen());
    EXPECT_FALSE(PngReader(folder / "missing.png").IsOpen());

    const auto whole = folder / "whole.png";
    WritePicture(whole, PNG_FORMAT_RGBA);
    const std::string bytes = Files::Read(whole).value();
    // The closing chunk of a PNG takes 12 bytes, so the cut also reaches 18 bytes into the chunk
    // before it. The header stays whole, which is why the reader still opens.
    Files::Write(folder / "cut.png", bytes.substr(0, bytes.size() - 30));
    PngReader cut(folder / "cut.png");
    ASSERT_TRUE(cut.IsOpen());
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    EXPECT_FALSE(cut.Read(pixels));
    // A reader that has failed stays failed, so a caller may go on asking.
    EXPECT_FALSE(cut.Read(pixels));
}

}  // namespace
}  // namespace vorak
