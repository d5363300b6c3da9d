#pragma once

#include "engine/core/Strings.h"
#include "engine/text/TextMesh.h"
#include "game/frame/SingletonScript.h"
#include "game/frame/Utilityx.h"

namespace velo {

/// The caption of a picture that is finished during an arcade run.
class ScreenshotOverlayUI : public SingletonScript<ScreenshotOverlayUI> {
public:
    Ref<TextMesh> scoreText, highScoreText;

    void Show(int score, int highScore) {
        scoreText->SetText(FormatNumber(score));
        highScoreText->SetText(FormatNumber(highScore));
        Utilityx::SetVisibility(Owner(), true);
    }

    void Hide() { Utilityx::SetVisibility(Owner(), false); }

private:
    void OnCreate() override { Hide(); }
};

}  // namespace velo
