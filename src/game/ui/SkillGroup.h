#pragma once

#include <vector>

#include "engine/ui/CanvasImage.h"
#include "game/frame/Script.h"
#include "game/replay/PlayerChallengeInfoManager.h"

namespace velo {

/// A row of stars for a rider's versus skill.
class SkillGroup : public Script {
public:
    std::vector<Ref<CanvasImage>> items;
    SpritePtr filledStar, grayStar;

    /// A rating of 0 to 4 fills one to five stars.
    void SetStars(int stars) {
        for (int index = 0; index < std::ssize(items); ++index) {
            items[index]->SetSprite(index <= std::clamp(stars, 0, 4) ? filledStar : grayStar);
        }
    }
    void SetSkill(int skillLevel) { SetStars(PlayerChallengeInfoManager::i()->StarsForSkill(skillLevel)); }
};

}  // namespace velo
