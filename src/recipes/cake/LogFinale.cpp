/*
 * Takes a log cake through four decorating screens and then on to the finale's eating. Each screen
 * is a frame of the step: startScreen takes hold of that frame's cake, repeats the earlier choices
 * on it, slides it in and arms the jug, the buttons or the done button. A choice brings the next
 * button, and its click makes leaveScreen disarm the screen, slide the cake out, change the frame
 * and call startScreen again. The three counters carry the choices across the frame change.
 */
#include "recipes/cake/LogFinale.h"

#include "recipes/cake/Tables.h"
#include "steps/Numbered.h"
#include "steps/finale/Finales.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tw::cake {
namespace {

/// One glaze: the frames that the jug `lava` plays, those that the cake then plays, and its frame on later cakes.
struct Glaze {
    int jugFrom;
    int jugTo;
    int cakeFrom;
    int cakeTo;
    int look;
};
// For the second glaze the jug plays 16 to 30, the cake then plays 14 to 24, and the cakes of
// later screens show frame 3. Each jugFrom must follow the jugTo before it by one, since pourGlaze
// finds the next glaze that way.
constexpr std::array<Glaze, 3> glazes{{{2, 15, 2, 12, 2}, {16, 30, 14, 24, 3}, {31, 45, 26, 36, 4}}};

constexpr Hook jugTipped{"playcakefun"};

constexpr double slideSeconds = 1;
constexpr double cakeDelay = 300;
constexpr double cakeInX = -460;
constexpr double cakeX = 490;
constexpr double cakeOutX = 1760;
constexpr double growSeconds = 0.3;
constexpr double eatingScale = 1.5;
constexpr double finishedScale = 2;
constexpr double pulseGrowth = 0.06;
constexpr double pulseSeconds = 0.5;
constexpr double pulsePause = 0.2;
constexpr Tween nextPlace{.x = 960, .y = 335};
constexpr Tween donePlace{.x = 1065, .y = 360};

FinaleRow logRow(const std::string& scene) {
    const BiteRow bites{
        .holder = "mc", .movedIn = {"woodcake"}, .pressed = "woodcake", .radius = 30, .crumbs = "finale/crumbs/log"};
    EndRow end = slowEnd({1065, 505}, "buttonSnd");
    end.bannerSeconds = 2;
    return {.scene = scene,
            .doneSound = "fireworks",
            .eatDelay = 0,
            .eating = {.bites = bites, .promptY = 167, .hintAnimation = coneHint},
            .end = end};
}

} // namespace

// The next button's place is read here, before a tween has moved it, so that leaveScreen can put
// it back.
LogFinale::LogFinale(const StepContext& context, const std::string& scene)
    : FinaleStep(context, logRow(scene)), nextHome_(child("next_bt").position()) {
    root().makeLabel(clip("next_bt"), Label::finaleNext);
    root().makeLabel(clip("done_bt"), Label::done);
    attachGlazeCues();
}

void LogFinale::start() {
    after(0, [this] {
        startScreen();
        showHint(tapGlaze);
    });
}

void LogFinale::startScreen() {
    leaving_ = false;
    cake_ = clip("woodcake");
    cake_->x = child("platter").x = cakeInX;
    const auto show = [this](std::string_view layer, int frame) { cake_->clip(layer).gotoAndStop(frame); };
    // The inner lambda copies the callback, because the reference may be dead by the time the
    // delay is over.
    const auto slideInLater = [this](const Callback& onArrival) {
        after(cakeDelay, [this, onArrival] { slideCake(cakeX, onArrival); });
    };

    if (currentFrame() == glaze) {
        slideCake(cakeX, [this] { wn10(); });
        return;
    }
    if (currentFrame() == stars) {
        show("brown.choco", countk1_);
        slideInLater([this] { offerChoices("s", "brown.star", countk2_, "click"); });
        return;
    }
    // The glaze and star layers have other names here than on the stars screen, where the glaze is
    // brown.choco. With the second glaze and star 4, choco1 shows frame 3 and star1 frame 4.
    show("brown1.choco1", countk1_);
    show("brown1.star1", countk2_);
    if (currentFrame() == toppings) {
        slideInLater([this] { offerChoices("k", "popy1", countk3_, ""); });
        return;
    }
    show("popy1", countk3_);
    child("was1").visible = false;
    slideInLater([this] {
        child("was1").visible = true;
        tween(child("done_bt"), slideSeconds, donePlace, [this] { armDone(child("done_bt")); });
    });
}

// The platter is no part of the cake, so that bites leave it whole.
void LogFinale::slideCake(double toX, Callback onArrival) {
    tween(child("platter"), slideSeconds, {.x = toX});
    // Both tweens take the same time, so cake and platter travel together; the callback hangs on
    // one of them and so runs once.
    tween(*cake_, slideSeconds, {.x = toX}, std::move(onArrival));
}

