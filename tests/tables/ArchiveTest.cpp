// The way of the real tables from the packer, over HTTP, into their stores.
#include "foundation/BuildSetting.h"
#include "foundation/Strings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/foundation/FatalReports.h"
#include "support/platform/LoopbackServer.h"
#include "support/platform/TempDataFolder.h"
#include "tables/Tables.h"
#include "tables/download/NetDownloadCsv.h"
#include "tables/download/TableArchive.h"
#include "tables/download/ZipManager.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Entries = std::vector<Zip::Entry>;
using State = NetDownloadCsv::State;

// The number is also part of the path that Publish serves, csv_57.zip, so the two have to change
// together.
constexpr int kVersion = 57;
// Beyond what the tables can ever be, though it packs small.
std::string Huge() {
    std::string text;
    text.resize(20'000'000, ' ');
    return text;
}

// Gives each test its own data folder, a local server in place of the real download host, and a
// catcher for fatal reports. Start plays one launch of the game against them.
class Archive : public testing::Test {
protected:
    Archive() {
        BuildSetting::Load();
        // The members are built before this body runs, so the server already has its address.
        // Settings::Load drops the value, and a test that calls it has to set it again.
        Settings::Set("servers.Local.download", server.Url());
    }

    void Publish(const std::string& archive) { server.Serve("/dev/csv_57.zip", {.body = archive}); }

    static std::string Packed() { return Files::Read(Paths::Baked() / "tables/csv.zip").value(); }

    // Lets `change` alter the entries of the built-in tables, then gives the bytes of the
    // resulting archive. The contents are already encrypted at that point, so a replacement has to
    // be encrypted too unless it is meant to be unreadable. The bytes are read before the
    // temporary folder goes out of scope.
    static std::string PackedWith(const std::function<void(Entries&)>& change) {
        Entries entries = TableArchive::Entries(CsvManager::BuiltInFolder());
        change(entries);
        const TempFolder folder;
        Zip::Write(folder / "csv.zip", entries);
        return Files::Read(folder / "csv.zip").value();
    }

    static Entries::iterator Monsters(Entries& entries) {
        return std::ranges::find(entries, "monster.csv", &Zip::Entry::name);
    }

    // The real tables, with one text replaced in the table `name`.
    static std::string PackedWithEdit(const std::string& name, std::string_view from, std::string_view to) {
        const std::string text = Files::Read(CsvManager::BuiltInFolder() / (name + ".csv")).value();
        // If the table no longer held the text, the replacement would change nothing and the
        // archive would turn out intact.
        EXPECT_NE(text.find(from), std::string::npos) << from;
        return PackedWith([&](Entries& entries) {
            std::ranges::find(entries, name + ".csv", &Zip::Entry::name)->contents =
                SubUtil::EncryptToBase64(Strings::Replace(text, from, to));
        });
    }

    static State Download() {
        // The request only starts the download; its end shows in `state`, which is why events are
        // pumped until it leaves Start.
        NetDownloadCsv::RequestCDN(kVersion);
        EXPECT_TRUE(PumpUntil([] { return NetDownloadCsv::state != State::Start; }));
        return NetDownloadCsv::state;
    }

    // What the game does about the tables at each start. Gives the fatal reports.
    std::vector<std::string> Start() {
        LanguageCsv::Reset();
        LanguageCsv::SetData(CsvManager::kBuiltInLanguage);
        // The version is saved before the load, so that a load that fails can overwrite it with
        // its own mark. That mark differs from 57 and makes the next start download again.
        if (SavedVersion() != kVersion && Download() == State::Success) {
            Preferences::SetInt(CsvManager::kVersionKey, kVersion);
        }
        Log::Guard("the start", CsvManager::LoadCsv);
        return reports.Take();
    }

    static int SavedVersion() { return Preferences::GetInt(CsvManager::kVersionKey, CsvManager::kNeverDownloaded); }

    TempDataFolder data;
    LoopbackServer server;
    FatalReports reports;
};

