#pragma once

namespace velo {

/// The two dialogs that ask for a review: from the title, and at the end of a run.
void RegisterReviewDialogs();

}  // namespace velo
