#pragma once

#include "privacy/elements/VtlEf.h"
#include "stage/TextField.h"

namespace tw {

class VtlButton;

/// A text that may hold one link: `<a color=0x2767B0 underline=1 textSize=30 onPress=[list]>words</a>` ("txt").
class VtlText : public VtlEf {
public:
    VtlText(Stage& stage, ElementHost& host);

    TextField& tf;

    void setText(const std::string& markedUp);
    void dispose() override;

private:
    void applyFormat();
    void placePressArea(const TextRange& link, std::string list);
    void letPressesThrough();

    /// The element's own format, which every setter applies to the whole text.
    TextFormat format_{.size = 12, .colour = Colour::rgb(0), .align = Align::Left};
    int formatColour_ = 0;
    int fieldColour_ = 0;
    ScriptObject fieldProperties_;
    /// The link's invisible press area.
    VtlButton* btn_ = nullptr;
};

} // namespace tw
