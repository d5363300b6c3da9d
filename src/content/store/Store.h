#pragma once

#include "engine/scene/Scene.h"

namespace velo {

class StoreManager;

/// The garage on the title screen, with its currency bar and its photo mode, on the interface's panel.
void AddStore(Scene& scene, Object& panel);
/// The currency bar alone, for the screens that show it without the store.
void AddCurrencyBar(Object& panel);
/// The icon of every item.
void SetUpStoreIcons(StoreManager& manager);

}  // namespace velo
