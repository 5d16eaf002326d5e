#include "server/store/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "platform/Crypto.h"
#include "server/store/RoomWatch.h"

namespace vorak::server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SquadMember, id, level, awakenLevel, profileState)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Score, merit, reached, milliseconds, total, tries, squad)

namespace {

constexpr int kBusyTimeoutMs = 5000;
// A client repeats only its latest request, so a short memory is ample.
constexpr int kAnswersKept = 16;
constexpr int kSessionsKept = 8;
constexpr int kTokenBytes = 24;
constexpr std::size_t kAccountsCached = 1024;
constexpr std::size_t kTextWriters = 3;     // besides the thread of the transaction
constexpr std::size_t kTextsPerWriter = 4;  // fewer are not worth a thread

// The log's pages beyond which they are copied into the database, and beyond which the log starts over.
constexpr int kCheckpointPages = 1000;
constexpr int kRestartPages = 10'000;

// With a write-ahead log, a commit outlives the process without waiting for the disk.
constexpr const char* kJournal = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;)";

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        srl INTEGER PRIMARY KEY AUTOINCREMENT, channel_type INTEGER NOT NULL, channel_hash TEXT NOT NULL,
        public_name TEXT NOT NULL DEFAULT '', level INTEGER NOT NULL DEFAULT 1, document TEXT NOT NULL DEFAULT '{}',
        UNIQUE (channel_type, channel_hash));
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, srl INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (srl);
    CREATE TABLE IF NOT EXISTS answers (
        id INTEGER PRIMARY KEY, srl INTEGER NOT NULL, transaction_id TEXT NOT NULL, answer TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS answers_by_account ON answers (srl);
    CREATE TABLE IF NOT EXISTS receipts (order_id TEXT PRIMARY KEY) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY, srl INTEGER NOT NULL, board TEXT NOT NULL, merit INTEGER NOT NULL,
        document TEXT NOT NULL, UNIQUE (srl, board));
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, merit DESC);
    CREATE TABLE IF NOT EXISTS facts (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
)";

// Before version 1 the answers kept for retries held the sessions that they opened. Before version 2 the accounts held
// their channel ids, which are all that a login takes, in the clear, and so did the answers, in the player's record.
constexpr int kLayout = 2;

// Noted with the upgrade that leaves old values in free pages and in the log, until the file has been rewritten.
constexpr const char* kUnscrubbed = "unscrubbed";

// Nobody but the server's own user may read the accounts.
void CloseToOthers(const std::filesystem::path& folder, const std::filesystem::path& database) {
    using std::filesystem::perms;
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, perms::owner_all);
    // Created here, since the library would create it readable by all; its journals take its permissions.
    const int file = open(database.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        throw std::filesystem::filesystem_error("cannot open", database,
                                                std::error_code(errno, std::generic_category()));
    close(file);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path path = database;
        path += suffix;
        std::error_code absent;
        std::filesystem::permissions(path, perms::owner_read | perms::owner_write, absent);
    }
}

// A text that outlives the statement's run, and so is not copied into it.
struct Unbuffered {
    const std::string& text;
};

std::string TextOf(const Json& answer) {
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Reason(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "the transaction failed";
    }
}

Score ReadScore(const SQLite::Column& document) {
    return nlohmann::json::parse(document.getString()).get<Score>();
}

}  // namespace

