#pragma once

#include "artwork/vessel/Segment.h"

/// Each effect turns one segment into puppets, and leaves the dish changed. docs/artwork.md lists their keys.
namespace tw::effects {

/// Of the pictures in props/cake.
inline constexpr double layerRadius = 170;

// Pouring.cpp
void pour(const Segment& segment);
void powder(const Segment& segment);
void shake(const Segment& segment);
/// Tips the segment's `from` over a spot, and lets a stream of that picture run. Returns when the stream is down.
Span tipAndStream(const Segment& segment, Point share, const std::string& stream, double width);
/// A container over the dish: while it is tipped, and where its spout is.
struct Tipping {
    Span tipped;
    Point spout;
};
/// The same without a stream.
Tipping tipContainer(const Segment& segment, Point share);

// Dropping.cpp
void drop(const Segment& segment);
void crack(const Segment& segment);
void stack(const Segment& segment);
/// Strews the segment's `bits` over the surface, one after another.
void strewBits(const Segment& segment, Span span);

// Mixing.cpp
void fill(const Segment& segment);
void stir(const Segment& segment);
void whisk(const Segment& segment);
void melt(const Segment& segment);
void bake(const Segment& segment);
void scoop(const Segment& segment);
void head(const Segment& segment);

// Icing.cpp
void spread(const Segment& segment);
void coat(const Segment& segment);
void glaze(const Segment& segment);
void pipe(const Segment& segment);

// Shaping.cpp
void cut(const Segment& segment);
void roll(const Segment& segment);
void stamp(const Segment& segment);

} // namespace tw::effects
