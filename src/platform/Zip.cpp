/*
 * Packs strings into an archive that libzip writes when it is closed, and unpacks one into a
 * folder. The handle from Open discards the archive on destruction, so an exception before closing
 * leaves no partly written archive. Extract adds up the declared sizes first and then copies entry
 * by entry against one shared budget, since the declared sizes alone do not bound the output.
 */
#include "platform/Zip.h"

#include <array>
#include <ctime>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <zip.h>

#include "platform/Files.h"

namespace vorak {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr int kCompressionLevel = 9;
constexpr std::size_t kBufferSize = 2048;
// Any fixed date will do; the time of packing would make every archive differ.
constexpr std::time_t kEntryTime = 1'700'000'000;

Archive Open(const std::filesystem::path& file, int flags) {
    int code = 0;
    if (zip_t* archive = zip_open(file.c_str(), flags, &code)) return {archive, zip_discard};
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to `error`, so it is copied into `message` before zip_error_fini.
    const std::string message = fmt::format("{}: {}", file.string(), zip_error_strerror(&error));
    zip_error_fini(&error);
    throw ZipError(message);
}

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
    throw ZipError(fmt::format("{}: {}", name, reason));
}

void Add(zip_t* archive, const Zip::Entry& entry, const std::string& password) {
    // The last 0 leaves the bytes with the caller: libzip reads them at zip_close, so `entry` must
    // live until then.
    zip_source_t* source = zip_source_buffer(archive, entry.contents.data(), entry.contents.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // zip_file_add takes over the source on success alone; after a failure it is still ours to
    // free.
    if (index < 0) zip_source_free(source);
    if (index < 0 || zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel) != 0 ||
        zip_file_set_mtime(archive, index, kEntryTime, 0) != 0 ||
        (!password.empty() && zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str()) != 0)) {
        Fail(entry.name, zip_strerror(archive));
    }
}

[[noreturn]] void FailTooLarge(std::string_view name, std::uintmax_t limit) {
    Fail(name, fmt::format("unpacks to more than {} bytes", limit));
}

// The sizes that the entries declare, before anything is written.
void CheckDeclaredSizes(zip_t* archive, std::string_view archiveName, std::uintmax_t limit) {
    std::uintmax_t total = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0) Fail(archiveName, zip_strerror(archive));
        // No declared size to count; the budget in CopyOut still covers this entry.
        if ((stat.valid & ZIP_STAT_SIZE) == 0) continue;
        // `total` stays within `limit`, so the subtraction cannot wrap, as a sum could. With limit
        // 100 and total 60, a size of 50 is refused because 50 > 40.
        if (stat.size > limit - total) FailTooLarge(archiveName, limit);
        total += stat.size;
    }
}

// Writes at most `budget` bytes, which it lessens by what it writes: an entry may hold more than it declares.
void CopyOut(zip_t* archive, zip_int64_t index, std::string_view name, const std::filesystem::path& target,
             std::uintmax_t& budget, std::uintmax_t limit) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) Fail(name, zip_strerror(archive));

    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    std::array<char, kBufferSize> buffer;
    zip_int64_t count = 0;
    bool tooLarge = false;
    while (out && (count = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0) {
        // Checked before writing: with a budget of 3000, a first block of 2048 leaves 952, and a
        // second full block is refused.
        if (static_cast<std::uintmax_t>(count) > budget) {
            tooLarge = true;
            break;
        }
        budget -= static_cast<std::uintmax_t>(count);
        out.write(buffer.data(), count);
    }
    out.close();
    // Closing flushes, so a late write error shows in `out`. A count of 0 is the end of the entry,
    // but also the value if the file never opened, so both are tested.
    if (count == 0 && out) return;

    std::error_code ignored;
    // Removes the partial file; entries unpacked before it stay.
    std::filesystem::remove(target, ignored);
    if (tooLarge) FailTooLarge(name, limit);
    Fail(name, count < 0 ? zip_file_strerror(entry.get()) : "cannot be written");
}

}  // namespace

void Zip::Write(const std::filesystem::path& archive, const std::vector<Entry>& entries, const std::string& password) {
    Archive zip = Open(archive, ZIP_CREATE | ZIP_TRUNCATE);
    for (const Entry& entry : entries) Add(zip.get(), entry, password);
    // A failed close leaves the archive open, so `zip` still owns it and discards it.
    if (zip_close(zip.get()) != 0) Fail(archive.string(), zip_strerror(zip.get()));
    std::ignore = zip.release();  // closing has freed it
}

void Zip::Extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
                  const std::string& password, std::uintmax_t limit) {
    const Archive zip = Open(archive, ZIP_RDONLY);
    if (!password.empty()) zip_set_default_password(zip.get(), password.c_str());
    CheckDeclaredSizes(zip.get(), archive.string(), limit);
    std::uintmax_t budget = limit;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        const char* name = zip_get_name(zip.get(), index, ZIP_FL_ENC_RAW);
        if (!name) Fail(archive.string(), zip_strerror(zip.get()));
        const auto target = Files::Inside(folder, name);
        if (!target) Fail(name, "leads out of the folder");

        std::error_code error;
        std::filesystem::create_directories(target->parent_path(), error);
        if (error) Fail(name, error.message());
        // If the target ends in a separator, parent_path is the folder itself and is already made.
        if (target->has_filename()) CopyOut(zip.get(), index, name, *target, budget, limit);
    }
}

}  // namespace vorak
