/*
 * Keeps a queue for each address group and serves the groups in rotation, so that a group with
 * many connections cannot hold up the rest. Between calls, a group with something waiting stands
 * once in the turns and once in the ranking by length, and an emptied one in neither. One mutex
 * guards it all.
 */
#include "server/web/WebWaitingLine.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "server/web/WebAddressGroup.h"

namespace vorak::server {

WebWaitingLine::WebWaitingLine(int most) : most_(static_cast<std::size_t>(std::max(most, 1))) {}

// Those still in line belong to it; those handed out are the caller's to close.
WebWaitingLine::~WebWaitingLine() {
    for (const auto& [address, waiting] : byAddress_) {
        for (const Waiting& connection : waiting) close(connection.descriptor);
    }
}

// Reuses the node instead of allocating, so Add can call it once nothing may fail any more.
// `before` must be the length now on file.
void WebWaitingLine::Rank(const Address& key, std::size_t before, std::size_t after) {
    auto node = bySize_.extract({before, key});
    if (after == 0) return;
    node.value() = {after, key};
    bySize_.insert(std::move(node));
}

WebWaitingLine::Added WebWaitingLine::Add(const Waiting& waiting) {
    const Address key = WebAddressGroup(waiting.from.address());
    const std::scoped_lock lock(mutex_);
    const auto known = byAddress_.find(key);
    const std::size_t own = known == byAddress_.end() ? 0 : known->second.size();
    Added added;
    std::optional<std::pair<std::size_t, Address>> givesWay;
    if (count_ >= most_) {
        // The one that gives way keeps one at least, and so its turn. A full line has been told of already.
        givesWay = *bySize_.rbegin();
        // If the newcomer's group has 3 and the longest 4, the newcomer leaves; against 5, the
        // longest drops to 4 and both are even. The newcomer's own group never gives way to it.
        if (givesWay->first < own + 2) {
            added.left = waiting;
            return added;
        }
    }
    // What may fail to find memory comes first, and is undone, so that a failure leaves the line as it was.
    const auto entry = byAddress_.try_emplace(key).first;
    std::deque<Waiting>& queue = entry->second;
    if (queue.empty()) {
        int done = 0;
        try {
            turns_.push_back(key);
            ++done;
            bySize_.emplace(1, key);
            ++done;
            queue.push_back(waiting);
        } catch (...) {
            if (done > 1) bySize_.erase({1, key});
            if (done > 0) turns_.pop_back();
            byAddress_.erase(entry);
            throw;
        }
    } else {
        queue.push_back(waiting);
        Rank(key, own, own + 1);
    }
    ++count_;
    if (givesWay) {
        auto& theirs = byAddress_.at(givesWay->second);
        // The latest of that group goes, so those ahead keep their places.
        added.left = theirs.back();
        theirs.pop_back();
        Rank(givesWay->second, givesWay->first, givesWay->first - 1);
        --count_;
    }
    // Stays false until Next has found the line empty, so the caller must keep calling Next until
    // it returns nothing.
    added.wasEmpty = !std::exchange(isTold_, true);
    return added;
}

std::optional<WebWaitingLine::Waiting> WebWaitingLine::Next() {
    const std::scoped_lock lock(mutex_);
    if (turns_.empty()) {
        isTold_ = false;
        return std::nullopt;
    }
    const auto own = byAddress_.find(turns_.front());
    std::deque<Waiting>& queue = own->second;
    Waiting next = queue.front();
    queue.pop_front();
    // Before the erase below, which would destroy the key.
    Rank(own->first, queue.size() + 1, queue.size());
    if (queue.empty()) {
        turns_.pop_front();
        byAddress_.erase(own);
    } else {
        turns_.splice(turns_.end(), turns_, turns_.begin());
    }
    --count_;
    return next;
}

}  // namespace vorak::server
