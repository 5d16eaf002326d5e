/*
 * Keeps a locked queue of calls from any thread and runs them in Pump, each guarded so that a
 * std::exception from one does not stop the rest.
 */
#include "platform/MainThread.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/Log.h"

namespace vorak {
namespace {

std::mutex queueLock;
std::vector<std::function<void()>> queue;
std::atomic<int> awaited = 0;

}  // namespace

void MainThread::Post(std::function<void()> call) {
    const std::lock_guard lock(queueLock);
    queue.push_back(std::move(call));
}

void MainThread::Pump() {
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(queueLock);
        // Takes the whole batch so that calls run unlocked; one posted by a running call waits for
        // the next pump.
        calls.swap(queue);
    }
    for (const auto& call : calls) Log::Guard("a posted call", call);
    Log::Guard("a platform service", [] { pumped.Emit(); });
}

MainThread::Awaiting::Awaiting() {
    ++awaited;
}

MainThread::Awaiting::~Awaiting() {
    --awaited;
}

bool MainThread::IsAwaiting() {
    return awaited > 0;
}

}  // namespace vorak
