#include "platform/desktop/Halo.h"

#include "platform/desktop/Resample.h"

namespace tw {
namespace {

/// A piece's origin is rounded to a whole pixel, in the halo's pose and now.
constexpr double roundedAway = 1.1;
constexpr double sameStretch = 1e-6;
/// A halo follows its item by up to this much stretch or turn, as much as an offered item swells.
constexpr double mostStretch = 0.1;
/// A second's swelling and shrinking of an offered item, in most cases.
constexpr std::size_t stretchedBudgetBytes = std::size_t{2} << 20;

void collectPieces(const DrawList& items, std::vector<Matrix>& pieces) {
    for (const DrawItem& item : items) {
        pieces.push_back(item.matrix);
        collectPieces(item.children, pieces);
    }
}

/// Whether two lists show the same pixels wherever they lie; their places are compared with the halo's.
bool showSame(const DrawList& before, const DrawList& now) {
    return std::ranges::equal(before, now, [](const DrawItem& one, const DrawItem& other) {
        return one.node == other.node && one.content == other.content && one.alpha == other.alpha &&
               showSame(one.children, other.children);
    });
}

double stretchOf(const Matrix& matrix) {
    return std::max({std::abs(matrix.a - 1), std::abs(matrix.b), std::abs(matrix.c), std::abs(matrix.d - 1)});
}

} // namespace

Sprite Halo::stretchedOver(const Matrix& placement, const PixelBox& over) {
    const std::array key{placement.a, placement.b, placement.c, placement.d, placement.tx, placement.ty};
    if (const auto kept = stretched.find(key); kept != stretched.end() && kept->second.box == over)
        return kept->second;
    Sprite sprite{makeUnclearedSurface(over.width(), over.height()), over};
    const Matrix toSprite{.tx = static_cast<double>(-over.left), .ty = static_cast<double>(-over.top)};
    resample(glow, toSprite * placement.inverted(), sprite.surface);
    const auto bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(over.area());
    if (stretchedBytes + bytes <= stretchedBudgetBytes) {
        stretched[key] = sprite;
        stretchedBytes += bytes;
    }
    return sprite;
}

std::vector<Matrix> piecesOf(const DrawItem& glowing) {
    std::vector<Matrix> pieces;
    collectPieces(glowing.children, pieces);
    return pieces;
}

bool outlines(const Halo& halo, const DrawItem& before, const DrawItem& now) {
    if (!showSame(before.children, now.children))
        return false;
    const std::vector<Matrix> pieces = piecesOf(now);
    if (pieces.size() != halo.pieces.size())
        return false;
    const Matrix moved = now.matrix * halo.pose.inverted();
    return std::ranges::equal(halo.pieces, pieces, [&](const Matrix& then, const Matrix& piece) {
        const Matrix expected = moved * then;
        return std::abs(expected.a - piece.a) + std::abs(expected.b - piece.b) + std::abs(expected.c - piece.c) +
                       std::abs(expected.d - piece.d) <
                   sameStretch * (std::abs(piece.a) + std::abs(piece.b) + std::abs(piece.c) + std::abs(piece.d)) &&
               std::abs(expected.tx - piece.tx) < roundedAway && std::abs(expected.ty - piece.ty) < roundedAway;
    });
}

std::optional<Matrix> placementOf(const Halo& halo, const DrawItem& glowing, int reach, const PixelBox& display) {
    Matrix back = halo.pose * glowing.matrix.inverted();
    const double stretch = stretchOf(back);
    if (stretch > mostStretch)
        return std::nullopt;
    if (stretch < sameStretch)
        back = {.tx = back.tx, .ty = back.ty};
    // Pieces lie on whole pixels, each rounded its own way, so the halo is fitted to the first.
    if (!glowing.children.empty()) {
        const Matrix& now = glowing.children.front().matrix;
        const Matrix& then = halo.pieces.front();
        const Point miss = Point{then.tx, then.ty} - back.apply(Point{now.tx, now.ty});
        back.tx += miss.x;
        back.ty += miss.y;
    }
    const PixelBox shown = glowing.box.intersected(display);
    const Rect there = back.apply(Rect{static_cast<double>(shown.left), static_cast<double>(shown.top),
                                       static_cast<double>(shown.right), static_cast<double>(shown.bottom)});
    // Stretched, the halo's margin misses a little of what the glow reaches now, which would be all but clear.
    const int faint = PixelBox::whole(std::ceil(stretch * reach));
    if (!shown.empty() && !halo.box.grown(faint).contains(PixelBox::nearest(there)))
        return std::nullopt;
    return Matrix{.tx = static_cast<double>(-halo.box.left), .ty = static_cast<double>(-halo.box.top)} * back;
}

} // namespace tw
