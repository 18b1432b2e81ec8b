#include "platform/desktop/Flatten.h"

#include "platform/desktop/PangoText.h"
#include "platform/desktop/PixelEffects.h"
#include "stage/Clip.h"
#include "stage/Picture.h"
#include "stage/TextField.h"

#include <iterator>
#include <span>

namespace tw {
namespace {

constexpr double faintestAlpha = 1.0 / 512;
/// A picture is large when fewer than this many would fill the stage.
constexpr double largePicturesPerStage = 16;

/// What a node takes over from those above it.
struct Inherited {
    Matrix matrix;
    Colour tint;
    /// Nothing outside it can show.
    PixelBox window;
    /// In a mask only form counts, not paint.
    bool inMask = false;
    /// Within a node that shows soon: all of its pictures beyond the window wait in the wings, not the large ones only.
    bool soon = false;
};

Matrix onWholePixel(Matrix matrix) {
    matrix.tx = PixelBox::whole(matrix.tx + 0.5);
    matrix.ty = PixelBox::whole(matrix.ty + 0.5);
    return matrix;
}

bool isLargeAndBaked(const Image& image) {
    return !image.file.empty() &&
           image.bounds.width() * image.bounds.height() * largePicturesPerStage > stageWidth * stageHeight;
}

/// Replaces the items from `first` on by one effect that has them as its children.
template <class Effect>
DrawItem& gather(DrawList& list, std::size_t first, const Node& node, Effect effect) {
    DrawItem group{.node = &node, .content = std::move(effect)};
    const auto start = list.begin() + static_cast<std::ptrdiff_t>(first);
    std::move(start, list.end(), std::back_inserter(group.children));
    list.erase(start, list.end());
    for (const DrawItem& child : group.children)
        group.box = group.box.united(child.box);
    return list.emplace_back(std::move(group));
}

/// Walks the tree and appends its items to one list.
class Flattener {
public:
    Flattener(const Matrix& display, PangoText& text, DrawList room)
        : display_(display), text_(text), list_(std::move(room)) {
        list_.clear();
    }

    Flattened take() { return {std::move(list_), std::move(inTheWings_)}; }

    void add(const Node& node, Inherited state) {
        const double alpha = state.inMask ? 1 : std::min(1.0, node.alpha * node.tint.alpha);
        if (!(node.visible || node.isMask) || !(alpha >= faintestAlpha)) {
            if (node.showsSoon && foresight_ == Foresight::none)
                foresee(node, state);
            return;
        }
        state.matrix = state.matrix * node.matrix();
        state.tint = state.tint * node.tint;
        state.tint.alpha = 1;
        state.soon = state.soon || node.showsSoon;
        if (!state.matrix.invertible())
            return;

        const std::size_t first = list_.size();
        addContent(node, state);
        if (list_.size() == first)
            return;
        if (node.glow) {
            const int reach = glowReach(*node.glow, std::sqrt(display_.a * display_.d));
            DrawItem& glowing = gather(list_, first, node, DrawItem::Glowing{*node.glow, reach});
            glowing.matrix = state.matrix;
            glowing.box = glowing.box.grown(reach);
        }
        if (node.atop)
            gather(list_, first, node, DrawItem::Atop{});
        if (node.eraseMask && !node.eraseMask->holes().empty())
            gather(list_, first, node, DrawItem::Erased{node.eraseMask, node.eraseMask->holes().size()});
        if (alpha < 1 && !lieApart(first))
            gather(list_, first, node, DrawItem::Blended{});
        for (DrawItem& item : std::span(list_).subspan(first))
            item.alpha *= alpha;
    }

private:
    /// What counts while the walk is in what is not shown yet. The pictures that count wait in the wings.
    enum class Foresight {
        /// The walk is in what is shown.
        none,
        /// In what a clip foresees, of which only the large pictures are worth preparing ahead.
        largePictures,
        /// In a hidden node that shows soon, all at once, so that all of its pictures are.
        allPictures,
    };

    /// Walks a hidden node as it will show.
    void foresee(const Node& node, Inherited state) {
        state.matrix = state.matrix * node.matrix();
        if (!state.matrix.invertible())
            return;
        foresight_ = Foresight::allPictures;
        addContent(node, state);
        foresight_ = Foresight::none;
    }

    /// Whether the items from `first` on touch no pixel in common, so that each can fade by itself: a layer for them
    /// would cost their whole surroundings in each frame.
    bool lieApart(std::size_t first) const {
        constexpr std::size_t mostCompared = 8;
        const std::span items = std::span(list_).subspan(first);
        if (items.size() > mostCompared)
            return false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                if (items[i].box.overlaps(items[j].box))
                    return false;
            }
        }
        return true;
    }

