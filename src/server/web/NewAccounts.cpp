/*
 * Grants or refuses each new account by comparing one stored time per address group with the
 * clock, under one mutex.
 */
#include "server/web/NewAccounts.h"

#include <algorithm>

#include "server/web/WebAddressGroup.h"

namespace vorak::server {
namespace {

namespace ip = boost::asio::ip;

}  // namespace

bool NewAccounts::Take(const ip::address& address) {
    if (limits_.atOnce <= 0) return false;
    if (limits_.every <= Clock::duration::zero()) return true;
    const Clock::time_point now = now_();
    const std::scoped_lock lock(mutex_);
    const auto [bucket, isNew] = fullAt_.try_emplace(WebAddressGroup(address), now);
    Clock::time_point& fullAt = bucket->second;
    fullAt = std::max(fullAt, now);
    // With 30 at once and one every 10 s, 30 takes in a row put the time 300 s ahead; the next is
    // refused until it is at most 290 s ahead.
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
    // If 3000 stay, the next sweep waits for 6000.
    sweepAt_ = std::max(kFirstSweep, 2 * fullAt_.size());
}

}  // namespace vorak::server
