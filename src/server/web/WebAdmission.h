// Who may connect: at most so many connections, and so many from one address. When all are taken, the connection that
// has waited longest for its next request makes room, since it costs the least to lose.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <list>
#include <map>

namespace vorak::server {

class WebConnection;

class WebAdmission {
public:
    WebAdmission(int most, int mostPerAddress) : most_(most), mostPerAddress_(mostPerAddress) {}

    // Counts a new connection from `address` in, closing an idle one to make room if need be; false when it may not
    // stay.
    bool Admit(const boost::asio::ip::address& address);
    void Leave(const boost::asio::ip::address& address);

    // A connection waits for its next request, or no longer does. It stays listed until it leaves that wait.
    void Idles(WebConnection& connection);
    void Works(WebConnection& connection);

private:
    const int most_;
    const int mostPerAddress_;
    int count_ = 0;
    std::map<boost::asio::ip::address, int> perAddress_;
    // The longest idle first. Each connection holds its own place, so that leaving costs nothing.
    std::list<WebConnection*> idle_;
};

}  // namespace vorak::server
