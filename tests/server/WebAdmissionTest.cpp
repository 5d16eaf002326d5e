#include "server/web/WebAdmission.h"

#include <gtest/gtest.h>

#include <deque>

namespace vorak::server {
namespace {

using namespace std::chrono_literals;
using Stage = WebStanding::Stage;
using Clock = std::chrono::steady_clock;
namespace ip = boost::asio::ip;

// A connection whose stage each case sets; it tells the admission of each change, as the server's do.
struct Connection {
    BasicWebAdmission<Connection>& admission;
    ip::address address;
    WebStanding standing;
    bool closed = false;
    BasicWebAdmission<Connection>::Place admissionPlace;

    WebStanding Standing() const { return standing; }
    void Close() {
        if (std::exchange(closed, true)) return;
        admission.Leave(admissionPlace, address);
    }
    void Becomes(Stage stage, int second) {
        standing = {.stage = stage, .since = Clock::time_point(std::chrono::seconds(second))};
        admission.Moves(*this, address);
    }
};

class Admission {
public:
    Admission(int most, int mostPerAddress) : admission_(most, mostPerAddress) {}

    // Nothing when it may not come in.
    Connection* Connect(const std::string& address, Stage stage = Stage::Idle, int second = 0) {
        if (!admission_.Admit(ip::make_address(address))) return nullptr;
        Connection& connection = connections_.emplace_back(admission_, ip::make_address(address));
        connection.Becomes(stage, second);
        return &connection;
    }

private:
    BasicWebAdmission<Connection> admission_;
    std::deque<Connection> connections_;
};

struct Held {
    Stage stage;
    int second;
};

// Every place taken by one address in the stages given; a newcomer from another address takes the place of the
// connection named, or of none.
struct OrderCase {
    const char* name;
    std::vector<Held> held;
    std::optional<std::size_t> cut;
};

TEST(WebAdmission, TheConnectionThatCostsLeastToLoseMakesRoom) {
    using enum Stage;
    const OrderCase cases[] = {
        {"idle before receiving, however long", {{Receiving, 1}, {Sending, 0}, {Idle, 5}}, 2},
        {"the longest idle", {{Idle, 3}, {Idle, 1}, {Idle, 2}}, 1},
        {"receiving before sending", {{Sending, 0}, {Receiving, 4}, {Receiving, 2}}, 2},
        {"the answer that stood still longest", {{Sending, 3}, {Answering, 0}, {Sending, 1}}, 2},
        {"never one being answered", {{Answering, 0}, {Answering, 1}, {Answering, 2}}, std::nullopt},
    };
    for (const OrderCase& order : cases) {
        Admission admission(3, 10);
        std::vector<Connection*> held;
        for (const Held& one : order.held) held.push_back(admission.Connect("10.0.0.1", one.stage, one.second));
        EXPECT_EQ(admission.Connect("10.0.0.2") != nullptr, order.cut.has_value()) << order.name;
        for (std::size_t index = 0; index < held.size(); ++index) {
            EXPECT_EQ(held[index]->closed, order.cut == index) << order.name << ", " << index;
        }
    }
}

// An answer's acknowledgements and the start of a connection's idle time come without telling the admission.
TEST(WebAdmission, AMomentThatMovedOnUntoldCounts) {
    Admission admission(2, 10);
    Connection* first = admission.Connect("10.0.0.1", Stage::Sending, 1);
    Connection* second = admission.Connect("10.0.0.1", Stage::Sending, 2);
    first->standing.since += 5s;
    ASSERT_TRUE(admission.Connect("10.0.0.2"));
    EXPECT_FALSE(first->closed);
    EXPECT_TRUE(second->closed);
}

TEST(WebAdmission, TheAddressThatHoldsTheMostMakesRoomOnlyForOneThatHoldsLess) {
    Admission admission(4, 10);
    Connection* a1 = admission.Connect("10.0.0.1", Stage::Idle, 1);
    Connection* a2 = admission.Connect("10.0.0.1", Stage::Idle, 2);
    Connection* b1 = admission.Connect("10.0.0.2", Stage::Idle, 3);
    Connection* c1 = admission.Connect("10.0.0.3", Stage::Idle, 4);
    EXPECT_FALSE(admission.Connect("10.0.0.1")) << "its own";

    Connection* b2 = admission.Connect("10.0.0.2", Stage::Idle, 5);
    ASSERT_TRUE(b2) << "2 against 1";
    EXPECT_TRUE(a1->closed);
    EXPECT_FALSE(a2->closed || b1->closed || c1->closed);
    EXPECT_FALSE(admission.Connect("10.0.0.2")) << "2 against 2";

    b1->Becomes(Stage::Answering, 6);
    b2->Becomes(Stage::Answering, 6);
    EXPECT_TRUE(admission.Connect("10.0.0.4")) << "the next address, when none of the most holding can go";
    EXPECT_FALSE(b1->closed || b2->closed);
    EXPECT_NE(a2->closed, c1->closed);
}

TEST(WebAdmission, AnAddressAtItsLimitMakesRoomFromItsOwn) {
    Admission admission(100, 2);
    Connection* first = admission.Connect("10.0.0.1", Stage::Receiving, 1);
    Connection* second = admission.Connect("10.0.0.1", Stage::Receiving, 2);
    Connection* other = admission.Connect("10.0.0.2", Stage::Idle, 0);
    ASSERT_TRUE(admission.Connect("10.0.0.1", Stage::Answering, 3));
    EXPECT_TRUE(first->closed);
    EXPECT_FALSE(second->closed || other->closed);

    second->Becomes(Stage::Answering, 4);
    EXPECT_FALSE(admission.Connect("10.0.0.1")) << "both being answered";
    EXPECT_FALSE(other->closed);
    second->Close();
    EXPECT_TRUE(admission.Connect("10.0.0.1"));
}

TEST(WebAdmission, AnIpv6AddressCountsByItsSixtyFour) {
    const std::pair<const char*, const char*> groups[] = {
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::"},
        {"fe80::1%1", "fe80::"},
        {"::1", "::"},
        {"::ffff:10.1.2.3", "10.1.2.3"},
        {"10.1.2.3", "10.1.2.3"},
    };
    for (const auto& [address, group] : groups) {
        EXPECT_EQ(WebAddressGroup(ip::make_address(address)), ip::make_address(group)) << address;
    }

    Admission admission(100, 2);
    Connection* first = admission.Connect("2001:db8:0:1::1", Stage::Idle, 1);
    ASSERT_TRUE(admission.Connect("2001:db8:0:1:ffff:ffff:ffff:ffff", Stage::Idle, 2));
    ASSERT_TRUE(admission.Connect("2001:db8:0:2::1")) << "another /64";
    EXPECT_FALSE(first->closed);
    ASSERT_TRUE(admission.Connect("2001:db8:0:1:abcd::7", Stage::Idle, 3));
    EXPECT_TRUE(first->closed) << "the same /64 at its limit";

    Connection* four = admission.Connect("10.0.0.1", Stage::Idle, 1);
    ASSERT_TRUE(admission.Connect("::ffff:10.0.0.1", Stage::Idle, 2));
    ASSERT_TRUE(admission.Connect("10.0.0.1", Stage::Idle, 3));
    EXPECT_TRUE(four->closed) << "one IPv4 address, whichever way it is written";
    EXPECT_TRUE(admission.Connect("10.0.0.2")) << "IPv4 addresses stand alone";
}

}  // namespace
}  // namespace vorak::server
