// What the web server counts as one client's address, for its share of the places and of the new accounts.
#pragma once

#include <boost/asio/ip/address.hpp>

namespace vorak::server {

// An IPv4 address alone, and an IPv6 one by its /64, which is what a single line or phone is given. An IPv4 address
// that a dual-stack socket shows as IPv6 is its IPv4 address.
boost::asio::ip::address WebAddressGroup(const boost::asio::ip::address& address);

}  // namespace vorak::server