// The database with its statements, each prepared once.
class Store::Connection {
public:
    Connection(const std::filesystem::path& folder, const std::filesystem::path& file)
        : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs, RoomWatch::Name()) {
        // Known once the file could be read: reading a file with a log already wants room for its shared memory.
        std::optional<bool> converting;
        RoomWatch::TakeFull();
        try {
            converting = database.tableExists("accounts") && Version() < kLayout;
            database.exec(kJournal);
            {
                // The tables that an older layout lacks come with its conversion, so that a start that fails
                // halfway leaves the file as it was.
                SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
                database.exec(kSchema);
                if (Version() < kLayout) Upgrade();
                transaction.commit();
            }
            if (database.execAndGet(fmt::format("SELECT EXISTS (SELECT 1 FROM facts WHERE name = '{}')", kUnscrubbed))
                    .getInt() != 0) {
                converting = true;
                Scrub();
            }
        } catch (const std::exception&) {
            const std::optional<Room> full = RoomWatch::TakeFull();
            if (!full) throw;
            throw std::runtime_error(NoRoom(*full, folder, converting));
        }
    }

    // Returns the number of rows changed.
    template <class... Args>
    int Execute(const char* sql, const Args&... args) {
        return Bind(sql, args...).exec();
    }

    template <class Read, class... Args>
    auto All(const char* sql, Read read, const Args&... args) {
        SQLite::Statement& statement = Bind(sql, args...);
        std::vector<decltype(read(statement))> rows;
        while (statement.executeStep()) rows.push_back(read(statement));
        return rows;
    }

    template <class Read, class... Args>
    auto One(const char* sql, Read read, const Args&... args) {
        auto rows = All(sql, read, args...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    // A reader that threw has left its statement open, and with it a read transaction.
    void RollBack() {
        ResetAll();
        database.tryExec("ROLLBACK");
    }

    void RollBackTo(const char* savepoint) {
        ResetAll();
        database.exec(fmt::format("ROLLBACK TO {}", savepoint));
    }

    SQLite::Database database;

private:
    int Version() { return database.execAndGet("PRAGMA user_version").getInt(); }

    // Where room is wanted, and how a start that ran out of it leaves an older file: its conversion commits at once,
    // and the rewrite that follows it needs room for a copy of the file among the temporary files, and then beside it.
    // A start that could not even read the file has changed nothing in it.
    std::string NoRoom(Room full, const std::filesystem::path& folder, std::optional<bool> converting) {
        std::string message = full == Room::DataFolder
                                  ? fmt::format("there is no room left in the data folder {}", folder.string())
                                  : fmt::format("there is no room left in the folder for temporary files {}",
                                                RoomWatch::TemporaryFolder().string());
        if (!converting) return message + ": server.db is as it was";
        if (!*converting) return message;
        if (Version() < kLayout) return message + ": server.db is still in its older layout";
        return message +
               ": server.db is converted, but until a start has room to rewrite it, its free pages may "
               "still hold the old logins";
    }

    // Within the transaction that commits it. The logins are hashed, the answers that gave a login or a session away
    // are dropped, and so are the sessions, lest a request that they answered run twice.
    void Upgrade() {
        const bool held = database
                              .execAndGet(
                                  "SELECT EXISTS (SELECT 1 FROM answers) OR EXISTS (SELECT 1 FROM sessions) "
                                  "OR EXISTS (SELECT 1 FROM accounts)")
                              .getInt() != 0;
        if (database.execAndGet("SELECT EXISTS (SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'channel_id')")
                .getInt() != 0) {
            HashLogins();
        }
        database.exec(fmt::format("DELETE FROM answers; DELETE FROM sessions; PRAGMA user_version = {};", kLayout));
        if (held) database.exec(fmt::format("INSERT OR IGNORE INTO facts (name, value) VALUES ('{}', 1)", kUnscrubbed));
    }

    void HashLogins() {
        std::vector<std::pair<int, std::string>> logins;
        SQLite::Statement read(database, "SELECT srl, channel_id FROM accounts");
        while (read.executeStep()) logins.emplace_back(read.getColumn(0).getInt(), read.getColumn(1).getString());
        // Every login first moves to a channel of its own below the real ones, so that no hash meets a login that is
        // still to be hashed: a player may have chosen what another's login hashes to.
        database.exec("UPDATE accounts SET channel_type = -1 - channel_type");
        SQLite::Statement hash(database,
                               "UPDATE accounts SET channel_type = -1 - channel_type, channel_id = ? WHERE srl = ?");
        for (const auto& [srl, channelId] : logins) {
            hash.bind(1, Crypto::Sha256(channelId));
            hash.bind(2, srl);
            hash.exec();
            hash.reset();
        }
        // The documents also gave the login as the name until one was chosen.
        database.exec(R"(
            UPDATE accounts SET document = json_remove(
                CASE WHEN json_extract(document, '$.name') = json_extract(document, '$.channelId')
                    THEN json_set(document, '$.name', '') ELSE document END,
                '$.channelId');
            ALTER TABLE accounts RENAME COLUMN channel_id TO channel_hash;)");
    }

    // Rewrites the file and empties the log, so that no free page or old frame still holds what the upgrade
    // removed. A start that fails meanwhile leaves the note, and the next one does it again.
    // The note stays until the log has been emptied into the file: a reader elsewhere that holds the log back leaves
    // the old pages in it, and the next start scrubs again.
    void Scrub() {
        database.exec("VACUUM");
        SQLite::Statement checkpoint(database, "PRAGMA wal_checkpoint(TRUNCATE)");
        if (!checkpoint.executeStep() || checkpoint.getColumn(0).getInt() != 0) return;
        checkpoint.reset();
        database.exec(fmt::format("DELETE FROM facts WHERE name = '{}'", kUnscrubbed));
    }

    void ResetAll() {
        for (auto& [sql, statement] : statements_) statement.tryReset();
    }

    template <class... Args>
    SQLite::Statement& Bind(const char* sql, const Args&... args) {
        SQLite::Statement& statement = statements_.try_emplace(sql, database, sql).first->second;
        statement.tryReset();
        [[maybe_unused]] int index = 0;
        (BindOne(statement, ++index, args), ...);
        return statement;
    }

    template <class Value>
    static void BindOne(SQLite::Statement& statement, int index, const Value& value) {
        statement.bind(index, value);
    }
    static void BindOne(SQLite::Statement& statement, int index, const Unbuffered& value) {
        statement.bindNoCopy(index, value.text);
    }

    std::unordered_map<std::string_view, SQLite::Statement> statements_;
};

// Copies the log into the database on a connection and thread of its own, so that no commit waits while the
// database is written and flushed to the disk.
class Store::Checkpointer {
public:
    explicit Checkpointer(const std::filesystem::path& file)
        : database_(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
        // Until it has read the database, a connection does not know that it has a log.
        database_.exec("SELECT 1 FROM sqlite_master LIMIT 1");
    }

    // Called after each commit.
    void LogHas(int pages) {
        if (pages < kCheckpointPages) return;
        {
            const std::scoped_lock lock(mutex_);
            isDue_ = true;
        }
        due_.notify_one();
    }

    // Between two transactions: what came since the last copy is copied while they wait, so that the next one
    // starts the log over. That is little, and seldom.
    void RestartIfDue(sqlite3* writer) {
        if (isRestartDue_ &&
            sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) == SQLITE_OK) {
            isRestartDue_ = false;
        }
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // A copy under way would keep the writer from starting the log over.
        while (due_.wait(lock, stop, [this] { return isDue_ && !isRestartDue_; })) {
            isDue_ = false;
            lock.unlock();
            // Commits meanwhile only add to the log, and the next time copies those.
            int pages = 0;
            sqlite3_wal_checkpoint_v2(database_.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, nullptr);
            // Under a load that never pauses, the log would only grow.
            if (pages >= kRestartPages) isRestartDue_ = true;
            lock.lock();
        }
    }

    SQLite::Database database_;
    std::mutex mutex_;
    std::condition_variable_any due_;
    bool isDue_ = false;
    std::atomic<bool> isRestartDue_ = false;
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

Store::Store(const std::filesystem::path& folder) {
    const auto file = folder / "server.db";
    CloseToOthers(folder, file);
    db_ = std::make_unique<Connection>(folder, file);
    checkpointer_ = std::make_unique<Checkpointer>(file);
    // Replaces the checkpoints that each commit would make once the log is long.
    sqlite3_wal_hook(
        db_->database.getHandle(),
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<Checkpointer*>(self)->LogHas(pages);
            return SQLITE_OK;
        },
        checkpointer_.get());
}

