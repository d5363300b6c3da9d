#pragma once

#include <optional>

#include "game/frame/SingletonScript.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

class Label;
class PlayerChallengeInfo;
class RewardGroup;
class SkillGroup;

/// The panel of a versus opponent in front of the map: who they are, how good, what beating them pays, and the buttons
/// that race them or go back to the map. The map's selection says what is raced.
class PlayerChallengeMapUI : public SingletonScript<PlayerChallengeMapUI> {
public:
    Ref<Label> playerNameText;
    Ref<RewardGroup> rewardGroup;
    Ref<SkillGroup> skillGroup;
    Ref<Label> scoreText;  ///< The score to beat.

    void Show(const PlayerChallengeInfo& challenge, std::optional<StoreItemContainer> r);
    void Hide();
    bool Visible() const { return visible_; }

    void PlayPressed();
    void BackPressed();

private:
    void OnCreate() override { Hide(); }

    bool visible_ = false;
};

}  // namespace velo
