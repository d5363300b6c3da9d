#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// Brings older saves up to date: retired bikes give way to their successors, and whoever has clearly played before is
/// spared the onboarding.
class VersionMigrator : public SingletonScript<VersionMigrator> {
public:
    /// The player's bike was replaced, and they have not been told.
    bool ShowUpgradeToNewStoreDialog() const;

private:
    void OnEnable() override;

    void UpdateItems();
    void CheckForTutorialSkip() const;

    bool hasUpgradedToModernBikes_ = false;
};

}  // namespace velo
