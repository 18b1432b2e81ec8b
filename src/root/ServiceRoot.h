#pragma once

namespace tw {

class Clip;
class LocalizationGAMETITLE;

/// The root clip as the consent, ad, push and cross-promotion services see it.
class ServiceRoot {
public:
    virtual ~ServiceRoot() = default;

    /// The root as a display clip.
    virtual Clip& clip() = 0;
    /// The root's own dictionary, which follows the language picker.
    virtual LocalizationGAMETITLE& LOC() = 0;

    /// Announces or ends an expected interruption (an ad, a form, a permission prompt), during which a loss of
    /// focus opens no resume dialog.
    virtual void setPreloaderActive(bool active) = 0;

    /// Hides the preloader bar `bar_content`, to make room for the consent popups.
    virtual void hideLoadingBar() = 0;
    /// Shows `bar_content` on its loading frame, with both texts filled.
    virtual void showLoadingBar() = 0;
};

} // namespace tw
