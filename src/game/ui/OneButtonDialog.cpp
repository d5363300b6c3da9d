#include "game/ui/OneButtonDialog.h"

#include "game/ui/UIManager.h"

// GCC 12 misjudges the move of a long message name in `Answer`.
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"

namespace velo {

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
