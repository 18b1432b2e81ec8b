/*
 * Takes the dialog from the artwork and wires both of its buttons when constructed, and puts it on
 * the container only when it is shown.
 */
#include "nnetwork/NNetwork.h"

#include "artwork/Artwork.h"
#include "localisation/Localization.h"
#include "localisation/TextKeys.h"

namespace tw {

NNetwork::NNetwork(Clip& container, Artwork& artwork, Localization& dictionary)
    : container_(container), dialog_(artwork.create("ads/NNetworkDialogMc")) {
    Clip* const dialog = dialog_.get();
    dialog->name = "NNetworkDialog";
    dictionary.locText(dialog->textField("text_label"), IDS_TR_NETWORK_CONNECTION_FAILED, {.maxLine = 1});
    dictionary.locText(dialog->textField("okBtn.ok_label"), IDS_TR_OK, {.maxLine = 1});
    for (const char* buttonName : {"closeBtn", "okBtn"}) {
        Node& button = dialog->child(buttonName);
        button.buttonMode = true;
        // Captures the dialog and not `this`, because the dialog may still be on the stage when
        // this object is gone.
        button.on(events::Down, dialog, "closeGui", [dialog] { dialog->removeFromParent(); });
    }
}

void NNetwork::showDialog() {
    // With a stage 1000 wide and a dialog 400 wide, x becomes 300.
    dialog_->moveTo({(stageWidth - dialog_->width()) / 2, (stageHeight - dialog_->height()) / 2});
    container_.addChild(dialog_);
}

} // namespace tw
