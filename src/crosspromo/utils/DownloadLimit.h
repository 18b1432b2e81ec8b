#pragma once

#include "crosspromo/utils/RemotePictures.h"

#include <deque>
#include <list>

namespace tw {

/// Lets no more than so many picture downloads be under way at once, from the request to the decoded picture; the
/// others wait their turn, in order. It bounds the memory that a slow or hostile server can fill.
class DownloadLimit {
public:
    DownloadLimit(const Platform& platform, int mostAtOnce) : platform_(platform), mostAtOnce_(mostAtOnce) {}

    /// As `downloadPicture`. A download whose ticket is dropped before its turn never starts.
    Ticket download(const std::string& url, PictureIntake intake, PictureHandler handler);

private:
    struct Waiting {
        std::string url;
        PictureIntake intake;
        PictureHandler handler;
        Ticket::Stub wantedBy;
    };

    void startNext();

    const Platform& platform_;
    int mostAtOnce_;
    int underWay_ = 0;
    std::deque<Waiting> waiting_;
    /// Of the downloads under way, which end even when nobody wants them any more, so as to free their place.
    std::list<Ticket> running_;
    /// Expires with this, and with it every download.
    Ticket alive_ = Ticket::issue();
};

} // namespace tw
