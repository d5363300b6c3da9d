#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "game/frame/Script.h"

namespace velo {

/// Shows one of two graphics, by the toggle on its object. It needs both.
class ToggleHide : public Script {
public:
    Ref<Graphic> onGraphic, offGraphic;

private:
    void OnStart() override {
        Toggle& toggle = *GetComponent<Toggle>();
        ListenUntilDestroyed(toggle.changedEvent, &ToggleHide::Follow);
        Follow(toggle.IsOn());
    }

    void Follow(bool on) {
        if (!onGraphic || !offGraphic) return;
        onGraphic->SetEnabled(on);
        offGraphic->SetEnabled(!on);
    }
};

}  // namespace velo
