#pragma once

#include "privacy/script/ScriptObject.h"
#include "stage/Colour.h"

namespace tw {

class Node;

/// Lists a node's position, scale, size, rotation, alpha and visibility, and a clip's timeline.
/// The node must live as long as the object.
void listDisplayProperties(ScriptObject& object, Node& node);

/// A script's number as a position or size that can be drawn: 0 for not-a-number, and never far beyond the stage.
double toLength(const ScriptValue& value);
/// The same for a scale.
double toScale(const ScriptValue& value);
/// A script's number as 0xRRGGBB; black for whatever is not a number.
Colour toColour(const ScriptValue& value);
/// A script's value as text that can be laid out: well-formed, and no longer than would fill a screen.
std::string toShownText(const ScriptValue& value);

} // namespace tw
