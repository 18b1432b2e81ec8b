#include "steps/kit/Strokes.h"

#include "steps/kit/BowlStep.h"

namespace tw::kit {
namespace {

constexpr std::string_view strokeListener = "stroke";
constexpr int movesPerStroke = 2;
constexpr double swipeFinishMilliseconds = 500;
constexpr double tryAgainSeconds = 1;

void countMoves(Step& step, Node& target, const Stroke& stroke) {
    Node& top = step.stage().top();
    Node& heard = stroke.staysOnTarget ? target : top;
    const auto movecnt = std::make_shared<int>(0);
    const auto stopCounting = [&target, &top, &heard] {
        heard.off(events::Move, &target, strokeListener);
        top.off(events::Up, &target, strokeListener);
    };
    heard.on(events::Move, &target, strokeListener, [=, &target] {
        if (++*movecnt < movesPerStroke)
            return;
        stopCounting();
        target.off(events::Down, &target, strokeListener);
        target.buttonMode = false;
        stroke.completed();
    });
    top.on(events::Up, &target, strokeListener, [=] {
        stopCounting();
        if (*movecnt == 1 && stroke.fellShort)
            stroke.fellShort();
    });
}

} // namespace

void awaitStroke(Step& step, Node& target, Stroke stroke) {
    target.buttonMode = true;
    target.on(events::Down, &target, strokeListener, [&step, &target, stroke] { countMoves(step, target, stroke); });
}

void VesselRub::run(BowlStep& step, Done done) const {
    const auto rubbed = [&step, done] {
        playNext(step, step.vessel());
        step.playSound("click");
        done();
    };
    awaitStroke(step, step.part(area), {.staysOnTarget = true, .completed = rubbed});
}

void Swipe::run(BowlStep& step, Done done) const {
    if (finish && step.passes(*finish)) {
        step.after(swipeFinishMilliseconds, [&step] { step.conclude(); });
        return;
    }
    if (arrow)
        step.part(arrow).visible = true;

    Stroke stroke;
    stroke.completed = [this, &step, done] {
        if (arrow && hidesArrow)
            step.part(arrow).visible = false;
        playNext(step, step.part(plays ? plays : target));
        step.playSound("dsound");
        done();
    };
    if (tryAgainAt)
        stroke.fellShort = [this, &step] { showTryAgain(step, *tryAgainAt); };
    awaitStroke(step, step.part(target), std::move(stroke));
}

void showTryAgain(Step& step, Point at, double rise) {
    Clip& text = step.clip("try_mc");
    step.root().makeLabel(text, Label::tryAgain);
    text.takesInput = false;
    text.visible = true;
    text.alpha = 1;
    text.moveTo(at);
    text.toFront();
    step.tween(text, tryAgainSeconds, {.y = at.y - rise, .alpha = 0}, [&text] { text.visible = false; });
}

} // namespace tw::kit
