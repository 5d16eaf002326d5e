// The connections that the door has taken from the system and that wait for the connections' thread to admit them,
// each address in its turn. The system's backlog hands them over in the order they came, so that a flood from a few
// addresses would keep a newcomer from another behind all of theirs; here it waits behind one of each address at most.
// A full line makes room the way the places do, from the address with the most waiting, so that the door can go on
// taking them and the backlog stays short. Every IPv6 address of a /64 counts as one, as for the places.
//
// Filled on the door's thread and emptied on the connections' thread, so it locks.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace vorak::server {

class WebWaitingLine {
public:
    struct Waiting {
        int descriptor = -1;
        boost::asio::ip::tcp::endpoint from;
    };

    struct Added {
        // So that whoever takes from the line must be told.
        bool wasEmpty = false;
        // When the line is full, one to turn away: the newest of the address with the most waiting, where it has at
        // least two more than the newcomer's own, or else the newcomer.
        std::optional<Waiting> left;
    };

    // At most `most` wait at once.
    explicit WebWaitingLine(int most);
    // Closes those still waiting.
    ~WebWaitingLine();
    WebWaitingLine(const WebWaitingLine&) = delete;
    WebWaitingLine& operator=(const WebWaitingLine&) = delete;

    Added Add(const Waiting& waiting);
    // The first of the address whose turn it is; nothing once the line is empty, and then the next `Add` says so.
    std::optional<Waiting> Next();

private:
    using Address = boost::asio::ip::address;

    // Moves `key` in `bySize_` from `before` waiting to `after`, on the node it has, so that it cannot fail.
    void Rank(const Address& key, std::size_t before, std::size_t after);

    const std::size_t most_;
    std::mutex mutex_;
    std::map<Address, std::deque<Waiting>> byAddress_;
    // The addresses by what they have waiting, the most last.
    std::set<std::pair<std::size_t, Address>> bySize_;
    // Each address that has one waiting, once, in the order of their turns; a list, so that a turn moves on without
    // memory of its own.
    std::list<Address> turns_;
    std::size_t count_ = 0;
    // Told of the first, and not yet found empty since.
    bool isTold_ = false;
};

}  // namespace vorak::server