Store::~Store() = default;

int Store::Founded(int now) {
    // Older servers did not note it; their first player's registration stands for it.
    db_->Execute(
        "INSERT OR IGNORE INTO facts (name, value) "
        "SELECT 'founded', MIN(?1, COALESCE(MIN(json_extract(document, '$.registeredAt')), ?1)) FROM accounts "
        "WHERE json_extract(document, '$.registeredAt') > 0",
        now);
    return db_
        ->One("SELECT value FROM facts WHERE name = 'founded'", [](auto& row) { return row.getColumn(0).getInt(); })
        .value();
}

void Store::Transact(const std::function<void()>& work) {
    if (const auto failure = TransactEach({&work, 1}).front()) std::rethrow_exception(failure);
}

std::vector<std::exception_ptr> Store::TransactEach(std::span<const std::function<void()>> works) {
    std::vector<std::exception_ptr> failures(works.size());
    checkpointer_->RestartIfDue(db_->database.getHandle());
    try {
        db_->Execute("BEGIN IMMEDIATE");
        try {
            for (std::size_t index = 0; index < works.size(); ++index) {
                db_->Execute("SAVEPOINT work");
                const std::size_t answersBefore = answers_.size();
                try {
                    works[index]();
                } catch (...) {
                    failures[index] = std::current_exception();
                    db_->RollBackTo("work");
                    Undo();
                    answers_.resize(answersBefore);
                }
                undo_.clear();
                db_->Execute("RELEASE work");
            }
            WriteTexts();
            WriteAnswers();
            db_->Execute("COMMIT");
        } catch (...) {
            db_->RollBack();
            throw;
        }
    } catch (...) {
        saved_.clear();
        unwritten_.clear();
        undo_.clear();
        answers_.clear();
        // Their threads handle them at the same time, so each gets a failure of its own.
        const std::string reason = Reason(std::current_exception());
        for (auto& failure : failures) failure = std::make_exception_ptr(std::runtime_error(reason));
    }
    return failures;
}

