/*
 * Hands the field itself, being a `TextBlock`, to the stage's measurer at each call.
 */
#include "stage/TextField.h"

#include "stage/Stage.h"

namespace tw {

TextMetrics TextField::metrics() const {
    return stage().textMeasurer().measure(*this);
}

Rect TextField::characterBox(std::size_t byte) const {
    return stage().textMeasurer().characterBox(*this, byte);
}

} // namespace tw
