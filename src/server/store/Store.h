// The server's database: accounts, sessions, answers given, receipts honoured and ranking boards.
// One thread at a time may use it; World sees to that.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "server/store/Account.h"
#include "server/store/Boards.h"

namespace vorak::server {

struct Session {
    int srl = 0;
    bool replaced = false;  // by a later login
};

class Store {
public:
    // Opens or creates the database in this folder, which only this user may then read.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    // When this data folder was made, in seconds since 1970: the `now` of the first call, which records it, or the
    // registration of its first account when that came before.
    int Founded(int now);

    // Commits what `work` did, or nothing when it throws.
    void Transact(const std::function<void()>& work);
    // Runs each piece of work in a savepoint of one transaction and commits them together. A piece that throws
    // changes nothing, and its failure takes its place in the result; when the commit fails, every piece has failed.
    std::vector<std::exception_ptr> TransactEach(std::span<const std::function<void()>> works);

    std::optional<int> FindAccount(int channelType, const std::string& channelId);
    std::optional<Account> LoadAccount(int srl);
    // Returns the new serial. Serials are never reused.
    int CreateAccount(int channelType, const std::string& channelId);
    void SaveAccount(const Account& account);
    // Leaves the session and its answers, so that the request that deleted it can be repeated.
    void DeleteAccount(int srl);

    // Replaces the account's session and returns the new token. Only its hash is stored.
    std::string OpenSession(int srl);
    std::optional<Session> FindSession(const std::string& token);

    // The answer's text before it is sealed. It must hold no session: its seal is no secret from whoever can read this.
    std::optional<std::string> FindAnswer(int srl, const std::string& transaction);
    // Returns its text, which is written just before the commit: it is whole once the transaction has committed.
    std::shared_ptr<const std::string> KeepAnswer(int srl, const std::string& transaction, Json answer);

    // False when the order was recorded before, by any account.
    bool RecordReceipt(const std::string& orderId);

    // Keeps its place among equals unless the merit changed.
    void SaveScore(const std::string& board, int srl, const Score& score);
    std::optional<Score> FindScore(const std::string& board, int srl);
    std::optional<Standing> FindStanding(const std::string& board, int srl);
    std::vector<Standing> Top(const std::string& board, int count);
    void DeleteScores(int srl);

private:
    class Connection;
    class Checkpointer;

    // Forgets the saved accounts once another connection has written.
    void CheckSaved();
    // All but those whose documents are still to be written.
    void Forget();
    void Remember(const Account& account);
    // Notes how the account was before the piece of work under way changed it.
    void Touch(int srl);
    void Undo();
    // Writes the documents and the answers' texts, several at once, and stores the documents.
    void WriteTexts();
    void WriteAnswers();

    std::unique_ptr<Checkpointer> checkpointer_;
    std::unique_ptr<Connection> db_;
    // The accounts as this connection last read or saved them, which spares reading, parsing and writing their
    // documents. Only a commit by another connection can make them stale, and the database stays the only truth.
    std::map<int, Account> saved_;
    std::optional<int> savedVersion_;
    // Those saved in the transaction under way, whose documents are written just before it commits.
    std::set<int> unwritten_;
    // For each account that the piece of work under way saved or deleted: as it was saved before in this
    // transaction, or nothing. The piece's failure restores that.
    std::map<int, std::optional<Account>> undo_;
    struct Answer {
        int srl;
        std::string transaction;
        Json answer;
        std::shared_ptr<std::string> text;
    };
    // Those kept in the transaction under way, in their order.
    std::vector<Answer> answers_;
};

}  // namespace vorak::server
