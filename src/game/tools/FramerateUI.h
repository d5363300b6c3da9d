#pragma once

#include "engine/ui/Label.h"
#include "game/frame/Script.h"

namespace velo {

/// Keeps a scene's frame-rate label out of sight.
class FramerateUI : public Script {
public:
    Ref<Label> text;

private:
    void OnCreate() override { text->Owner().SetActive(false); }
};

}  // namespace velo