void Store::Undo() {
    for (auto& [srl, before] : undo_) {
        if (before) {
            saved_.insert_or_assign(srl, std::move(*before));
            unwritten_.insert(srl);
        } else {
            saved_.erase(srl);
            unwritten_.erase(srl);
        }
    }
}

void Store::WriteTexts() {
    std::vector<const Account*> accounts;
    accounts.reserve(unwritten_.size());
    for (int srl : unwritten_) accounts.push_back(&saved_.at(srl));
    unwritten_.clear();
    // Writing the texts is the largest part of a transaction, and each is written from its own account or answer.
    std::vector<std::string> documents(accounts.size());
    const std::size_t texts = accounts.size() + answers_.size();
    const auto write = [&](std::size_t first, std::size_t step) {
        for (std::size_t index = first; index < texts; index += step) {
            if (index < accounts.size()) {
                documents[index] = ToDocument(*accounts[index]);
            } else {
                const Answer& kept = answers_[index - accounts.size()];
                *kept.text = TextOf(kept.answer);
            }
        }
    };
    const std::size_t helpers = std::min(kTextWriters, texts / kTextsPerWriter);
    // A failure on a helper's thread fails the whole transaction, as one on this thread does.
    std::vector<std::exception_ptr> failures(helpers + 1);
    {
        std::vector<std::jthread> writers;
        writers.reserve(helpers);
        for (std::size_t helper = 1; helper <= helpers; ++helper) {
            writers.emplace_back([&, helper] {
                try {
                    write(helper, helpers + 1);
                } catch (...) {
                    failures[helper] = std::current_exception();
                }
            });
        }
        write(0, helpers + 1);
    }
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    for (std::size_t index = 0; index < accounts.size(); ++index) {
        db_->Execute("UPDATE accounts SET document = ? WHERE srl = ?", Unbuffered{documents[index]},
                     accounts[index]->srl);
    }
}

void Store::CheckSaved() {
    const int version = db_->One("PRAGMA data_version", [](auto& row) { return row.getColumn(0).getInt(); }).value();
    if (savedVersion_ != version) Forget();
    savedVersion_ = version;
}

void Store::Forget() {
    std::erase_if(saved_, [this](const auto& saved) { return !unwritten_.contains(saved.first); });
}

std::optional<int> Store::FindAccount(int channelType, const std::string& channelId) {
    return db_->One(
        "SELECT srl FROM accounts WHERE channel_type = ? AND channel_hash = ?",
        [](auto& row) { return row.getColumn(0).getInt(); }, channelType, Crypto::Sha256(channelId));
}

std::optional<Account> Store::LoadAccount(int srl) {
    CheckSaved();
    if (const auto saved = saved_.find(srl); saved != saved_.end()) return saved->second;
    const auto document = db_->One(
        "SELECT document FROM accounts WHERE srl = ?", [](auto& row) { return row.getColumn(0).getString(); }, srl);
    if (!document) return std::nullopt;
    Account account = FromDocument(*document);
    Remember(account);
    return account;
}

int Store::CreateAccount(int channelType, const std::string& channelId) {
    db_->Execute("INSERT INTO accounts (channel_type, channel_hash) VALUES (?, ?)", channelType,
                 Crypto::Sha256(channelId));
    const auto srl = static_cast<int>(db_->database.getLastInsertRowid());
    SaveAccount({.srl = srl, .channelType = channelType});
    return srl;
}

void Store::SaveAccount(const Account& account) {
    // Most visits that only look change nothing.
    if (const auto saved = saved_.find(account.srl); saved != saved_.end() && saved->second == account) return;
    // The boards read these at once; the document waits for the commit. A deleted account stays deleted.
    if (db_->Execute("UPDATE accounts SET public_name = ?, level = ? WHERE srl = ?", account.name, account.level,
                     account.srl) == 0) {
        return;
    }
    Touch(account.srl);
    unwritten_.insert(account.srl);
    Remember(account);
}

void Store::Remember(const Account& account) {
    if (saved_.size() >= kAccountsCached) Forget();
    saved_.insert_or_assign(account.srl, account);
}

void Store::Touch(int srl) {
    if (undo_.contains(srl)) return;
    const auto saved = saved_.find(srl);
    undo_.emplace(srl, unwritten_.contains(srl) ? std::optional(saved->second) : std::nullopt);
}

