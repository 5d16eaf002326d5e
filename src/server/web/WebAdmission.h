// Who may connect: at most so many connections, and so many from one address, where every IPv6 address of a /64 counts
// as one, since one subscriber is given a whole /64. When every place is taken, the address that holds the most gives
// one up to a newcomer, and only if it holds more than the newcomer's own, so that a few addresses cannot take every
// place however they behave; an address at its own limit gives up one of its own.
//
// Within an address, the connection that costs least to lose goes first: the one idle longest, then the one whose
// request has been arriving longest, then the one whose answer has stood still longest. A request that a worker is
// answering is never cut. Each address keeps its connections in order for each of those stages, and the addresses are
// kept in order of what they hold, so that making room costs the same however many connections there are: under
// attack it happens thousands of times a second on the connections' one thread.
#pragma once

#include <array>
#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <map>
#include <set>
#include <utility>

#include "server/web/WebAddressGroup.h"

namespace vorak::server {

// Where a connection stands, for the choice of which makes room.
struct WebStanding {
    enum class Stage {
        // Waits for its next request, or ends after its last answer, once it has taken its answer.
        Idle,
        Receiving,
        // Its answer is on its way, if only in the system's buffer.
        Sending,
        // A worker has its request, or it is closed: never cut.
        Answering,
    };

    Stage stage = Stage::Answering;
    // From when it idles, when its request's first byte came, or when the client last acknowledged some of its
    // answer: the earliest goes first. It only ever moves on while the stage lasts.
    std::chrono::steady_clock::time_point since;
};

// `Connection` tells where it stands with `WebStanding Standing() const`, leaves by `Close()`, and keeps its place in
// a public `admissionPlace`; it calls `Moves` each time its stage changes, and `Leave` once when it closes. An admitted
// connection that never came to be leaves by a place of its own.
template <class Connection>
class BasicWebAdmission {
    using Address = boost::asio::ip::address;
    using Entry = std::pair<std::chrono::steady_clock::time_point, Connection*>;
    struct Group;

public:
    // Kept by each connection, so that it is found without a search.
    class Place {
        friend BasicWebAdmission;

        Group* group_ = nullptr;
        // Of the stages that may be cut; none while it is not filed.
        int stage_ = -1;
        typename std::set<Entry>::iterator entry_;
    };

    BasicWebAdmission(int most, int mostPerAddress) : most_(most), mostPerAddress_(mostPerAddress) {}

    // Counts a new connection from `address` in, closing another to make room if need be; false when it may not come
    // in.
    bool Admit(const Address& address) {
        const Address key = WebAddressGroup(address);
        const auto known = groups_.find(key);
        const int own = known == groups_.end() ? 0 : known->second.count;
        if (own >= mostPerAddress_) {
            if (known == groups_.end() || !Cut(known->second)) return false;
        } else if (count_ >= most_ && !MakeRoom(own)) {
            return false;
        }
        // Making room may have taken the group's last connection, and the group with it.
        Group& group = groups_.try_emplace(key).first->second;
        group.key = key;
        Resize(group, +1);
        ++count_;
        return true;
    }

    // Files an admitted connection from `address` where it stands now.
    void Moves(Connection& connection, const Address& address) {
        Place& place = connection.admissionPlace;
        if (!place.group_) place.group_ = Find(address);
        if (place.group_) File(connection, connection.Standing());
    }

    // Counts an admitted connection from `address` out, by its place.
    void Leave(Place& place, const Address& address) {
        if (!place.group_) place.group_ = Find(address);
        if (!place.group_) return;
        Unfile(place);
        --count_;
        Resize(*std::exchange(place.group_, nullptr), -1);
    }

private:
    static constexpr std::size_t kStagesCut = 3;

    struct Group {
        Address key;
        int count = 0;
        // Of each stage that may be cut, the earliest first.
        std::array<std::set<Entry>, kStagesCut> stages;
    };

    Group* Find(const Address& address) {
        const auto known = groups_.find(WebAddressGroup(address));
        return known == groups_.end() ? nullptr : &known->second;
    }

    // From the group that holds the most, if it holds more than `own`; from the next if none of its connections may
    // be cut.
    bool MakeRoom(int own) {
        for (auto group = bySize_.rbegin(); group != bySize_.rend() && group->first > own; ++group) {
            if (Cut(*group->second)) return true;
        }
        return false;
    }

    // Closes the one of the group that goes first, if any may go.
    bool Cut(Group& group) {
        for (std::size_t stage = 0; stage < kStagesCut; ++stage) {
            auto& entries = group.stages[stage];
            while (!entries.empty()) {
                const auto [since, connection] = *entries.begin();
                // Where it was filed may be behind the times: its idle time begins once it has taken its answer,
                // and an answer's acknowledgements come without telling.
                const WebStanding standing = connection->Standing();
                if (static_cast<std::size_t>(standing.stage) != stage || standing.since != since) {
                    File(*connection, standing);
                    continue;
                }
                // Closing it counts it out.
                connection->Close();
                return true;
            }
        }
        return false;
    }

    void File(Connection& connection, const WebStanding& standing) {
        Place& place = connection.admissionPlace;
        Unfile(place);
        const auto stage = static_cast<std::size_t>(standing.stage);
        if (stage >= kStagesCut) return;
        place.entry_ = place.group_->stages[stage].emplace(standing.since, &connection).first;
        place.stage_ = static_cast<int>(stage);
    }

    static void Unfile(Place& place) {
        if (place.stage_ < 0) return;
        place.group_->stages[static_cast<std::size_t>(place.stage_)].erase(place.entry_);
        place.stage_ = -1;
    }

    void Resize(Group& group, int change) {
        if (group.count > 0) bySize_.erase({group.count, &group});
        group.count += change;
        if (group.count > 0) {
            bySize_.emplace(group.count, &group);
        } else {
            groups_.erase(group.key);
        }
    }

    const int most_;
    const int mostPerAddress_;
    int count_ = 0;
    std::map<Address, Group> groups_;
    // The groups by what they hold, the most last.
    std::set<std::pair<int, Group*>> bySize_;
};

class WebConnection;
using WebAdmission = BasicWebAdmission<WebConnection>;

}  // namespace vorak::server
