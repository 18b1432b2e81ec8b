#pragma once

#include "stage/Clip.h"

namespace tw {

class VanTrel;

/// The finales' slot for the service banner. The first time it is on the stage it has the banner shown inside
/// itself, in the size of its child `vantrel_btn`; when it leaves, it has the banner hidden.
class Vantrel : public Clip {
public:
    Vantrel(Stage& stage, std::shared_ptr<const Timeline> timeline, Ref<VanTrel> client);

private:
    void showBanner();
    void hideBanner();

    Ref<VanTrel> client_;
};

} // namespace tw