    void addContent(const Node& node, const Inherited& state) {
        switch (node.kind()) {
        case Node::Kind::Clip: return addClip(static_cast<const Clip&>(node), state);
        case Node::Kind::Picture: return addPicture(static_cast<const Picture&>(node), state);
        case Node::Kind::Shape: return addShape(static_cast<const Shape&>(node), state);
        case Node::Kind::Text: return addText(static_cast<const TextField&>(node), state);
        }
    }

    void addClip(const Clip& clip, Inherited state) {
        if (foresight_ != Foresight::none) {
            for (const auto& child : clip.children()) {
                if (!child->isMask)
                    add(*child, state);
            }
            return;
        }
        foresight_ = Foresight::largePictures;
        for (const auto& child : clip.foreseen())
            add(*child, state);
        foresight_ = Foresight::none;
        const std::size_t first = list_.size();
        const Node* const mask = clip.mask();
        if (mask != nullptr) {
            add(*mask, {state.matrix, {}, state.window, true});
            if (list_.size() == first)
                return;
            if (list_.size() > first + 1)
                gather(list_, first, *mask, DrawItem::Blended{});
            state.window = state.window.intersected(list_.back().box);
        }
        for (const auto& child : clip.children()) {
            if (!child->isMask)
                add(*child, state);
        }
        if (mask != nullptr) {
            DrawItem& masked = gather(list_, first, clip, DrawItem::Masked{});
            masked.box = masked.children.front().box;
        }
    }

    void addPicture(const Picture& picture, const Inherited& state) {
        if (!picture.image)
            return;
        // Rounded about the origin, so that the box keeps its size wherever the picture goes. A plain picture is drawn
        // as decoded, so its box is that of its bitmap, even where a turn of a full circle leaves a trace of a slant.
        const Matrix& m = state.matrix;
        const bool plain = isPlain(m, display_);
        const Rect bounds = (plain ? Matrix{.a = display_.a, .d = display_.d} : Matrix{m.a, m.b, m.c, m.d})
                                .apply(picture.image->bounds);
        const PixelBox box = plain ? PixelBox::nearest(bounds) : PixelBox::covering(bounds);
        DrawItem item{&picture, picture.image, onWholePixel(m), state.tint};
        item.box = box.moved(item.originX(), item.originY());
        const bool shown = foresight_ == Foresight::none && item.box.overlaps(state.window);
        // What shows soon waits with all of its pictures; anything else only with its large ones.
        const bool allOfThem = foresight_ == Foresight::none ? state.soon : foresight_ == Foresight::allPictures;
        if (shown)
            list_.push_back(std::move(item));
        else if (allOfThem ? !picture.image->file.empty() : isLargeAndBaked(*picture.image))
            inTheWings_.push_back(std::move(item));
    }

    void addText(const TextField& field, const Inherited& state) {
        if (field.text.empty() || foresight_ != Foresight::none)
            return;
        const DrawItem::Text layout = text_.layoutOf(field);
        DrawItem item{&field, layout, onWholePixel(state.matrix), state.tint};
        item.box = PixelBox::covering(item.matrix.apply(layout->inkBox()));
        addIfInView(std::move(item), state);
    }

    void addShape(const Shape& shape, const Inherited& state) {
        if ((!shape.figure.fill && !shape.figure.stroke && !state.inMask) || foresight_ != Foresight::none)
            return;
        Figure figure = shape.figure;
        if (state.inMask) {
            figure.fill = Colour{};
            figure.stroke.reset();
        }
        const Rect bounds = figure.bounds().grown(figure.stroke ? figure.strokeWidth / 2 : 0);
        addIfInView(
            {&shape, std::move(figure), state.matrix, state.tint, 1, PixelBox::covering(state.matrix.apply(bounds))},
            state);
    }

    void addIfInView(DrawItem item, const Inherited& state) {
        if (item.box.overlaps(state.window))
            list_.push_back(std::move(item));
    }

    Matrix display_;
    PangoText& text_;
    DrawList list_;
    DrawList inTheWings_;
    Foresight foresight_ = Foresight::none;
};

} // namespace

Matrix displayMatrix(const PixelBox& display) {
    return {.a = static_cast<double>(display.width()) / stageWidth,
            .d = static_cast<double>(display.height()) / stageHeight};
}

Flattened flatten(const Node& top, const PixelBox& display, PangoText& text, DrawList room) {
    Flattener flattener(displayMatrix(display), text, std::move(room));
    flattener.add(top, {displayMatrix(display), {}, display});
    return flattener.take();
}

} // namespace tw
