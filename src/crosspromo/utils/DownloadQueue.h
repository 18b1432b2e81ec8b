#pragma once

#include "crosspromo/utils/RemotePictures.h"

#include <deque>
#include <list>

namespace tw {

/// Brings in pictures by the frame clock: cached bytes are decoded one a frame, and downloads are tried again at
/// growing intervals until they succeed.
class DownloadQueue : public EventDispatcher {
public:
    struct Schedule {
        /// The first try waits this many frames for each place in the queue, its own and one more included.
        int framesPerPlace = 0;
        /// After the n-th try, the next waits n times as long as this, whether or not that try has ended.
        int framesPerTry = 0;
        /// 0 for no limit.
        int maxTries = 0;
        int maxSide = largestIcon;
    };

    /// How far a download had got when it succeeded.
    struct Progress {
        int tries = 0;
        int framesToNextTry = 0;
    };
    using Arrival = std::function<void(const RawImage&, Progress)>;

    DownloadQueue(Stage& stage, const Platform& platform, Schedule schedule);

    void decode(std::string bytes, PictureHandler handler);
    /// Does nothing while a download with that key is waiting.
    void download(const std::string& key, const std::string& url, Arrival onArrival);
    void drop(const std::string& key);

private:
    struct Download {
        std::string key;
        std::string url;
        Arrival onArrival;
        Progress progress;
        Ticket running{};
    };

    void runFrame();
    void startTry(Download& download);

    const Platform& platform_;
    Schedule schedule_;
    std::deque<std::pair<std::string, PictureHandler>> decodes_;
    /// The latest first.
    std::list<Download> downloads_;
};

} // namespace tw
