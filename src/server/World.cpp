#include "server/World.h"

#include "server/rules/Lifecycle.h"

namespace vorak::server {

void World::Transact(const std::function<void(Store&)>& work) {
    const std::scoped_lock lock(mutex_);
    store_.Transact([&] { work(store_); });
}

std::optional<Visit> World::Open(int srl) {
    auto account = store_.LoadAccount(srl);
    if (!account) return std::nullopt;
    Visit visit{std::move(*account), store_, catalogue_, clock_()};
    CatchUp(visit);
    return visit;
}

}  // namespace vorak::server
