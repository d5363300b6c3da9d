#pragma once

#include "game/frame/PersistentRoot.h"

namespace velo {

/// The root of the backend session and of the managers that stand on it.
class Skyloom : public PersistentRoot<Skyloom> {
public:
    Template cloudPrefab;  ///< The backend session, which is made first.
    std::vector<Template> general;

private:
    int Order() const override { return -1001; }

    void Populate() override {
        CreateManagers({cloudPrefab});
        CreateManagers(general);
    }
};

}  // namespace velo
