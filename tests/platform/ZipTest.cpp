/*
 * Writes small archives and unpacks them, checking the unpacked files and what remains after a
 * refusal. Extraction goes through the entries in order, so those before a bad one stay on disk,
 * while the bad one and those after it must leave nothing. The size limit is the exception:
 * declared sizes that pass it together stop the work before the first file.
 */
#include "platform/Zip.h"

#include <cstring>

#include "platform/Files.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {
namespace {

class ZipTest : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path archive = folder / "a.zip";
    std::filesystem::path out = folder / "out";
};

TEST_F(ZipTest, UnpacksFoldersAndReplacesFiles) {
    const std::string large(100'000, 'x');
    // The old file is longer than the new contents, so a write that did not truncate would leave
    // its tail. The name ending in a slash makes an empty folder.
    Files::Write(out / "표.csv", "a longer text from before");
    Zip::Write(archive, {{"표.csv", "new"}, {"sub/x.csv", large}, {"empty/", ""}});
    Zip::Extract(archive, out);
    EXPECT_EQ(Files::Read(out / "표.csv"), "new");
    EXPECT_EQ(Files::Read(out / "sub/x.csv"), large);
    EXPECT_TRUE(is_directory(out / "empty"));
}

TEST_F(ZipTest, StopsAtANameThatLeavesTheFolder) {
    // From `out`, all three names lead to `folder / "x"`: one step up, a detour through "sub", and
    // an absolute path.
    for (const std::string& name : {std::string("../x"), std::string("sub/../../x"), (folder / "x").string()}) {
        Zip::Write(archive, {{"before", "1"}, {name, "2"}, {"after", "3"}});
        EXPECT_THROW(Zip::Extract(archive, out), ZipError) << name;
        EXPECT_TRUE(exists(out / "before"));
        EXPECT_FALSE(exists(folder / "x"));
        EXPECT_FALSE(exists(out / "after"));
    }
}

TEST_F(ZipTest, LeavesNothingOfADamagedEntry) {
    Zip::Write(archive, {{"before", "1"}, {"middle", "the quick brown fox jumps over the lazy dog"}});
    std::string bytes = Files::Read(archive).value();
    // find gives the first "middle", the name in the entry's own header and not the one in the
    // directory. Twenty bytes on is 14 past the end of that name, and the single flipped bit there
    // must be noticed.
    bytes.at(bytes.find("middle") + 20) ^= 1;
    Files::Write(archive, bytes);
    EXPECT_THROW(Zip::Extract(archive, out), ZipError);
    EXPECT_TRUE(exists(out / "before"));
    EXPECT_FALSE(exists(out / "middle"));
}

// Makes each entry of `size` bytes declare `declared` instead, in its own header and in the archive's directory.
void Misdeclare(const std::filesystem::path& archive, std::uint32_t size, std::uint32_t declared) {
    std::string bytes = Files::Read(archive).value();
    const auto patch = [&](std::string_view signature, std::size_t offset) {
        // Only fields that equal `size` are changed, so an entry of another size keeps its true
        // value.
        for (auto at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
            std::uint32_t value = 0;
            std::memcpy(&value, bytes.data() + at + offset, sizeof value);
            if (value == size) std::memcpy(bytes.data() + at + offset, &declared, sizeof declared);
        }
    };
    // The uncompressed size lies 22 bytes into an entry's own header and 24 bytes into its
    // directory record. Patching both keeps the two in agreement.
    patch(std::string_view("PK\x03\x04", 4), 22);
    patch(std::string_view("PK\x01\x02", 4), 24);
    Files::Write(archive, bytes);
}

TEST_F(ZipTest, WritesNothingOfEntriesThatPassTheLimitTogether) {
    const std::string large(5000, 'x');
    Zip::Write(archive, {{"small", "1"}, {"large", large}});
    // The entries hold 1 + 5000 bytes. A limit of 5000 fits the large one alone but not both, and
    // 5001 is just enough.
    EXPECT_THROW(Zip::Extract(archive, out, "", large.size()), ZipError);
    EXPECT_FALSE(exists(out / "small"));
    Zip::Extract(archive, out, "", large.size() + 1);
    EXPECT_EQ(Files::Read(out / "large"), large);

    // One that declares less than it holds is stopped where it passes the limit.
    Misdeclare(archive, large.size(), 10);
    const auto elsewhere = folder / "elsewhere";
    EXPECT_THROW(Zip::Extract(archive, elsewhere, "", 1000), ZipError);
    EXPECT_TRUE(exists(elsewhere / "small"));
    EXPECT_FALSE(exists(elsewhere / "large"));
}

TEST_F(ZipTest, NeedsThePasswordItWasWrittenWith) {
    Zip::Write(archive, {{"x", "text"}}, "open");
    // Without a password the encrypted entry is an error, not a file of unreadable bytes.
    EXPECT_THROW(Zip::Extract(archive, out), ZipError);
    Zip::Extract(archive, out, "open");
    EXPECT_EQ(Files::Read(out / "x"), "text");
}

}  // namespace
}  // namespace vorak
