/*
 * Counts connections in total and per address, and keeps the idle ones in a list, longest idle
 * first, whose front is closed for a newcomer when all places are taken.
 */
#include "server/web/WebAdmission.h"

#include "server/web/WebConnection.h"

namespace vorak::server {

bool WebAdmission::Admit(const boost::asio::ip::address& address) {
    const auto known = perAddress_.find(address);
    // Checked before making room, so that a refused address costs no idle connection its place.
    if (known != perAddress_.end() && known->second >= mostPerAddress_) return false;
    if (count_ >= most_) {
        if (idle_.empty()) return false;
        // Closing it takes it off the list and counts it out.
        idle_.front()->Close();
    }
    ++count_;
    ++perAddress_[address];
    return true;
}

void WebAdmission::Leave(const boost::asio::ip::address& address) {
    --count_;
    const auto entry = perAddress_.find(address);
    if (entry != perAddress_.end() && --entry->second <= 0) perAddress_.erase(entry);
}

void WebAdmission::Idles(WebConnection& connection) {
    // A repeated call keeps the earlier place, so the list stays ordered by when idling began.
    if (!connection.idlePlace) connection.idlePlace = idle_.insert(idle_.end(), &connection);
}

void WebAdmission::Works(WebConnection& connection) {
    if (!connection.idlePlace) return;
    idle_.erase(*connection.idlePlace);
    connection.idlePlace.reset();
}

}  // namespace vorak::server
