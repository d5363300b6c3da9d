#pragma once

namespace velo::ReviewPrompt {

/// Counts a visit to the title that came for a match, and tells whether the review dialog is due now. Due at most once
/// an install, and shared with the run's end.
bool DueAtTitle();
/// Counts a finished run, and tells whether the rate-us dialog is due now.
bool DueAtRunEnd();

}  // namespace velo::ReviewPrompt
