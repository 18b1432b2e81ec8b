/*
 * Moves each shaking node to a random offset from its recorded place on every frame, and listens
 * for frames only while some node still shakes.
 */
#include "steps/shopping/Shaker.h"

#include "stage/Stage.h"

#include <algorithm>

namespace tw {

void Shaker::shake(Node& node, int frames, int maxAmplitude) {
    const auto found = std::ranges::find(shaking_, &node, [](const Shaking& each) { return each.node.get(); });
    if (found == shaking_.end())
        shaking_.push_back({node, node.position(), frames, maxAmplitude});
    else
        *found = {node, node.position(), found->framesLeft + frames, maxAmplitude};
    on(events::EnterFrame, this, &Shaker::handleShakeEnterFrame);
}

void Shaker::handleShakeEnterFrame() {
    Random& random = stage().random();
    for (Shaking& each : shaking_) {
        // The frames left also limit the swing: 10 frames start at 5 either way and end at 0.5.
        // The count drops even if the node is gone, so its entry still expires.
        const double reach = std::min(each.maxAmplitude, each.framesLeft--) / 2.0;
        if (each.node)
            each.node->moveTo(each.startPosition + Point{random.between(-reach, reach), random.between(-reach, reach)});
    }
    std::erase_if(shaking_, [](const Shaking& each) { return each.framesLeft <= 0; });
    if (shaking_.empty())
        off(events::EnterFrame, this, &Shaker::handleShakeEnterFrame);
}

} // namespace tw
