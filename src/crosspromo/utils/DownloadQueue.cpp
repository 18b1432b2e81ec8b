#include "crosspromo/utils/DownloadQueue.h"

#include "platform/Platform.h"

namespace tw {

DownloadQueue::DownloadQueue(Stage& stage, const Platform& platform, Schedule schedule)
    : EventDispatcher(stage), platform_(platform), schedule_(schedule) {
    on(events::EnterFrame, this, &DownloadQueue::runFrame);
}

void DownloadQueue::decode(std::string bytes, PictureHandler handler) {
    decodes_.emplace_back(std::move(bytes), std::move(handler));
}

void DownloadQueue::download(const std::string& key, const std::string& url, Arrival onArrival) {
    if (std::ranges::find(downloads_, key, &Download::key) != downloads_.end())
        return;
    const int place = static_cast<int>(downloads_.size()) + 1;
    downloads_.push_front(
        {key, url, std::move(onArrival), {.framesToNextTry = schedule_.framesPerPlace * (place + 1)}});
}

void DownloadQueue::drop(const std::string& key) {
    downloads_.remove_if([&key](const Download& download) { return download.key == key; });
}

void DownloadQueue::runFrame() {
    for (auto download = downloads_.begin(); download != downloads_.end();) {
        const bool due = --download->progress.framesToNextTry <= 0;
        if (due && schedule_.maxTries > 0 && download->progress.tries == schedule_.maxTries) {
            download = downloads_.erase(download);
            continue;
        }
        if (due)
            startTry(*download);
        ++download;
    }
    if (!decodes_.empty()) {
        const auto [bytes, handler] = std::move(decodes_.front());
        decodes_.pop_front();
        const auto picture = platform_.images.decode(bytes, schedule_.maxSide);
        handler(picture ? &*picture : nullptr);
    }
}

void DownloadQueue::startTry(Download& download) {
    download.progress.framesToNextTry = ++download.progress.tries * schedule_.framesPerTry;
    download.running =
        downloadPicture(platform_, download.url, schedule_.maxSide, [this, &download](const RawImage* picture) {
            if (!picture)
                return;
            const Arrival onArrival = std::move(download.onArrival);
            const Progress progress = download.progress;
            drop(std::string(download.key));
            onArrival(*picture, progress);
        });
}

} // namespace tw
