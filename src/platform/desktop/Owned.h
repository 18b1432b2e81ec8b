#pragma once

#include <memory>

namespace tw {

template <auto release>
struct ReleaseWith {
    template <class Object>
    void operator()(Object* object) const {
        release(object);
    }
};

/// Owns an object of a C library, and gives it back through that library's function.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, ReleaseWith<release>>;

} // namespace tw
