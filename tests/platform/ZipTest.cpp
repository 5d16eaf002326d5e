#include "platform/Zip.h"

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
    Files::Write(out / "표.csv", "a longer text from before");
    Zip::Write(archive, {{"표.csv", "new"}, {"sub/x.csv", large}, {"empty/", ""}});
    Zip::Extract(archive, out);
    EXPECT_EQ(Files::Read(out / "표.csv"), "new");
    EXPECT_EQ(Files::Read(out / "sub/x.csv"), large);
    EXPECT_TRUE(is_directory(out / "empty"));
}

TEST_F(ZipTest, StopsAtANameThatLeavesTheFolder) {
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
    bytes.at(bytes.find("middle") + 20) ^= 1;
    Files::Write(archive, bytes);
    EXPECT_THROW(Zip::Extract(archive, out), ZipError);
    EXPECT_TRUE(exists(out / "before"));
    EXPECT_FALSE(exists(out / "middle"));
}

TEST_F(ZipTest, NeedsThePasswordItWasWrittenWith) {
    Zip::Write(archive, {{"x", "text"}}, "open");
    EXPECT_THROW(Zip::Extract(archive, out), ZipError);
    Zip::Extract(archive, out, "open");
    EXPECT_EQ(Files::Read(out / "x"), "text");
}

}  // namespace
}  // namespace vorak
