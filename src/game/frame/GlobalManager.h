#pragma once

#include "game/frame/PersistentRoot.h"

namespace velo {

/// The root of the game's own lasting managers. It also notes that the game has been launched.
class GlobalManager : public PersistentRoot<GlobalManager> {
public:
    std::vector<Template> general;
    std::vector<Template> android;  ///< Those of this edition alone, made after `general`.

private:
    /// Before everything else in the scene, but for `Skyloom`.
    int Order() const override { return -1000; }

    void Populate() override {
        CreateManagers(general);
        CreateManagers(android);
    }

    void OnApplicationPause(bool paused) override {
        if (paused) Utilityx::MarkLaunched();
    }
};

}  // namespace velo
