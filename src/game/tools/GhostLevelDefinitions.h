#pragma once

namespace velo {

/// The level editor's settings.
struct GhostLevelDefinitions {
    int highwayNum = 1001;  ///< The environment that saved levels name, whatever the editor shows.
    int segmentCount = 12;  ///< Sections of a generated highway, the first included.
};

}  // namespace velo
