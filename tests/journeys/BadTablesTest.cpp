/*
 * Feeds the game's start with damaged, unreachable or altered tables and checks what the player
 * gets to see. The built-in tables are packed into archives, spoiled in one of four ways and
 * served by a local server in place of the real download. The damaged archives are tried in turn
 * on one shared installation, so that each start inherits what the start before it left behind.
 * The other tests begin with a game of their own: one has its download refused for a while, the
 * other changes a table after it was loaded.
 */
#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/app/Game.h"
#include "support/platform/LoopbackServer.h"
#include "tables/Tables.h"
#include "tables/download/TableArchive.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using testing::HasSubstr;

// The archive is written to a file and read back as bytes, since Zip::Write works on a path. The
// temporary folder has to outlive the read.
std::string Pack(const std::vector<Zip::Entry>& entries) {
    const TempFolder folder;
    Zip::Write(folder / "csv.zip", entries);
    return Files::Read(folder / "csv.zip").value();
}

// A zip file keeps its directory at its end, so half of the bytes are enough to make it unreadable
// as a whole.
std::string Truncated() {
    const std::string whole = Pack(TableArchive::Entries(CsvManager::BuiltInFolder()));
    return whole.substr(0, whole.size() / 2);
}

// The entries are enciphered while another key is set. The real key must be put back before the
// game goes on in this process, or its own reading would use the wrong one and the case would
// prove nothing.
std::string WronglyKeyed() {
    const std::string key = Settings::GetString("cipher.key");
    Settings::Set("cipher.key", "somebody else's!");
    const auto entries = TableArchive::Entries(CsvManager::BuiltInFolder());
    Settings::Set("cipher.key", key);
    return Pack(entries);
}

// Every file deciphers, but one list of a hero's cards holds no numbers.
std::string Unparsable() {
    auto entries = TableArchive::Entries(CsvManager::BuiltInFolder());
    const std::string heroes = Files::Read(CsvManager::BuiltInFolder() / "character.csv").value();
    // An entry holds the enciphered text, so the change is made in the plain file and enciphered
    // again with the right key. That way the fault passes the deciphering and is met by the
    // parser.
    std::ranges::find(entries, "character.csv", &Zip::Entry::name)->contents =
        SubUtil::EncryptToBase64(Strings::Replace(heroes, "[1010,1011,1012]", "[1010,x]"));
    return Pack(entries);
}

std::string Escaping() {
    auto entries = TableArchive::Entries(CsvManager::BuiltInFolder());
    // The name climbs out of the folder that the archive is unpacked into. Unpacking must fail as
    // a whole, and the file must not appear beside that folder.
    entries.push_back({"../escaped", "x"});
    return Pack(entries);
}

// Checks the message, then closes the box, which must end the game. The report and the errors are
// expected here, so they are taken off the game once they have been provoked.
void QuitThroughErrorBox(Game& game, const std::string& message, const std::string& screenshot) {
    game.WaitFor("PopupError");
    game.Run(1.5f);
    EXPECT_THAT(game.TextOf("PopupError/lb_desc"), HasSubstr(message));
    game.Screenshot(screenshot);
    game.Tap("PopupError/Close");
    EXPECT_TRUE(Engine::IsQuitting());
    game.fatalReports.Take();
    game.TakeErrors();
}

// Each start downloads once, which it does only because the start before it left the tables damaged; the last start
// shows the same of the last case.
TEST(BadTables, ADamagedArchiveEndsInTheErrorBoxAndTheNextStartDownloadsAgain) {
    const struct {
        const char* fault;
        std::string (*archive)();
        const char* shown;
    } cases[] = {
        {"truncated", Truncated, "CsvFiles.zip Unpack Error"},
        {"unparsable", Unparsable, "CSV 파싱 에러 : character"},
        {"wrongly-keyed", WronglyKeyed, "CSV File Decode Error : global"},
        {"escaping", Escaping, "CsvFiles.zip Unpack Error"},
    };
    // Declared outside the loop on purpose: the damage one case leaves on it is what makes the
    // next case download again.
    Installation installation;
    for (const auto& c : cases) {
        ChildRun run([&] {
            Game game(installation);
            LoopbackServer downloads;
            downloads.Serve("", {.body = c.archive()});
            Settings::Set("servers.Local.download", downloads.Url());
            QuitThroughErrorBox(game, c.shown, std::string("archive-") + c.fault);
            // A broken archive is not asked for a second time within the same start.
            EXPECT_EQ(downloads.Requests().size(), 1u);
        });
        EXPECT_TRUE(run.Succeeded()) << c.fault;
    }
    EXPECT_FALSE(exists(installation.device / "escaped"));

    Game game(installation);
    game.SignUp("Wren7");
    game.TapStart();
}

TEST(BadTables, AnArchiveOutOfReachIsTriedThriceAndThenAsOftenAsThePlayerAsks) {
    Game game;
    LoopbackServer downloads;
    // Five refusals span two rounds of three tries: the first round fails completely, and the
    // second fails twice before its third try gets the archive. That makes the six tries counted
    // below.
    std::atomic<int> refusals = 5;
    const std::string archive = Pack(TableArchive::Entries(CsvManager::BuiltInFolder()));
    downloads.On("", [&](const LoopbackServer::Request&) {
        return refusals-- > 0 ? LoopbackServer::Reply{.status = 503} : LoopbackServer::Reply{.body = archive};
    });
    Settings::Set("servers.Local.download", downloads.Url());

    // The clock stands still while an answer is on its way, so each try is seen at the time that it began.
    float now = 0;
    std::vector<float> tries;
    // Notes the game time at which each new request turns up, looking once per step.
    const Connection clock = game.stepped.Connect([&](float seconds) {
        now += seconds;
        if (downloads.Requests().size() > tries.size()) tries.push_back(now);
    });
    // In tenths of a second.
    const auto pause = [&tries](std::size_t before) {
        // Gives the time between a try and the one before it, rounded: a gap of 2.04 seconds
        // becomes 20. The argument starts at 1.
        return std::lround((tries.at(before) - tries.at(before - 1)) * 10);
    };

    game.WaitFor("PopupYesNo");
    EXPECT_EQ(game.TextOf("PopupYesNo/lb_desc"), LanguageCsv::GetString("NETWORK_CONNECT_FAIL"));
    // Three seconds are longer than the pause between tries, so a fourth try made without asking
    // would show up in the count.
    game.Run(3);
    ASSERT_EQ(tries.size(), 3u);
    EXPECT_EQ(pause(1), 20);
    EXPECT_EQ(pause(2), 20);

    const float asked = now;
    game.Tap("PopupYesNo/Yes");
    game.WaitFor("PopupLogin");
    ASSERT_EQ(tries.size(), 6u);
    // The player's answer starts a round at once, without the pause of two seconds that separates
    // the tries within it.
    EXPECT_LT(tries[3] - asked, 0.2f);
    EXPECT_EQ(pause(4), 20);
    EXPECT_EQ(pause(5), 20);
}

TEST(BadTables, ATableEditedInMemoryIsFoundAtTheLobbysStart) {
    Game game;
    // A saved login lets the start page come up with its button, without a sign-up first.
    game.SaveLoginOf({});
    game.WaitFor("go_Start");
    // Changes a single cell after the tables were loaded. The files are intact, so only a check of
    // the data in memory can notice it, and that check runs when the lobby is started.
    ++PlayerSkillCsv::data.begin().value().value.At(0, 1);
    game.TapStart();
    QuitThroughErrorBox(game, "CSV Modified Error : skill_player", "table-edited");
}

}  // namespace
}  // namespace vorak
