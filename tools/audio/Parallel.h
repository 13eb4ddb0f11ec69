/// Spreads independent jobs over the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace sonavo::tools {

inline std::size_t CoreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

/// Calls `job` with each index below `count`, and passes on an exception that it throws.
void ForEachInParallel(std::size_t count, const auto& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(count, CoreCount())) workers.push_back(std::async(std::launch::async, work));
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace sonavo::tools
