#pragma once

#include "stage/Clip.h"

namespace tw {

/// The number in the name of a node that is named by the prefix and a number, such as `item3`.
std::optional<int> numberOf(const Node& node, std::string_view prefix);

/// The children named by the prefix and a number, such as `c1` to `c6`, that the parent has on its present frame.
std::map<int, Node*> numberedChildren(const Clip& parent, std::string_view prefix);

/// Lets every press on one of those children run `answer` with its number. Arming them again changes nothing.
void armNumbered(Actor& owner, Clip& parent, std::string_view prefix, const std::function<void(int)>& answer);
void disarmNumbered(Actor& owner, Clip& parent, std::string_view prefix);

} // namespace tw
