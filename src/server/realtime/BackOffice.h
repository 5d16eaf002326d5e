// Runs the match desk's transactions on a thread of its own, in order of arrival, and hands each result back to the
// real-time thread. So a room or a seeker never waits for the disk, nor for the web requests queued before it.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "platform/Log.h"
#include "server/MatchDesk.h"

namespace vorak::server {

namespace asio = boost::asio;

class BackOffice {
public:
    BackOffice(MatchDesk& desk, asio::any_io_executor home) : desk_(desk), home_(std::move(home)) {}
    // Finishes the errands already given, so that no result is half booked. Their answers go nowhere.
    ~BackOffice() { office_.join(); }
    BackOffice(const BackOffice&) = delete;
    BackOffice& operator=(const BackOffice&) = delete;

    // Runs `errand(desk)` here, then `done` with its result on the real-time thread; with nothing when it threw.
    template <class Errand, class Done>
    void Run(Errand errand, Done done) {
        asio::post(office_, [this, errand = std::move(errand), done = std::move(done)]() mutable {
            std::optional<std::invoke_result_t<Errand&, MatchDesk&>> result;
            Log::Guard("the match desk", [&] { result = errand(desk_); });
            asio::post(home_,
                       [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
        });
    }

private:
    MatchDesk& desk_;
    asio::any_io_executor home_;
    asio::thread_pool office_{1};
};

}  // namespace vorak::server
