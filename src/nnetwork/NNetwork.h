#pragma once

#include "stage/Clip.h"

namespace tw {

class Artwork;
class Localization;

/// Shows the no-network dialog, whose two buttons only close it. The dialog outlives this host:
/// `NNetwork(stage.top(), artwork, dictionary).showDialog()` is all that a caller needs.
class NNetwork {
public:
    NNetwork(Clip& container, Artwork& artwork, Localization& dictionary);

    /// Centres the dialog on the stage, above the container's other children.
    void showDialog();
    void closeDialog() { dialog_->removeFromParent(); }

private:
    Clip& container_;
    std::shared_ptr<Clip> dialog_;
};

} // namespace tw
