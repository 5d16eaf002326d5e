/*
 * Reads back what the server leaves on disk and checks that none of it works as a session or shows
 * a player's login. The fixture gathers each stored text and the token-like runs in it, opens
 * those that are sealed, and then searches the texts for logins and tries the runs as sessions.
 * The other tests write a folder in an older layout and start a server on it, with all it needs or
 * with a port, the disk or the temporary files taken away. A failed start must leave either the
 * old file or a finished conversion, and a later start must find each account again.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <openssl/evp.h>
#include <sys/wait.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "ServerTest.h"
#include "foundation/SubUtil.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/tables/SmallDisk.h"

namespace vorak::server {
namespace {

// A login and the name that its player chose, empty when none.
struct Login {
    int channelType;
    std::string channelId;
    std::string name;
};

// Guests, signed-in players, and those who never chose a name.
const std::vector<Login> kLogins = {{0, "reader-of-the-data-folder", ""},
                                    {0, "5f0c2a7e-91d4-4b8e-a6f3-0d2e7c9b1a44", "Wren"},
                                    {1, "104958371029384756102", "Sparrow"},
                                    {2, "001234.5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0c.1234", ""}};

// What someone who can read the data folder and knows the settings could try as a session or a login.
class DataFolder : public ServerTest {
protected:
    // Shorter runs are not tried as tokens, but the text around them is still searched for logins.
    static constexpr std::size_t kShortest = 16;
    static constexpr const char* kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    static bool IsTokenCharacter(char character) {
        // The cast matters because raw file bytes can be negative as char, for which isalnum is
        // undefined.
        return std::isalnum(static_cast<unsigned char>(character)) != 0 || std::strchr("+/=_-", character) != nullptr;
    }

    // Every long run of token characters, and what those that are sealed open to with the settings' key.
    void Harvest(std::string_view text, bool opened = false) {
        // Logins are searched for in the whole text, since one may hold characters, such as a dot,
        // that would split it into several runs.
        texts.emplace_back(text);
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = start;
            while (end < text.size() && IsTokenCharacter(text[end])) ++end;
            if (end - start >= kShortest) {
                const std::string run(text.substr(start, end - start));
                // Opened text is harvested in turn but not opened again, which ends the recursion
                // after one level.
                if (!opened) Harvest(Open(run), true);
                found.insert(run);
            }
            start = end + 1;
        }
    }

    // The file may run a sealed text together with its neighbours. A block opens without the one before it only at
    // the start, so from every alignment to the blocks all but the first block of the sealed text come out right.
    static std::string Open(std::string_view run) {
        std::string opened;
        // With no digit left the search gives npos, which is not below the size, so the loop ends
        // there.
        for (std::size_t start = run.find_first_of(kBase64Digits); start < run.size();) {
            std::size_t end = std::min(run.find_first_not_of(kBase64Digits, start), run.size());
            // Base64 ends with at most two padding signs. Whatever follows them belongs to another
            // text and is opened on its own.
            for (int padding = 0; padding < 2 && end < run.size() && run[end] == '='; ++padding) ++end;
            opened += OpenDigits(run.substr(start, end - start));
            start = run.find_first_of(kBase64Digits, end);
        }
        return opened;
    }

    static std::string OpenDigits(std::string_view digits) {
        constexpr std::size_t kBlock = 16;
        // 64 digits hold 48 bytes, which is three cipher blocks. Starting at each of the first 64
        // offsets therefore meets every way in which a sealed text can lie against both the groups
        // of 4 digits and the blocks of 16 bytes.
        constexpr std::size_t kAlignments = 64;  // digits in a whole number of blocks
        std::string opened;
        for (std::size_t offset = 0; offset < std::min(kAlignments, digits.size()); ++offset) {
            // Only whole groups of 4 digits can be decoded. With 70 digits and offset 3, 67
            // remain, 64 are used, and they give 48 bytes.
            const std::size_t length = (digits.size() - offset) / 4 * 4;
            Bytes cipher(length / 4 * 3);
            EVP_DecodeBlock(cipher.data(), AsBytes(digits.substr(offset)).data(), static_cast<int>(length));
            // Without padding the cipher takes whole blocks only, so a partial one at the end is
            // cut off.
            cipher.resize(cipher.size() / kBlock * kBlock);
            // The line break is no token character, so it keeps the results of two alignments from
            // joining into one run.
            opened += Decrypt(cipher) + '\n';
        }
        return opened;
    }

    static std::string Decrypt(const Bytes& cipher) {
        const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                      EVP_CIPHER_CTX_free);
        std::string plain(cipher.size(), '\0');
        int size = 0;
        EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, AsBytes(Settings::GetString("cipher.key")).data(),
                           AsBytes(Settings::GetString("cipher.vector")).data());
        // The piece may end in the middle of a sealed text, where no valid padding stands. With
        // padding off, the update also writes out the last block instead of holding it back, so no
        // final call is needed.
        EVP_CIPHER_CTX_set_padding(context.get(), 0);
        EVP_DecryptUpdate(context.get(), reinterpret_cast<std::uint8_t*>(plain.data()), &size, cipher.data(),
                          static_cast<int>(cipher.size()));
        return plain;
    }

    void HarvestFiles(const std::filesystem::path& data) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            // The raw bytes also show what no query returns, such as the log and deleted rows that
            // are not yet overwritten. A file that cannot be read counts as empty.
            if (entry.is_regular_file()) Harvest(Files::Read(entry.path()).value_or(""));
        }
    }

    // Reads whole values, which the file splits across its pages.
    void HarvestTables(const std::filesystem::path& data) {
        SQLite::Database database((data / "server.db").string(), SQLite::OPEN_READONLY);
        SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (tables.executeStep()) {
            SQLite::Statement rows(database, fmt::format("SELECT * FROM \"{}\"", tables.getColumn(0).getString()));
            while (rows.executeStep()) {
                for (int column = 0; column < rows.getColumnCount(); ++column) {
                    const SQLite::Column value = rows.getColumn(column);
                    // The blob has to be fetched before its size is asked for, because fetching
                    // may convert a number to text. The braces guarantee this order, from left to
                    // right. A null value gives an empty text.
                    Harvest({static_cast<const char*>(value.getBlob()), static_cast<std::size_t>(value.getBytes())});
                }
            }
        }
    }

    void HarvestFolder(const std::filesystem::path& data) {
        // Both passes are needed: the files show leftovers outside the tables, and the tables show
        // long values in one piece.
        HarvestFiles(data);
        HarvestTables(data);
    }

    // The login as it stands, in hexadecimal and in Base64 at each of its three alignments, less the digits that
    // it shares with its neighbours.
    static std::vector<std::string> Forms(const std::string& channelId) {
        std::string hex = Crypto::ToHex(AsBytes(channelId));
        std::vector<std::string> forms{channelId, hex};
        std::ranges::transform(hex, hex.begin(), [](char digit) { return std::toupper(digit); });
        forms.push_back(hex);
        for (std::size_t shift = 0; shift < 3; ++shift) {
            // One or two zero bytes in front move the login to the other two positions within a
            // group of three.
            const std::string digits = Crypto::ToBase64(AsBytes(std::string(shift, '\0') + channelId));
            // The first and last 4 digits may mix in neighbouring bytes or padding. For the 25
            // bytes of the first login, 36 digits become 28. A login needs at least 7 bytes here,
            // because a shorter one could leave an empty form, which is found in any text.
            forms.push_back(digits.substr(4, digits.size() - 8));
        }
        return forms;
    }

    void ExpectNoLoginHarvested() {
        for (const Login& login : kLogins) {
            for (const std::string& form : Forms(login.channelId)) {
                EXPECT_FALSE(std::ranges::any_of(
                    texts, [&](const std::string& text) { return text.find(form) != std::string::npos; }))
                    << login.channelId << " as " << form;
            }
        }
    }

    static Json SignIn(ApiClient& client, const Login& login) {
        Json ret = client.Call("auth/login", {{"channel_type", login.channelType}, {"channel_id", login.channelId}});
        // Later calls of this client use the new session, so signing in with another login
        // switches accounts.
        client.session = ret.at("session");
        return ret;
    }

    // Each signs in to its own account, the serials counting from 1, and the answer gives the login back as the game
    // sent it.
    static void ExpectEverySignIn(ApiClient& client, const std::vector<Login>& logins, int level) {
        // The logins must come in the order in which their accounts were made, since the serial is
        // expected to rise by one with each.
        for (int srl = 1; const Login& login : logins) {
            const Json user = SignIn(client, login)["user"];
            EXPECT_EQ(user["user_srl"], srl++) << login.channelId;
            // The level tells an existing account from a new one: older folders are written with
            // level 7, and a new account has level 1.
            EXPECT_EQ(user["level"], level) << login.channelId;
            EXPECT_EQ(user["channel_type"], login.channelType) << login.channelId;
            EXPECT_EQ(user["channel_id"], login.channelId);
            // A player who chose no name is shown under the login, even though the folder may not
            // hold it.
            EXPECT_EQ(user["user_name"], login.name.empty() ? login.channelId : login.name);
        }
    }

    bool Opens(const std::string& token) {
        // A fresh client brings nothing along but the token, so only the token can open the
        // account.
        ApiClient thief = Connect();
        thief.session = token;
        // The value-initialized code stands for a call that succeeded.
        return thief.Error("play/user/sync") == ErrorCode{};
    }

    const std::string kChannel = kLogins.front().channelId;
    std::set<std::string> found;
    std::vector<std::string> texts;
};

TEST_F(DataFolder, HoldsNoSessionThatStillOpensAndNoLogin) {
    for (const Login& login : kLogins) {
        ApiClient client = Connect();
        SignIn(client, login);
        if (!login.name.empty()) client.Call("play/user/changeName", {{"name", login.name}});
    }
    player.LogIn(kChannel);
    PlayStage(1);
    // The request is prepared once and sent twice, as a retry would be. The repeat has to be
    // answered with a session that works, which is the case where a kept answer could put one on
    // disk.
    const ApiRequest login = player.Prepare("auth/login", {{"channel_type", 0}, {"channel_id", kChannel}});
    player.Send(login);
    player.session = player.Send(login)["ret"]["session"];
    player.Call("play/user/sync");

    HarvestFolder(folder.Path());
    // These two checks give the refusals below their meaning: the harvest does reach the stored
    // session, as its hash, and the session itself is still open.
    ASSERT_TRUE(found.contains(Crypto::Sha256(player.session)));
    ASSERT_TRUE(Opens(player.session));
    for (const std::string& token : found) EXPECT_FALSE(Opens(token)) << token;
    ExpectNoLoginHarvested();
    ApiClient client = Connect();
    // The answers still carry each login, since it comes from the game and not from the folder.
    ExpectEverySignIn(client, kLogins, 1);
}

// As the server wrote it before it hashed the logins: each one in the clear, in its row and in its document, which
// also gave it as the name until one was chosen; and the answers kept for retries gave it in the player's record.
void WriteOlderFolder(const std::filesystem::path& data, const std::vector<Login>& logins) {
    std::filesystem::create_directories(data);
    SQLite::Database database((data / "server.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(R"(
        PRAGMA journal_mode = WAL;
        CREATE TABLE accounts (
            srl INTEGER PRIMARY KEY AUTOINCREMENT, channel_type INTEGER NOT NULL, channel_id TEXT NOT NULL,
            public_name TEXT NOT NULL DEFAULT '', level INTEGER NOT NULL DEFAULT 1, document TEXT NOT NULL DEFAULT '{}',
            UNIQUE (channel_type, channel_id));
        CREATE TABLE answers (
            id INTEGER PRIMARY KEY, srl INTEGER NOT NULL, transaction_id TEXT NOT NULL, answer TEXT NOT NULL);
        PRAGMA user_version = 1;)");
    // Level 7 is fixed here so that a sign-in can show that it reached this account and did not
    // make a new one.
    SQLite::Statement account(database,
                              "INSERT INTO accounts (channel_type, channel_id, public_name, level, document) "
                              "VALUES (?, ?, ?, 7, ?)");
    SQLite::Statement answer(database, "INSERT INTO answers (srl, transaction_id, answer) VALUES (?, 'kept', ?)");
    SQLite::Transaction transaction(database);
    for (int srl = 1; const Login& login : logins) {
        const std::string name = login.name.empty() ? login.channelId : login.name;
        const Json user{{"user_name", name}, {"user_srl", srl}, {"channel_id", login.channelId}};
        SQLite::bind(account, login.channelType, login.channelId, login.name,
                     Json{{"srl", srl},
                          {"channelType", login.channelType},
                          {"channelId", login.channelId},
                          {"name", name},
                          {"registeredAt", ServerProcess::kStartTime},
                          {"tutorialCleared", true},
                          {"level", 7}}
                         .dump());
        account.exec();
        // A statement has to be reset before it can be bound again for the next row.
        account.reset();
        // The serial is raised here, at its last use in the round, so the account's document and
        // the answer agree on it.
        SQLite::bind(answer, srl++, Json{{"ret", {{"user", user}}}}.dump());
        answer.exec();
        answer.reset();
    }
    transaction.commit();
}

// Puts all accounts into one text, in serial order, so that two states of the table can be
// compared at once.
std::string Rows(const std::filesystem::path& data) {
    SQLite::Database database((data / "server.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(database, "SELECT * FROM accounts ORDER BY srl");
    std::string all;
    while (rows.executeStep()) {
        for (int column = 0; column < rows.getColumnCount(); ++column) all += rows.getColumn(column).getString() + '|';
    }
    return all;
}

TEST_F(DataFolder, AnOlderOneKeepsOnlyAHashOfEachLoginFromItsFirstWholeStart) {
    const TempFolder older;
    // A player may choose any login, even what another's hashes to: here one after it and one before it, by serial
    // and by login.
    const std::string early = "000-early-guest";
    std::vector<Login> logins = kLogins;
    // These become serials 5, 6 and 7. Since a login is unique within its channel type, hashing
    // row by row in place would collide: the hash of login 1 already stands in row 5, and that of
    // login 7 in row 6.
    logins.insert(logins.end(), {{0, Crypto::Sha256(kChannel), ""}, {0, Crypto::Sha256(early), ""}, {0, early, ""}});
    WriteOlderFolder(older.Path(), logins);
    {
        // A start that fails halfway through.
        SQLite::Database database((older / "server.db").string(), SQLite::OPEN_READWRITE);
        // The trigger stops the conversion at the second account, when another row may already be
        // changed. The sign-ins further down succeed only if that part was rolled back.
        database.exec(
            "CREATE TRIGGER halfway BEFORE UPDATE OF channel_id ON accounts WHEN OLD.srl = 2 "
            "BEGIN SELECT RAISE(ABORT, 'the power fails'); END");
        EXPECT_ANY_THROW(Store{older.Path()});
        database.exec("DROP TRIGGER halfway");
    }

    World world(older.Path(), LoadData(), [this] { return now; });
    Api api(world);
    ApiClient client([&api](const ApiRequest& request) { return api.Answer(request); });
    // Seven logins reach seven accounts with their old level, including those whose login is
    // another's hash.
    ExpectEverySignIn(client, logins, 7);
    HarvestFolder(older.Path());
    ExpectNoLoginHarvested();

    const std::string converted = Rows(older.Path());
    // Opening the folder again must not hash the hashes, so the rows have to stay exactly as they
    // are.
    Store{older.Path()};
    EXPECT_EQ(Rows(older.Path()), converted);
    ExpectEverySignIn(client, logins, 7);
}

// Gives the number by which the server knows the layout: 1 for the folder written above and 2 once
// it is converted.
int LayoutOf(const std::filesystem::path& data) {
    SQLite::Database database((data / "server.db").string(), SQLite::OPEN_READONLY);
    return database.execAndGet("PRAGMA user_version").getInt();
}

// A listener of the test's own, which keeps the server from the port.
class TakenPort {
public:
    explicit TakenPort(int port) : acceptor_(io_) {
        const boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::address_v4::loopback(),
                                                      static_cast<std::uint16_t>(port));
        acceptor_.open(endpoint.protocol());
        // Without this the bind could fail on connections of the last server that are still
        // closing on the port.
        acceptor_.set_option(boost::asio::ip::tcp::acceptor::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen();
    }

private:
    // Declared before the acceptor, which is built on it and has to be destroyed first.
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
};

bool ExitedWithAFailure(int status) {
    // The exit code means something only after a normal exit, so this has to be checked first. A
    // server killed by a signal does not count as one that refused to start.
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

TEST_F(DataFolder, AnOlderOneIsLeftAsItWasByAStartThatCannotHaveEveryPort) {
    ServerProcess server;
    // The fixture's server is already running, so it has to let go of its folder and ports before
    // the folder is replaced.
    server.Kill();
    std::filesystem::remove_all(server.DataFolder());
    WriteOlderFolder(server.DataFolder(), kLogins);
    const auto file = server.DataFolder() / "server.db";
    const std::optional<std::string> before = Files::Read(file);
    // Each round takes one port and leaves the other two free. The server must therefore hold all
    // three before it touches the folder, whichever of them is missing.
    for (const int port : {server.WebPort(), server.MatchPort(), server.RelayPort()}) {
        SCOPED_TRACE(port);
        const TakenPort taken(port);
        const ServerProcess::Failure failure = server.FailToStart(std::chrono::seconds(5));
        EXPECT_TRUE(ExitedWithAFailure(failure.status)) << failure.status;
        EXPECT_THAT(failure.said, testing::HasSubstr(fmt::format("cannot listen on 127.0.0.1:{}: ", port)));
        // Compared inside EXPECT_TRUE so that a mismatch does not print the whole file.
        EXPECT_TRUE(Files::Read(file) == before);
        EXPECT_EQ(LayoutOf(server.DataFolder()), 1);
    }
    // The last listener went out of scope with the loop, so this start gets its ports and converts
    // the folder.
    server.Start();
    ApiClient client(ApiClient::OverHttp(server.WebPort()));
    ExpectEverySignIn(client, kLogins, 7);
}

TEST_F(DataFolder, ASecondServerOnItEndsAtOnceAndTheFirstGoesOn) {
    const ServerProcess first;
    ApiClient client(ApiClient::OverHttp(first.WebPort()));
    SignIn(client, kLogins.front());
    client.Call("play/user/changeName", {{"name", "Wren"}});

    ServerProcess second;
    second.Kill();
    // Set after the kill and before the next start, so that start is the first to meet the folder
    // in use.
    second.dataFolder = first.DataFolder();
    const ServerProcess::Failure failure = second.FailToStart(std::chrono::seconds(5));
    EXPECT_TRUE(ExitedWithAFailure(failure.status)) << failure.status;
    EXPECT_THAT(failure.said, testing::HasSubstr(fmt::format("the data folder {} is in use by another server",
                                                             first.DataFolder().string())));

    // The session from before the second start still works, and signing in again finds the same
    // account with its changed name.
    EXPECT_EQ(client.Error("play/user/sync"), ErrorCode{});
    const Json user = SignIn(client, kLogins.front())["user"];
    EXPECT_EQ(user["user_srl"], 1);
    EXPECT_EQ(user["user_name"], "Wren");
}

// An older folder that a start finds without room to convert it: the conversion's log rewrites every account, and
// with less room still, not even the shared memory that reading the file wants fits.
TEST_F(DataFolder, AnOlderOneIsLeftAsItWasWhenItsFolderHasNoRoomToConvertIt) {
    const TempFolder older;
    std::vector<Login> logins;
    // The accounts have to be many enough that the log of their conversion outgrows the larger of
    // the two rooms.
    for (int index = 0; index < 2000; ++index) logins.push_back({0, fmt::format("guest-{:04}", index), ""});
    WriteOlderFolder(older.Path(), logins);
    // The database is closed by now, so SQLite has folded its log into server.db, and this one
    // file is the whole folder.
    const std::string before = Files::Read(older / "server.db").value();
    struct Case {
        std::size_t room;
        const char* said;
    };
    // SQLite's shared memory file takes 32 KiB, so with 16 the file cannot even be read. With 256
    // it can, but the log of the conversion does not fit. The two messages tell these cases apart.
    for (const auto& [room, said] :
         {Case{16 * 1024, "server.db is as it was"}, Case{256 * 1024, "server.db is still in its older layout"}}) {
        SCOPED_TRACE(room);
        // Room for the file, the lock and what the case leaves, and no more.
        const SmallDisk disk(before.size() + room);
        // Skipping ends the whole test here, before a server is started on a disk that is not
        // there.
        if (!disk.IsMounted()) GTEST_SKIP() << "this machine lets the test mount no file system of its own";
        const auto data = disk.Path() / "data";
        std::filesystem::create_directory(disk.Outside(data));
        // The test reaches the disk through Outside, while the server shares the holder's mounts
        // and gets the plain path.
        Files::Write(disk.Outside(data / "server.db"), before);

        ServerProcess server;
        server.Kill();
        server.dataFolder = data;
        server.mountsOf = disk.Holder();
        const ServerProcess::Failure failure = server.FailToStart(std::chrono::seconds(10));
        EXPECT_TRUE(ExitedWithAFailure(failure.status)) << failure.status;
        EXPECT_THAT(failure.said, testing::HasSubstr(fmt::format("there is no room left in the data folder {}: {}",
                                                                 data.string(), said)));
        EXPECT_TRUE(Files::Read(disk.Outside(data / "server.db")) == before);
    }
}

// Its conversion has committed when the rewrite that follows needs room among the temporary files for a copy of the
// file, which the scores fill, as the older server kept them.
TEST_F(DataFolder, AnOlderOneIsConvertedButNotYetRewrittenWhenTheTemporaryFilesHaveNoRoom) {
    const SmallDisk disk(64 * 1024);
    if (!disk.IsMounted()) GTEST_SKIP() << "this machine lets the test mount no file system of its own";
    ServerProcess server;
    server.Kill();
    std::filesystem::remove_all(server.DataFolder());
    WriteOlderFolder(server.DataFolder(), kLogins);
    {
        SQLite::Database database((server.DataFolder() / "server.db").string(), SQLite::OPEN_READWRITE);
        database.exec(R"(
            CREATE TABLE scores (
                id INTEGER PRIMARY KEY, srl INTEGER NOT NULL, board TEXT NOT NULL, merit INTEGER NOT NULL,
                document TEXT NOT NULL, UNIQUE (srl, board));
            CREATE INDEX scores_by_rank ON scores (board, merit DESC);)");
        SQLite::Statement score(database, "INSERT INTO scores (srl, board, merit, document) VALUES (1, ?, ?, ?)");
        SQLite::Transaction transaction(database);
        // Each document lists 500 ids of 7 characters with their commas, about 3.5 KB, so 1200 of
        // them make some 4 MB against the 64 KiB of the disk. The board's number keeps the pairs
        // of srl and board unique.
        for (int board = 0; board < 1200; ++board) {
            SQLite::bind(score, fmt::format("week-{}", board), board,
                         Json{{"merit", board}, {"squad", std::vector<int>(500, 200012)}}.dump());
            score.exec();
            score.reset();
        }
        transaction.commit();
    }

    // SQLite puts its temporary files in the folder named here, so only they run out of room and
    // the data folder does not.
    server.environment["SQLITE_TMPDIR"] = disk.Path().string();
    server.mountsOf = disk.Holder();
    const ServerProcess::Failure failure = server.FailToStart(std::chrono::seconds(10));
    EXPECT_TRUE(ExitedWithAFailure(failure.status)) << failure.status;
    EXPECT_THAT(failure.said, testing::HasSubstr(fmt::format("there is no room left in the folder for temporary files "
                                                             "{}: server.db is converted, but until a start has room",
                                                             disk.Path().string())));
    // The start failed, but the new layout is already committed, so the next one has only the
    // rewrite left to do.
    EXPECT_EQ(LayoutOf(server.DataFolder()), 2);

    // Back to the usual temporary folder and mounts, where there is room, the same folder starts
    // and its accounts are found.
    server.environment.clear();
    server.mountsOf.reset();
    server.Start();
    ApiClient client(ApiClient::OverHttp(server.WebPort()));
    ExpectEverySignIn(client, kLogins, 7);
}

TEST_F(DataFolder, AnOlderOneLosesTheSessionsThatItsAnswersHeld) {
    player.LogIn(kChannel);
    {
        SQLite::Database database((folder / "server.db").string(), SQLite::OPEN_READWRITE);
        // Marks the folder as one of the oldest layout, so that the next store to open it runs its
        // upgrade.
        database.exec("PRAGMA user_version = 0");
        SQLite::Statement keep(database, "INSERT INTO answers (srl, transaction_id, answer) VALUES (1, 'old', ?)");
        // The answer is sealed in the way that Harvest can open, so a session left behind in it
        // would turn up in the harvest.
        keep.bind(1, SubUtil::EncryptToBase64(Json{{"ret", {{"session", player.session}}}}.dump()));
        keep.exec();
    }
    const Store upgraded(folder.Path());
    HarvestFolder(folder.Path());
    EXPECT_FALSE(found.contains(player.session));
    EXPECT_FALSE(Opens(player.session));
    // Only the session is lost: the same login still leads to account 1.
    EXPECT_EQ(player.LogIn(kChannel)["user"]["user_srl"], 1);
}

TEST_F(DataFolder, OnlyItsOwnerCanReadIt) {
    // Signing in first gives the folder an account, so there are files to look at.
    player.LogIn(kChannel);
    const auto closed = [](const std::filesystem::path& path) {
        using std::filesystem::perms;
        // Any single permission for the group or for others leaves a bit standing and fails the
        // check.
        return (std::filesystem::status(path).permissions() & (perms::group_all | perms::others_all)) == perms::none;
    };
    EXPECT_TRUE(closed(folder.Path()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        EXPECT_TRUE(closed(entry.path())) << entry.path().filename();
    }
}

}  // namespace
}  // namespace vorak::server