void LogFinale::growCake(double scale) {
    // The cast gives both list entries the type Node*, without which the braces would not form a
    // list.
    for (Node* each : {&child("platter"), static_cast<Node*>(cake_.get())})
        tween(*each, growSeconds, {.scaleX = scale, .scaleY = scale});
}

void LogFinale::attachGlazeCues() {
    std::vector<Cue> jugCues;
    std::vector<Cue> cakeCues;
    for (const Glaze& each : glazes) {
        // Runs when the cake has finished taking a glaze: it notes the frame for later screens and
        // arms the jug again, so that another glaze can be poured over this one.
        const auto glazed = [this, look = each.look](Step&, Clip&) {
            countk1_ = look;
            wn10();
        };
        jugCues.emplace_back(each.jugTo, cue::stop, jugTipped);
        cakeCues.emplace_back(each.cakeTo, cue::stop, Verb(glazed, {}));
    }
    attach("bg1.lava", jugCues);
    attach("woodcake", cakeCues);
    on(jugTipped, [this] { playcakefun(); });
}

void LogFinale::wn10() {
    // A glaze may still be running when next is clicked; its last cue must not arm the jug again.
    if (leaving_)
        return;
    child("bg1.lava").buttonMode = true;
    child("bg1.lava").on(events::Click, this, &LogFinale::pourGlaze);
}

void LogFinale::pourGlaze() {
    Clip& jug = clip("bg1.lava");
    jug.buttonMode = false;
    jug.off(events::Click, this);
    playSound("click");
    offerNext();
    // A jug at rest stands one frame before the next glaze: 1 leads to 2, the first, and 15 leads
    // to 16, the second. After 45 no glaze begins at 46, so the first comes round again.
    const auto* const next = std::ranges::find(glazes, jug.currentFrame() + 1, &Glaze::jugFrom);
    jug.gotoAndPlay((next == glazes.end() ? glazes.front() : *next).jugFrom);
}

void LogFinale::playcakefun() {
    // The hook is raised on a jugTo frame, so the search finds its glaze: jug frame 30 sends the
    // cake to 14.
    cake_->gotoAndPlay(std::ranges::find(glazes, clip("bg1.lava").currentFrame(), &Glaze::jugTo)->cakeFrom);
}

void LogFinale::offerChoices(std::string_view prefix, const std::string& layer, int& chosen, const std::string& sound) {
    for (const auto& [number, button] : numberedChildren(*this, prefix)) {
        if (number > 1)
            pulse(*button, pulseGrowth);
    }
    // The handler keeps a reference to chosen, which must therefore be a member and not a local.
    // The button's number is the layer's frame, and a later tap replaces an earlier choice.
    armNumbered(*this, *this, prefix, [this, layer, &chosen, sound](int number) {
        playSound(sound);
        offerNext();
        cake_->clip(layer).gotoAndStop(number);
        chosen = number;
    });
}

void LogFinale::pulse(Node& button, double growth) {
    const double scale = button.scaleX + growth;
    // Swings without end between two sizes, such as 1 and 1.06, by calling itself with the sign
    // turned; leaveScreen stops it by cancelling the tween.
    tween(button, pulseSeconds, {.scaleX = scale, .scaleY = scale, .delay = pulsePause},
          [this, &button, growth] { pulse(button, -growth); });
}

void LogFinale::offerNext() {
    Node& next = child("next_bt");
    next.visible = true;
    tween(next, slideSeconds, nextPlace, [this, &next] {
        next.buttonMode = true;
        next.on(events::Click, this, &LogFinale::leaveScreen);
    });
}

void LogFinale::leaveScreen() {
    leaving_ = true;
    Node& next = child("next_bt");
    // Cancelled before the move home, or the tween would go on carrying the button to its offered
    // place and arm it there.
    stage().cancelTweensOf(next);
    next.off(events::Click, this);
    next.visible = next.buttonMode = false;
    next.moveTo(nextHome_);
    hideHint();
    if (Node* jug = find("bg1.lava")) {
        jug->buttonMode = false;
        jug->off(events::Click, this);
    }
    for (const char* prefix : {"s", "k"}) {
        disarmNumbered(*this, *this, prefix);
        for (const auto& [number, button] : numberedChildren(*this, prefix))
            stage().cancelTweensOf(*button);
    }
    // The frame changes when the cake is out of view, and before startScreen, which chooses its
    // work by the current frame.
    slideCake(cakeOutX, [this] {
        nextFrame();
        startScreen();
    });
}

void LogFinale::decorated() {
    child("done_bt").visible = false;
    growCake(eatingScale);
}

void LogFinale::eatFun() {
    FinaleStep::eatFun();
    // The exchange yields false the first time and true from then on, so the hint shows for the
    // first call alone.
    child("hint_ani").visible = !std::exchange(eatenBefore_, true);
}

void LogFinale::showFinishedDish() {
    FinaleStep::showFinishedDish();
    growCake(finishedScale);
}

} // namespace tw::cake
