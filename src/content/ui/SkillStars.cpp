/*
 * Adds five stars to a row, drawn filled at first, and gives `SkillGroup` both sprites and the
 * images in the order they were added.
 */
#include "content/ui/SkillStars.h"

#include "content/style/Widgets.h"
#include "game/ui/SkillGroup.h"

namespace velo {

SkillGroup& AddSkillStars(Object& row, float size, Color color) {
    auto& skill = row.Add<SkillGroup>();
    skill.filledStar = RequireSprite("icons/star");
    skill.grayStar = RequireSprite("icons/star-empty");
    for (int star = 0; star < 5; ++star)
        skill.items.emplace_back(style::AddIcon(row, "Star", style::Sized({size, size}), "icons/star", color));
    return skill;
}

}  // namespace velo
