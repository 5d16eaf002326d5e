#include "server/web/NewAccounts.h"

#include <algorithm>

namespace vorak::server {
namespace {

namespace ip = boost::asio::ip;

constexpr std::size_t kNetworkBytes = 8;

}  // namespace

ip::address NetworkOf(const ip::address& address) {
    if (address.is_v4()) return address;
    const ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6);
    ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + kNetworkBytes, bytes.end(), 0);
    return ip::address_v6(bytes);
}

bool NewAccounts::Take(const ip::address& address) {
    if (limits_.atOnce <= 0) return false;
    if (limits_.every <= Clock::duration::zero()) return true;
    const Clock::time_point now = now_();
    const std::scoped_lock lock(mutex_);
    const auto [bucket, isNew] = fullAt_.try_emplace(NetworkOf(address), now);
    Clock::time_point& fullAt = bucket->second;
    fullAt = std::max(fullAt, now);
    if (fullAt - now > limits_.every * (limits_.atOnce - 1)) return false;
    fullAt += limits_.every;
    if (isNew && fullAt_.size() >= sweepAt_) DropFull(now);
    return true;
}

std::size_t NewAccounts::Kept() const {
    const std::scoped_lock lock(mutex_);
    return fullAt_.size();
}

void NewAccounts::DropFull(Clock::time_point now) {
    std::erase_if(fullAt_, [now](const auto& bucket) { return bucket.second <= now; });
    sweepAt_ = std::max(kFirstSweep, 2 * fullAt_.size());
}

}  // namespace vorak::server
