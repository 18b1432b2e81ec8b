#pragma once

#include "crosspromo/utils/CacheBudget.h"
#include "platform/Ticket.h"
#include "stage/Picture.h"

namespace tw {

class DownloadLimit;
class LoadThumb;
struct Platform;

/// The pictures of several thumbs of which only a few are on the screen at a time: those shown most recently stay
/// decoded, and one let go is fetched again when it is shown.
class ThumbBudget {
public:
    explicit ThumbBudget(std::size_t count)
        : count_(count), order_({.count = count, .bytes = static_cast<std::size_t>(-1)}) {}

private:
    friend class LoadThumb;

    /// A picture that comes while the budget is spent on others is let go at once.
    void arrived(LoadThumb& thumb);
    void shown(LoadThumb& thumb);
    void forget(const LoadThumb& thumb);

    std::size_t count_;
    CacheBudget order_;
    std::map<std::string, LoadThumb*> thumbs_;
    std::uint64_t lastId_ = 0;
};

/// A picture of the banner that fetches itself, once, and then fills the size it is given.
class LoadThumb : public Picture {
public:
    struct Source {
        const Platform& platform;
        DownloadLimit& downloads;
        /// None keeps the picture for good. A thumb may outlive its budget, on a stage that is being taken down.
        std::weak_ptr<ThumbBudget> budget = {};
    };

    /// A picture with a side of more than `keptSide` pixels is reduced.
    LoadThumb(Stage& stage, Source source, std::string url, int keptSide, Callback onArrived = {});
    ~LoadThumb() override;
    LoadThumb(const LoadThumb&) = delete;
    LoadThumb& operator=(const LoadThumb&) = delete;

    /// Also tells that it is shown.
    void setSize(Size size);

private:
    friend class ThumbBudget;

    void load();
    void letGo();

    Source source_;
    std::string url_;
    int keptSide_;
    Callback onArrived_;
    /// Names it in its budget, once it is in there.
    std::string id_;
    Size size_;
    Ticket download_;
    bool letGo_ = false;
    /// Shown before its picture came.
    bool wanted_ = false;
};

} // namespace tw
