#pragma once

namespace tw {

/// The reasons for which the app may lose the focus without the player having wandered off.
struct Interruptions {
    /// Loading, an ad, a consent form, a permission prompt or a review is under way: no resume dialog opens.
    bool preloaderActive = false;
    /// A cross-promotion screen or link is in use, which spares the next loss of focus its resume dialog.
    bool vantrelInterstitial = false;
    /// The player left through a cross-promotion link; sound is to come back on return.
    bool VanTrelOutClick = false;
};

} // namespace tw
