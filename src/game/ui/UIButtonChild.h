#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Script.h"

namespace velo {

/// A renderer that comes and goes with the button above it.
class UIButtonChild : public Script {
public:
    UIButtonChild() {
        Answer("ShowButton", &UIButtonChild::ShowButton);
        Answer("HideButton", &UIButtonChild::HideButton);
    }

private:
    void ShowButton() { GetComponent<Renderer>()->SetEnabled(true); }
    void HideButton() { GetComponent<Renderer>()->SetEnabled(false); }
};

}  // namespace velo
