#pragma once

#include "game/ui/DialogOld.h"

namespace velo {

/// A notice whose "Cancel Button" closes it.
class OneButtonDialog : public DialogOld {
public:
    OneButtonDialog();

    void Show() override;
    void CloseDialogEvent(DialogOld& dialog);
};

}  // namespace velo
