/*
 * Draws values one by one from a pool until it is empty.
 */
#include "nature/RandomNumber.h"

#include <cmath>

namespace tw::randomNumber {

std::vector<int> generateRandom(Random& random, int startIndex, int endIndex) {
    std::vector<int> pool;
    // The wider counter can pass the largest int, so an end there still stops the loop.
    for (long long value = startIndex; value <= endIndex; ++value)
        pool.push_back(static_cast<int>(value));

    std::vector<int> order;
    while (!pool.empty()) {
        const auto picked = pool.begin() + std::lround(random.next() * static_cast<double>(pool.size() - 1));
        order.push_back(*picked);
        pool.erase(picked);
    }
    return order;
}

} // namespace tw::randomNumber
