#include "crosspromo/utils/DownloadLimit.h"

namespace tw {

Ticket DownloadLimit::download(const std::string& url, PictureIntake intake, PictureHandler handler) {
    Ticket ticket = Ticket::issue();
    waiting_.push_back({url, std::move(intake), std::move(handler), ticket.stub()});
    startNext();
    return ticket;
}

void DownloadLimit::startNext() {
    running_.remove_if([](const Ticket& each) { return !each; });
    while (underWay_ < mostAtOnce_ && !waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.wantedBy.expired())
            continue;
        ++underWay_;
        Ticket& running = running_.emplace_back();
        running = downloadPicture(platform_, next.url, std::move(next.intake),
                                  [this, alive = alive_.stub(), wantedBy = next.wantedBy,
                                   handler = std::move(next.handler), &running](TakenPicture picture) {
                                      running.cancel();
                                      --underWay_;
                                      if (!wantedBy.expired())
                                          handler(std::move(picture));
                                      if (!alive.expired())
                                          startNext();
                                  });
    }
}

} // namespace tw
