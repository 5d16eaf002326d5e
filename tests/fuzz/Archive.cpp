// The downloaded archive: unpacking, then deciphering each file.
#include "foundation/SubUtil.h"
#include "fuzz/Fuzzing.h"
#include "platform/Files.h"
#include "platform/Zip.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {

// The archive is unpacked into inner, one level below the folder that is checked afterwards, so an
// entry with a name like ../x would show up beside inner.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const TempDataFolder folder;
    const fs::path archive = folder / "tables.zip";
    const fs::path outer = folder / "outer";
    const fs::path inner = outer / "inner";
    // The temporary folder is static and lives through many inputs; files left by the previous one
    // would upset the count below.
    fs::remove_all(outer);
    fs::create_directories(inner);

    // A real archive with names and contents of the fuzzer's choice, and then some of its bytes overwritten.
    FuzzedDataProvider input(data, size);
    MayRefuse([&] {
        Zip::Write(archive, {{"global.csv", SubUtil::EncryptToBase64("key;value\nstring;string\n")},
                             {input.ConsumeRandomLengthString(32), input.ConsumeRandomLengthString(96)}});
        std::string bytes = Files::Read(archive).value();
        while (input.remaining_bytes() > 2) {
            bytes.at(input.ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1)) = input.ConsumeIntegral<char>();
        }
        Files::Write(archive, bytes);
        Zip::Extract(archive, inner);
    });

    // The one entry expected here is inner itself.
    Check(std::distance(fs::directory_iterator(outer), {}) == 1, "nothing is written outside the folder");
    for (const auto& file : fs::directory_iterator(inner)) {
        // Each file has its own MayRefuse, so one that cannot be deciphered does not keep the rest
        // from being tried.
        MayRefuse([&] { SubUtil::DecryptFromBase64(Files::Read(file).value()); });
    }
    return 0;
}

}  // namespace vorak
