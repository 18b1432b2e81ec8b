/*
 * Connects stage nodes to the script. listDisplayProperties() gives a script object accessors that
 * work directly on the node's members, and numbers written by the script pass through a conversion
 * that limits them first. The same conversions serve elements that take lengths, scales, colours
 * or text of their own.
 */
#include "privacy/elements/DisplayProperties.h"

#include "platform/CountedText.h"
#include "stage/Clip.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr double longestLength = 10'000;
constexpr double largestScale = 100;
constexpr std::size_t longestText = 8'000;

// Not-a-number is handled first because std::clamp would let it through. As a length, 25000
// becomes 10000.
double within(const ScriptValue& value, double low, double high) {
    const double number = value.toNumber();
    return std::isnan(number) ? 0 : std::clamp(number, low, high);
}

double toAlpha(const ScriptValue& value) {
    return within(value, 0, 1);
}

// A value that is not a number is taken as a frame label. A missing label is rethrown as a
// ScriptFault, so that it counts as the script's error.
void moveTimeline(Clip& clip, const ScriptValue& frame, bool play) {
    int number = frame.toInt();
    try {
        if (std::isnan(frame.toNumber()))
            number = clip.frameOf(frame.toText());
    } catch (const MissingPart& missing) {
        throw ScriptFault(missing.what());
    }
    if (play)
        clip.gotoAndPlay(number);
    else
        clip.gotoAndStop(number);
}

} // namespace

double toLength(const ScriptValue& value) {
    return within(value, -longestLength, longestLength);
}

double toScale(const ScriptValue& value) {
    return within(value, -largestScale, largestScale);
}

Colour toColour(const ScriptValue& value) {
    return Colour::rgb(static_cast<std::uint32_t>(value.toInt()));
}

// The cut counts bytes and may split a character, so the repair has to come after it.
std::string toShownText(const ScriptValue& value) {
    return value.isNull() ? "" : repairedUtf8(value.toText().substr(0, longestText));
}

void listDisplayProperties(ScriptObject& object, Node& node) {
    // The accessors refer to the node's own member and hold a copy of `convert`, so they stay
    // valid after this function returns.
    const auto number = [&object](const char* name, double& field, double (*convert)(const ScriptValue&)) {
        object.property(
            name, [&field] { return field; }, [&field, convert](const ScriptValue& value) { field = convert(value); });
    };
    number("x", node.x, toLength);
    number("y", node.y, toLength);
    number("rotation", node.rotation, toLength);
    number("scaleX", node.scaleX, toScale);
    number("scaleY", node.scaleY, toScale);
    number("alpha", node.alpha, toAlpha);
    object.field("visible", node.visible);
    object.property(
        "width", [&node] { return node.width(); },
        [&node](const ScriptValue& value) {
            node.setWidth(toLength(value));
            // Setting a width can leave a scale beyond the limit. It is limited again here, and
            // the node may then end up narrower than the script asked.
            node.scaleX = toScale(node.scaleX);
        });
    object.property(
        "height", [&node] { return node.height(); },
        [&node](const ScriptValue& value) {
            node.setHeight(toLength(value));
            node.scaleY = toScale(node.scaleY);
        });
    if (auto* clip = dynamic_cast<Clip*>(&node))
        object.timeline([clip](const ScriptValue& frame, bool play) { moveTimeline(*clip, frame, play); });
}

} // namespace tw
