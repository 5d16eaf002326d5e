#include "server/web/WebWaitingLine.h"

#include <unistd.h>

#include <algorithm>

#include "server/web/WebAddressGroup.h"

namespace vorak::server {

WebWaitingLine::WebWaitingLine(int most) : most_(static_cast<std::size_t>(std::max(most, 1))) {}

WebWaitingLine::~WebWaitingLine() {
    for (const auto& [address, waiting] : byAddress_) {
        for (const Waiting& connection : waiting) close(connection.descriptor);
    }
}

template <class Change>
void WebWaitingLine::Resize(const Address& key, std::deque<Waiting>& own, Change&& change) {
    if (!own.empty()) bySize_.erase({own.size(), key});
    std::forward<Change>(change)();
    if (!own.empty()) bySize_.emplace(own.size(), key);
}

WebWaitingLine::Added WebWaitingLine::Add(const Waiting& waiting) {
    const Address key = WebAddressGroup(waiting.from.address());
    const std::scoped_lock lock(mutex_);
    Added added{.wasEmpty = !std::exchange(isTold_, true)};
    const auto known = byAddress_.find(key);
    const std::size_t own = known == byAddress_.end() ? 0 : known->second.size();
    if (count_ >= most_) {
        // The one that gives way keeps one at least, and so its turn.
        const auto [most, longest] = *bySize_.rbegin();
        if (most < own + 2) {
            added.left = waiting;
            return added;
        }
        auto& theirs = byAddress_.at(longest);
        added.left = theirs.back();
        Resize(longest, theirs, [&] { theirs.pop_back(); });
        --count_;
    }
    auto& queue = known == byAddress_.end() ? byAddress_[key] : known->second;
    if (queue.empty()) turns_.push_back(key);
    Resize(key, queue, [&] { queue.push_back(waiting); });
    ++count_;
    return added;
}

std::optional<WebWaitingLine::Waiting> WebWaitingLine::Next() {
    const std::scoped_lock lock(mutex_);
    if (turns_.empty()) {
        isTold_ = false;
        return std::nullopt;
    }
    const auto own = byAddress_.find(turns_.front());
    turns_.pop_front();
    Waiting next = own->second.front();
    Resize(own->first, own->second, [&] { own->second.pop_front(); });
    if (own->second.empty()) {
        byAddress_.erase(own);
    } else {
        turns_.push_back(own->first);
    }
    --count_;
    return next;
}

}  // namespace vorak::server
