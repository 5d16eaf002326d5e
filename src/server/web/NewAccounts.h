// How many accounts each network may still make, so that one client cannot fill the disk with them: a bucket for
// each address that holds at most `atOnce` and gains one every `every`. Signing in to an account that exists takes
// nothing from it.
//
// Only buckets that are not full again are kept, since a full one is the same as none: what this holds stays within
// the accounts made lately, each of which cost the store far more.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>

namespace vorak::server {

struct NewAccountLimits {
    // Far more than the players behind one carrier's address make, where a school or a family signs up together.
    int atOnce = 30;
    // None at all when `atOnce` is 0, and no limit when this is 0.
    std::chrono::milliseconds every{std::chrono::seconds(10)};
};

class NewAccounts {
public:
    using Clock = std::chrono::steady_clock;

    explicit NewAccounts(const NewAccountLimits& limits, std::function<Clock::time_point()> now = Clock::now)
        : limits_(limits), now_(std::move(now)) {}

    // Takes one from the bucket of that address's network; false when it is empty. Safe on any thread.
    bool Take(const boost::asio::ip::address& address);
    // The buckets that are kept.
    std::size_t Kept() const;

private:
    static constexpr std::size_t kFirstSweep = 1024;

    void DropFull(Clock::time_point now);

    const NewAccountLimits limits_;
    const std::function<Clock::time_point()> now_;
    mutable std::mutex mutex_;
    // Each bucket as the moment at which it is full again, which is all that it needs: until then it lacks one for
    // each `every` that remains.
    std::map<boost::asio::ip::address, Clock::time_point> fullAt_;
    // The full ones go when there are this many, which then doubles what is left, so that each take costs little.
    std::size_t sweepAt_ = kFirstSweep;
};

}  // namespace vorak::server
