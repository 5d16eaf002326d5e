// How many accounts one network may make: a bucket for each address, against the real process and on a clock of the
// test's own.

#include <SQLiteCpp/SQLiteCpp.h>

#include <thread>

#include "ServerTest.h"
#include "server/web/NewAccounts.h"
#include "support/server/HttpBytes.h"

namespace vorak::server {
namespace {

using namespace std::chrono_literals;

constexpr int kClients = 16;
constexpr auto kFlood = 10s;

// How a client asks for an account: a login with a channel id that nobody has used.
struct Signer {
    explicit Signer(ApiClient::Transport transport) : client(std::move(transport)) {}

    // Nothing when no answer arrived.
    std::optional<ErrorCode> SignIn(const std::string& channelId) {
        const Json answer = client.Send(client.Prepare("auth/login", {{"channel_type", 0}, {"channel_id", channelId}}));
        if (answer.is_null()) return std::nullopt;
        if (answer.contains("err")) return answer["err"].at("type").get<ErrorCode>();
        client.session = answer.at("ret").at("session");
        return ErrorCode{};
    }

    ApiClient client;
};

TEST(NewAccounts, OneAddressMakesFewAndNeitherItsPlayersNorOtherAddressesAreRefused) {
    ServerProcess server;
    const auto from = [&server](const std::string& address) {
        return OverRawHttp(server.WebPort(), {.address = address});
    };
    Signer regular(from("127.0.0.1"));
    ASSERT_EQ(regular.SignIn("regular"), ErrorCode{});

    std::atomic<int> made = 0;
    std::atomic<int> refused = 0;
    {
        const auto end = std::chrono::steady_clock::now() + kFlood;
        std::vector<std::jthread> clients;
        for (int index = 0; index < kClients; ++index) {
            clients.emplace_back([&, index] {
                Signer flooder(from("127.0.0.1"));
                for (int tries = 0; std::chrono::steady_clock::now() < end; ++tries) {
                    const auto answer = flooder.SignIn(fmt::format("flood-{}-{}", index, tries));
                    if (answer == ErrorCode{}) {
                        ++made;
                    } else if (answer == ErrorCode::TooManyNewAccounts) {
                        ++refused;
                    } else {
                        ADD_FAILURE() << "answered " << (answer ? static_cast<int>(*answer) : -1);
                        return;
                    }
                }
            });
        }
    }
    EXPECT_LE(made, 100) << refused << " refused";
    EXPECT_GT(refused, 0);
    // A refusal leaves no account behind: the store holds the regular player's and the ones that were answered.
    {
        SQLite::Database store((server.DataFolder() / "server.db").string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(store.execAndGet("SELECT COUNT(*) FROM accounts").getInt(), made + 1);
    }

    EXPECT_EQ(regular.SignIn("regular"), ErrorCode{});
    EXPECT_EQ(regular.client.Error("play/user/sync"), ErrorCode{});
    Signer neighbour(from("127.0.0.2"));
    EXPECT_EQ(neighbour.SignIn("neighbour"), ErrorCode{});
    EXPECT_EQ(Signer(from("127.0.0.1")).SignIn("one-more"), ErrorCode::TooManyNewAccounts);
}

// The allowance on a clock that the test moves.
class Allowance : public testing::Test {
protected:
    // How many of `tries` at once it allows.
    int Allowed(const std::string& address, int tries = 100) {
        int allowed = 0;
        for (int i = 0; i < tries; ++i) allowed += accounts.Take(boost::asio::ip::make_address(address)) ? 1 : 0;
        return allowed;
    }

    NewAccounts::Clock::time_point now;
    NewAccounts accounts{{.atOnce = 3, .every = 10s}, [this] { return now; }};
};

TEST_F(Allowance, EachNetworkHasItsBucketThatRefillsUpToItsSize) {
    EXPECT_EQ(Allowed("192.0.2.7"), 3);
    EXPECT_EQ(Allowed("::ffff:192.0.2.7"), 0);
    EXPECT_EQ(Allowed("192.0.2.8"), 3);
    now += 9s;
    EXPECT_EQ(Allowed("192.0.2.7"), 0);
    now += 1s;
    EXPECT_EQ(Allowed("192.0.2.7"), 1);
    now += 1h;
    EXPECT_EQ(Allowed("192.0.2.7"), 3);

    EXPECT_EQ(Allowed("2001:db8:1:2::1", 2), 2);
    EXPECT_EQ(Allowed("2001:db8:1:2:ffff:ffff:ffff:ffff"), 1);
    EXPECT_EQ(Allowed("2001:db8:1:3::1"), 3);
}

TEST_F(Allowance, NoneOrEndless) {
    NewAccounts none({.atOnce = 0}, [this] { return now; });
    NewAccounts endless({.atOnce = 1, .every = 0s}, [this] { return now; });
    const auto address = boost::asio::ip::make_address("192.0.2.7");
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(none.Take(address));
        EXPECT_TRUE(endless.Take(address));
    }
}

TEST_F(Allowance, KeepsOnlyTheBucketsThatAreNotFull) {
    constexpr int kRounds = 100;
    constexpr int kNewAddresses = 1000;
    std::uint32_t next = 0;
    std::size_t mostKept = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kNewAddresses; ++i) ASSERT_TRUE(accounts.Take(boost::asio::ip::address_v4(++next)));
        mostKept = std::max(mostKept, accounts.Kept());
        // Each bucket has one again, and is full.
        now += 10s;
    }
    EXPECT_LT(mostKept, 5 * kNewAddresses);
}

}  // namespace
}  // namespace vorak::server
