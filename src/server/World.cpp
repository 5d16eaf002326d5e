/*
 * Runs the transactions of all threads on a single one. Transact queues a pointer to a record on
 * its own stack and sleeps until RunTransactions has committed the work and stored its outcome
 * there. The mutex guards the queue and the handing over of outcomes, not the store, which the
 * runner uses unlocked.
 */
#include "server/World.h"

#include <stdexcept>

#include "server/rules/Lifecycle.h"

namespace vorak::server {

void World::Transact(const std::function<void(Store&)>& work) {
    Transaction transaction{work};
    {
        std::unique_lock lock(mutex_);
        waiting_.push_back(&transaction);
        arrived_.notify_one();
        transaction.done.wait(lock, [&transaction] { return transaction.isDone; });
    }
    if (transaction.failure) std::rethrow_exception(std::move(transaction.failure));
}

void World::RunTransactions(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    const auto finish = [](Transaction& transaction, std::exception_ptr failure) {
        transaction.failure = std::move(failure);
        transaction.isDone = true;
        // Under the lock: once it is released, the transaction may be gone.
        transaction.done.notify_one();
    };
    // After a stop request the wait still returns true while something is queued, so that work is
    // run before the thread ends.
    while (arrived_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        // Those that waited commit together, and each learns its outcome only once they are durable.
        const auto transactions = std::exchange(waiting_, {});
        // New work can queue up during the commit and forms the next batch.
        lock.unlock();
        std::vector<std::function<void()>> works;
        works.reserve(transactions.size());
        for (Transaction* transaction : transactions)
            works.emplace_back([transaction, this] { transaction->work(store_); });
        auto failures = store_.TransactEach(works);
        lock.lock();
        // The failures are in the order of the works, with null for one that succeeded.
        for (std::size_t index = 0; index < transactions.size(); ++index) {
            finish(*transactions[index], std::move(failures[index]));
        }
    }
    for (Transaction* transaction : waiting_) {
        finish(*transaction, std::make_exception_ptr(std::runtime_error("the server is stopping")));
    }
}

std::optional<Visit> World::Open(int srl) {
    auto account = store_.LoadAccount(srl);
    if (!account) return std::nullopt;
    // The clock is read once, so the whole visit sees one moment.
    Visit visit{std::move(*account), store_, catalogue_, clock_()};
    visit.firstPass = firstPass_;
    CatchUp(visit);
    return visit;
}

}  // namespace vorak::server