TEST_F(Archive, IsDownloadedOnceAndLoadedAtEveryStart) {
    Publish(Packed());
    // A leftover of an earlier download, which the new one has to clear away.
    Files::Write(NetDownloadCsv::Path() / "stale.csv", "x");
    EXPECT_THAT(Start(), IsEmpty());
    EXPECT_FALSE(exists(NetDownloadCsv::Path() / "stale.csv"));
    // The name is missing from the file on disk, yet the store below knows it: the unpacked files
    // stay encrypted.
    EXPECT_THAT(Files::Read(NetDownloadCsv::Path() / "global.csv").value(), Not(testing::HasSubstr("MAX_CARD")));
    EXPECT_GT(GlobalCsv::GetInt("MAX_CARD"), 0);
    EXPECT_EQ(LanguageCsv::data_length.size(), 14u);

    // With the store emptied and one unpacked file gone, the second start still fills the table
    // without a second request. It has to come from the archive that was kept.
    RuneQuestCsv::SetRows({});
    std::filesystem::remove(NetDownloadCsv::Path() / "quest_rune.csv");
    EXPECT_THAT(Start(), IsEmpty());
    EXPECT_FALSE(RuneQuestCsv::data.empty());
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Archive, ADamagedOneEndsInTheErrorBoxAndTheNextStartRecovers) {
    const auto withMonsters = [](const std::string& contents) {
        return PackedWith([&](Entries& entries) { Monsters(entries)->contents = contents; });
    };
    // The entries are encrypted with the key in force while they are packed. Settings::Load then
    // brings the usual key back, so the load cannot decode this archive.
    Settings::Set("cipher.key", "somebody else's!");
    const std::string wronglyKeyed = PackedWith([](Entries&) {});
    Settings::Load();
    Settings::Set("servers.Local.download", server.Url());

    const struct {
        const char* fault;
        std::string archive;
        const char* shown;
    } cases[] = {
        {"truncated", Packed().substr(0, Packed().size() / 2), "CsvFiles.zip Unpack Error"},
        {"wrongly keyed", wronglyKeyed, "CSV File Decode Error : global"},
        {"escaping", PackedWith([](Entries& entries) { entries.push_back({"../escaped", "x"}); }),
         "CsvFiles.zip Unpack Error"},
        {"file missing", PackedWith([](Entries& entries) { entries.erase(Monsters(entries)); }),
         "CSV File Not Found Error"},
        {"file empty", withMonsters(""), "cipherText Error"},
        {"not Base64", withMonsters("<html>"), "CSV File Decode Error : monster"},
        {"noise with valid padding", withMonsters(SubUtil::EncryptToBase64("\x93\xFF\n")),
         "CSV File Decode Error : monster"},
        {"a cell that is no list", PackedWithEdit("character", "[1010,1011,1012]", "[1010,x]"),
         "CSV 파싱 에러 : character"},
        {"a broken reference", PackedWithEdit("character", "[1010,1011,1012]", "[1010,99999]"),
         "테이블 에러 -> CharacterCsv - skillPlayerId : 99999"},
        {"an entry far too large", PackedWith([](Entries& entries) { entries.push_back({"huge.csv", Huge()}); }),
         "CsvFiles.zip Unpack Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case ends with version 57 saved. Without a data folder of its own, the next case
        // would find that version and skip its download.
        const TempDataFolder freshData;
        Publish(c.archive);
        EXPECT_THAT(Start().at(0), StartsWith(c.shown));
        EXPECT_EQ(SavedVersion(), CsvManager::kTableDamaged);
        // An entry named "../escaped" would land outside the folder that the archive is unpacked
        // into.
        EXPECT_FALSE(exists(freshData / "escaped"));
        EXPECT_FALSE(exists(NetDownloadCsv::Path() / "huge.csv"));

        // The failed start saved kTableDamaged, not 57, so this start downloads again and gets the
        // intact archive.
        Publish(Packed());
        EXPECT_THAT(Start(), IsEmpty());
        EXPECT_EQ(SavedVersion(), kVersion);
    }
}

TEST_F(Archive, AnUnreadableTableEndsTheLoadButABadCellDoesNot) {
    const std::string monsters = Files::Read(CsvManager::BuiltInFolder() / "monster.csv").value();
    const auto publishMonsters = [&](const std::string& text) {
        // Forgets the saved version, or the second archive, also numbered 57, would not be
        // fetched.
        Preferences::DeleteAll();
        Publish(PackedWith([&](Entries& entries) { Monsters(entries)->contents = SubUtil::EncryptToBase64(text); }));
    };
    // A double key ends the load at this table: the monster sets are filled, the monster patterns
    // stay empty.
    publishMonsters("monsterId\nint\n1\n1\n");
    EXPECT_THAT(Start(), ElementsAre("MonsterCsv has the key 1 twice"));
    EXPECT_FALSE(MonsterSetCsv::data.empty());
    EXPECT_TRUE(MonsterPatternCsv::data.empty());

    // "many" is no number, which costs one report, but the load goes on as far as the rune quests.
    publishMonsters(monsters + "many\n");
    EXPECT_THAT(Start().at(0), StartsWith("CSV 파싱 에러 : monster"));
    EXPECT_FALSE(RuneQuestCsv::data.empty());
}

TEST_F(Archive, AFailedOrStalledDownloadLeavesNothingToLoad) {
    // Nothing has been published yet, so the server has no archive to give.
    EXPECT_EQ(Download(), State::Fail);

    // With no seconds allowed, a transfer that stalls is given up at once instead of holding up
    // the test.
    Settings::Set("network.stallSeconds", 0);
    server.Serve("/dev/csv_57.zip", {.body = Packed(), .stalls = true});
    EXPECT_THAT(Start(), ElementsAre("CsvFiles.zip File Not Found Error"));
    EXPECT_EQ(NetDownloadCsv::state, State::Fail);
    EXPECT_EQ(SavedVersion(), CsvManager::kArchiveMissing);
    EXPECT_TRUE(GlobalCsv::data.empty());
}

TEST_F(Archive, OneLargerThanTheTablesMayBeIsNotWrittenAtAll) {
    const std::string archive = Packed();
    // One byte below the size of the archive, so the smallest possible excess is refused. The
    // limit already applies to the download itself, which ends in Fail.
    Settings::Set("tables.unpackLimitBytes", static_cast<int>(archive.size()) - 1);
    server.Serve("/dev/csv_57.zip", {.body = archive});
    EXPECT_THAT(Start(), ElementsAre("CsvFiles.zip File Not Found Error"));
    EXPECT_EQ(NetDownloadCsv::state, State::Fail);
    EXPECT_EQ(SavedVersion(), CsvManager::kArchiveMissing);
    EXPECT_TRUE(std::filesystem::is_empty(NetDownloadCsv::Path())) << "neither the archive nor a part of it";
}

TEST_F(Archive, APackedFolderUnpacksUnderItsOwnName) {
    Files::Write(data / "pack/sub/x.csv", "text");
    create_directories(data / "pack/empty");
    // The target folder does not exist, so packing fails and must leave the source alone, although
    // the last argument asks for its removal. The next call still needs it.
    EXPECT_FALSE(ZipManager::ZipFiles(data / "pack", data / "nowhere/a.zip", "", true));
    // The slash at the end must not cost the folder its name: the files come out below "pack".
    ASSERT_TRUE(ZipManager::ZipFiles(data / "pack/", data / "a.zip", "open", true));
    EXPECT_FALSE(exists(data / "pack"));

    ASSERT_TRUE(ZipManager::UnZipFiles(data / "a.zip", data / "out", "open", false));
    EXPECT_EQ(Files::Read(data / "out/pack/sub/x.csv"), "text");
    EXPECT_TRUE(is_directory(data / "out/pack/empty"));
}

TEST_F(Archive, ItsVersionFollowsItsContents) {
    Entries entries = TableArchive::Entries(CsvManager::BuiltInFolder());
    const int version = TableArchive::Version(entries);
    EXPECT_GT(version, 0);
    // The baked version has to be the one computed from the tables, so tables changed without
    // baking the version anew fail here.
    EXPECT_EQ(Files::Read(Paths::Baked() / "tables/version"), fmt::format("{}\n", version));
    entries.back().contents += "x";
    EXPECT_NE(TableArchive::Version(entries), version);
}

}  // namespace
}  // namespace vorak
