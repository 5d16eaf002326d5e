/*
 * A client sends one request, and once the desk confirms its entry it either gets a room against
 * the computer at once or is compared with the clients in waiting_. That list holds raw pointers,
 * so a client is taken off it when it is matched, times out or closes. Both members of a pair
 * receive the same token and go on to the relay with it.
 */
#include "server/realtime/MatchingServer.h"

#include <algorithm>

#include <fmt/format.h>

namespace vorak::server {
namespace {

// What two players must have in common to compute the same battle.
struct Terms {
    bool operator==(const Terms&) const = default;

    int tableVersion = 0;
    int matchingVersion = 0;
    int monsterSet = 0;
    MatchMode mode = MatchMode::Survival;
};

struct Request {
    // Takes exactly six numbers: "12;3;0;5;2;1" gives srl 12, tableVersion 3, no computer
    // opponent, matchingVersion 5, monsterSet 2 and Battlefield. A flag other than 0 or 1 throws,
    // which drops the client.
    static Request Read(std::string_view body) {
        const std::vector<int> fields = ReadNumbers(body, 6);
        const auto flag = [](int field) {
            Demand(field == 0 || field == 1, "not a flag");
            return field == 1;
        };
        const MatchMode mode = flag(fields[5]) ? MatchMode::Battlefield : MatchMode::Survival;
        return {
            .srl = fields[0],
            .againstComputer = flag(fields[2]),
            .terms = {.tableVersion = fields[1], .matchingVersion = fields[3], .monsterSet = fields[4], .mode = mode}};
    }

    int srl = 0;
    bool againstComputer = false;
    Terms terms;
};

}  // namespace

// Whatever it is told, the client is the one to close: to the game a close is a failure.
class MatchingServer::Seeker : public Peer {
public:
    Seeker(asio::ip::tcp::socket socket, MatchingServer& server)
        : Peer(std::move(socket), server.options_.silence), server_(server), patience_(Executor()) {}

private:
    void OnPacket(const Packet& packet) override {
        if (packet.type == PacketHeader::PING_CHECK) return Send({PacketHeader::PING_CHECK});

        Demand(packet.type == PacketHeader::MATCHING_SERVER_CONNECT_SUCCESS && !request_, "no match request");
        request_ = Request::Read(packet.data);
        Demand(!request_->againstComputer || request_->terms.mode == MatchMode::Survival,
               "the battlefield has no computer opponent");
        // The captured self keeps the client alive until the desk answers, even if its connection
        // ends first. An errand that threw arrives as an empty optional and counts as not entered.
        server_.office_.Run(
            [srl = request_->srl, mode = request_->terms.mode](MatchDesk& desk) { return desk.HasEntered(srl, mode); },
            [this, self = shared_from_this()](std::optional<bool> entered) { Proceed(entered.value_or(false)); });
    }

    void OnClosed() override { StopWaiting(); }

    void Proceed(bool entered) {
        // OnClosed may have run while the desk was busy, so a client that queued now would be
        // offered to others with no connection behind it.
        if (!IsOpen()) return;
        if (!entered) return Drop("has not entered");
        Admit();
        request_->againstComputer ? Invite(OpenRoom(std::nullopt)) : FindOpponent();
    }

    void FindOpponent() {
        const auto found = std::ranges::find_if(server_.waiting_, [this](const Seeker* other) {
            return other->request_->srl != request_->srl && other->request_->terms == request_->terms;
        });
        if (found == server_.waiting_.end()) return Wait();

        Seeker& host = **found;
        // Erases the entry that found points to, which is why host was taken from it first. The
        // earlier arrival hosts the room, and equal terms make its table version right for both.
        host.StopWaiting();
        const std::string token = host.OpenRoom(request_->srl);
        host.Invite(token);
        Invite(token);
    }

    void Wait() {
        server_.waiting_.push_back(this);
        Send({PacketHeader::CREATE_ROOM_WAIT});
        patience_.expires_after(server_.options_.matchWait);
        // The error code can be ignored: a cancelled wait belongs to a client already off the
        // list, so StopWaiting returns false and no failure is sent.
        patience_.async_wait([this, self = shared_from_this()](const boost::system::error_code&) {
            if (StopWaiting()) Send({PacketHeader::CREATE_ROOM_FAIL});
        });
    }

    // False when it was not waiting.
    bool StopWaiting() {
        patience_.cancel();
        return std::erase(server_.waiting_, this) > 0;
    }

    std::string OpenRoom(std::optional<int> guestSrl) const {
        return server_.relay_.OpenRoom({request_->terms.mode, request_->srl, guestSrl}, request_->terms.tableVersion);
    }

    void Invite(const std::string& token) {
        Send({PacketHeader::RELAY_SERVER_INFO, fmt::format("{};{}:{}", token, LocalAddress(), server_.relay_.Port())});
    }

    MatchingServer& server_;
    std::optional<Request> request_;
    RealtimeTimer patience_;
};

MatchingServer::MatchingServer(asio::io_context& io, BackOffice& office, RelayServer& relay,
                               const RealtimeOptions& options, ListeningPort port)
    : office_(office),
      relay_(relay),
      options_(options),
      listener_(io, std::move(port),
                [this](asio::ip::tcp::socket socket) { return std::make_shared<Seeker>(std::move(socket), *this); }) {}

}  // namespace vorak::server
