/*
 * Finds the direct children of a clip whose names are a prefix followed by a whole number, and
 * switches them on or off as buttons. Arming and disarming repeat the same search and share one
 * listener name, so disarming needs the same owner, parent and prefix that armed them.
 */
#include "steps/finale/NumberedButtons.h"

#include <charconv>

namespace tw {

std::map<int, Node*> numberedChildren(const Clip& parent, std::string_view prefix) {
    std::map<int, Node*> numbered;
    for (const auto& child : parent.children()) {
        if (!child->name.starts_with(prefix))
            continue;
        const char* end = child->name.data() + child->name.size();
        int number = 0;
        const auto [rest, error] = std::from_chars(child->name.data() + prefix.size(), end, number);
        // The whole rest of the name must be a number: with the prefix "c", "c12" gives 12, while
        // "c" and "c1x" are passed over.
        if (error == std::errc{} && rest == end)
            numbered[number] = child.get();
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
