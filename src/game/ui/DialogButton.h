#pragma once

#include "engine/text/TextMesh.h"
#include "game/ui/DialogOld.h"
#include "game/ui/UIButton.h"

namespace velo {

/// A button that reports to the `DialogOld` above it, and darkens its caption while it is held.
class DialogButton : public UIButton {
public:
    Ref<TextMesh> text;  ///< May be empty.
    Color downColor{0.7f, 0.7f, 0.7f}, upColor = kWhite;

protected:
    void OnEnable() override {
        target = GetComponentUpwards<DialogOld>()->Owner();
        messageName = "ButtonPressed";
        UIButton::OnEnable();
    }

    void InputDown() override {
        if (text) text->SetTextColor(downColor);
        UIButton::InputDown();
    }

    void InputUp(bool finished) override {
        if (text) text->SetTextColor(upColor);
        UIButton::InputUp(finished);
    }
};

}  // namespace velo
