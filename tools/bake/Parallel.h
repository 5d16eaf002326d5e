// Spreads independent jobs over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace vorak::bake {

// Calls job(0) to job(count - 1). An exception from one of them reaches the caller.
template <class Job>
void ParallelFor(std::size_t count, const Job& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::future<void>> workers;
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    for (std::size_t i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& worker : workers) worker.get();
}

}  // namespace vorak::bake
