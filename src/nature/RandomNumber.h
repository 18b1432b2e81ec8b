#pragma once

#include "stage/Random.h"

#include <type_traits>
#include <vector>

/// Puts things into a random order. The shuffle leans towards the middle: of the values that are left, the first and
/// the last are half as likely to come next as any other.
namespace tw::randomNumber {

/// Each integer from `startIndex` to `endIndex` once; none when the end lies below the start.
std::vector<int> generateRandom(Random& random, int startIndex, int endIndex);

/// Whether a value is an empty text, 0 or false. A null pointer is not blank.
template <class T>
bool isBlank(const T& value) {
    if constexpr (std::is_arithmetic_v<T>)
        return value == T{};
    else if constexpr (requires { value.empty(); })
        return value.empty();
    else
        return false;
}

/// The elements in a new order, leaving out a blank first one.
template <class T>
std::vector<T> randomize(Random& random, const std::vector<T>& elements) {
    const int first = !elements.empty() && isBlank<T>(elements.front()) ? 1 : 0;
    std::vector<T> shuffled;
    for (const int index : generateRandom(random, first, static_cast<int>(elements.size()) - 1))
        shuffled.push_back(elements[index]);
    return shuffled;
}

} // namespace tw::randomNumber
