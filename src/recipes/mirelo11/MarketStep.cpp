#include "recipes/mirelo11/MarketStep.h"

#include "nature/RandomNumber.h"
#include "steps/kit/Strokes.h"

namespace tw::mirelo11 {
namespace {

constexpr Hook commanDragHook{"commanDrag"};
constexpr Hook autommitemfun1Hook{"autommitemfun1"};

constexpr int gardenFrame = 2;
/// The number of moles.
constexpr int evtaddstr = 3;
constexpr int firstCarrot = 4;
constexpr int lastCarrot = 6;

constexpr int moleHint = 8;
constexpr double popMilliseconds = 1000;
constexpr int firstFrameUp = 5;
constexpr int lastFrameUp = 21;
constexpr int tickledFrame = 3;
constexpr double tickledMilliseconds = 500;
constexpr int fullCounterFrame = 6;
constexpr double restMilliseconds = 1500;

constexpr Point spadePlace{397, 326};
constexpr Point handOffset{0, -50};
constexpr double basketY = 747.1;
constexpr double basketSeconds = 0.5;

ShopRow marketRow() {
    return {.scene = "mirelo11/level1",
            .storeItems = 41,
            .list = {.pages = {{{1, 3}, {4, 7}, {8, 11}, {12, 15}},
                               {{16, 18}, {19, 21}, {22, 25}, {26, 29}},
                               {{30, 31}, {32, 34}, {35, 37}, {38, 40}},
                               {{41, 41}}}},
            .basketPlace = {17, 199}};
}

} // namespace

MarketStep::MarketStep(const StepContext& context)
    : ShoppingStep(context, marketRow()), genarr_(randomNumber::generateRandom(stage().random(), 1, evtaddstr)) {
    child("nextbt").visible = false;
    on(cue::swipefun, [this] { awaitSwipe(); });
    on(commanDragHook, [this] { commanDrag(); });
    on(autommitemfun1Hook, [this] { autommitemfun1(); });
}

void MarketStep::listDone() {
    root().makeLabel(clip("nextbt"), Label::marketNext);
    offerNext([this] { enterGarden(); });
}

void MarketStep::offerNext(Callback answer) {
    Node& button = child("nextbt");
    button.visible = true;
    armPress(button, [this, &button, answer = std::move(answer)] {
        playSound("click");
        button.visible = false;
        answer();
    });
}

void MarketStep::enterGarden() {
    using namespace cue;
    gotoAndStop(gardenFrame);
    attach("dragbg", {{1, ownChild("hand_mc", cue::hidden), commanDragHook}});
    for (int carrot = firstCarrot; carrot <= lastCarrot; ++carrot) {
        attach("dragbg.item" + std::to_string(carrot),
               {{41, stepChild("dragbg.objjj", {cue::shown, placedAt(spadePlace)})},
                {{2, 21, 41}, cue::stop, swipefun},
                {43, autommitemfun1Hook},
                {44, cue::stop}});
    }
    child("dragbg.loader1").visible = false;
    sid_ = every(popMilliseconds, [this] { viewfun(); });
    after(popMilliseconds, [this] { showHint(moleHint); });
}

Clip& MarketStep::gardenItem(int number) const {
    return clip("dragbg.item" + std::to_string(number));
}

void MarketStep::commanDrag() {
    for (int number = 1; number <= evtaddstr; ++number) {
        Clip& mole = gardenItem(number);
        mole.buttonMode = true;
        mole.on(events::Down, this, "mmitemfun1", [this, &mole] { mmitemfun1(mole); });
    }
}

void MarketStep::viewfun() {
    genarr_ = randomNumber::randomize(stage().random(), genarr_);
    if (Clip& mole = gardenItem(genarr_.front()); mole.currentFrame() == 1)
        mole.gotoAndPlay(2);
}

void MarketStep::mmitemfun1(Clip& mole) {
    const bool up = mole.currentFrame() >= firstFrameUp && mole.currentFrame() <= lastFrameUp;
    if (!up || mole.clip("hit").currentFrame() != 1)
        return;
    playSound("click");
    Clip& counter = clip("dragbg.loader1");
    counter.visible = true;
    counter.nextFrame();
    mole.stop();
    mole.clip("hit").gotoAndStop(tickledFrame);
    after(tickledMilliseconds, [&mole] { mole.gotoAndStop(1); });
    if (counter.currentFrame() >= fullCounterFrame)
        endPopping();
}

void MarketStep::endPopping() {
    cancel(sid_);
    for (int number = 1; number <= evtaddstr; ++number) {
        gardenItem(number).visible = false;
        gardenItem(number).off(events::Down, this, "mmitemfun1");
    }
    orderstr_ = firstCarrot;
    after(restMilliseconds, [this] { netfunction(); });
}

void MarketStep::netfunction() {
    child("dragbg.loader1").visible = false;
    hideHint();
    Clip& spade = clip("dragbg.objjj");
    pointAbove(spade);
    armPress(spade, [this, &spade] {
        playSound("click");
        Clip& carrot = gardenItem(orderstr_);
        carry(spade, carrot, [this, &carrot] { cue::playNext(*this, carrot); });
    });
}

void MarketStep::awaitSwipe() {
    const auto dig = [this] {
        cue::playNext(*this, gardenItem(orderstr_));
        playSound("dsound");
    };
    kit::awaitStroke(*this, child("dragbg"), {.completed = dig});
}

void MarketStep::autommitemfun1() {
    Clip& basket = clip("dragbg.buget");
    carry(clip("dragbg.itemm1"), basket, [this] { carrotInBasket(); });
    if (orderstr_ != firstCarrot)
        return;
    tween(basket, basketSeconds, {.y = basketY}, [this, &basket] {
        // A quick player has dropped the carrot by now, and the hand is on the spade.
        if (orderstr_ == firstCarrot)
            pointAbove(basket);
    });
}

void MarketStep::carrotInBasket() {
    clip("dragbg.buget").nextFrame();
    if (orderstr_ < lastCarrot) {
        ++orderstr_;
        netfunction();
        return;
    }
    offerNext([this] {
        child("stop_mc").toFront();
        ShoppingStep::listDone();
    });
}

void MarketStep::carry(Clip& piece, Clip& target, Callback landed) {
    pointAbove(target);
    piece.visible = true;
    piece.toFront();
    stage().startDrag(piece);
    piece.on(events::Up, this, "drop", [this, &piece, &target, landed = std::move(landed)] {
        if (!piece.overlaps(target))
            return;
        child("dragbg.hand_mc").visible = false;
        piece.visible = false;
        stage().stopDrag();
        piece.off(events::Up, this, "drop");
        landed();
    });
}

void MarketStep::pointAbove(const Node& node) {
    Node& hand = child("dragbg.hand_mc");
    hand.visible = true;
    hand.moveTo(node.position() + handOffset);
    hand.toFront();
}

} // namespace tw::mirelo11
