/*
 * Each entrance settles the final pose, puts the node at its start, makes it visible and lets a
 * tween lead it home.
 */
#include "stage/Transitions.h"

namespace tw {

TweenId flyIn(Node& node, double seconds, Ease ease) {
    const Point home = node.position();
    // With the right edge at 300, an x of 200 becomes -100 and that edge lands on 0, given a
    // parent that is neither scaled nor rotated.
    node.x -= node.stageBounds().right;
    node.visible = true;
    return node.tween(node, seconds, {.x = home.x, .y = home.y, .ease = ease});
}

TweenId zoomIn(Node& node, double seconds, Ease ease) {
    // Read before the scale is zeroed, as this is the size to grow to.
    const Tween grow{.scaleX = node.scaleX, .scaleY = node.scaleY, .ease = ease};
    node.setScale(0);
    node.visible = true;
    return node.tween(node, seconds, grow);
}

TweenId fadeIn(Node& node, double seconds, Ease ease) {
    node.alpha = 0;
    node.visible = true;
    // Ends fully opaque, whatever the alpha was before.
    return node.tween(node, seconds, {.alpha = 1, .ease = ease});
}

} // namespace tw
