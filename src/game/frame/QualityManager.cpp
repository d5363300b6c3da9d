#include "game/frame/QualityManager.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Quality.h"
#include "platform/system/Preferences.h"

namespace velo {

constexpr std::string_view kSimpleQualityKey = "SimpleQuality";

int QualityManager::GetDefaultQuality() {
    const GraphicsDevice& device = Quality::Current().device;
    if (device.systemMemoryMb < 2800 || device.shaderLevel < 30) return 0;
    return device.shaderLevel >= 50 ? 2 : 1;
}

bool QualityManager::HighQuality() { return Quality::Current().level > 1; }

// The lowest level keeps its fog, which is all that hides the end of the road and the traffic appearing.
void QualityManager::OnCreate() {
    Apply(Preferences::Current().GetInt(kSimpleQualityKey) == 1);
    if (Quality::Current().level == 0) PhysicsSystem::Current().solverIterations = 5;
}

void QualityManager::SetSimpleQuality(bool simple) {
    Apply(simple);
    Preferences::Current().SetInt(kSimpleQualityKey, simple ? 1 : 0);
    qualityChangedEvent.Raise(false);
}

void QualityManager::Apply(bool simple) {
    simpleQuality_ = simple;
    Quality::Current().level = std::max(GetDefaultQuality() - (simple ? 1 : 0), 0);
}

}  // namespace velo
