#pragma once

namespace velo {

void RegisterSettingsDialog();

}  // namespace velo
