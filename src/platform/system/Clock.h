#pragma once

#include "platform/system/DateTime.h"

/// The one wall clock. Main thread only.
namespace velo::Clock {

DateTime UtcNow();
DateTime LocalNow();

/// Takes the clock off the machine's, or with nothing puts it back. A set clock moves only by `Advance`, and its local
/// time is UTC, so that a run is the same everywhere.
void Set(std::optional<DateTime> utc);
/// Does nothing unless the clock was set.
void Advance(double seconds);

}  // namespace velo::Clock
