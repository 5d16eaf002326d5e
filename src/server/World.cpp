#include "server/World.h"

#include "server/rules/Lifecycle.h"

namespace vorak::server {

void World::Transact(const std::function<void(Store&)>& work) {
    std::packaged_task<void()> transaction([&] { store_.Transact([&] { work(store_); }); });
    std::future<void> done = transaction.get_future();
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transaction));
    }
    arrived_.notify_one();
    done.get();
}

void World::RunTransactions(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (arrived_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        auto transactions = std::exchange(waiting_, {});
        lock.unlock();
        for (auto& transaction : transactions) transaction();
        lock.lock();
    }
}

std::optional<Visit> World::Open(int srl) {
    auto account = store_.LoadAccount(srl);
    if (!account) return std::nullopt;
    Visit visit{std::move(*account), store_, catalogue_, clock_()};
    CatchUp(visit);
    return visit;
}

}  // namespace vorak::server
