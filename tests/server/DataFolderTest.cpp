#include <SQLiteCpp/SQLiteCpp.h>
#include <openssl/evp.h>

#include "ServerTest.h"
#include "foundation/SubUtil.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Settings.h"

namespace vorak::server {
namespace {

// What someone who can read the data folder and knows the settings could try as a session.
class DataFolder : public ServerTest {
protected:
    static constexpr std::size_t kShortest = 16;
    static constexpr const char* kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    static bool IsTokenCharacter(char character) {
        return std::isalnum(static_cast<unsigned char>(character)) != 0 || std::strchr("+/=_-", character) != nullptr;
    }

    // Every long run of token characters, and what those that are sealed open to with the settings' key.
    void Harvest(std::string_view text, bool opened = false) {
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = start;
            while (end < text.size() && IsTokenCharacter(text[end])) ++end;
            if (end - start >= kShortest) {
                const std::string run(text.substr(start, end - start));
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
        for (std::size_t start = run.find_first_of(kBase64Digits); start < run.size();) {
            std::size_t end = std::min(run.find_first_not_of(kBase64Digits, start), run.size());
            for (int padding = 0; padding < 2 && end < run.size() && run[end] == '='; ++padding) ++end;
            opened += OpenDigits(run.substr(start, end - start));
            start = run.find_first_of(kBase64Digits, end);
        }
        return opened;
    }

    static std::string OpenDigits(std::string_view digits) {
        constexpr std::size_t kBlock = 16;
        constexpr std::size_t kAlignments = 64;  // digits in a whole number of blocks
        std::string opened;
        for (std::size_t offset = 0; offset < std::min(kAlignments, digits.size()); ++offset) {
            const std::size_t length = (digits.size() - offset) / 4 * 4;
            Bytes cipher(length / 4 * 3);
            EVP_DecodeBlock(cipher.data(), AsBytes(digits.substr(offset)).data(), static_cast<int>(length));
            cipher.resize(cipher.size() / kBlock * kBlock);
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
        EVP_CIPHER_CTX_set_padding(context.get(), 0);
        EVP_DecryptUpdate(context.get(), reinterpret_cast<std::uint8_t*>(plain.data()), &size, cipher.data(),
                          static_cast<int>(cipher.size()));
        return plain;
    }

    void HarvestFiles() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) Harvest(Files::Read(entry.path()).value_or(""));
        }
    }

    // Reads whole values, which the file splits across its pages.
    void HarvestTables() {
        SQLite::Database database((folder / "server.db").string(), SQLite::OPEN_READONLY);
        SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (tables.executeStep()) {
            SQLite::Statement rows(database, fmt::format("SELECT * FROM \"{}\"", tables.getColumn(0).getString()));
            while (rows.executeStep()) {
                for (int column = 0; column < rows.getColumnCount(); ++column) {
                    const SQLite::Column value = rows.getColumn(column);
                    Harvest({static_cast<const char*>(value.getBlob()), static_cast<std::size_t>(value.getBytes())});
                }
            }
        }
    }

    bool Opens(const std::string& token) {
        ApiClient thief = Connect();
        thief.session = token;
        return thief.Error("play/user/sync") == ErrorCode{};
    }

    static constexpr const char* kChannel = "reader-of-the-data-folder";
    std::set<std::string> found;
};

TEST_F(DataFolder, HoldsNoSessionThatStillOpens) {
    player.LogIn(kChannel);
    PlayStage(1);
    const ApiRequest login = player.Prepare("auth/login", {{"channel_type", 0}, {"channel_id", kChannel}});
    player.Send(login);
    player.session = player.Send(login)["ret"]["session"];
    player.Call("play/user/sync");

    HarvestFiles();
    HarvestTables();
    ASSERT_TRUE(found.contains(kChannel));
    ASSERT_TRUE(Opens(player.session));
    for (const std::string& token : found) EXPECT_FALSE(Opens(token)) << token;
}

TEST_F(DataFolder, AnOlderOneLosesTheSessionsThatItsAnswersHeld) {
    player.LogIn(kChannel);
    {
        SQLite::Database database((folder / "server.db").string(), SQLite::OPEN_READWRITE);
        database.exec("PRAGMA user_version = 0");
        SQLite::Statement keep(database, "INSERT INTO answers (srl, transaction_id, answer) VALUES (1, 'old', ?)");
        keep.bind(1, SubUtil::EncryptToBase64(Json{{"ret", {{"session", player.session}}}}.dump()));
        keep.exec();
    }
    const Store upgraded(folder.Path());
    HarvestFiles();
    HarvestTables();
    EXPECT_FALSE(found.contains(player.session));
    EXPECT_FALSE(Opens(player.session));
    EXPECT_EQ(player.LogIn(kChannel)["user"]["user_srl"], 1);
}

TEST_F(DataFolder, OnlyItsOwnerCanReadIt) {
    player.LogIn(kChannel);
    const auto closed = [](const std::filesystem::path& path) {
        using std::filesystem::perms;
        return (std::filesystem::status(path).permissions() & (perms::group_all | perms::others_all)) == perms::none;
    };
    EXPECT_TRUE(closed(folder.Path()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        EXPECT_TRUE(closed(entry.path())) << entry.path().filename();
    }
}

}  // namespace
}  // namespace vorak::server
