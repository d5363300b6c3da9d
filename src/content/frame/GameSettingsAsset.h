#pragma once

namespace velo {

void RegisterGameSettings();

}  // namespace velo
