#pragma once

#include <functional>

namespace tw {

/// Where a list of equal rows stands, and which of its positions the pool of row clips covers. The pool moves along
/// two rows at a time.
class RowScroller {
public:
    static constexpr int BTN_H = 128;
    static constexpr int poolSize = 11;
    /// The offset at which the list rests at its top.
    static constexpr int topOffset = 3 * BTN_H;

    /// `onEntered` hears of each position that comes into the pool, in place of the one `poolSize` away from it.
    explicit RowScroller(std::function<void(int position)> onEntered) : onEntered_(std::move(onEntered)) {}

    int rowCount = 0;

    /// Moves the content up by that many units, or down by a negative number.
    void scrollBy(double distance);

    /// Of the container in which row i lies at i × `BTN_H`.
    int offset() const { return offset_; }
    /// The position of the pool's first row.
    int top() const { return top_; }
    bool showsUpArrow() const;
    bool showsDownArrow() const;

private:
    void move(int distance);

    std::function<void(int)> onEntered_;
    int offset_ = topOffset;
    int top_ = 0;
    /// The travel since the pool last moved.
    int shift_ = 4 * BTN_H;
};

} // namespace tw
