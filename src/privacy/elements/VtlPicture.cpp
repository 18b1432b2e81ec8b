/*
 * Shows a picture from the bank inside a holder clip. Size and scale act on the holder rather than
 * on the picture, and the wanted size is remembered, so it can be applied again when the picture
 * changes. Bitmaps and vector panels share this code and differ in the name prefix they accept,
 * the holder's name and the treatment of scale.
 */
#include "privacy/elements/VtlPicture.h"

#include "artwork/Artwork.h"
#include "privacy/elements/DisplayProperties.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {
namespace {

/// The picture bank `VtlPicBase`; each name is a scene of "privacy/bank".
constexpr std::array<std::string_view, 7> bankNames{"BmpBgDark",   "BmpBgHoney", "BmpBtnHoney", "BmpFlagUp",
                                                    "BmpFlagDown", "VecBgHoney", "VecBgBlue"};

/// A tint multiplies by whole hundredths.
double inHundredths(double multiplier) {
    return std::round(multiplier * 100) / 100;
}

} // namespace

VtlPicture::VtlPicture(Stage& stage, ElementHost& host, Bank bank)
    : VtlEf(stage, host), bank_(bank), holder_(add<Clip>()) {
    holder_.name = bank == Bank::Bitmaps ? "bmp" : "mc";
    listDisplayProperties(holderProperties_, holder_);

    ScriptObject& listed = properties();
    listed.part(holder_.name,
                [this] { return bank_ == Bank::Vectors && holder_.children().empty() ? nullptr : &holderProperties_; });
    listed.writeOnly("defPic", [this](const ScriptValue& value) { setDefPic(value.toText()); });
    listed.writeOnly("scale", [this](const ScriptValue& value) { setScale(toScale(value)); });
    listed.writeOnly("color", [this](const ScriptValue& value) { setColour(value); });
    // Here width and height mean the holder's. The setter also stores the value, so that later
    // pictures get the same size.
    listed.property(
        "width", [this] { return holder_.width(); },
        [this](const ScriptValue& value) { holder_.setWidth(size_.width = toLength(value)); });
    listed.property(
        "height", [this] { return holder_.height(); },
        [this](const ScriptValue& value) { holder_.setHeight(size_.height = toLength(value)); });
}

void VtlPicture::setDefPic(std::string_view pictureName) {
    if (pictureName != shown_) {
        // Stored before the name is checked, so an unknown name empties the holder once and is not
        // looked up again when repeated.
        shown_ = pictureName;
        holder_.removeChildren();
        // The prefix must suit the kind of element: "VecBgBlue" in a bitmap element shows nothing.
        if (pictureName.starts_with(bank_ == Bank::Bitmaps ? "Bmp" : "Vec") &&
            std::ranges::find(bankNames, pictureName) != bankNames.end()) {
            Clip& picture = holder_.addChild(host().artwork().create("privacy/bank/" + shown_));
            const Rect box = picture.bounds({});
            // A picture whose bounds start at (-40, -25) is moved to (40, 25), which brings its
            // top left corner to the origin.
            picture.moveTo({-box.left, -box.top});
        }
    }
    // A vector panel drops the scale left from before, while a bitmap keeps it. This must come
    // before applySize(), or it would undo the size.
    if (bank_ == Bank::Vectors)
        holder_.setScale(1);
    applySize();
}

void VtlPicture::setPictureSize(Size size) {
    size_ = size;
    applySize();
}

void VtlPicture::applySize() {
    if (size_.width != 0)
        holder_.setWidth(size_.width);
    if (size_.height != 0)
        holder_.setHeight(size_.height);
}

void VtlPicture::setColour(const ScriptValue& colour) {
    const std::string text = colour.toText();
    // "#FF8000" is rewritten as "0xFF8000", a form that converts to a number. The tint's alpha is
    // kept.
    const Colour exact = toColour(text.starts_with('#') ? "0x" + text.substr(1) : text);
    tint = {inHundredths(exact.red), inHundredths(exact.green), inHundredths(exact.blue), tint.alpha};
}

} // namespace tw
