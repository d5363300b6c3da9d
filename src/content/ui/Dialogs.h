#pragma once

#include "content/style/Widgets.h"
#include "game/ui/Dialog.h"

namespace velo {

/// Gives a dialog what all have: the scrim, and a panel of that size with a heading, which slides in. Gives the panel.
Object& AddDialogFrame(Dialog& dialog, std::string_view heading, Vec2 size);

/// The one- and two-button dialogs of `DialogManager`.
void RegisterDialogs();

}  // namespace velo
