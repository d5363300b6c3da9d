#pragma once

#include <string>

#include "content/style/Placement.h"
#include "engine/scene/Scene.h"

namespace velo {

class CurrencyManager;
class CurrencyParticles;
class RewardGroup;
class StoreIconStudio;
class StoreManager;

/// The garage on the title screen, with its currency bar and its photo mode, on the interface's panel.
void AddStore(Scene& scene, Object& panel);
/// The currency bar alone, for the screens that show it without the store.
void AddCurrencyBar(Object& panel);
/// The opening of a reward box, over everything but the currency bar.
void AddMysteryBox(Object& panel);
/// A burst of currency icons, or of an item's picture, played where something is won.
CurrencyParticles& AddCurrencyParticles(Object& panel, std::string name);
/// The studio that photographs items for their icons, for every scene that shows an item's picture.
StoreIconStudio& AddIconStudio(Scene& scene);
/// The mystery box and the currency bar, for the map that a run's end opens.
void AddCareerScreens(Object& panel);
/// A currency's icon and an amount, for a price or a prize.
RewardGroup& AddRewardRow(Object& parent, std::string name, const style::Place& place);
/// How far below the top edge of the canvas the bottom of the title's count of gas caps stands, in canvas units.
inline constexpr float kGasCapsBadgeBottom = 178 + 46;
/// The title's count of gas caps, which opens the store.
void AddGasCapsBadge(Object& panel);
/// The pictures of the currencies' particles.
void SetUpCurrencyPictures(CurrencyManager& manager);
/// The icon of every item.
void SetUpStoreIcons(StoreManager& manager);

}  // namespace velo
