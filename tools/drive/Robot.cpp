#include "Robot.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

/// A sample that is both a tilt and a whole shake.
constexpr Input tiltAndShake{Input::Kind::Accel, 0.5, -0.5, 0};
constexpr Input blow{Input::Kind::Mic, 100};
constexpr Input silence{Input::Kind::Mic, 0};
/// It blows, and then rests until a meter has sunk all the way that it rose. With shorter rests the meter stays on top.
constexpr int framesOfBreath = 60;
constexpr int framesOfRest = 180;

/// It lets slides come to rest before it acts, but not for ever.
constexpr int framesOfCalm = 3;
constexpr int longestWait = 75;
/// It gives a gesture up when this many frames brought no progress. The slowest tools need three moves for a frame.
constexpr int patience = 5;
constexpr int mostPatience = 4;
constexpr int movesPerJourney = 6;
constexpr double wiggle = 6;

Input at(Input::Kind kind, Point point) {
    return Input::pointer(kind, onScreen(point));
}

} // namespace

std::vector<Input> Robot::play(const Stage& stage, const Clip* step, Senses senses) {
    if (step != step_.get()) {
        step_ = step;
        tries_.clear();
        triesInSituation_.clear();
        interrupt();
    }
    const Sight sight(stage, step);
    framesWithoutProgress_ = sight.situation() == situation_ ? framesWithoutProgress_ + 1 : 0;
    framesStill_ = sight.motion() == motion_ ? framesStill_ + 1 : 0;
    situation_ = sight.situation();
    motion_ = sight.motion();

    if (senses.breath)
        return {stage.frameCount() % (framesOfBreath + framesOfRest) < framesOfBreath ? blow : silence};
    std::vector<Input> inputs;
    if (const std::optional<Input> event = pointerEvent(sight))
        inputs.push_back(*event);
    if (senses.tilt)
        inputs.push_back(tiltAndShake);
    return inputs;
}

void Robot::interrupt() {
    doing_ = Doing::Looking;
    way_.clear();
}

std::optional<Input> Robot::pointerEvent(const Sight& sight) {
    if (sight.held() != carried_.get())
        interrupt();
    switch (doing_) {
    case Doing::Looking: return begin(sight);
    case Doing::Dwelling: return dwell(sight);
    case Doing::Travelling: break;
    }
    const Input next = way_.front();
    way_.pop_front();
    if (way_.empty()) {
        doing_ = Doing::Dwelling;
        dwelt_ = 0;
    }
    return next;
}

std::optional<Input> Robot::begin(const Sight& sight) {
    const Stage& stage = sight.stage();
    const Node* held = sight.held();
    carried_ = held;
    if (!held && stage.pointerIsDown())
        return at(Input::Kind::Up, stage.pointer());
    if (!stage.pointerIsDown() && framesStill_ < framesOfCalm && ++framesWaited_ < longestWait)
        return std::nullopt;

    // What lies over the whole step, a dialog or an ad, comes before the thing in hand.
    const Node& taker = stage.targetAt(stageRect.centre());
    const bool covered = held && sight.step() && &taker != &stage.top() && !isWithin(taker, *sight.step()->parent()) &&
                         !stage.pointerIsDown();
    std::optional<Point> goal = held && !covered ? std::nullopt : choose(sight, thingsToPress(sight));
    if (!goal && held) {
        goal = choose(sight, placesToTake(sight, *held));
        for (int move = 1; goal && move <= movesPerJourney; ++move)
            way_.push_back(
                at(Input::Kind::Move, stage.pointer() + (*goal - stage.pointer()) * (1.0 * move / movesPerJourney)));
    }
    if (!goal)
        return std::nullopt;
    if (!stage.pointerIsDown())
        way_.push_back(at(Input::Kind::Down, *goal));
    goal_ = *goal;
    framesWaited_ = 0;
    doing_ = Doing::Travelling;
    return pointerEvent(sight);
}

/// Holds the finger where it is, rubbing a little if anything cares, for as long as that gets the step on.
std::optional<Input> Robot::dwell(const Sight& sight) {
    if (++dwelt_ > leastDwell_ && framesWithoutProgress_ >= patience) {
        doing_ = Doing::Looking;
        framesStill_ = 0;
        return at(Input::Kind::Up, sight.stage().pointer());
    }
    if (!sight.someoneListensTo(events::Move))
        return std::nullopt;
    return at(Input::Kind::Move, goal_ + Point{std::cos(dwelt_), std::sin(dwelt_)} * wiggle);
}

std::optional<Point> Robot::choose(const Sight& sight, std::vector<Idea> ideas) {
    // Equally good ideas come in no fixed order, so that not every cake gets the same decorations.
    for (Idea& idea : ideas)
        idea.doubt += idea.boredom * tries_[idea.key] + whim_.next() / 2;
    const auto failures = [&](const Idea& idea) {
        const auto found = triesInSituation_.find({situation_, idea.key});
        return found == triesInSituation_.end() ? 0 : found->second;
    };
    // A plain hint is worth a few tries, as its first may have come too early.
    constexpr double doubtPerFailure = 150;
    std::ranges::sort(ideas, {},
                      [&](const Idea& idea) { return idea.doubt + doubtPerFailure * std::pow(failures(idea), 2); });

    for (const Idea& idea : ideas) {
        // It never bites twice in one place, and casts about where the middle did not work.
        const Rect box = idea.pressed ? idea.pressed->stageBounds().intersected(stageRect) : Rect::around({}, 200, 200);
        const double stray = (idea.pressed ? tries_[idea.key] : failures(idea)) > 0 ? 0.3 : 0;
        const Point wish =
            idea.at + Point{whim_.between(-stray, stray) * box.width(), whim_.between(-stray, stray) * box.height()};
        if (const auto point = idea.pressed ? sight.pointToPress(*idea.pressed, wish) : onScreen(wish)) {
            // What did not work may only have been too short.
            leastDwell_ = patience * std::min(1 + failures(idea), mostPatience);
            ++tries_[idea.key];
            ++triesInSituation_[{situation_, idea.key}];
            return point;
        }
    }
    return std::nullopt;
}

} // namespace tw
