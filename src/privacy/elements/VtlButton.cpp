/*
 * Builds a button from two child elements, a picture and a label, and passes the script's writes
 * on to them. The constructor sets the default picture first, because the label's box and position
 * are worked out from the picture's size. A later change of picture does not move the label;
 * setting the text size places it anew, in height alone.
 */
#include "privacy/elements/VtlButton.h"

#include "privacy/elements/DisplayProperties.h"

namespace tw {
namespace {

constexpr int DFL_SIZE = 36;
constexpr double labelShare = 0.9;
constexpr double labelDrop = 3;
constexpr std::size_t buttonWork = 8'000;

} // namespace

VtlButton::VtlButton(Stage& stage, ElementHost& host)
    : VtlEf(stage, host), bg(add<VtlPicture>(host)), txt(add<VtlText>(host)) {
    host.spend(buttonWork);
    buttonMode = true;
    bg.name = "bg";
    txt.name = "txt";
    bg.setDefPic("BmpBtnHoney");
    ScriptObject& label = txt.properties();
    label.write("textSize", DFL_SIZE);
    label.write("align", "center");
    txt.setText("Accept");
    // The label's box is 36 + 10 = 46 high. On a picture 200 wide it is 180 wide and starts at x =
    // 10.
    txt.tf.box = {bg.width() * labelShare, static_cast<double>(DFL_SIZE + adt_)};
    txt.moveTo({(bg.width() - txt.tf.box.width) / 2, (bg.height() - txt.tf.box.height) / 2});

    ScriptObject& listed = properties();
    listed.part("bg", [this] { return &bg.properties(); });
    listed.part("txt", [&label] { return &label; });
    listed.field("adt", adt_);
    listed.writeOnly("text", [&label](const ScriptValue& value) { label.write("text", value); });
    listed.writeOnly("textColor", [&label](const ScriptValue& value) { label.write("color", value); });
    listed.writeOnly("textSize", [this](const ScriptValue& value) { setTextSize(value); });
    listed.writeOnly("color", [this](const ScriptValue& value) { bg.setColour(value); });
}

void VtlButton::setTextSize(const ScriptValue& size) {
    txt.properties().write("textSize", size);
    // The size is read back from the label, which may not have taken the script's value as it was.
    // If size 20 is taken, the box becomes 30 high, and on a picture 100 high y is 3 + (100 - 30 -
    // 10) / 2 = 33.
    txt.properties().write("height", txt.tf.format.size + adt_);
    txt.y = toLength(labelDrop + (bg.height() - txt.tf.box.height - adt_) / 2);
}

void VtlButton::becomePressArea(Size size) {
    txt.setText("");
    txt.tf.box = {2, 2};
    txt.moveTo({});
    bg.setDefPic("BmpBgDark");
    bg.setPictureSize(size);
    alpha = 0;
}

void VtlButton::dispose() {
    // The children are elements with press listeners of their own, which the base class does not
    // remove.
    txt.dispose();
    bg.dispose();
    VtlEf::dispose();
}

} // namespace tw
