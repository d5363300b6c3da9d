#pragma once

namespace velo {

/// The currency bundles' dialog and the purchase sheet.
void RegisterBundleDialogs();

}  // namespace velo
