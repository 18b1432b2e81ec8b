/*
 * Recognises a short stroke: a press on the target starts a count of pointer moves, the second
 * move completes it, and an earlier release ends the count.
 */
#include "steps/Stroke.h"

namespace tw {
namespace {

constexpr std::string_view strokeListener = "stroke";
constexpr int movesPerStroke = 2;
constexpr double tryAgainSeconds = 1;

void countMoves(Step& step, Node& target, const Stroke& stroke) {
    Node& top = step.stage().top();
    Node& heard = stroke.staysOnTarget ? target : top;
    // Shared, because both listeners hold copies of their captures and the release must see the
    // moves counted.
    const auto movecnt = std::make_shared<int>(0);
    const auto stopCounting = [&target, &top, &heard] {
        heard.off(events::Move, &target, strokeListener);
        top.off(events::Up, &target, strokeListener);
    };
    heard.on(events::Move, &target, strokeListener, [=, &target] {
        if (++*movecnt < movesPerStroke)
            return;
        stopCounting();
        // The press listener goes only here, so a stroke that fell short can be tried again.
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

void showTryAgain(Step& step, Point at, double rise) {
    Clip& text = step.clip("try_mc");
    step.root().makeLabel(text, Label::tryAgain);
    text.takesInput = false;
    // The last showing left the text hidden, faded and raised, so all three are reset. From y 500
    // with a rise of 100 it ends at 400.
    text.visible = true;
    text.alpha = 1;
    text.moveTo(at);
    text.toFront();
    step.tween(text, tryAgainSeconds, {.y = at.y - rise, .alpha = 0}, [&text] { text.visible = false; });
}

} // namespace tw
