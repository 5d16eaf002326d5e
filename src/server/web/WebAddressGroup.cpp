/*
 * Reduces an address to the key under which clients are counted together.
 */
#include "server/web/WebAddressGroup.h"

#include <algorithm>

namespace vorak::server {

boost::asio::ip::address WebAddressGroup(const boost::asio::ip::address& address) {
    namespace ip = boost::asio::ip;
    if (address.is_v4()) return address;
    const ip::address_v6 v6 = address.to_v6();
    // Must come before the cut: the first 8 bytes of a mapped address are all zero, so every such
    // client would share one group.
    if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6);
    ip::address_v6::bytes_type prefix = v6.to_bytes();
    std::fill(prefix.begin() + prefix.size() / 2, prefix.end(), 0);
    return ip::address_v6(prefix);
}

}  // namespace vorak::server
