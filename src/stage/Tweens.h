#pragma once

#include "stage/Node.h"
#include "stage/Timeline.h"

#include <map>

namespace tw {

/// The stage's running tweens; reached through `Actor`. A tween ends, without completing, once its owner or its
/// target has gone.
class Tweens {
public:
    explicit Tweens(Stage& stage) : stage_(stage) {}

    TweenId start(Actor& owner, Node& target, double seconds, const Tween& to, Callback onComplete);
    void cancel(TweenId id) { running_.erase(id); }
    void cancelAllOf(const Node& target);
    bool moves(const Node& target) const;
    void run();

private:
    struct Change {
        Property property;
        double to;
        /// Read when the tween starts to move.
        std::optional<double> from{};
    };
    struct Running {
        Ref<Actor> owner;
        Ref<Node> target;
        double startTime;
        double duration;
        Ease ease;
        std::vector<Change> changes;
        Callback onComplete;
    };

    void takeOver(const Node& target, Property property);

    Stage& stage_;
    std::map<TweenId, Running> running_;
    unsigned long long started_ = 0;
};

} // namespace tw
