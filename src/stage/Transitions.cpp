#include "stage/Transitions.h"

namespace tw {

TweenId flyIn(Node& node, double seconds, Ease ease, Side from) {
    const Point home = node.position();
    const Rect box = node.stageBounds();
    switch (from) {
    case Side::Left: node.x -= box.right; break;
    case Side::Right: node.x += stageWidth - box.left; break;
    case Side::Top: node.y -= box.bottom; break;
    case Side::Bottom: node.y += stageHeight - box.top; break;
    }
    node.visible = true;
    return node.tween(node, seconds, {.x = home.x, .y = home.y, .ease = ease});
}

TweenId zoomIn(Node& node, double seconds, Ease ease) {
    const Tween grow{.scaleX = node.scaleX, .scaleY = node.scaleY, .ease = ease};
    node.setScale(0);
    node.visible = true;
    return node.tween(node, seconds, grow);
}

TweenId fadeIn(Node& node, double seconds, Ease ease) {
    node.alpha = 0;
    node.visible = true;
    return node.tween(node, seconds, {.alpha = 1, .ease = ease});
}

} // namespace tw
