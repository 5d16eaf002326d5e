// Holds back every transaction of a store from its construction to its destruction, as a slow disk or a long queue
// would.
//
//     const StalledStore stalled(server.DataFolder());  // a server in another process waits a few seconds at most
//     const StalledStore stalled([&](const auto& inside) { world.Transact([&](server::Store&) { inside(); }); });
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <optional>

#include "server/store/Store.h"

namespace vorak {

class StalledStore {
public:
    using Transact = std::function<void(const std::function<void()>& inside)>;

    // Holds the database of that data folder, as long as the database lets others wait.
    explicit StalledStore(const std::filesystem::path& dataFolder);
    // `transact` runs `inside` within the transaction that it holds.
    explicit StalledStore(Transact transact);
    ~StalledStore();
    StalledStore(const StalledStore&) = delete;
    StalledStore& operator=(const StalledStore&) = delete;

private:
    void Hold();

    std::optional<server::Store> store_;
    Transact transact_;
    std::promise<void> release_;
    std::future<void> holder_;
};

}  // namespace vorak
