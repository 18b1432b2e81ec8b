#include "crosspromo/utils/DownloadQueue.h"

#include "platform/Platform.h"

namespace tw {

DownloadQueue::DownloadQueue(Stage& stage, const Platform& platform, Schedule schedule)
    : EventDispatcher(stage), platform_(platform), schedule_(std::move(schedule)) {
    on(events::EnterFrame, this, &DownloadQueue::runFrame);
}

void DownloadQueue::decode(std::string bytes, PictureHandler handler) {
    PictureIntake intake = schedule_.intake;
    intake.cacheFile = {}; // they are the cache's already
    decodePicture(platform_, std::move(bytes), std::move(intake), std::move(handler), alive_.stub());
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

int DownloadQueue::downloadsUnderWay() const {
    return static_cast<int>(std::ranges::count_if(downloads_, [](const Download& each) { return bool(each.running); }));
}

void DownloadQueue::runFrame() {
    int underWay = downloadsUnderWay();
    for (auto download = downloads_.begin(); download != downloads_.end();) {
        const bool due = --download->progress.framesToNextTry <= 0;
        if (due && schedule_.maxTries > 0 && download->progress.tries == schedule_.maxTries) {
            download = downloads_.erase(download);
            continue;
        }
        if (due && !download->running && schedule_.mostAtOnce > 0 && underWay >= schedule_.mostAtOnce) {
            download->progress.framesToNextTry = 0; // and so due again at the next frame
        } else if (due) {
            underWay += download->running ? 0 : 1;
            startTry(*download);
        }
        ++download;
    }
}

void DownloadQueue::startTry(Download& download) {
    download.progress.framesToNextTry = ++download.progress.tries * schedule_.framesPerTry;
    download.running =
        downloadPicture(platform_, download.url, schedule_.intake, [this, &download](TakenPicture picture) {
            download.running = {};
            if (!picture.image)
                return;
            const Arrival onArrival = std::move(download.onArrival);
            const Progress progress = download.progress;
            drop(std::string(download.key));
            onArrival(std::move(picture), progress);
        });
}

} // namespace tw
