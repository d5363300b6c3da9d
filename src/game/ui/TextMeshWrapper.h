#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Breaks its object's 3D text into lines, before spaces. A word that is too long gets a line to itself.
class TextMeshWrapper : public Script {
public:
    int lineLength = 15;  ///< Characters.

    void WrapText();

private:
    void OnEnable() override { WrapText(); }
    void OnStart() override { WrapText(); }
};

}  // namespace velo
