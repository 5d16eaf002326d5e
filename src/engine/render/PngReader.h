// Reads a PNG picture a few rows at a time, as 8-bit RGBA, so that a large one need never be held whole on its way to a
// texture.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace vorak {

class PngReader {
public:
    // Reads no further when the file is no PNG picture, or an interlaced one, whose rows do not come in order.
    explicit PngReader(const std::filesystem::path& file);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool IsOpen() const { return open_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Fills the next rows, `Width()` * 4 bytes each, as many as `pixels` holds. False when the file is damaged.
    [[nodiscard]] bool Read(std::span<std::uint8_t> pixels);

private:
    struct Decoder;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::unique_ptr<Decoder> decoder_;
    std::vector<std::uint8_t*> rows_;
    int width_ = 0;
    int height_ = 0;
    bool open_ = false;
};

}  // namespace vorak
