#pragma once

#include "game/ui/DialogOld.h"
#include "game/ui/UIManager.h"

namespace velo {

/// A notice whose "Cancel Button" closes it.
class OneButtonDialog : public DialogOld {
public:
    OneButtonDialog() { Answer("CloseDialogEvent", &OneButtonDialog::CloseDialogEvent); }

    void Show() override {
        DialogOld::Show();
        SetEvent("Cancel Button", Owner(), "CloseDialogEvent");
    }

    void CloseDialogEvent(DialogOld& dialog) {
        UIManager::Play(&UIManager::dialogCancelClip);
        dialog.Close();
    }
};

}  // namespace velo
