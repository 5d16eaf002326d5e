// The state that the web, matching and relay servers share, and the only way to it: one transaction at a time.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "server/Catalogue.h"
#include "server/rules/Visit.h"
#include "server/store/Store.h"

namespace vorak::server {

class World {
public:
    // Gives the seconds since 1970. It is called on any thread.
    using Clock = std::function<int()>;

    // The game tables must be loaded.
    World(const std::filesystem::path& dataFolder, Catalogue catalogue, Clock clock)
        : catalogue_(std::move(catalogue)),
          clock_(std::move(clock)),
          store_(dataFolder),
          firstPass_(Calendar(catalogue_.schedule, store_.Founded(clock_())).Pass().number) {}

    // Waits until `work` has run, alone, and is committed. When it throws, so does this, and nothing has changed.
    // `work` must not start another transaction.
    void Transact(const std::function<void(Store&)>& work);
    // Within a transaction: the account, brought up to the present. Changes last only if it is saved.
    std::optional<Visit> Open(int srl);

    const Catalogue& GetCatalogue() const { return catalogue_; }
    Calendar Today() const { return {catalogue_.schedule, clock_()}; }

private:
    // Lives on the stack of the thread that waits for it.
    struct Transaction {
        const std::function<void(Store&)>& work;
        // Both are handed over under the lock, so that afterwards the waiting thread alone touches the failure.
        bool isDone = false;
        std::exception_ptr failure;
        std::condition_variable done;
    };

    void RunTransactions(const std::stop_token& stop);

    const Catalogue catalogue_;
    const Clock clock_;
    Store store_;
    // The pass that ran when the data folder was made: its players meet it as the first season.
    const int firstPass_;

    // One thread runs them all in order of arrival, and commits those that arrived together at once. Passing a lock
    // among many was slower and starved some.
    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<Transaction*> waiting_;
    std::jthread runner_{[this](const std::stop_token& stop) { RunTransactions(stop); }};
};

}  // namespace vorak::server
