/*
 * A client first greets with its srl and table version, then names a room by its token, and from
 * then on its packets go to that room. Rooms are found in invitations_ until their time runs out.
 * A joined client holds its own share of the room, so a battle can outlast the invitation.
 */
#include "server/realtime/RelayServer.h"

#include "platform/Crypto.h"

namespace vorak::server {
namespace {

// Written in hex, this makes a token of 32 characters.
constexpr std::size_t kTokenBytes = 16;

}  // namespace

class RelayServer::Player : public Peer {
public:
    Player(asio::ip::tcp::socket socket, RelayServer& relay)
        : Peer(std::move(socket), relay.options_.silence), relay_(relay) {}

private:
    struct Greeting {
        int srl;
        int tableVersion;
    };

    void OnPacket(const Packet& packet) override {
        if (room_) return room_->Handle(greeting_->srl, packet);
        greeting_ ? Join(packet) : Greet(packet);
    }

    void OnClosed() override {
        if (room_) room_->Leave(greeting_->srl);
    }

    void Greet(const Packet& packet) {
        Demand(packet.type == PacketHeader::RELAY_SERVER_CONNECT_SUCCESS, "no greeting");
        const std::vector<int> fields = ReadNumbers(packet.data, 2);
        greeting_ = {fields[0], fields[1]};
        Send({PacketHeader::RELAY_SERVER_CONNECT_SUCCESS});
    }

    void Join(const Packet& packet) {
        const auto invitation = relay_.invitations_.find(packet.data);
        Demand(packet.type == PacketHeader::ROOM_JOIN && invitation != relay_.invitations_.end(), "no such room");
        // Throws when the seat is refused. room_ is set only afterwards, since OnClosed would
        // otherwise let a refused client empty a seat that another holds.
        invitation->second.room->Join(*this, greeting_->srl, greeting_->tableVersion);
        room_ = invitation->second.room;
        Admit();
    }

    RelayServer& relay_;
    std::optional<Greeting> greeting_;
    std::shared_ptr<Room> room_;
};

RelayServer::RelayServer(asio::io_context& io, BackOffice& office, const RealtimeOptions& options, ListeningPort port)
    : io_(io), office_(office), options_(options), listener_(io, std::move(port), [this](asio::ip::tcp::socket socket) {
          return std::make_shared<Player>(std::move(socket), *this);
      }) {}

std::string RelayServer::OpenRoom(const Match& match, int tableVersion) {
    std::string token = Crypto::ToHex(Crypto::RandomBytes(kTokenBytes));
    Invitation invitation{std::make_shared<Room>(office_, match, tableVersion), RealtimeTimer(io_, options_.roomWait)};
    const auto entry = invitations_.emplace(token, std::move(invitation)).first;
    // A map's iterators survive other insertions and erasures, so the handler can keep this one.
    // The wait starts after the emplace, on the timer in its final place.
    entry->second.expiry.async_wait([this, entry](const boost::system::error_code& cancelled) {
        if (cancelled) return;
        // Does nothing once the battle is starting or has begun; the erasure then merely ends the
        // token.
        entry->second.room->CallOff();
        invitations_.erase(entry);
    });
    return token;
}

}  // namespace vorak::server
