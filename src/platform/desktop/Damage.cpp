/*
 * Compares the draw lists of two frames and gathers the regions to draw again as a few boxes
 * clipped to the display. Items are paired by node and kind of content, each pair is compared, and
 * its children are then paired in the same way. On the way, sprites and halos move from the old
 * list into the new one, so both lists are modified. `rescueSprites` looks for sprites still in
 * the old list, so it belongs after `addChanges`.
 */
#include "platform/desktop/Damage.h"

#include "platform/desktop/Flatten.h"
#include "platform/desktop/Halo.h"

#include <unordered_map>

namespace tw {
namespace {

/// Each box costs a walk through the whole list, so beyond this many the closest are merged.
constexpr std::size_t mostBoxes = 16;

bool isSameItem(const DrawItem& one, const DrawItem& other) {
    return one.node == other.node && one.content.index() == other.content.index();
}

/// Whether the two differ at most in place and alpha, children aside.
bool haveSamePixels(const DrawItem& one, const DrawItem& other) {
    const Matrix& m = one.matrix;
    const Matrix& n = other.matrix;
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && one.tint == other.tint &&
           one.content == other.content;
}

// `haveSamePixels` ignores the place, so the whole matrix and the alpha are compared here too,
// down through all the children.
bool areIdentical(const DrawItem& one, const DrawItem& other) {
    return one.matrix == other.matrix && one.alpha == other.alpha && haveSamePixels(one, other) &&
           std::ranges::equal(one.children, other.children, areIdentical);
}

template <class Visit>
void forEachLeaf(DrawList& list, const Visit& visit) {
    for (DrawItem& item : list) {
        if (item.children.empty())
            visit(item);
        forEachLeaf(item.children, visit);
    }
}

} // namespace

void rescueSprites(DrawList& before, DrawList& now) {
    std::unordered_map<const void*, DrawItem*> orphans;
    forEachLeaf(before, [&](DrawItem& item) {
        if (item.sprite.holdsPixels())
            orphans[item.node] = &item;
    });
    forEachLeaf(now, [&](DrawItem& item) {
        const auto orphan = orphans.find(item.node);
        if (orphan != orphans.end() && haveSamePixels(*orphan->second, item))
            item.sprite = std::move(orphan->second->sprite);
    });
}

void Damage::add(PixelBox box) {
    box = box.intersected(display_);
    if (box.empty())
        return;
    auto partner = std::ranges::find_if(boxes_, [&](const PixelBox& other) { return other.overlaps(box); });
    // With 16 boxes kept and none overlapped, the new box joins the one that would grow least.
    if (partner == boxes_.end() && boxes_.size() >= mostBoxes)
        partner = std::ranges::min_element(
            boxes_, {}, [&](const PixelBox& other) { return other.united(box).area() - other.area(); });
    if (partner == boxes_.end()) {
        boxes_.push_back(box);
        return;
    }
    // The union may overlap further boxes, so it is added afresh; each round removes a box, so
    // this ends. With spans 0 to 10 and 20 to 30 kept, adding 5 to 25 gives 0 to 25, then 0 to 30.
    box = box.united(*partner);
    boxes_.erase(partner);
    add(box);
}

void Damage::addChanges(DrawList& before, DrawList& now) {
    std::vector<bool> found(before.size());
    // Items mostly keep their order, so the search starts after the last match. One found before it has changed depth.
    std::size_t next = 0;
    // From A B C D to A C B D, C matches at index 2 and `next` becomes 3. B is not found from
    // there, so its box is added and the second search finds it at 1. `next` stays 3, where D
    // matches.
    for (DrawItem& item : now) {
        std::size_t index = next;
        const auto search = [&](std::size_t end) {
            while (index < end && (found[index] || !isSameItem(before[index], item)))
                ++index;
            return index < end;
        };
        if (search(before.size())) {
            next = index + 1;
        } else {
            add(item.box);
            index = 0;
            if (!search(next))
                continue;
        }
        found[index] = true;
        addChanges(before[index], item);
    }
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!found[index])
            add(before[index].box);
    }
}

void Damage::addChanges(DrawItem& before, DrawItem& now) {
    const auto* const wasErased = before.as<DrawItem::Erased>();
    // Paired items hold the same kind of content, so `wasErased` is not null here. With the same
    // mask, only holes past the old count are new: from 3 to 5, those at 3 and 4.
    if (const auto* erased = now.as<DrawItem::Erased>(); erased != nullptr && erased->mask == wasErased->mask) {
        for (const auto& hole : std::span(erased->mask->holes()).subspan(wasErased->holes)) {
            const Rect spot = Rect::around(hole.centre, 2 * hole.radius, 2 * hole.radius);
            add(PixelBox::covering(displayMatrix(display_).apply(spot)).intersected(now.box));
        }
        // Makes the contents equal, so that the comparison below does not add the whole item for
        // its new holes.
        before.content = now.content;
    }

    // A glow spreads any change of its outline, and is worked out again as a whole.
    bool samePixels = haveSamePixels(before, now);
    if (now.as<DrawItem::Glowing>() != nullptr) {
        samePixels = before.content == now.content &&
                     (before.halo ? outlines(*before.halo, before, now)
                                  : before.matrix == now.matrix &&
                                        std::ranges::equal(before.children, now.children, areIdentical));
        if (samePixels)
            now.halo = std::move(before.halo);
    } else if (samePixels) {
        now.sprite = std::move(before.sprite);
    }
    if (!samePixels || before.matrix != now.matrix || before.alpha != now.alpha) {
        add(before.box);
        add(now.box);
    }
    // Needed even when the whole box was added, since the children's sprites are handed on here.
    addChanges(before.children, now.children);
}

} // namespace tw
