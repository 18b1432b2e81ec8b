#include "nnetwork/NNetwork.h"

#include "artwork/Artwork.h"
#include "stage/TextField.h"

namespace tw {

NNetwork::NNetwork(Clip& container, Artwork& artwork)
    : container_(container), dialog_(artwork.create("ads/NNetworkDialogMc")) {
    Clip* const dialog = dialog_.get();
    dialog->name = "NNetworkDialog";
    dialog->textField("okBtn.ok_label").text = "OK";
    for (const char* buttonName : {"closeBtn", "okBtn"}) {
        Node& button = dialog->child(buttonName);
        button.buttonMode = true;
        button.on(events::Down, dialog, "closeGui", [dialog] { dialog->removeFromParent(); });
    }
}

void NNetwork::showDialog() {
    dialog_->moveTo({(stageWidth - dialog_->width()) / 2, (stageHeight - dialog_->height()) / 2});
    container_.addChild(dialog_);
}

} // namespace tw
