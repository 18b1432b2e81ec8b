#include "crosspromo/MoreGamesView.h"

#include "artwork/Artwork.h"
#include "crosspromo/utils/RemotePictures.h"
#include "localisation/Localization.h"
#include "localisation/TextKeys.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <cmath>

namespace tw {
namespace {

constexpr Size skinSize{1280, 960};
constexpr double holderY = -2 * RowScroller::BTN_H - 12;
constexpr int BTN_SCROLL_SPD = 36;
constexpr int loadingCircleFrames = 19;
constexpr double glideKept = 0.9;
constexpr double peakKept = 0.5;
constexpr double fastestTap = 3;
constexpr LocTextOptions caption{.maxLine = 1, .toCase = CaseMode::caseUp};

Clip& addContainer(Clip& skin) {
    Clip& holder = skin.addChildAt(std::make_shared<Clip>(skin.stage()), 1);
    holder.y = holderY;
    return holder.add<Clip>();
}

/// A long title is narrowed, so that it never runs under the badge.
void showTitle(TextField& field, std::string title) {
    field.text = std::move(title);
    field.scaleX = field.box.width / std::max(field.box.width, field.textWidth());
}

} // namespace

MoreGamesView::MoreGamesView(Stage& stage, Artwork& artwork, Localization& dictionary, Source source)
    : Actor(stage), dictionary_(dictionary), source_(std::move(source)),
      skin_(artwork.create("crosspromo/McMoreGamesAppSkin")), container_(addContainer(*skin_)),
      scroller_([this](int position) { drawRow(position); }) {
    skin_->name = "moreGames";
    container_.parent()->name = "holder";
    container_.name = "rows";
    container_.y = scroller_.offset();
    for (Row& row : rows_)
        buildRow(row, artwork);
    redraw(0);

    dictionary.locText(skin_->textField("mcHead.txt"), IDS_TR_MORE_GAMES, caption);
    armArrow("btnUp", -BTN_SCROLL_SPD);
    armArrow("btnDown", BTN_SCROLL_SPD);
    Node& close = skin_->child("mcHead.btnClose");
    close.buttonMode = true;
    close.on(events::Up, this, "close", source_.onCloseButton);
}

MoreGamesView::~MoreGamesView() {
    skin_->removeFromParent();
}

void MoreGamesView::buildRow(Row& row, Artwork& artwork) {
    row.clip = &container_.addChild(artwork.create("crosspromo/McMoreGamesAppBtn"));
    row.clip->buttonMode = true;
    row.icon = &row.clip->clip("ico").add<Picture>();
    dictionary_.locText(row.clip->textField("btnInstall.txt"), IDS_TR_INSTALL, caption);
    dictionary_.locText(row.clip->textField("featured.txt"), IDS_TR_NEW, caption);
    row.clip->on(events::Down, this, "press", [this, &row] { pressedRow_ = &row; });
    row.clip->on(events::Up, this, "tap", [this, &row](Event& event) { onRowReleased(row, event); });
}

void MoreGamesView::armArrow(std::string_view arrowName, int speed) {
    Node& arrow = skin_->child(arrowName);
    arrow.buttonMode = true;
    arrow.visible = false;
    arrow.on(events::Down, this, "scroll", [this, speed](Event& event) {
        arrowSpeed_ = speed;
        event.stopPropagation();
    });
}

void MoreGamesView::redraw(int gameCount) {
    scroller_.rowCount = gameCount;
    for (int row = 0; row < RowScroller::poolSize; ++row)
        drawRow(scroller_.top() + row);
}

void MoreGamesView::drawRow(int position) {
    Row& row = rows_.at(static_cast<std::size_t>(position % RowScroller::poolSize));
    row.inx = position;
    row.clip->name = "row" + std::to_string(position);
    row.clip->y = RowScroller::BTN_H * position;
    const GameInfo* const game = position < scroller_.rowCount ? source_.getGameInfo(position) : nullptr;
    row.clip->visible = game != nullptr;
    showTitle(row.clip->textField("txtTitle"), game ? asLabel(game->title) : "");
    if (!game)
        return;
    row.clip->child("featured").visible = game->featured != 0;
    Node& skeleton = row.clip->child("ico.skeleton");
    showStretched(*row.icon, game->icon_bmp, {skeleton.width(), skeleton.height()});
    skeleton.visible = row.clip->child("loadingCircle").visible = !game->icon_bmp;
}

void MoreGamesView::show() {
    stage().top().on(events::Down, this, &MoreGamesView::onPressed);
    stage().top().on(events::Up, this, &MoreGamesView::onReleased);
    skin_->on(events::EnterFrame, this, &MoreGamesView::update);
    dictionary_.loadCookiesOrUseOSlangOrSetDefault();
    skin_->scaleX = stageWidth / skinSize.width;
    skin_->scaleY = stageHeight / skinSize.height;
    stage().top().addChild(skin_);
    speed_ = 0;
    pressed_ = wasPressed_ = false;
}

void MoreGamesView::hide() {
    skin_->off(events::EnterFrame, this);
    skin_->removeFromParent();
    speed_ = 0;
    pressed_ = false;
}

int MoreGamesView::pointerHeight() const {
    return static_cast<int>(stage().pointer().y);
}

void MoreGamesView::onPressed() {
    if (pressed_)
        return;
    pressed_ = true;
    lastPointerHeight_ = pointerHeight();
    peakSpeed_ = 0;
}

void MoreGamesView::onReleased() {
    arrowSpeed_ = 0;
    pressed_ = scrolling_ = false;
    pressedRow_ = nullptr; // or a later release over that row, such as when a held arrow vanishes, would be a tap
}

void MoreGamesView::onRowReleased(const Row& row, Event& event) {
    const GameInfo* const game = source_.getGameInfo(row.inx);
    if (&row != pressedRow_ || scrolling_ || !game)
        return;
    source_.onTapped(*game);
    onReleased();
    event.stopPropagation();
}

void MoreGamesView::update() {
    if (arrowSpeed_ != 0)
        speed_ = arrowSpeed_;
    skin_->child("btnUp").visible = scroller_.showsUpArrow();
    skin_->child("btnDown").visible = scroller_.showsDownArrow();

    loadingCircleFrame_ = loadingCircleFrame_ % loadingCircleFrames + 1;
    for (const Row& row : rows_) {
        if (Clip& circle = row.clip->clip("loadingCircle"); circle.visible)
            circle.gotoAndStop(loadingCircleFrame_);
    }

    followPointer();
    if (std::abs(speed_) < 1)
        return;
    scroller_.scrollBy(speed_);
    container_.y = scroller_.offset();
}

void MoreGamesView::followPointer() {
    if (pressed_) {
        speed_ = lastPointerHeight_ - pointerHeight();
        lastPointerHeight_ = pointerHeight();
        if (std::abs(speed_) > std::abs(peakSpeed_))
            peakSpeed_ = speed_;
        scrolling_ = scrolling_ || std::abs(speed_) > fastestTap;
    } else {
        speed_ = wasPressed_ ? peakSpeed_ : speed_ * glideKept; // a release flings
    }
    wasPressed_ = pressed_;
    peakSpeed_ *= peakKept;
}

} // namespace tw
