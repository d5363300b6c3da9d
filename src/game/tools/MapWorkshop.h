#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Opens the career map straight away, after bringing the save's challenges and paths up to date.
class MapWorkshop : public Script {
public:
    bool resetChallenges = false;  ///< Throw the saved paths away first, and draw new ones.

    /// The refresh and the map again, as on the first frame.
    void Refresh() { StartRoutine("ShowHelper", ShowHelper()); }

private:
    void OnStart() override { Refresh(); }
    Routine ShowHelper();
};

/// Opens the career map on its first frame.
class WorldMapTester : public Script {
    void OnStart() override;
};

}  // namespace velo
