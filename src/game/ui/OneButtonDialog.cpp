/*
 * Binds the cancel button to a message that the dialog sends to itself, which plays the cancel
 * sound and closes it.
 */
#include "game/ui/OneButtonDialog.h"

#include "game/ui/UIManager.h"

namespace velo {

// The name must match the one that Show binds.
OneButtonDialog::OneButtonDialog() { Answer("CloseDialogEvent", &OneButtonDialog::CloseDialogEvent); }

void OneButtonDialog::Show() {
    DialogOld::Show();
    SetEvent("Cancel Button", Owner(), "CloseDialogEvent");
}

void OneButtonDialog::CloseDialogEvent(DialogOld& dialog) {
    UIManager::Play(&UIManager::dialogCancelClip);
    dialog.Close();
}

}  // namespace velo
