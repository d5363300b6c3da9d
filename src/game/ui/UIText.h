#pragma once

#include <string>

#include "engine/text/TextMesh.h"
#include "game/frame/Script.h"

namespace velo {

/// Writes to its object's 3D text at most once a frame, however often it is set.
class UIText : public Script {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text) {
        textDirty_ |= text != text_;
        text_ = text;
    }

    void Show() { GetComponent<TextMesh>()->SetEnabled(true); }
    void Hide() { GetComponent<TextMesh>()->SetEnabled(false); }

private:
    void OnLateFrame() override {
        if (std::exchange(textDirty_, false)) GetComponent<TextMesh>()->SetText(text_);
    }

    std::string text_;
    bool textDirty_ = true;
};

}  // namespace velo
