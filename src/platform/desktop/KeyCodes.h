#pragma once

#include <cstdint>

namespace tw {

/// The stage's code for one of SDL's keys; 0 for a key that has none. Escape is the back key.
int keyCodeOf(std::int32_t sdlKey);

} // namespace tw