void Store::DeleteAccount(int srl) {
    Touch(srl);
    saved_.erase(srl);
    unwritten_.erase(srl);
    db_->Execute("DELETE FROM accounts WHERE srl = ?", srl);
    db_->Execute("DELETE FROM answers WHERE srl = ?", srl);
    DeleteScores(srl);
}

std::string Store::OpenSession(int srl) {
    std::string token = Crypto::ToHex(Crypto::RandomBytes(kTokenBytes));
    db_->Execute("INSERT INTO sessions (token_hash, srl) VALUES (?, ?)", Crypto::Sha256(token), srl);
    db_->Execute(
        "DELETE FROM sessions WHERE id IN "
        "(SELECT id FROM sessions WHERE srl = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        srl, kSessionsKept);
    return token;
}

std::optional<Session> Store::FindSession(const std::string& token) {
    return db_->One(
        "SELECT srl, EXISTS (SELECT 1 FROM sessions later WHERE later.srl = s.srl AND later.id > s.id) "
        "FROM sessions s WHERE token_hash = ?",
        [](auto& row) { return Session{row.getColumn(0).getInt(), row.getColumn(1).getInt() != 0}; },
        Crypto::Sha256(token));
}

std::optional<std::string> Store::FindAnswer(int srl, const std::string& transaction) {
    for (const Answer& kept : answers_) {
        if (kept.srl == srl && kept.transaction == transaction) return TextOf(kept.answer);
    }
    return db_->One(
        "SELECT answer FROM answers WHERE srl = ? AND transaction_id = ?",
        [](auto& row) { return row.getColumn(0).getString(); }, srl, transaction);
}

std::shared_ptr<const std::string> Store::KeepAnswer(int srl, const std::string& transaction, Json answer) {
    auto text = std::make_shared<std::string>();
    answers_.push_back({srl, transaction, std::move(answer), text});
    return text;
}

void Store::WriteAnswers() {
    for (const Answer& kept : answers_) {
        db_->Execute("INSERT INTO answers (srl, transaction_id, answer) VALUES (?, ?, ?)", kept.srl, kept.transaction,
                     Unbuffered{*kept.text});
        db_->Execute(
            "DELETE FROM answers WHERE id IN "
            "(SELECT id FROM answers WHERE srl = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            kept.srl, kAnswersKept);
    }
    answers_.clear();
}

bool Store::RecordReceipt(const std::string& orderId) {
    return db_->Execute("INSERT OR IGNORE INTO receipts (order_id) VALUES (?)", orderId) == 1;
}

void Store::SaveScore(const std::string& board, int srl, const Score& score) {
    // A new merit gets a new row, whose id places it behind those who reached that merit earlier.
    db_->Execute("DELETE FROM scores WHERE srl = ? AND board = ? AND merit != ?", srl, board, score.merit);
    db_->Execute(
        "INSERT INTO scores (srl, board, merit, document) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (srl, board) DO UPDATE SET document = excluded.document",
        srl, board, score.merit, nlohmann::json(score).dump());
}

std::optional<Score> Store::FindScore(const std::string& board, int srl) {
    return db_->One(
        "SELECT document FROM scores WHERE srl = ? AND board = ?",
        [](auto& row) { return ReadScore(row.getColumn(0)); }, srl, board);
}

std::optional<Standing> Store::FindStanding(const std::string& board, int srl) {
    return db_->One(
        "SELECT (SELECT COUNT(*) FROM scores WHERE board = s.board AND merit > s.merit) + "
        "(SELECT COUNT(*) FROM scores WHERE board = s.board AND merit = s.merit AND id <= s.id), "
        "public_name, level, s.document FROM scores s JOIN accounts USING (srl) WHERE srl = ? AND board = ?",
        [](auto& row) {
            return Standing{row.getColumn(0).getInt(), row.getColumn(1).getString(), row.getColumn(2).getInt(),
                            ReadScore(row.getColumn(3))};
        },
        srl, board);
}

std::vector<Standing> Store::Top(const std::string& board, int count) {
    int rank = 0;
    return db_->All(
        "SELECT public_name, level, s.document FROM scores s JOIN accounts USING (srl) "
        "WHERE board = ? ORDER BY merit DESC, id LIMIT ?",
        [&rank](auto& row) {
            return Standing{++rank, row.getColumn(0).getString(), row.getColumn(1).getInt(),
                            ReadScore(row.getColumn(2))};
        },
        board, count);
}

void Store::DeleteScores(int srl) {
    db_->Execute("DELETE FROM scores WHERE srl = ?", srl);
}

}  // namespace vorak::server
