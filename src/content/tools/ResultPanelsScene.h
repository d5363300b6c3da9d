#pragma once

namespace velo {

/// "Result Panels": the end screen's tally, arcade, reward and challenge panels, filled with a sample run.
void RegisterResultPanelsScene();

}  // namespace velo
