#pragma once

#include "privacy/elements/VtlPicture.h"
#include "privacy/elements/VtlText.h"

namespace tw {

/// A picture with a label ("btn").
class VtlButton : public VtlEf {
public:
    VtlButton(Stage& stage, ElementHost& host);

    VtlPicture& bg;
    VtlText& txt;

    /// Turns the button into an invisible rectangle that still takes presses.
    void becomePressArea(Size size);
    void dispose() override;

private:
    void setTextSize(const ScriptValue& size);

    /// How much higher the label's box is than its text.
    int adt_ = 10;
};

} // namespace tw
