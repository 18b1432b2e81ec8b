/*
 * Finds children by the number that ends their names, and arms or disarms them together for
 * presses. Both look the children up anew, so they reach those that the parent has at that moment.
 */
#include "steps/Numbered.h"

#include <charconv>

namespace tw {

std::optional<int> numberOf(const Node& node, std::string_view prefix) {
    if (!node.name.starts_with(prefix))
        return {};
    int number = 0;
    const char* end = node.name.data() + node.name.size();
    const auto [rest, error] = std::from_chars(node.name.data() + prefix.size(), end, number);
    // Digits must fill the rest of the name: with the prefix `item`, `item3` gives 3, but `item3b`
    // and `item` give nothing.
    return error == std::errc{} && rest == end ? std::optional(number) : std::nullopt;
}

std::map<int, Node*> numberedChildren(const Clip& parent, std::string_view prefix) {
    std::map<int, Node*> numbered;
    for (const auto& child : parent.children()) {
        if (const auto number = numberOf(*child, prefix))
            numbered[*number] = child.get();
    }
    return numbered;
}

void armNumbered(Actor& owner, Clip& parent, std::string_view prefix, const std::function<void(int)>& answer) {
    for (const auto& [number, button] : numberedChildren(parent, prefix)) {
        button->buttonMode = true;
        button->on(events::Down, &owner, "numbered", [answer, pressed = number] { answer(pressed); });
    }
}

void disarmNumbered(Actor& owner, Clip& parent, std::string_view prefix) {
    for (const auto& [number, button] : numberedChildren(parent, prefix)) {
        button->buttonMode = false;
        button->off(events::Down, &owner, "numbered");
    }
}

} // namespace tw
