#pragma once

#include "crosspromo/GameInfo.h"
#include "crosspromo/RowScroller.h"
#include "stage/Clip.h"

#include <array>

namespace tw {

class Artwork;
class Localization;
class Picture;

/// The more-games screen: a list over the whole stage that is dragged, flung or moved with two arrows. However long
/// the list, it is drawn with eleven row clips.
class MoreGamesView : public Actor {
public:
    /// What the screen shows, and whom it tells.
    struct Source {
        /// The record at a position of the list; null beyond it.
        std::function<const GameInfo*(int position)> getGameInfo;
        std::function<void(const GameInfo&)> onTapped;
        Callback onCloseButton;
    };

    MoreGamesView(Stage& stage, Artwork& artwork, Localization& dictionary, Source source);
    ~MoreGamesView() override;

    /// Draws every row again, without moving the list.
    void redraw(int gameCount);

    /// The scroll position lasts from one showing to the next.
    void show();
    void hide();
    bool visible() const { return skin_->onStage(); }

private:
    struct Row {
        Clip* clip = nullptr;
        Picture* icon = nullptr;
        /// Its position in the list.
        int inx = 0;
    };

    void buildRow(Row& row, Artwork& artwork);
    void armArrow(std::string_view arrowName, int speed);
    void drawRow(int position);
    void onRowReleased(const Row& row, Event& event);
    void onPressed();
    void onReleased();
    void update();
    void followPointer();
    int pointerHeight() const;

    Localization& dictionary_;
    Source source_;
    std::shared_ptr<Clip> skin_;
    Clip& container_;
    RowScroller scroller_;
    /// Position p is drawn by row p modulo the pool's size.
    std::array<Row, RowScroller::poolSize> rows_;
    const Row* pressedRow_ = nullptr;

    /// In units a frame; positive moves the content up.
    double speed_ = 0;
    double peakSpeed_ = 0;
    int arrowSpeed_ = 0;
    int lastPointerHeight_ = 0;
    bool pressed_ = false;
    bool wasPressed_ = false;
    /// The press has become a drag, so its release is no tap.
    bool scrolling_ = false;
    int loadingCircleFrame_ = 1;
};

} // namespace tw
