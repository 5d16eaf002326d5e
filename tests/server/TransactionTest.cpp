#include <SQLiteCpp/SQLiteCpp.h>

#include <latch>

#include "ServerTest.h"

namespace vorak::server {
namespace {

using Transactions = ServerTest;

TEST_F(Transactions, ThoseCommittedTogetherFailAlone) {
    // Each spends a ruby, and every odd one fails after saving. The first twenty have accounts of their own, and the
    // others share theirs in pairs.
    constexpr int kPlayers = 40;
    constexpr int kAlone = 20;
    constexpr int kRubies = 1000;
    const auto accountOf = [](int index) { return index < kAlone ? index : kAlone + (index - kAlone) / 2; };
    const int accounts = accountOf(kPlayers - 1) + 1;
    std::vector<int> srls;
    std::vector<int> expected(accounts, kRubies);
    srls.reserve(accounts);
    for (int account = 0; account < accounts; ++account) {
        srls.push_back(seed.Add({.channelId = fmt::format("player-{}", account), .rubies = kRubies}));
    }
    for (int index = 0; index < kPlayers; index += 2) --expected[accountOf(index)];
    const auto rubies = [this](int srl) {
        int have = 0;
        world.Transact([&](Store&) { have = world.Open(srl)->account.goods.at(Goods::Ruby); });
        return std::pair(have, seed.Read(srl).goods.at(Goods::Ruby));
    };
    // Each account is known to the server before the batch.
    for (int srl : srls) rubies(srl);

    // The first holds the runner until the others wait behind it, so that they run as one batch.
    std::latch queued(kPlayers);
    std::vector<std::jthread> players;
    players.reserve(kPlayers);
    for (int index = 0; index < kPlayers; ++index) {
        players.emplace_back([&, index] {
            queued.count_down();
            if (index == 0) queued.wait();
            const auto spend = [&](Store& store) {
                if (index == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                Visit visit = world.Open(srls[accountOf(index)]).value();
                visit.account.goods[Goods::Ruby] -= 1;
                store.SaveAccount(visit.account);
                if (index % 2 == 1) throw std::runtime_error("refused after saving");
            };
            if (index % 2 == 1) {
                EXPECT_THROW(world.Transact(spend), std::runtime_error);
            } else {
                world.Transact(spend);
            }
        });
    }
    players.clear();

    for (int account = 0; account < accounts; ++account) {
        EXPECT_EQ(rubies(srls[account]), std::pair(expected[account], expected[account])) << account;
    }
}

TEST_F(Transactions, ARequestRepeatedWhileTheFirstWaitsIsAnsweredAlike) {
    constexpr int kAttempts = 8;
    Become({.rubies = 100});
    const ApiRequest spend = player.Prepare("play/user/consumeToken", {{"gold", 0}, {"ruby", 30}});
    std::vector<std::optional<std::string>> answers(kAttempts);
    {
        // Holds the runner until every attempt waits behind it, so that they run as one batch.
        std::latch queued(kAttempts + 1);
        std::jthread holder([&] {
            world.Transact([&](Store&) {
                queued.arrive_and_wait();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            });
        });
        std::vector<std::jthread> attempts;
        attempts.reserve(kAttempts);
        for (auto& answer : answers) {
            attempts.emplace_back([&] {
                queued.count_down();
                answer = api.Answer(spend);
            });
        }
    }
    for (const auto& answer : answers) EXPECT_EQ(answer, answers.front());
    player.Call("play/user/sync");
    EXPECT_EQ(Have("ruby"), 70);
}

TEST_F(Transactions, ABatchThatCannotCommitLeavesEveryRequestUndone) {
    Become({.rubies = 100});
    ApiClient other = Connect();
    seed.Add({.channelId = "other"});
    other.LogIn("other");
    {
        // The last write before the commit fails, as a full disk would make it.
        SQLite::Database database((folder / "server.db").string(), SQLite::OPEN_READWRITE);
        database.exec(
            "CREATE TRIGGER refuse AFTER INSERT ON answers WHEN NEW.transaction_id = 'cannot-commit' "
            "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    }
    const ApiRequest spend = player.Prepare("play/user/consumeToken", {{"gold", 0}, {"ruby", 30}});
    const ApiRequest login = other.Prepare("auth/login", {{"channel_type", 0}, {"channel_id", "other"}});
    Json spent;
    Json loggedIn;
    bool failed = false;
    {
        // Holds the runner, in a batch of its own, until the others wait behind it, so that they run as one batch.
        std::latch holding(1);
        std::latch queued(3);
        const std::jthread holder([&] {
            world.Transact([&](Store&) {
                holding.count_down();
                queued.wait();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            });
        });
        holding.wait();
        const std::jthread spender([&] {
            queued.count_down();
            spent = player.Send(spend);
        });
        const std::jthread returner([&] {
            queued.count_down();
            loggedIn = other.Send(login);
        });
        const std::jthread breaker([&] {
            queued.count_down();
            try {
                world.Transact([&](Store& store) { store.KeepAnswer(srl, "cannot-commit", Json::object()); });
            } catch (const std::exception&) {
                failed = true;
            }
        });
    }
    EXPECT_TRUE(failed);
    for (const Json& answer : {spent, loggedIn}) {
        EXPECT_EQ(answer["err"]["type"], static_cast<int>(ErrorCode::ServerFault)) << answer;
    }
    // Neither the saved accounts, nor the kept answers, nor the sessions remember the batch.
    int cached = 0;
    world.Transact([&](Store&) { cached = world.Open(srl)->account.goods.at(Goods::Ruby); });
    EXPECT_EQ(cached, 100);
    EXPECT_EQ(seed.Read(srl).goods.at(Goods::Ruby), 100);
    EXPECT_EQ(other.Error("play/user/sync"), ErrorCode{});
    EXPECT_EQ(player.Send(spend)["err"], nullptr);
    player.Call("play/user/sync");
    EXPECT_EQ(Have("ruby"), 70);
}

}  // namespace
}  // namespace vorak::server
