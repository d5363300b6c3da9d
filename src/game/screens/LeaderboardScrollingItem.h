#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/frame/Script.h"
#include "game/frame/Stringx.h"
#include "game/screens/ScoreboardType.h"

namespace velo {

/// One row of the end screen's leaderboard.
class LeaderboardScrollingItem : public Script {
public:
    Ref<Label> numberText, nameText, scoreText;
    Ref<CanvasImage> backgroundImage;
    Color background, altBackground;  ///< The second marks the run that has just ended.
    std::string scoreUnit = " pts";   ///< After the score; a board that counts something else has its own.

    void Show(int num, std::string_view name, int64_t score) {
        Owner().SetActive(true);
        numberText->SetText(std::to_string(num));
        nameText->SetText(Stringx::LimitString(name, kScoreboardNameLength));
        scoreText->SetText(FormatNumber(static_cast<double>(score)) + scoreUnit);
    }
    void SetBackground(bool regular) { backgroundImage->color = regular ? background : altBackground; }
    void Hide() {
        SetBackground(true);
        Owner().SetActive(false);
    }
    bool IsVisible() const { return Owner().ActiveSelf(); }
};

}  // namespace velo
