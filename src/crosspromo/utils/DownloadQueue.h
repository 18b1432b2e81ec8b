#pragma once

#include "crosspromo/utils/RemotePictures.h"

#include <list>

namespace tw {

/// Brings in pictures by the frame clock: downloads are tried again at growing intervals until they succeed, and
/// cached bytes are decoded. All decoding happens off the game's thread.
class DownloadQueue : public EventDispatcher {
public:
    struct Schedule {
        /// The first try waits this many frames for each place in the queue, its own and one more included.
        int framesPerPlace = 0;
        /// After the n-th try, the next waits n times as long as this, whether or not that try has ended.
        int framesPerTry = 0;
        /// 0 for no limit.
        int maxTries = 0;
        /// Downloads under way at once, from the request to the decoded picture; a try that falls due while
        /// so many are, waits for one to end. It bounds the memory that a slow or hostile server can fill.
        int mostAtOnce = 0;
        PictureIntake intake = {};
    };

    /// How far a download had got when it succeeded.
    struct Progress {
        int tries = 0;
        int framesToNextTry = 0;
    };
    using Arrival = std::function<void(TakenPicture, Progress)>;

    DownloadQueue(Stage& stage, const Platform& platform, Schedule schedule);

    /// Bytes from a cache, which are not cached again.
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
    int downloadsUnderWay() const;

    const Platform& platform_;
    Schedule schedule_;
    /// The latest first.
    std::list<Download> downloads_;
    /// Expires with the queue, and with it every decode that it asked for.
    Ticket alive_ = Ticket::issue();
};

} // namespace tw
