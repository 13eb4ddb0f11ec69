/// Room for whole files and sounds, which run to tens of megabytes.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace sonavo {

/// `count` zeros. Touching fresh memory a small page at a time would cost ten times as much as filling it, so the
/// system is asked for large pages; it may decline.
template <typename T>
std::vector<T> LargeVector(std::size_t count) {
    constexpr std::size_t largePage = 2 << 20;
    std::vector<T> vector;
    vector.reserve(count);
    void* start = vector.data();
    std::size_t size = count * sizeof(T);
    if (std::align(largePage, largePage, start, size)) madvise(start, size / largePage * largePage, MADV_HUGEPAGE);
    vector.resize(count);
    return vector;
}

}  // namespace sonavo
