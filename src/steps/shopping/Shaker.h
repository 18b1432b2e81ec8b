#pragma once

#include "stage/Node.h"

namespace tw {

/// Makes nodes jitter about their place for a moment, ever more gently.
class Shaker : public EventDispatcher {
public:
    explicit Shaker(Stage& stage) : EventDispatcher(stage) {}

    /// A node that shakes already shakes on for longer, and harder, about the place where it is now.
    void shake(Node& node, int frames = 10, int maxAmplitude = 30);

private:
    struct Shaking {
        Ref<Node> node;
        Point startPosition;
        int framesLeft = 0;
        int maxAmplitude = 0;
    };

    void handleShakeEnterFrame();

    std::vector<Shaking> shaking_;
};

} // namespace tw
