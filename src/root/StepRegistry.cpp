#include "root/StepRegistry.h"

#include <stdexcept>

namespace tw {

void StepRegistry::add(const std::string& className, StepFactory factory) {
    if (!factories_.emplace(className, std::move(factory)).second)
        throw std::logic_error("the step '" + className + "' is registered twice");
}

std::vector<std::string> StepRegistry::classNames() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& entry : factories_)
        names.push_back(entry.first);
    return names;
}

std::shared_ptr<Clip> StepRegistry::create(const std::string& className, const StepContext& context) const {
    const auto found = factories_.find(className);
    if (found == factories_.end())
        throw std::out_of_range("there is no step '" + className + "'");
    return found->second(context);
}

} // namespace tw
