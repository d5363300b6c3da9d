#pragma once

#include "game/ui/OneButtonDialog.h"

namespace velo {

/// A notice that its "Done Button" closes too.
class WhatsNewDialog : public OneButtonDialog {
public:
    void Show() override {
        OneButtonDialog::Show();
        SetEvent("Done Button", Owner(), "CloseDialogEvent");
    }
};

}  // namespace velo
