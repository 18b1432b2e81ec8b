/*
 * Creates popup elements from the prefix of their name. A table pairs each prefix with a function
 * that builds one class, and createElement() searches it. A new element class needs a row there
 * and a larger array size.
 */
#include "privacy/elements/Elements.h"

#include "privacy/elements/VtlAgeButtons.h"
#include "privacy/elements/VtlButton.h"
#include "privacy/elements/VtlParentsTask.h"
#include "privacy/elements/VtlScroll.h"

#include <algorithm>

namespace tw {
namespace {

// Gives each class a function of the same signature, so that the table can hold plain function
// pointers.
template <class Element>
std::shared_ptr<VtlEf> make(Stage& stage, ElementHost& host) {
    return std::make_shared<Element>(stage, host);
}

struct ElementClass {
    std::string_view prefix;
    std::shared_ptr<VtlEf> (*create)(Stage&, ElementHost&);
};

constexpr std::array<ElementClass, 9> elementClasses{{
    {"ctrl", make<VtlEf>},
    {"pic", make<VtlPicture>},
    {"vec", make<VtlVector>},
    {"txt", make<VtlText>},
    {"btn", make<VtlButton>},
    {"scroll", make<VtlScroll>},
    {"prtask", make<VtlParentsTask>},
    {"agebtns9", make<VtlAge9Btn>},
    {"agebtns20", make<VtlAge20Btn>},
}};

} // namespace

std::shared_ptr<VtlEf> createElement(std::string_view prefix, Stage& stage, ElementHost& host) {
    // The whole prefix must match: "agebtns" finds nothing, "agebtns9" does.
    const auto found = std::ranges::find(elementClasses, prefix, &ElementClass::prefix);
    return found == elementClasses.end() ? nullptr : found->create(stage, host);
}

} // namespace tw
