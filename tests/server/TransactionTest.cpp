#include <latch>

#include "ServerTest.h"

namespace vorak::server {
namespace {

using Transactions = ServerTest;

TEST_F(Transactions, ThoseCommittedTogetherFailAlone) {
    constexpr int kPlayers = 40;
    constexpr int kRubies = 1000;
    std::vector<int> srls;
    srls.reserve(kPlayers);
    for (int index = 0; index < kPlayers; ++index) {
        srls.push_back(seed.Add({.channelId = fmt::format("player-{}", index), .rubies = kRubies}));
    }
    const auto rubies = [this](int srl) {
        int have = 0;
        world.Transact([&](Store&) { have = world.Open(srl)->account.goods.at(Goods::Ruby); });
        return std::pair(have, seed.Read(srl).goods.at(Goods::Ruby));
    };
    // Each player's account is known to the server before the batch.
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
                Visit visit = world.Open(srls[index]).value();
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

    for (int index = 0; index < kPlayers; ++index) {
        const int expected = index % 2 == 1 ? kRubies : kRubies - 1;
        EXPECT_EQ(rubies(srls[index]), std::pair(expected, expected)) << index;
    }
}

}  // namespace
}  // namespace vorak::server
