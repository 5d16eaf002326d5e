/*
 * A background thread enters the transaction and blocks inside it; construction returns once it is
 * in, and destruction lets it go.
 */
#include "support/server/StalledStore.h"

namespace vorak {

StalledStore::StalledStore(const std::filesystem::path& dataFolder)
    : store_(std::in_place, dataFolder),
      transact_([this](const std::function<void()>& inside) { store_->Transact(inside); }) {
    Hold();
}

StalledStore::StalledStore(Transact transact) : transact_(std::move(transact)) {
    Hold();
}

StalledStore::~StalledStore() {
    // holder_ is destroyed first and waits for the thread, so the transaction ends before store_
    // goes.
    release_.set_value();
}

void StalledStore::Hold() {
    std::promise<void> held;
    holder_ = std::async(std::launch::async, [&] {
        transact_([&] {
            held.set_value();
            release_.get_future().wait();
        });
    });
    held.get_future().wait();
}

}  // namespace vorak
