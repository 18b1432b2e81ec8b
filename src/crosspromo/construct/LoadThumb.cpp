#include "crosspromo/construct/LoadThumb.h"

#include "crosspromo/utils/DownloadLimit.h"
#include "platform/Platform.h"

#include <utility>

namespace tw {

void ThumbBudget::arrived(LoadThumb& thumb) {
    if (order_.entries().size() < count_)
        shown(thumb);
    else
        thumb.letGo();
}

void ThumbBudget::shown(LoadThumb& thumb) {
    if (thumb.id_.empty())
        thumb.id_ = std::to_string(++lastId_);
    thumbs_[thumb.id_] = &thumb;
    for (const std::string& evicted : order_.use(thumb.id_, 1)) {
        thumbs_.at(evicted)->letGo();
        thumbs_.erase(evicted);
    }
}

void ThumbBudget::forget(const LoadThumb& thumb) {
    order_.forget(thumb.id_);
    thumbs_.erase(thumb.id_);
}

LoadThumb::LoadThumb(Stage& stage, Source source, std::string url, int keptSide, Callback onArrived)
    : Picture(stage), source_(source), url_(std::move(url)), keptSide_(keptSide), onArrived_(std::move(onArrived)) {
    load();
}

LoadThumb::~LoadThumb() {
    if (const auto budget = source_.budget.lock())
        budget->forget(*this);
}

void LoadThumb::load() {
    letGo_ = false;
    download_ = source_.downloads.download(url_, {.keptSide = keptSide_}, [this](TakenPicture picture) {
        if (!picture.image) {
            source_.platform.log.debug("[VANTREL] Error: no picture at " + url_);
            return;
        }
        showStretched(*this, std::move(picture.image), size_);
        if (const auto budget = source_.budget.lock(); budget && std::exchange(wanted_, false))
            budget->shown(*this);
        else if (budget)
            budget->arrived(*this);
        if (onArrived_)
            onArrived_();
    });
}

void LoadThumb::letGo() {
    image = nullptr;
    letGo_ = true;
}

void LoadThumb::setSize(Size size) {
    size_ = size;
    showStretched(*this, image, size);
    const auto budget = source_.budget.lock();
    if (!budget)
        return;
    if (image)
        budget->shown(*this);
    else
        wanted_ = true;
    if (letGo_)
        load();
}

} // namespace tw
