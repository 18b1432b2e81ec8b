#include "localisation/TextFit.h"

#include "localisation/Utf8.h"
#include "stage/TextField.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr int mostSizesTried = 100;
/// By this much a text must be narrower and lower than its box.
constexpr double boxMargin = 5;

/// How much wider than high the field is drawn; 1 while it has shrunk to nothing or stands on end.
double stretchOf(const TextField& field) {
    constexpr double nothing = 1e-9;
    const Matrix transform = field.stageMatrix();
    return std::abs(transform.d) < nothing ? 1 : transform.a / transform.d;
}

/// In a field squeezed to three quarters or four fifths, text is taken to be a tenth wider than it measures.
double widthFactorOf(const TextField& field) {
    const long percent = std::lround(stretchOf(field) * 100);
    return percent == 75 || percent == 80 ? 1.1 : 1;
}

void setSize(TextField& field, int size) {
    field.format.size = std::max(size, 1);
}

/// Puts the text into the field, with a line feed for the last blank whenever a line outgrows the box.
/// Fails when that takes too many lines, or would split a word.
bool breakLines(TextField& field, const std::string& text, int maxLines, double widthFactor) {
    const auto tooWide = [&] { return std::trunc(field.textWidth() * widthFactor) > std::trunc(field.box.width); };
    field.text = text;
    if (!tooWide())
        return true;
    if (maxLines == 1)
        return false;

    int lines = 1;
    std::string built;
    for (const std::string_view character : charactersOf(text)) {
        built += character;
        // A break that the very last character causes never reaches the field, so that size is found too wide.
        field.text = built;
        if (!tooWide())
            continue;
        const std::size_t blank = built.rfind(' ');
        if (blank == std::string::npos || ++lines > maxLines)
            return false;
        built[blank] = '\n';
    }
    return true;
}

bool fitsBox(const TextField& field, double widthFactor) {
    const TextMetrics metrics = field.metrics();
    return metrics.height + boxMargin <= std::trunc(field.box.height) &&
           metrics.width * widthFactor + boxMargin <= std::trunc(field.box.width);
}

/// Answers the size that fits, or else the last one tried, with the text left unbroken.
int shrinkToFit(TextField& field, const std::string& text, const TextFit& fit) {
    const double widthFactor = widthFactorOf(field);
    const int smallestSize = std::max(fit.largestSize - mostSizesTried + 1, 1);
    for (int size = fit.largestSize; size >= smallestSize; --size) {
        setSize(field, size);
        if (breakLines(field, text, fit.maxLines, widthFactor) && fitsBox(field, widthFactor))
            return size;
    }
    field.text = text;
    return smallestSize;
}

} // namespace

void fitText(TextField& field, std::string text, const TextFit& fit, int sizeAdditive) {
    field.format.bold = true;
    setSize(field, shrinkToFit(field, text, fit) + sizeAdditive);
    if (fit.centreLine)
        field.y = *fit.centreLine - TextBlock::gutter - field.textHeight() * stretchOf(field) / 2;
}

} // namespace tw
