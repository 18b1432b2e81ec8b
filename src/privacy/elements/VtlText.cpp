/*
 * Shows a text in which one stretch may be a link, and lists what scripts may read or set of it.
 * setText strips the link's tags, gives its words their own look and, if the link has a press
 * list, lays a button over them. The text's own format lives in format_; the setters wrapped by
 * `formatting` change it, and applyFormat copies it to the field. That also clears the link's own
 * size and colour, so a format set after the text overrides the link's look.
 */
#include "privacy/elements/VtlText.h"

#include "privacy/elements/DisplayProperties.h"
#include "privacy/elements/VtlButton.h"

#include <algorithm>

namespace tw {
namespace {

constexpr auto none = std::string_view::npos;
constexpr int largestTextSize = 200;
constexpr std::size_t workPerCharacter = 20;
constexpr std::size_t colourLength = 8; // "0xRRGGBB"

// Text that is not a number converts to 0 and so gives size 1, while "500" gives 200.
int toTextSize(const ScriptValue& value) {
    return std::clamp(value.toInt(), 1, largestTextSize);
}

/// All that follows the first `key` in the text.
std::optional<std::string> following(const std::string& text, std::string_view key) {
    const std::size_t at = text.find(key);
    return at == none ? std::nullopt : std::optional(text.substr(at + key.size()));
}

/// A link's look. Its attributes count wherever in the text they stand.
TextRange linkFormat(const std::string& markedUp) {
    TextRange link;
    if (const auto rest = following(markedUp, "color="))
        link.colour = toColour(rest->substr(0, colourLength));
    if (const auto rest = following(markedUp, "underline="))
        link.underline = rest->starts_with('1');
    if (const auto rest = following(markedUp, "textSize=")) {
        // Only leading digits and dots are taken, so `textSize=30 onPress=` reads "30". Without
        // any, the link's size stays unset.
        if (const auto digits = rest->substr(0, rest->find_first_not_of("0123456789.")); !digits.empty())
            link.size = toTextSize(digits);
    }
    return link;
}

} // namespace

VtlText::VtlText(Stage& stage, ElementHost& host) : VtlEf(stage, host), tf(add<TextField>()) {
    tf.name = "tf";
    tf.wordWrap = true;
    applyFormat();
    letPressesThrough();
    listDisplayProperties(fieldProperties_, tf);
    fieldProperties_.readOnly("text", [this] { return tf.text; });

    ScriptObject& listed = properties();
    listed.part("tf", [this] { return &fieldProperties_; });
    // The finder is asked at each use, so a path through "btn" raises ScriptFault until
    // placePressArea has made the button.
    listed.part("btn", [this] { return btn_ ? &btn_->properties() : nullptr; });
    listed.writeOnly("text", [this](const ScriptValue& value) { setText(toShownText(value)); });
    listed.writeOnly("onPress", [this](const ScriptValue& list) {
        onPress = list.isNull() ? "" : list.toText();
        letPressesThrough();
    });
    for (ScriptObject* object : {&listed, &fieldProperties_}) {
        // Element and field share one box, so a width set on either is read back from both. The
        // lambdas copy the pointer because the pairs are gone after the loop.
        for (const auto& [side, length] : {std::pair{"width", &tf.box.width}, std::pair{"height", &tf.box.height}}) {
            object->property(
                side, [length = length] { return *length; },
                [length = length](const ScriptValue& value) { *length = std::max(0.0, toLength(value)); });
        }
    }

    const auto formatting = [this](auto change) {
        return [this, change](const ScriptValue& value) {
            change(value);
            applyFormat();
        };
    };
    listed.property(
        "textSize", [this] { return format_.size; },
        formatting([this](const ScriptValue& value) { format_.size = toTextSize(value); }));
    listed.property(
        "color", [this] { return std::to_string(formatColour_); }, formatting([this](const ScriptValue& value) {
            formatColour_ = value.toInt();
            format_.colour = toColour(value);
        }));
    // "_sans" is the game's own lettering.
    listed.writeOnly("font", formatting([this](const ScriptValue& value) {
                         format_.font = value.toText() == "_sans" ? "" : toShownText(value);
                     }));
    listed.writeOnly(
        "align", formatting([this](const ScriptValue& value) {
            const std::string side = value.toText();
            format_.align = side == "center" ? Align::Centre : side == "right" ? Align::Right : Align::Left;
        }));
    // Unlike "color", this leaves format_ alone, so the next applyFormat undoes it.
    listed.property(
        "textColor", [this] { return fieldColour_; },
        [this](const ScriptValue& value) {
            fieldColour_ = value.toInt();
            tf.format.colour = toColour(value);
            for (TextRange& link : tf.ranges)
                link.colour.reset();
        });
}

/// A label lets presses through to what lies under it, unless it has a list of its own to run.
void VtlText::letPressesThrough() {
    tf.takesInput = !onPress.empty();
}

void VtlText::applyFormat() {
    tf.format = format_;
    fieldColour_ = formatColour_;
    for (TextRange& link : tf.ranges) {
        link.size.reset();
        link.colour.reset();
    }
}

// The cost is charged first, so a text beyond the budget throws before the field changes. At 20
// per character, 50,000 characters use up the whole of maxWork.
void VtlText::setText(const std::string& markedUp) {
    host().spend(workPerCharacter * markedUp.size());
    tf.text = markedUp;
    tf.ranges.clear();
    applyFormat();

    constexpr std::string_view closingTag = "</a>";
    const std::size_t tag = markedUp.find("<a");
    // Without "<a", `tag` is npos and this search finds nothing either, so the check below also
    // covers a missing opening tag.
    const std::size_t tagEnd = markedUp.find('>', tag);
    const std::size_t closing = markedUp.find(closingTag);
    if (tagEnd == none || closing == none || closing <= tagEnd)
        return;
    const std::string words = markedUp.substr(tagEnd + 1, closing - tagEnd - 1);
    tf.text = markedUp.substr(0, tag) + words + markedUp.substr(closing + closingTag.size());

    // `Read <a underline=1>this</a> now` becomes "Read this now" with a link from 5 up to, but not
    // including, 9. The range is stored after applyFormat has run, which would otherwise clear its
    // size and colour.
    TextRange link = linkFormat(markedUp);
    link.begin = tag;
    link.end = tag + words.size();
    tf.ranges = {link};
    // placePressArea measures the character at link.end, so one must follow the link.
    if (const auto rest = following(markedUp, "onPress=["); rest && link.end < tf.text.size())
        placePressArea(link, rest->substr(0, rest->find(']')));
}

// On one line the area ends where the character after the link begins: left edges of 40 and 90
// give a width of 50. If that character lies on a lower line or further left, the area takes the
// field's whole width, from the top of the link's first character to the bottom of that next one.
void VtlText::placePressArea(const TextRange& link, std::string list) {
    const Rect first = tf.characterBox(link.begin);
    const Rect next = tf.characterBox(link.end);
    const bool wraps = next.centre().y > first.bottom || next.left < first.left;
    const Rect area = wraps ? Rect{0, first.top, tf.box.width, next.bottom}
                            : Rect::sized(first.left, first.top, next.left - first.left, next.height());
    if (!btn_) {
        btn_ = &add<VtlButton>(host());
        btn_->name = "btn";
    }
    btn_->becomePressArea({area.width(), area.height()});
    btn_->onPress = std::move(list);
    btn_->moveTo(tf.position() + Point{area.left, area.top});
}

void VtlText::dispose() {
    if (btn_)
        btn_->dispose();
    VtlEf::dispose();
}

} // namespace tw
