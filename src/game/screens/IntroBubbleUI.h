#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Script.h"
#include "game/frame/SoleInstance.h"
#include "game/ui/BerpIn.h"

namespace velo {

/// The speech bubble of the scene "Intro".
class IntroBubbleUI : public Script, public SoleInstance<IntroBubbleUI> {
public:
    Ref<Renderer> bubbleRenderer;

    void Show() {
        bubbleRenderer->SetEnabled(true);
        AddComponent<BerpIn>();
    }
};

}  // namespace velo
