// The state that the web, matching and relay servers share, and the only way to it: one transaction at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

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
        : catalogue_(std::move(catalogue)), clock_(std::move(clock)), store_(dataFolder) {}

    // Runs `work` alone and commits it. When it throws, nothing has changed.
    void Transact(const std::function<void(Store&)>& work);
    // Within a transaction: the account, brought up to the present. Changes last only if it is saved.
    std::optional<Visit> Open(int srl);

    const Catalogue& GetCatalogue() const { return catalogue_; }
    Calendar Today() const { return {catalogue_.schedule, clock_()}; }

private:
    const Catalogue catalogue_;
    const Clock clock_;
    std::mutex mutex_;
    Store store_;
};

}  // namespace vorak::server
