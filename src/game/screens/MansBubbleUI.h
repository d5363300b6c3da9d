#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/GameState.h"
#include "game/frame/SingletonScript.h"
#include "game/ui/BerpIn.h"

namespace velo {

/// A speech bubble that pops up; lower and smaller in a police chase.
class MansBubbleUI : public SingletonScript<MansBubbleUI> {
public:
    Ref<Renderer> bubbleRenderer;

    void Show() {
        bubbleRenderer->SetEnabled(true);
        if (GameState::i().GameType == GameType::ChallengeFugitive) {
            Owner().SetPosition(startPos_ - kUp * 0.5f);
            bubbleRenderer->Owner().SetLocalScale(0.8f);
        }
        BerpIn::BerpInTransform(Owner(), 1, 0.01f);
    }

private:
    void OnCreate() override { startPos_ = Owner().Position(); }

    Vec3 startPos_;
};

}  // namespace velo
