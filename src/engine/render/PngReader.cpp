/*
 * Decodes a PNG through libpng into RGBA rows. The constructor checks the signature and sets up
 * the conversion, then each Read goes on from the row where the last one stopped. A failure in
 * either leaves `open_` false, and every later Read returns false at once.
 */
#include "engine/render/PngReader.h"

#include <csetjmp>

#include <png.h>

namespace vorak {

struct PngReader::Decoder {
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

    // The caller tells of a damaged file. Warnings, as of a colour profile that it does not know, change nothing in
    // the pixels.
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    // Stays null when `png` could not be made, so testing `info` alone covers both.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
};

namespace {

constexpr int kChannels = 4;

// libpng leaves through longjmp on an error, so these hold nothing that needs destroying.
bool ReadHeader(png_structp png, png_infop info, std::FILE* file, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    int depth = 0, colours = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colours, &interlace, nullptr, nullptr);
    if (interlace != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // Rows are later written into space counted as width * 4, so any other row length would not
    // fit: 100 pixels must give 400 bytes.
    return png_get_rowbytes(png, info) == static_cast<std::size_t>(width) * kChannels;
}

bool ReadRows(png_structp png, png_bytepp rows, png_uint_32 count) {
    // Set anew here, since the jump point from ReadHeader died when that function returned.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_rows(png, rows, nullptr, count);
    return true;
}

}  // namespace

PngReader::PngReader(const std::filesystem::path& file)
    : file_(std::fopen(file.c_str(), "rb"), std::fclose), decoder_(std::make_unique<Decoder>()) {
    if (!file_ || !decoder_->info) return;
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, file_.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        return;
    }
    // These bytes are already consumed, so libpng must not look for them again.
    png_set_sig_bytes(decoder_->png, sizeof signature);
    png_uint_32 width = 0, height = 0;
    open_ = ReadHeader(decoder_->png, decoder_->info, file_.get(), width, height);
    // Set even when the header was refused, so a size alone does not mean the picture is open.
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
}

// Defined here, where Decoder is complete and can be deleted.
PngReader::~PngReader() = default;

bool PngReader::Read(std::span<std::uint8_t> pixels) {
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * kChannels;
    if (!open_ || rowBytes == 0) return false;
    rows_.clear();
    // Only whole rows count: with 400-byte rows, 1000 bytes take two and the last 200 stay
    // untouched.
    for (std::size_t at = 0; at + rowBytes <= pixels.size(); at += rowBytes) rows_.push_back(&pixels[at]);
    open_ = ReadRows(decoder_->png, rows_.data(), static_cast<png_uint_32>(rows_.size()));
    return open_;
}

}  // namespace vorak
