#pragma once

#include "root/StepContext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class Clip;

using StepFactory = std::function<std::shared_ptr<Clip>(const StepContext&)>;

/// Finds a step by its class name: "cake.level8" or, for recipe 1, plain "level8".
class StepRegistry {
public:
    /// Throws if the name is taken.
    void add(const std::string& className, StepFactory factory);

    /// Registers a step that is constructed from the context and copies of `arguments`, such as its table row.
    template <class StepClass, class... Arguments>
    void add(const std::string& className, Arguments... arguments) {
        add(className, StepFactory([arguments...](const StepContext& context) {
                return std::make_shared<StepClass>(context, arguments...);
            }));
    }

    bool contains(const std::string& className) const { return factories_.contains(className); }
    std::vector<std::string> classNames() const;
    /// Throws if no step has that name.
    std::shared_ptr<Clip> create(const std::string& className, const StepContext& context) const;

private:
    std::map<std::string, StepFactory> factories_;
};

} // namespace tw
