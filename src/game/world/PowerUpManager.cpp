#include "game/world/PowerUpManager.h"

// TODO(#4): power-ups.
namespace velo {

void PowerUpManager::OnCreate() {}
void PowerUpManager::OnEnable() {}
void PowerUpManager::OnStep() {}
void PowerUpManager::Engage(PowerUpType) {}

}  // namespace velo
