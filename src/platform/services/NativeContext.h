#pragma once

#include <functional>
#include <string>

namespace tw {

/// The line to the native side of an extension. Destroying it disposes of that side.
class NativeContext {
public:
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~NativeContext() = default;

    /// Answers the result as text ("true" or "false" for a Boolean); throws when the call fails.
    virtual std::string call(const std::string& function, const std::string& argument) = 0;
    virtual void onStatus(StatusListener listener) = 0;
};

} // namespace tw
