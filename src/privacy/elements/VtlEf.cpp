/*
 * Gives popup elements their script vocabulary and their reaction to presses. The constructor
 * lists the display properties, the flag and the command lists, and starts listening for presses.
 * A press sets the flag and hands `onPress` to the host to run. Elements with artwork extend the
 * vocabulary through addArtwork().
 */
#include "privacy/elements/VtlEf.h"

#include "artwork/Artwork.h"
#include "privacy/elements/DisplayProperties.h"
#include "stage/TextField.h"

namespace tw {
namespace {

constexpr std::size_t workPerArtworkChild = 2'000;

} // namespace

VtlEf::VtlEf(Stage& stage, ElementHost& host) : Clip(stage), host_(host) {
    listDisplayProperties(properties_, *this);
    properties_.field("clicked", clicked);
    properties_.field("onEf", onEf);
    properties_.field("onPress", onPress);
    // Writing this list runs it at once, and it is not stored.
    properties_.writeOnly("onStart", [this](const ScriptValue& list) { host_.parseCmdList(list.toText()); });
    on(events::Down, this, &VtlEf::press);
}

void VtlEf::dispose() {
    off(events::Down, this);
}

void VtlEf::press() {
    // Set before the list runs, so that its commands already see the press. Nothing here sets it
    // back.
    clicked = true;
    if (!onPress.empty())
        host_.parseCmdList(onPress);
}

Clip& VtlEf::addArtwork(const std::string& scene) {
    const auto expose = [this](ScriptObject& owner, Node& node) -> ScriptObject& {
        // The accessors keep pointers to these objects. A std::list does not move its elements as
        // it grows, so the pointers stay valid.
        ScriptObject& object = artworkProperties_.emplace_back();
        listDisplayProperties(object, node);
        owner.part(node.name, [&object] { return &object; });
        if (auto* field = dynamic_cast<TextField*>(&node)) {
            object.property(
                "text", [field] { return field->text; },
                [field](const ScriptValue& value) { field->text = toShownText(value); });
        }
        return object;
    };
    Clip& mc = addChild(host_.artwork().create(scene));
    mc.name = "mc";
    // Direct children alone are charged: a scene with 12 of them costs 24000.
    host_.spend(workPerArtworkChild * mc.children().size());
    ScriptObject& mcProperties = expose(properties_, mc);
    for (const auto& node : mc.children()) {
        if (!node->name.empty())
            expose(mcProperties, *node);
    }
    return mc;
}

} // namespace tw
