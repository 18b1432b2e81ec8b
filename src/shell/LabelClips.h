#pragma once

#include "root/Label.h"

namespace tw {

class Clip;
class Localization;

/// Makes `clip` fill its text field `txt` with the label's text; a label with a second text shows it on frame 2.
void makeLabelClip(Clip& clip, Label label, Localization& dictionary, Clip& root);

} // namespace tw
