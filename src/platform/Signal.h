// A typed, synchronous announcement. A lower floor emits it; whoever cares holds a Connection for as long as it lives.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vorak {

// Keeps one listener attached to a Signal. Either side may die first.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    void Disconnect() { listener_.reset(); }

private:
    std::shared_ptr<void> listener_;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Connection Connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(owned);
        return Connection(std::move(owned));
    }

    // Calls the listeners in the order they connected. They may connect and disconnect meanwhile.
    void Emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners_, [](const auto& entry) { return !entry.expired(); });
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace vorak
