#pragma once

#include "platform/Ticket.h"
#include "stage/Picture.h"

namespace tw {

class DownloadLimit;
struct Platform;

/// A picture of the banner that fetches itself, once, and then fills the size it is given.
class LoadThumb : public Picture {
public:
    /// A picture with a side of more than `keptSide` pixels is reduced.
    LoadThumb(Stage& stage, const Platform& platform, DownloadLimit& downloads, const std::string& url, int keptSide,
              Callback onArrived = {});

    void setSize(Size size);

private:
    Size size_;
    Ticket download_;
};

} // namespace tw
