#pragma once

#include "artwork/vessel/Dish.h"

namespace tw {

/// One line of a vessel's `segments`: what it says and when it plays.
struct Segment {
    Dish& dish;
    const Entry& entry;
    /// The value of the key that names the effect.
    const Entry& subject;
    /// Begins on the last frame of the segment before.
    Span all;

    /// Until the frame that `start` names, or for that share of the segment but six frames at most.
    Span lead(double usualShare) const;
    /// The rest after the lead.
    Span after(Span lead) const { return {lead.end, all.end}; }
    /// As shares of the surface: `spot`, or else the next free one.
    Point spot() const;
    /// The same for a pattern, or `count` strewn ones, or that one spot.
    std::vector<Point> spots() const;

    Layer picture(const std::string& name) const { return dish.compiler().picture(name, entry); }
    Layer thing(const Entry& child) const { return dish.compiler().thing(child); }
    /// A thing that is left in the dish, and so has its size.
    Layer food(const Entry& child) const;
    /// One or a list of them, never none.
    std::vector<Layer> foods(const Entry& children) const;
    /// The child under `tool`, or else the usual prop; nothing for "none".
    std::optional<Layer> tool(const std::string& usual) const;
    std::optional<Layer> toolFrom(const Entry& child) const;
    /// Shows a tool, if any, that comes from the parking spot during the lead and then has the working pose.
    void showTool(const std::optional<Layer>& tool, Span lead, Depth depth,
                  const std::function<Pose(const Layer& tool, int frame)>& working) const;
    /// Where the step has left the item when the segment starts.
    Point park() const { return entry.point("home", entry.point("park", dish.entry().point("park", {150, -80}))); }
    /// The item is used where it stands: what the segment shows sets out from there.
    bool fromHome() const { return entry.find("home") != nullptr; }

    /// Raises a hollow vessel's level to `level`, or by the usual rise.
    void raiseLevel(Span span, double usualRise) const;
    /// Turns all that the vessel holds into one material, carrying the pieces round that many times.
    void blend(Span span, const std::string& material, const std::string& usualTexture, double turns = 0) const;
};

} // namespace tw
