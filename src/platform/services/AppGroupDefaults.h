#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tw {

/// Text values shared between the apps of one maker.
class AppGroupDefaults {
public:
    struct Setup {
        std::string code{};
        std::string group{};
        std::string sharing{};
    };

    virtual ~AppGroupDefaults() = default;

    /// A device without the service never reports itself initialised.
    virtual void setUp(const Setup& setup, std::function<void()> onInitialised) = 0;
    virtual std::optional<std::string> value(const std::string& key) const = 0;
    virtual bool setValue(const std::string& key, const std::string& value) = 0;
};

} // namespace tw
